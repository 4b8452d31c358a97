/*
 * Fixes a window's flags and size, then centres it within the primary screen's available area.
 */
#include "katalogix/fensterlage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void feste_fenstergröße(QWidget& fenster, QSize innengröße) {
    // Changing the flags hides a visible window, so call this before showing it.
    fenster.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    fenster.setFixedSize(innengröße);
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        QRect lage(QPoint(), innengröße);
        lage.moveCenter(schirm->availableGeometry().center());
        fenster.move(lage.topLeft());
    }
}
