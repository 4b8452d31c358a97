// Das Spielfenster mit Mitspielern am Handy: der Server meldet Beitritte, Buzzer und Antworten,
// das Fenster gibt sie an dieselben Regeln wie die Tastatur (Mehrspielerrunde, die Bewertung
// der Antwort) und zeigt Tafel, Reihenfolge und Rangliste.
#include "common/ansi.h"
#include "handy/adresswahl.h"
#include "handy/handyserver.h"
#include "quiz/fenster/bestentafel.h"
#include "quiz/fenster/handytafel.h"
#include "quiz/spielfenster/quizform.h"
#include "quiz/spielfenster/textfeld.h"
#include "quiz/twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int handyhöhe = 6585 + 300; // unter der Spielerleiste eine Zeile für den Stand
const QColor antwortgrün(0xC0, 0xFF, 0xC0);
const QColor antwortgrund(0x40, 0x40, 0x40);
const QColor markierrot(0xFF, 0x00, 0x00);
} // namespace

// Returns false with a message shown and the window's layout untouched, so that starten and
// handys_gewählt can go on with the keyboard; the layout changes only once the server listens. The
// panels must exist before handy_spieler_geändert runs at the end, because that call fills them.
bool quizform::handy_starten() {
    QStringList angeboten;
    if (m_handy_einstellung.adresse.isEmpty())
        for (const QHostAddress& a : handyadressen_wählen(schnittstellen_des_rechners()))
            angeboten << a.toString();
    else
        angeboten << m_handy_einstellung.adresse;
    if (angeboten.isEmpty()) {
        m_umgebung.dialoge.zeigen(
            QCoreApplication::translate(
                "Quiz", "Es gibt kein Netzwerk, über das Handys das Spiel erreichen können. "
                        "Gespielt wird mit der Tastatur."),
            QCoreApplication::translate("Quiz", "Handys"), Symbol::warnung);
        return false;
    }
    m_handy = std::make_unique<Handyserver>(Handymodus(m_handy_einstellung.modus));
    if (!m_handy->starten(QHostAddress(angeboten.front()), quint16(m_handy_einstellung.port))) {
        m_umgebung.dialoge.zeigen(m_handy->fehlermeldung(),
                                  QCoreApplication::translate("Quiz", "Handys"), Symbol::warnung);
        // The message had to be read before the object goes. Afterwards m_handy must be null
        // again: spielername and spielerpunkte_zeigen take a set pointer as phone play.
        m_handy.reset();
        return false;
    }
    // Für Messungen von außen (bench/): Port und Spielcode auf die Standardausgabe. Viele
    // Handys von einer Adresse dürfen nur beitreten, wenn allein dieser Rechner mitspielen kann;
    // im Raumnetz bleibt die Bremse gegen das Raten des Codes.
    if (qEnvironmentVariableIsSet("QUIZ_HANDY_MELDEN")) {
        if (QHostAddress(angeboten.front()).isLoopback())
            m_handy->setze_beitrittsgrenze(1'000'000);
        std::printf("handy %d %s\n", int(m_handy->port()), qPrintable(m_handy->spielcode()));
        // A stdout that leads into a pipe is usually block-buffered; without the flush a waiting
        // program would not see the line yet.
        std::fflush(stdout);
    }
    // Verzögert: die Regeln des Spiels warten in Pausen, und das soll nicht mitten in der
    // Verarbeitung einer Netzwerknachricht geschehen.
    connect(
        m_handy.get(), &Handyserver::spielerGeaendert, this, [this] { handy_spieler_geändert(); },
        Qt::QueuedConnection);
    connect(
        m_handy.get(), &Handyserver::buzzReihenfolge, this, [this] { handy_buzz(); },
        Qt::QueuedConnection);
    connect(
        m_handy.get(), &Handyserver::antwortEingegangen, this,
        [this](int platz, int frage, int wahl) { handy_antwort(platz, frage, wahl); },
        Qt::QueuedConnection);

    m_vorführung->entwurfsgröße_setzen(
        QSize(px(9495 - rahmen_breite), px(handyhöhe - rahmen_höhe)));
    mehrspieler_anzeigen();
    for (QLabel* l : tastenlabel)
        l->hide();
    for (Textfeld* t : spielertext)
        t->setze_text(QString());
    m_runde.setze_handyspieler(0);

    handystatus = new QLabel(this);
    handystatus->setObjectName(QStringLiteral("handystatus"));
    // Player names from phones end up in this label. With QLabel's default, AutoText, a name
    // containing markup would be rendered as rich text.
    handystatus->setTextFormat(Qt::PlainText);
    m_vorführung->entwurf_setzen(handystatus, twips(240, 6060, 9015, 300));
    QPalette p = handystatus->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    handystatus->setPalette(p);

    // Über der Spielerleiste, solange mehr Handys mitspielen, als sie Felder hat.
    bestentafel = new Bestentafel(this);
    bestentafel->setGeometry(twips(240, 5400, 9015, 600));
    bestentafel->hide();

    handytafel = new Handytafel(this);
    m_vorführung->entwurf_setzen(handytafel, twips(180, 180, 5055, 4020));
    handytafel->setze_link(m_handy->link(), m_handy->link_mit_code(), m_handy->spielcode());
    handytafel->setze_adressen(angeboten, angeboten.front());
    handytafel->beim_entfernen = [this](int platz) { m_handy->entfernen(platz); };
    handytafel->beim_sperren = [this](bool an) { m_handy->sperren(an); };
    handytafel->beim_adresswechsel = [this](const QString& a) { handy_adresse_wechseln(a); };
    handytafel->show();
    handytafel->raise();
    handy_spieler_geändert();
    return true;
}

