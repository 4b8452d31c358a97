// Das Spiel für Bildschirmleser: jede neue Frage, jedes Urteil, die Zeit, das Ende werden
// angesagt, ohne dass der Spieler eine Taste drückt; W wiederholt, Z verlängert die Antwortzeit.
// Wo am Über-Knopf gefragt wird, wo man ist, steht die Frage auf dem Schirm.
#include "quiz/spielfenster/ansagen.h"

#include "platform/ansager.h"
#include "platform/tasten.h"
#include "platform/zugaenglichkeit.h"
#include "quiz/regeln/highscore.h"
#include "quiz/spielfenster/quizform.h"
#include "quiz/spielfenster/textfeld.h"

#include <QCoreApplication>
#include <QPushButton>
#include <cmath>

namespace {
// Der Faktor steht im Einstellungsspeicher des Benutzers, neben der Highscore
// (Highscoreeintrag::anwendung), aber in einem eigenen Abschnitt: den der Highscore liest, zeigt
// und löscht das Spiel als Ganzes.
const QString einstellung_abschnitt = QStringLiteral("Bedienung");
const QString einstellung_schlüssel = QStringLiteral("Antwortzeit");

// Sechs Schritte hat die Antwortzeit; nach dem sechsten ist sie um.
constexpr int schritte = 6;
// Nach so vielen Schritten ist die Hälfte um, nach so vielen bleibt der letzte.
constexpr int halbzeit = 3;
constexpr int letzter = 5;
// So lange steht das Schlussbild (Minuten).
constexpr int schlussminuten = 5;

QString kurzhilfe() {
    return QCoreApplication::translate("Quiz", "Tasten 1 bis 4 antworten, W wiederholt.");
}

// Nach der letzten Frage kommt gleich die Highscore; kehrt der Fokus danach zum Über-Knopf
// zurück, soll er nicht die alte Frage sagen.
void nach_letzter_frage(const Spielstand& stand, QWidget* überknopf) {
    if (stand.fragenzähler >= stand.fragenanzahl)
        vorlesen_als(überknopf, {}, QCoreApplication::translate("Quiz", "Alle Fragen gespielt."));
}
} // namespace

void quizform::ansagen_einrichten() {
    m_ansage = std::make_unique<Spielansagen>();
    m_ansage->ansager = new Ansager(this);
    m_ansage->später = m_umgebung.uhr.neuer_zeitgeber();
    m_ansage->später->setze_intervall(0);
    m_ansage->später->beim_tick = [this] { ansage_fällig(); };
    m_ansage->faktor = zeitfaktor::lesen(m_umgebung.einstellungen.lesen(
        Highscoreeintrag::anwendung, einstellung_abschnitt, einstellung_schlüssel, QString()));
    pauseknopf->installEventFilter(this);
    // Die lange Hilfe hört ein Spieler einmal, am Start-Knopf, der beim Start den Fokus hat;
    // im Spiel sagt der Über-Knopf dann die Frage.
    vorlesen_als(pauseknopf, {},
                 QCoreApplication::translate(
                     "Quiz", "Beginnt das Spiel mit der ersten Frage. Im Spiel antworten die "
                             "Tasten 1 bis 4 oder F1 bis F4 mit der Antwort ihrer Zeile, W "
                             "wiederholt Frage, Antworten und Restzeit, Z verlängert die "
                             "Antwortzeit, Esc fragt nach dem Ende"));
    // Die Tafel zeigt, was der Autor des Spiels hineinschreibt; die Tasten für Bildschirmleser
    // stehen in ihrer Beschreibung und in ihrer Ansage, nicht vor den Augen der anderen.
    vorlesen_als(übertext, {},
                 QCoreApplication::translate(
                     "Quiz", "Infotafel, ein Klick schließt sie. Taste W wiederholt Frage, "
                             "Antworten und Restzeit, Taste Z ändert die Antwortzeit"));
}

