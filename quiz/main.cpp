#include "platform/anwendung.h"
#include "quiz/spielfenster/quizform.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    anwendung_einrichten(anwendung, QStringLiteral("quiz"));
    EchteUmgebung umgebung;
    // Das Argument ist der Name der Konfigurationsdatei, genau so, wie er übergeben wurde.
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    quizform fenster(umgebung.umgebung);
    umgebung.dialoge.setze_elternfenster(&fenster);
    // Für die Startzeitmessung von außen (bench/): sobald die Ereignisschleife zum ersten Mal
    // nichts mehr zu tun hat, steht das Fenster; dann "bereit" melden und sofort enden.
    if (qEnvironmentVariableIsSet("QUIZ_BEREIT_MELDEN"))
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, [] {
                             std::fputs("bereit\n", stdout);
                             std::fflush(stdout);
                             std::_Exit(0);
                         });
    fenster.starten(argument);
    return anwendung.exec();
}