// Moves the server by starting the same object again; choosing the present address changes
// nothing. The old address is copied first, because the fallback needs it when the new one fails.
// Links and code are read afresh in both cases, since the link depends on the address.
void quizform::handy_adresse_wechseln(const QString& adresse) {
    if (m_handy->adresse().toString() == adresse)
        return;
    const QHostAddress vorher = m_handy->adresse();
    if (!m_handy->starten(QHostAddress(adresse), quint16(m_handy_einstellung.port))) {
        m_umgebung.dialoge.zeigen(m_handy->fehlermeldung(),
                                  QCoreApplication::translate("Quiz", "Handys"), Symbol::warnung);
        m_handy->starten(vorher, quint16(m_handy_einstellung.port));
    }
    handytafel->setze_link(m_handy->link(), m_handy->link_mit_code(), m_handy->spielcode());
    handy_spieler_geändert();
}

// Brings panel, round and displays in line with the server's player list. Seats count from 0,
// players in the round from 1. Seats missing from the list leave the round: with 3 seats and only
// 0 and 2 listed, ausscheiden gets player 2. This repeats on each call for the same gap, so
// ausscheiden has to bear repetition. A listed player without a connection keeps the place.
void quizform::handy_spieler_geändert() {
    std::vector<Tafelspieler> liste;
    for (const Handyspieler& s : m_handy->spieler())
        liste.push_back({s.platz, s.name, s.punkte, s.verbunden});
    handytafel->setze_spieler(liste);
    // Wer später kommt, spielt mit 0 Punkten mit; wer entfernt wurde, scheidet aus.
    m_runde.setze_handyspieler(m_handy->anzahl_plätze());
    for (int platz = 0; platz < m_handy->anzahl_plätze(); ++platz)
        if (std::none_of(liste.begin(), liste.end(),
                         [platz](const Tafelspieler& s) { return s.platz == platz; }))
            m_runde.ausscheiden(platz + 1);
    handy_rangliste_zeigen();
    handy_status_zeigen();
}

// More than a query: when it allows the start, it also shrinks the joining panel and moves it. On
// refusal the panel keeps its size.
bool quizform::handy_start_erlaubt() {
    if (m_handy->anzahl_spieler() == 0) {
        m_umgebung.dialoge.zeigen(
            QCoreApplication::translate(
                "Quiz", "Es ist noch kein Handy beigetreten. Das Spiel beginnt, sobald "
                        "mindestens ein Spieler dabei ist."),
            QCoreApplication::translate("Quiz", "Handys"), Symbol::information);
        return false;
    }
    // Im Spiel bleiben ein kleiner QR-Code und der Code für Nachzügler.
    handytafel->kompakt(true);
    m_vorführung->entwurf_setzen(handytafel, twips(240, 240, 2100, 2400));
    return true;
}

