// Das Spielfenster mit mehreren Spielern: Tasten an die Runde, Namen und Punkte in der
// Spielerleiste, der Beste am Ende in die Highscore.
#include "handy/handyserver.h"
#include "quiz/fenster/bestentafel.h"
#include "quiz/spielfenster/quizform.h"
#include "quiz/spielfenster/textfeld.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>

void quizform::spielerzeigen() {
    // Steht die Bestenliste da, bleibt die Leiste darunter verborgen.
    if (bestentafel && !bestentafel->isHidden())
        return;
    for (Textfeld* name : spielertext)
        name->show();
}

void quizform::mehrspieler(int code) {
    const auto wirkung = m_runde.taste(code, m_umgebung.uhr.sekunden());
    if (wirkung == Mehrspielerrunde::Wirkung::keine)
        return;
    spielerzeigen();
    if (wirkung == Mehrspielerrunde::Wirkung::zug_genommen) {
        for (int i = 0; i < 4; ++i)
            spielertext[size_t(i)]->setVisible(i + 1 == m_runde.am_zug());
        ansage_zug();
    }
}

void quizform::spielerpunkte_zeigen() {
    ansage_spielerpunkte();
    if (m_handy) {
        handy_rangliste_zeigen();
        return;
    }
    for (int i = 0; i < 4; ++i)
        spielerpunkte[size_t(i)]->setText(QString::number(m_runde.punkte(i + 1)));
}

void quizform::mehrspielerpunkteauswerten() {
    m_runde.antwort(m_stand.letzte_antwort_richtig);
    spielerpunkte_zeigen();
}

QString quizform::spielername(int spieler) const {
    if (m_handy)
        return m_handy->name(spieler - 1);
    return spieler >= 1 && spieler <= 4 ? spielertext[size_t(spieler - 1)]->text() : QString();
}

void quizform::multiplayerscore() {
    const Mehrspielerrunde::Führung beste = m_runde.führender();
    m_stand.punkte = beste.punkte;
    // Wie mit einem Spieler: nur ein Ergebnis über 0, das den gespeicherten Stand erreicht,
    // und nur mit eingeschaltetem Highscore.
    if (!m_highscore.verdient(m_stand.score_schalter, beste.punkte))
        return;
    const QString name = spielername(beste.spieler);
    m_highscore.speichern({beste.punkte, name, m_stand.katalogdatei, m_stand.fragenanzahl,
                           QDateTime::currentDateTime()});
    m_umgebung.dialoge.zeigen(
        QCoreApplication::translate("Quiz", "%1 führt nun die Highscore an !").arg(name),
        QCoreApplication::translate("Quiz", "Prima..."), Symbol::information);
}