void quizform::ansagen(const QString& text, Ansagefolge::Art art) {
    const double jetzt = m_umgebung.uhr.sekunden();
    if (const auto sofort = m_ansage->folge.anmelden(text, art, jetzt))
        m_ansage->ansager->sagen(*sofort);
    if (const auto ab = m_ansage->folge.fällig_ab()) {
        const double warten = std::max(0.001, *ab - jetzt);
        m_ansage->später->setze_intervall(int(std::ceil(warten * 1000)));
    } else {
        m_ansage->später->setze_intervall(0);
    }
}

void quizform::ansage_fällig() {
    m_ansage->später->setze_intervall(0);
    if (const auto text = m_ansage->folge.fällige(m_umgebung.uhr.sekunden()))
        m_ansage->ansager->sagen(*text);
}

double quizform::antwortschritt_ms() {
    // Der gewählte Faktor gilt ab der Frage, die jetzt beginnt; die Highscore vermerkt ihn.
    m_ansage->faktor_der_frage = m_ansage->faktor;
    if (m_stand.timer_intervall > 0)
        m_highscore.zeitfaktor_benutzt(m_ansage->faktor);
    return m_stand.timer_intervall * m_ansage->faktor;
}

std::array<QString, 4> quizform::antworten_in_zeilen() const {
    std::array<QString, 4> zeilen;
    for (size_t z = 0; z < 4; ++z) {
        const int feld = m_stand.feld_in_zeile[z];
        if (feld >= 1 && feld <= 4)
            zeilen[z] = k[size_t(feld - 1)]->text();
    }
    return zeilen;
}

void quizform::ansage_frage() {
    m_ansage->stand = ansagetext::frage(frage->text(), antworten_in_zeilen(), m_stand.fragenzähler,
                                        m_stand.fragenanzahl);
    m_ansage->schritt_beginn = m_umgebung.uhr.sekunden();
    vorlesen_als(überknopf, {}, m_ansage->stand + u' ' + kurzhilfe());
    ansagen(m_ansage->stand, Ansagefolge::Art::frage);
}

void quizform::ansage_zeitschritt() {
    m_ansage->schritt_beginn = m_umgebung.uhr.sekunden();
    const double schritt_s = m_stand.timer_intervall * m_ansage->faktor_der_frage / 1000.0;
    if (m_stand.zeitschritt == halbzeit)
        ansagen(ansagetext::restzeit((schritte - halbzeit) * schritt_s), Ansagefolge::Art::zeit);
    else if (m_stand.zeitschritt == letzter)
        ansagen(ansagetext::restzeit((schritte - letzter) * schritt_s), Ansagefolge::Art::zeit);
    else if (m_stand.zeitschritt == schritte) {
        nach_letzter_frage(m_stand, überknopf);
        ansagen(ansagetext::zeit_abgelaufen(), Ansagefolge::Art::urteil);
    }
}

void quizform::ansage_urteil(bool richtig) {
    nach_letzter_frage(m_stand, überknopf);
    // Mit mehreren Spielern sagt ansage_spielerpunkte, wessen Punkte sich geändert haben.
    std::optional<int> punkte;
    if (!m_stand.mehrspielermodus)
        punkte = m_stand.punkte + (richtig ? 1 : 0); // der Punkt kommt nach der Pause dazu
    if (richtig) {
        ansagen(ansagetext::richtig(punkte), Ansagefolge::Art::urteil);
        return;
    }
    QString richtige;
    if (m_stand.hilfe_schalter == QLatin1String("1")) {
        const double nummer = m_stand.fragen[size_t(m_stand.aktuelle_frage)].richtige_nummer;
        for (int n = 1; n <= 4; ++n)
            if (nummer == n)
                richtige = k[size_t(n - 1)]->text();
    }
    ansagen(ansagetext::falsch(richtige, punkte), Ansagefolge::Art::urteil);
}

