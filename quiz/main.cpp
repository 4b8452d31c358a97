#include "platform/anwendung.h"
#include "quiz/spielfenster/quizform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    anwendung_einrichten(anwendung, QStringLiteral("quiz"));
    EchteUmgebung umgebung;
    // Das Argument ist der Name der Konfigurationsdatei, genau so, wie er übergeben wurde.
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    quizform fenster(umgebung.umgebung);
    umgebung.dialoge.setze_elternfenster(&fenster);
    fenster.starten(argument);
    return anwendung.exec();
}