// Translates the catalogue's answer number into the row on screen, counted from 1. With
// feld_in_zeile = {3, 1, 4, 2} and the correct number 1, the second entry matches and the result
// is 2. If no entry matches, for instance with a number outside 1 to 4, it is 0.
int quizform::handy_richtige_zeile() const {
    const double richtig = m_stand.fragen[size_t(m_stand.aktuelle_frage)].richtige_nummer;
    for (int zeile = 0; zeile < 4; ++zeile)
        if (m_stand.feld_in_zeile[size_t(zeile)] == richtig)
            return zeile + 1;
    return 0;
}

// Clearing m_handy_geurteilt lets one verdict go out for this question. m_stand must already hold
// the question and its row order, because both are sent from there. fragenzähler goes along as the
// number by which handy_antwort later recognises late answers.
void quizform::handy_frage_zeigen() {
    m_handy_geurteilt = false;
    const SpielFrage f = m_stand.fragen[size_t(m_stand.aktuelle_frage)];
    // Die Antworten in der Reihenfolge des Bildschirms, ohne die richtige zu verraten.
    QStringList antworten;
    for (int zeile = 0; zeile < 4; ++zeile)
        antworten << aus_ansi(f.antworten[size_t(m_stand.feld_in_zeile[size_t(zeile)] - 1)]);
    m_handy->frage_zeigen(m_stand.fragenzähler, aus_ansi(f.fragetext), antworten);
    // Die Buzzer gehen auf, wenn auch die Spielertasten scharf würden.
    if (m_handy->modus() == Handymodus::buzzer)
        m_handy->buzzer_öffnen(Mehrspielerrunde::sperrzeit * 1000);
    handy_status_zeigen();
}

void quizform::handy_buzz() {
    const auto& reihe = m_handy->buzzreihenfolge();
    // zug_nehmen stands last because it changes the round: it may run only when there is a press,
    // input is open and nobody has the turn. If it refuses, the server hears of no turn and only
    // the status line is refreshed.
    if (!reihe.empty() && m_eingabe_gesperrt == 0 && m_stand.spiel_gestartet &&
        !m_stand.spiel_aus && !m_runde.spieler_am_zug() &&
        m_runde.zug_nehmen(reihe.front().spieler + 1, m_umgebung.uhr.sekunden())) {
        m_handy->zug_geben(reihe.front().spieler);
        handy_rangliste_zeigen();
    }
    handy_status_zeigen();
}

// Answers arrive through a queued connection, so the game may have moved on by now; the question
// number weeds out those for an earlier question. In buzzer mode the choice counts as a click by
// the player on turn. In the other mode it only adds to the count, until enough phones have
// answered.
void quizform::handy_antwort(int platz, int frage, int wahl) {
    if (frage != m_stand.fragenzähler || m_eingabe_gesperrt > 0 || m_stand.spiel_aus)
        return;
    if (m_handy->modus() == Handymodus::buzzer) {
        // Wie eine Antworttaste in der Zeile, die das Handy gezeigt hat.
        if (m_runde.spieler_am_zug() && m_runde.am_zug() == platz + 1)
            antwortfeld_geklickt(m_stand.feld_in_zeile[size_t(wahl - 1)]);
        return;
    }
    handy_status_zeigen();
    // Only connected phones are waited for, so a dropped one does not hold up the others: with
    // three players and one disconnected, the second answer ends the question.
    int verbunden = 0;
    for (const Handyspieler& s : m_handy->spieler())
        verbunden += s.verbunden ? 1 : 0;
    if (m_handy->anzahl_antworten() >= verbunden)
        handy_alle_beantwortet();
}