void quizform::ansage_spielerpunkte() {
    const int anzahl = std::max(m_runde.teilnehmer(), int(m_ansage->spielerpunkte.size()));
    std::vector<int> jetzt(size_t(std::max(anzahl, 0)));
    QStringList namen;
    for (int i = 0; i < anzahl; ++i) {
        jetzt[size_t(i)] = m_runde.punkte(i + 1);
        namen.append(spielername(i + 1));
    }
    std::vector<int> vorher = m_ansage->spielerpunkte;
    vorher.resize(jetzt.size(), 0);
    m_ansage->spielerpunkte = jetzt;
    ansagen(ansagetext::punktestand(namen, vorher, jetzt), Ansagefolge::Art::urteil);
}

void quizform::ansage_zug() {
    const int spieler = m_runde.am_zug();
    if (spieler < 1)
        return;
    ansagen(ansagetext::am_zug(ansagetext::spielername(spielername(spieler), spieler)),
            Ansagefolge::Art::auskunft);
}

void quizform::ansage_schluss() {
    QString ergebnis;
    if (m_stand.mehrspielermodus) {
        QStringList namen;
        std::vector<int> punkte;
        for (int i = 1; i <= m_runde.teilnehmer(); ++i) {
            namen.append(spielername(i));
            punkte.push_back(m_runde.punkte(i));
        }
        ergebnis = ansagetext::ergebnis(namen, punkte);
    } else {
        ergebnis = ansagetext::ergebnis(m_stand.punkte, m_stand.fragenanzahl);
    }
    // Mit mehreren Spielern zählt Esc erst, wenn jemand den Zug hat.
    m_ansage->stand = ansagetext::schluss(frage->text(), antworten_in_zeilen(), ergebnis,
                                          schlussminuten, !m_stand.mehrspielermodus);
    vorlesen_als(überknopf, {}, m_ansage->stand);
    ansagen(m_ansage->stand, Ansagefolge::Art::urteil);
}

void quizform::ansage_über(bool offen) {
    if (offen)
        ansagen(ansagetext::infotafel(QStringList(m_stand.info.begin(), m_stand.info.end()),
                                      m_ansage->faktor),
                Ansagefolge::Art::auskunft);
    else
        ansagen(QCoreApplication::translate("Quiz", "Infotafel geschlossen."),
                Ansagefolge::Art::auskunft);
}

bool quizform::ansage_taste(int code) {
    if (code == taste::z) {
        m_ansage->faktor = zeitfaktor::nächster(m_ansage->faktor);
        m_umgebung.einstellungen.speichern(Highscoreeintrag::anwendung, einstellung_abschnitt,
                                           einstellung_schlüssel,
                                           zeitfaktor::schreiben(m_ansage->faktor));
        const bool läuft = m_stand.spiel_gestartet && !m_stand.spiel_aus;
        ansagen((läuft
                     ? QCoreApplication::translate("Quiz", "Antwortzeit %1, ab der nächsten Frage.")
                     : QCoreApplication::translate("Quiz", "Antwortzeit %1."))
                    .arg(ansagetext::faktor(m_ansage->faktor)),
                Ansagefolge::Art::auskunft);
        return true;
    }
    if (code == taste::w && m_stand.spiel_gestartet) {
        m_ansage->folge.wartende_verwerfen(); // die Wiederholung sagt sie schon
        QString text = m_ansage->stand;
        if (!m_stand.spiel_aus && m_stand.timer_intervall > 0) {
            if (!Timer1->aktiv() || Timer1->intervall() == 0) {
                text += QCoreApplication::translate("Quiz", " Die Zeit steht.");
            } else {
                const double schritt_s =
                    m_stand.timer_intervall * m_ansage->faktor_der_frage / 1000.0;
                const double rest = (schritte - m_stand.zeitschritt) * schritt_s -
                                    (m_umgebung.uhr.sekunden() - m_ansage->schritt_beginn);
                text += u' ' + ansagetext::restzeit(std::max(0.0, rest));
            }
        }
        ansagen(text, Ansagefolge::Art::auskunft);
        return true;
    }
    return false;
}
