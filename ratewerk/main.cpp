/*
 * Starts Ratewerk: sets up the application, its environment and the editor window, asks for a
 * catalogue and runs the event loop.
 */
#include "platform/anwendung.h"
#include "ratewerk/ratewerkform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    anwendung_einrichten(anwendung, QStringLiteral("Ratewerk"));
    // Declared before the window, whose constructor takes a reference to it, and therefore
    // destroyed after it.
    EchteUmgebung umgebung;
    ratewerkform fenster(umgebung.umgebung);
    umgebung.dialoge.setze_elternfenster(&fenster);
    fenster.starten();
    return anwendung.exec();
}