// The flag set here keeps handy_zeit_abgelaufen from sending a second verdict for the same
// question. Without a player on turn am_zug is 0, the list stays empty and the phones get just the
// correct row.
void quizform::handy_urteil_vorab(bool richtig) {
    if (m_handy->modus() != Handymodus::buzzer || m_handy_geurteilt)
        return;
    m_handy_geurteilt = true;
    std::vector<Handyurteil> urteile;
    if (const int spieler = m_runde.am_zug())
        urteile.push_back({spieler - 1, m_runde.punkte(spieler),
                           richtig ? QStringLiteral("richtig") : QStringLiteral("falsch")});
    m_handy->urteil_senden(handy_richtige_zeile(), urteile);
}

// The flag is tested here for buzzer mode only; handy_alle_urteilen tests it itself, and an
// earlier test would merely repeat that.
void quizform::handy_zeit_abgelaufen() {
    if (m_handy->modus() == Handymodus::alle) {
        handy_alle_urteilen();
        return;
    }
    if (m_handy_geurteilt)
        return;
    m_handy_geurteilt = true;
    std::vector<Handyurteil> urteile;
    if (const int spieler = m_runde.am_zug())
        urteile.push_back({spieler - 1, m_runde.punkte(spieler), QStringLiteral("zeit")});
    m_handy->urteil_senden(handy_richtige_zeile(), urteile);
}

void quizform::handy_alle_urteilen() {
    if (m_handy_geurteilt)
        return;
    m_handy_geurteilt = true;
    const int richtig = handy_richtige_zeile();
    bool einer_richtig = false;
    std::vector<Handyurteil> urteile;
    for (const Handyspieler& s : m_handy->spieler()) {
        const int wahl = m_handy->wahl(s.platz);
        QString ergebnis = QStringLiteral("zeit");
        if (wahl == richtig) {
            // Counted before the verdict is assembled, so that the points sent below already
            // include this question.
            m_runde.richtig_gezählt(s.platz + 1);
            einer_richtig = true;
            ergebnis = QStringLiteral("richtig");
        } else if (wahl != 0) {
            ergebnis = QStringLiteral("falsch");
        }
        urteile.push_back({s.platz, m_runde.punkte(s.platz + 1), ergebnis});
    }
    // Die Punkte des Spiels zählen die Fragen, die jemand richtig beantwortet hat: danach
    // richten sich die Schlussbilder wie im Spiel allein.
    if (einer_richtig)
        ++m_stand.punkte;
    m_handy->urteil_senden(richtig, urteile);
    handy_rangliste_zeigen();
    handy_status_zeigen();
}

// Ends a question before its time is up. The clock stops first, so that the limit cannot run out
// during the pause; fragen_mischen comes last, when the marked field has its normal colours back.
void quizform::handy_alle_beantwortet() {
    if (m_eingabe_gesperrt > 0 || !m_stand.spiel_gestartet || m_stand.spiel_aus)
        return;
    Timer1->setze_aktiv(false);
    handy_alle_urteilen();
    Textfeld* richtig = k[size_t(m_stand.feld_in_zeile[size_t(handy_richtige_zeile() - 1)] - 1)];
    richtig->setze_farben(markierrot, antwortgrund);
    // A counter, so nested locks add up. Network events can be delivered during the pause; while
    // it is above 0, handy_buzz, handy_antwort and this method turn them away. It is lowered
    // before fragen_mischen, or that would run with input still locked.
    ++m_eingabe_gesperrt;
    kurze_pause_anwendergesteuert();
    --m_eingabe_gesperrt;
    richtig->setze_farben(antwortgrün, antwortgrund);
    zeitanzeige_rücksetzen();
    antwortzeit_fortsetzen();
    fragen_mischen();
}

