#include "platform/tasten.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// XKB-Tastennummern der obersten Reihe: <AE01> (1) ist 10, <AE10> (0) ist 19; so unter evdev
// wie unter den älteren xfree86-Nummern.
constexpr quint32 xkb_ziffer_1 = 10;
constexpr quint32 xkb_ziffer_0 = 19;

// Der Ziffernblock meldet ohne Num-Taste (oder mit Umschalt) seine zweite Belegung; die Taste
// bleibt dieselbe Ziffer. Qt setzt KeypadModifier nur für Tasten des Ziffernblocks, die
// Pfeiltasten daneben tragen ihn nicht.
int ziffernblock_ziffer(int k) {
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return k - Qt::Key_0;
    switch (k) {
    case Qt::Key_Insert:
        return 0;
    case Qt::Key_End:
        return 1;
    case Qt::Key_Down:
        return 2;
    case Qt::Key_PageDown:
        return 3;
    case Qt::Key_Left:
        return 4;
    case Qt::Key_Clear: // die Mitte (KP_Begin)
        return 5;
    case Qt::Key_Right:
        return 6;
    case Qt::Key_Home:
        return 7;
    case Qt::Key_Up:
        return 8;
    case Qt::Key_PageUp:
        return 9;
    default:
        return -1;
    }
}

} // namespace

Tastennummern tastennummern_der_plattform() {
    const QString name = QGuiApplication::platformName();
    if (name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland")))
        return Tastennummern::xkb;
    return Tastennummern::unbekannt;
}

int virtueller_tastencode(const QKeyEvent& ereignis, Tastennummern nummern) {
    const int k = ereignis.key();
    if (ereignis.modifiers() & Qt::KeypadModifier) {
        const int ziffer = ziffernblock_ziffer(k);
        if (ziffer >= 0)
            return taste::ziffernblock_0 + ziffer;
    }
    // Die oberste Reihe nach der Lage der Taste: auf AZERTY meldet Qt dort "&" oder "é", mit
    // Umschalt überall "!" oder "\"" statt der Ziffer.
    const quint32 nummer = ereignis.nativeScanCode();
    if (nummern == Tastennummern::xkb && nummer >= xkb_ziffer_1 && nummer <= xkb_ziffer_0)
        return taste::ziffer_0 + int(nummer - xkb_ziffer_1 + 1) % 10;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return taste::ziffer_0 + (k - Qt::Key_0);
    // Buchstaben nach dem Buchstaben, den sie tippen: auf AZERTY ist Q die Taste, die "q" schreibt.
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
