// Vergleichsgröße für Startzeit und Speicher: ein leeres Qt-Fenster, sonst nichts. Meldet
// "bereit", sobald die Ereignisschleife zum ersten Mal ruht, wie der Spieler unter
// QUIZ_BEREIT_MELDEN.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    QWidget fenster;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [] {
                         std::fputs("bereit\n", stdout);
                         std::fflush(stdout);
                         std::_Exit(0);
                     });
    fenster.show();
    return anwendung.exec();
}
