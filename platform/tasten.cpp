#include "platform/tasten.h"

#include <QKeyEvent>

int virtueller_tastencode(const QKeyEvent& ereignis) {
    const int k = ereignis.key();
    const bool ziffernblock = ereignis.modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (ziffernblock ? taste::ziffernblock_0 : taste::ziffer_0) + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return taste::a + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return taste::f1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Escape:
        return taste::escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return taste::eingabe;
    case Qt::Key_Space:
        return taste::leer;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    default:
        return 0;
    }
}