void quizform::handy_status_zeigen() {
    if (!handystatus)
        return;
    QString text;
    if (!m_stand.spiel_gestartet) {
        text = QCoreApplication::translate("Quiz", "%n Handys beigetreten", nullptr,
                                           int(m_handy->anzahl_spieler()));
    } else if (m_handy->modus() == Handymodus::alle) {
        if (m_handy_geurteilt) {
            const auto zahl = m_handy->antwortverteilung();
            text = QCoreApplication::translate("Quiz", "Gewählt: 1: %1 · 2: %2 · 3: %3 · 4: %4")
                       .arg(zahl[0])
                       .arg(zahl[1])
                       .arg(zahl[2])
                       .arg(zahl[3]);
        } else {
            text = QCoreApplication::translate("Quiz", "%1 von %n haben geantwortet", nullptr,
                                               int(m_handy->anzahl_spieler()))
                       .arg(m_handy->anzahl_antworten());
        }
    } else {
        // Entry 0 is the first press and serves as zero point, so the list starts at 1 and ends
        // after five more. Presses at 1000 and 1045.4 ms give "+45 ms" for the second.
        const auto& reihe = m_handy->buzzreihenfolge();
        if (m_runde.spieler_am_zug())
            text = QCoreApplication::translate("Quiz", "Am Zug: %1")
                       .arg(spielername(m_runde.am_zug()));
        // Die weiteren Drücke mit ihrem Abstand zum ersten.
        for (std::size_t i = 1; i < reihe.size() && i < 6; ++i)
            text += QStringLiteral(" · %1 (+%2 ms)")
                        .arg(m_handy->name(reihe[i].spieler))
                        .arg(qRound(reihe[i].druck_ms - reihe.front().druck_ms));
    }
    handystatus->setText(text);
}

// m_runde is the authority on points: differing server values are overwritten, equal ones cause no
// call. The list is a copy and keeps the old values, so the code below asks m_runde. Each call
// sets the visibility of best list and fields alike, so the display switches back when the number
// of players falls.
void quizform::handy_rangliste_zeigen() {
    std::vector<Handyspieler> liste = m_handy->spieler();
    for (const Handyspieler& s : liste)
        if (s.punkte != m_runde.punkte(s.platz + 1))
            m_handy->punkte_setzen(s.platz, m_runde.punkte(s.platz + 1));
    // Mehr Mitspieler, als die Leiste Felder hat: die Bestenliste statt der Leiste.
    const bool bestenliste = Bestenliste::statt_der_leiste(int(liste.size()));
    if (bestenliste) {
        std::vector<Bestenplatz> plätze;
        for (const Handyspieler& s : liste)
            plätze.push_back({s.platz, s.name, m_runde.punkte(s.platz + 1), s.verbunden});
        bestentafel->zeigen(Bestenliste::ordnen(plätze, Bestenliste::zeilen));
    }
    bestentafel->setVisible(bestenliste);
    for (int i = 0; i < 4; ++i) {
        spielertext[size_t(i)]->setVisible(!bestenliste);
        spielerpunkte[size_t(i)]->setVisible(!bestenliste);
    }
    if (bestenliste)
        return;
    // Die Besten in die vier Felder der Spielerleiste, von links: 1., 2., 3., 4.
    std::stable_sort(liste.begin(), liste.end(), [this](const auto& a, const auto& b) {
        return m_runde.punkte(a.platz + 1) > m_runde.punkte(b.platz + 1);
    });
    // The fields stand on screen in the order 1, 3, 4, 2, so second place goes to index 2, third
    // to index 3 and fourth to index 1 at the far right. Equal points keep the server's order
    // through stable_sort.
    constexpr int feld_des_rangs[4] = {0, 2, 3, 1};
    for (int rang = 0; rang < 4; ++rang) {
        const int i = feld_des_rangs[rang];
        if (rang < int(liste.size())) {
            const Handyspieler& s = liste[size_t(rang)];
            spielertext[size_t(i)]->setze_text(
                (s.verbunden ? QStringLiteral("● ") : QStringLiteral("○ ")) + s.name);
            spielerpunkte[size_t(i)]->setText(QString::number(m_runde.punkte(s.platz + 1)));
        } else {
            spielertext[size_t(i)]->setze_text(QString());
            spielerpunkte[size_t(i)]->setText(QString());
        }
        spielertext[size_t(i)]->show();
    }
}

void quizform::handy_ende() {
    m_handy->ende_zeigen();
}
