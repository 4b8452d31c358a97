/*
 * Gives the controls of two windows the names and descriptions that a screen reader speaks. Each
 * function looks up or addresses child widgets by object name, so the window must have built and
 * named its children before the call. The texts are translated at the moment of the call.
 */
#include "quiz/fenster/zugaenglichkeit.h"

#include "platform/zugaenglichkeit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

void highscorefenster_vorlesbar_machen(QWidget& fenster) {
    vorlesen_als(
        fenster, QStringLiteral("Text1"), QCoreApplication::translate("Quiz", "Highscore"),
        QCoreApplication::translate("Quiz", "Der gespeicherte beste Spieler und seine Punkte"));
    vorlesen_als(fenster, QStringLiteral("Hideleteknopf"), {},
                 QCoreApplication::translate(
                     "Quiz", "Fragt, ob die gespeicherte Highscore gelöscht werden soll"));
}

void aufstellung_vorlesbar_machen(QWidget& fenster) {
    // Das Eingabefeld heißt, was die Zeile darüber gerade fragt: erst die Spielerzahl, dann
    // der Name des nächsten Spielers.
    auto* frage = fenster.findChild<QLabel*>(QStringLiteral("Text1"));
    auto* eingabe = fenster.findChild<QWidget*>(QStringLiteral("Text2"));
    // Both children must already exist under these names, because the calls below use the pointers
    // directly.
    Q_ASSERT(frage && eingabe);
    // Qt takes the accessible name of a widget from its buddy label when it has none of its own.
    // That is why the name passed next is empty: a fixed one would hide the changing question.
    frage->setBuddy(eingabe);
    vorlesen_als(eingabe, {},
                 QCoreApplication::translate(
                     "Quiz", "Erst die Zahl der Spieler mit den Tasten 1 bis 4 wählen, dann "
                             "jeden Namen tippen und mit der Eingabetaste bestätigen; Esc "
                             "beendet die Aufstellung. Mit Handys statt der Tastatur: Taste B "
                             "für Buzzer, A für alle antworten"));
    // Key and object name are offset by ten: 3 addresses "Image13" and reads "3 Spieler". Only 1
    // has its own wording, because it means playing alone.
    for (int zahl = 1; zahl <= 4; ++zahl)
        vorlesen_als(
            fenster, QStringLiteral("Image%1").arg(10 + zahl),
            zahl == 1 ? QCoreApplication::translate("Quiz", "1 Spieler, allein spielen")
                      : QCoreApplication::translate("Quiz", "%1 Spieler").arg(zahl),
            QCoreApplication::translate("Quiz", "Anklicken oder Taste %1 drücken").arg(zahl));
    vorlesen_als(fenster, QStringLiteral("Handy1"), {},
                 QCoreApplication::translate(
                     "Quiz", "Alle spielen mit ihren Handys im selben Netz, wer zuerst drückt, "
                             "antwortet; Taste B"));
    vorlesen_als(fenster, QStringLiteral("Handy2"), {},
                 QCoreApplication::translate(
                     "Quiz", "Alle spielen mit ihren Handys im selben Netz und beantworten "
                             "jede Frage; Taste A"));
}
