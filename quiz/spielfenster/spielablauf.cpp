// Der Weg einer Frage: ziehen, zeigen, Antwortzeit, Antwort, Punkte, nächste Frage, Spielende.
#include "common/ansi.h"
#include "common/katalogzeile.h"
#include "common/zeilen.h"
#include "platform/pfade.h"
#include "quiz/spielfenster/quizform.h"
#include "quiz/spielfenster/textfeld.h"
#include "quiz/spielfenster/zugaenglichkeit.h"
#include "quiz/twips.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <climits>
#include <cmath>

namespace {
const QColor antwortgrün(0xC0, 0xFF, 0xC0);
const QColor antwortgrund(0x40, 0x40, 0x40);
const QColor markierrot(0xFF, 0x00, 0x00);

// Die vier Anordnungen: für jede Bildschirmzeile die Nummer des Antwortfelds darin.
constexpr std::array<std::array<int, 4>, 4> anordnungen{{
    {1, 4, 3, 2},
    {3, 2, 1, 4},
    {2, 1, 4, 3},
    {4, 3, 2, 1},
}};
// Oberkanten der Zeilen in der Fensterskala (14,18751 Twips je Einheit nach unten).
constexpr int zeilenoben_einheiten[4] = {160, 194, 228, 262};

// Ganze Millisekunden für den Zeitgeber. Negative Werte heißen: keine Zeitgrenze;
// zu große werden auf das Längste begrenzt, was der Zeitgeber kann.
int zeitgeber_ms(double wert) {
    // The negated test also sends NaN to 0, which `wert <= 0` would let through to the rounding.
    if (!(wert > 0))
        return 0;
    // Compared as double before the conversion, because a value beyond the int range must not
    // reach the cast.
    if (wert >= double(INT_MAX))
        return INT_MAX;
    return int(std::llround(wert));
}

// Sperrt Antworten, solange eine Pause nach einer Antwort oder einem Zeitablauf läuft.
struct Sperre {
    // A counter rather than a flag: if pauses ever nest, answers stay locked until the outermost
    // guard is gone.
    int& zähler;
    explicit Sperre(int& z) : zähler(z) { ++zähler; }
    ~Sperre() { --zähler; }
};
} // namespace

void quizform::start_geklickt() {
    if (m_handy && !handy_start_erlaubt())
        return;
    for (Bildfeld* bild : zeitbilder_an)
        bild->hide();
    überknopf->show();
    // The started flag and the player mode must be set before fragen_mischen below: it reads the
    // mode to set up the round, and clicks are not evaluated until the flag is true.
    m_stand.spiel_gestartet = true;
    m_stand.mehrspielermodus = m_mehrspieler_angezeigt;
    Timer1->setze_aktiv(true);
    Timer1->setze_intervall(zeitgeber_ms(antwortschritt_ms()));
    pauseknopf->hide();
    // Set after pauseknopf is hidden, since Qt moves the focus on by itself when the widget
    // holding it disappears.
    überknopf->setFocus();
    fragen_mischen();
}

void quizform::fragen_unsichtbar() {
    for (Textfeld* feld : k)
        feld->hide();
    playknopf->hide();
}

void quizform::fragen_sichtbar() {
    for (Textfeld* feld : k)
        feld->show();
}

// Counts the question about to be shown, and ends the game once the counter is one past the number
// held. With 10 questions, calls 1 to 10 pass through; the 11th finds 10 == 11 - 1 and picks the
// ending: 0 points, all 10, or anything between. An empty table ends at the first call, with 0
// points.
void quizform::fragenzähler_auswerten() {
    ++m_stand.fragenzähler;
    if (m_stand.fragenanzahl == m_stand.fragenzähler - 1) {
        Timer1->setze_intervall(0);
        if (m_stand.punkte == 0)
            das_wahr_wohl_nix();
        else if (m_stand.punkte == m_stand.fragenanzahl)
            hundert_prozent_richtig();
        else
            alle_fragen_beantwortet();
    }
    Text1->setze_text(
        QStringLiteral("%1 / %2").arg(m_stand.fragenzähler).arg(m_stand.fragenanzahl));
}

// Layout and question come from the same generator, layout first. With a fixed seed, swapping the
// two draws would give a different game.
void quizform::zufallsposition_der_antwortfelder() {
    const int layout = std::uniform_int_distribution<int>(1, 4)(m_zufall);
    antworten_zeigen_im_layout(layout);
}

// Moves the answer fields, not their texts: field n keeps answer n wherever it stands, so a click
// can be compared directly with richtige_nummer. Layout 1 puts field 4 into the second row, for
// example, and feld_in_zeile then holds 1, 4, 3, 2.
void quizform::antworten_zeigen_im_layout(int layout) {
    const auto& zeilen = anordnungen[size_t(layout - 1)];
    for (int zeile = 0; zeile < 4; ++zeile) {
        const int feld = zeilen[size_t(zeile)];
        m_stand.feld_in_zeile[size_t(zeile)] = feld;
        Textfeld* f = k[size_t(feld - 1)];
        QRect ort = twips(5640, 0, 3615, 255);
        // Units become twips, then pixels at 15 twips each: row one is 160 * 14.18751 = 2270
        // twips, so top 151; row two gives 183. moveTop keeps the height, where setTop would
        // stretch the field.
        ort.moveTop(int(std::lround(zeilenoben_einheiten[zeile] * 14.18751 / 15.0)));
        m_vorführung->entwurf_setzen(f, ort);
    }
    antwortfelder_beschreiben({k[0], k[1], k[2], k[3]}, m_stand.feld_in_zeile);
}

// Runs once per question, from the start button, after a timeout and after each evaluated answer.
// It is also where the game ends, because the counter is checked before a question is drawn.
void quizform::fragen_mischen() {
    if (m_stand.spiel_aus)
        return;
    // Hidden first, so that the fields do not jump to their new rows while still showing the
    // previous answers.
    fragen_unsichtbar();
    fragenzähler_auswerten();
    zufallsposition_der_antwortfelder();

    // Es ist noch eine Frage offen, sonst hätte fragenzähler_auswerten das Spiel schon beendet.
    const int p = m_ziehung.ziehen(m_zufall);
    // Answer check, marking of the right field and play button all look the question up again
    // through this index.
    m_stand.aktuelle_frage = p;
    const SpielFrage f = m_stand.fragen[size_t(p)];

    playknopf->setVisible(f.mit_playknopf);
    // The standard picture steps in both when no file is found and when the found one fails to
    // load, so the previous question's picture is not left standing on purpose.
    const auto bild = datei_im_ordner(daten_ordner(), aus_ansi(f.bilddatei));
    if (!bild || Bild->laden(*bild) != Bildladen::erfolg)
        Bild->laden(pfad_im_start(QStringLiteral("daten\\quiz.jpg")));
    if (!f.sounddatei.isEmpty())
        if (const auto klang = datei_im_ordner(daten_ordner(), aus_ansi(f.sounddatei)))
            wav_abspielen(*klang);
    frage->setze_text(aus_ansi(f.fragetext));
    for (size_t n = 0; n < 4; ++n)
        k[n]->setze_text(aus_ansi(f.antworten[n]));

    // Set anew for each question, because a click or a timeout has put the interval to 0. It comes
    // after picture and texts, so loading them does not use up answer time.
    Timer1->setze_intervall(zeitgeber_ms(antwortschritt_ms()));
    fragen_sichtbar();
    if (!übertext->isHidden()) {
        // Mit einer Taste beantwortet, während die Über-Tafel offen ist: sie bleibt vorn.
        for (Textfeld* feld : k)
            feld->hide();
        frage->hide();
        playknopf->hide();
    }
    if (m_stand.mehrspielermodus) {
        spielerzeigen();
        // Die Viertelsekunde bis zum Scharfmachen der Spielertasten misst die Runde an der
        // Uhr, statt hier zu warten: so kann keine Taste in der Wartezeit eine zweite Frage
        // in diese hineinschachteln.
        m_runde.frage_gezeigt(m_umgebung.uhr.sekunden());
    }
    if (m_handy)
        handy_frage_zeigen();
    ansage_frage();
}

void quizform::zeitanzeige_rücksetzen() {
    for (Bildfeld* bild : zeitbilder_an)
        bild->hide();
    m_stand.zeitschritt = 0;
}

// Steps 1 to 5 each light one time picture, step 6 ends the question unanswered. At an unchanged
// interval of 2000 ms that makes 12 seconds.
void quizform::zeitgeber_tick() {
    ++m_stand.zeitschritt;
    ansage_zeitschritt();
    if (m_stand.zeitschritt >= 1 && m_stand.zeitschritt <= 5) {
        zeitbilder_an[size_t(m_stand.zeitschritt - 1)]->show();
        return;
    }
    if (m_stand.zeitschritt != 6)
        return;
    // Stopped before the pause, so that no further step is counted during it.
    Timer1->setze_intervall(0);
    wav_abspielen(pfad_im_start(QStringLiteral("sound\\3.wav")));
    zeitanzeige_rücksetzen();
    if (m_stand.mehrspielermodus) {
        m_runde.zeit_abgelaufen();
        spielerpunkte_zeigen();
    }
    if (m_handy)
        handy_zeit_abgelaufen();
    {
        // The inner block releases the lock before fragen_mischen; otherwise the next question
        // would appear while answers are still refused.
        Sperre sperre(m_eingabe_gesperrt);
        kurze_pause_anwendergesteuert();
    }
    // Wurde die Antwortzeit in der Pause angehalten (Tafel, Diagnose), bekommt die nächste
    // Frage sie trotzdem.
    antwortzeit_fortsetzen();
    fragen_mischen();
}

void quizform::kurze_pause() {
    m_umgebung.uhr.warten(1.0);
}

// A duration of zero or less is replaced by 1 in the game state itself, so later pauses use that
// value too.
void quizform::kurze_pause_anwendergesteuert() {
    if (m_stand.pausendauer <= 0)
        m_stand.pausendauer = 1;
    m_umgebung.uhr.warten(m_stand.pausendauer);
}

// Holds the closing picture for 300 seconds with a countdown in the title, handling events so the
// window still responds. Time is measured from t0, so the waits in between do not add up to a
// longer total.
void quizform::lange_pause() {
    const double t0 = m_umgebung.uhr.sekunden();
    while (m_umgebung.uhr.sekunden() - t0 < 300) {
        // Once the game is over, each round waits a second, which keeps the loop from spinning at
        // full speed.
        if (m_stand.spiel_aus)
            kurze_pause();
        const double rest = t0 + 300 - m_umgebung.uhr.sekunden();
        setWindowTitle(endeknopf->text() + QStringLiteral("-") +
                       QString::number(std::max(0LL, (long long)std::trunc(rest))));
        QCoreApplication::processEvents();
    }
}

void quizform::antwortfeld_geklickt(int nummer) {
    // Während der Pause nach einer Antwort oder einem Zeitablauf zählt keine Eingabe:
    // jede Frage wird höchstens einmal bewertet und bringt genau eine neue.
    if (m_eingabe_gesperrt > 0)
        return;
    // Without a player whose turn it is, the click is dropped before the timer is touched, so the
    // answer time goes on.
    if (m_stand.mehrspielermodus) {
        spielerzeigen();
        if (!m_runde.spieler_am_zug())
            return;
    }
    Timer1->setze_intervall(0);
    fokus_zum_fenster();
    if (!m_stand.spiel_gestartet)
        return;
    m_stand.gewählte_antwort = nummer;
    antwort_auswerten();
}

void quizform::antwort_auswerten() {
    if (m_stand.spiel_aus)
        return;
    // richtige_nummer is a double and compared exactly: a value such as 0 or 2.5 matches no field,
    // and every answer to that question counts as wrong.
    if (m_stand.gewählte_antwort == m_stand.fragen[size_t(m_stand.aktuelle_frage)].richtige_nummer)
        richtige_antwort();
    else
        falsche_antwort();
}

void quizform::richtige_antwort() {
    Timer1->setze_aktiv(false);
    m_stand.letzte_antwort_richtig = true;
    wav_abspielen(pfad_im_start(QStringLiteral("sound\\1.wav")));
    ansage_urteil(true);
    if (m_handy)
        handy_urteil_vorab(true);
    {
        Sperre sperre(m_eingabe_gesperrt);
        kurze_pause_anwendergesteuert();
    }
    // Must precede punkte_auswerten, which leads on to the next question and, after the last one,
    // to the ending chosen by this very number.
    ++m_stand.punkte;
    punkte_auswerten();
    // Comes after the next question has set its interval; the timer was switched off at the top of
    // this method.
    antwortzeit_fortsetzen();
}

void quizform::falsche_antwort() {
    Timer1->setze_aktiv(false);
    m_stand.letzte_antwort_richtig = false;
    wav_abspielen(pfad_im_start(QStringLiteral("sound\\2.wav")));
    ansage_urteil(false);
    if (m_handy)
        handy_urteil_vorab(false);
    // Only with the help switch at "1" is the right field marked and a pause made; otherwise the
    // next question follows at once.
    if (m_stand.hilfe_schalter == QLatin1String("1")) {
        const double richtig = m_stand.fragen[size_t(m_stand.aktuelle_frage)].richtige_nummer;
        for (int n = 1; n <= 4; ++n)
            if (richtig == n)
                k[size_t(n - 1)]->setze_farben(markierrot, antwortgrund);
        {
            Sperre sperre(m_eingabe_gesperrt);
            kurze_pause_anwendergesteuert();
        }
        // All four go back to the normal colours, since the same fields carry the next question.
        for (Textfeld* feld : k)
            feld->setze_farben(antwortgrün, antwortgrund);
    }
    punkte_auswerten();
    antwortzeit_fortsetzen();
}

// Besides updating the score, this moves the game on: the time display is cleared first so the new
// question starts at step 0, then fragen_mischen is called.
void quizform::punkte_auswerten() {
    if (m_stand.mehrspielermodus)
        mehrspielerpunkteauswerten();
    else
        Score->setze_text(QString::number(m_stand.punkte));
    zeitanzeige_rücksetzen();
    fragen_mischen();
}

void quizform::hundert_prozent_richtig() {
    schlussbild(2,
                QCoreApplication::translate("Quiz", "Alle beantwortet, alle richtig. Perfekt !"));
}

void quizform::alle_fragen_beantwortet() {
    schlussbild(1,
                QCoreApplication::translate("Quiz", "Alle beantwortet, aber nicht alle richtig."));
}

// Shows record `datensatz` of the end file, counted from 1 over its non-empty lines, in the
// ordinary question fields. With too few lines, the fields keep their last contents.
void quizform::schlussbild(int datensatz, const QString& meldung_ohne_katalog) {
    if (m_handy)
        handy_ende();
    highscore_anbieten();
    playknopf->hide();
    const auto inhalt = datei_lesen(pfad_im_start(QStringLiteral("daten\\") + m_stand.endedatei));
    fragen_sichtbar();
    if (!inhalt) {
        m_umgebung.dialoge.zeigen(meldung_ohne_katalog);
        // The code below relies on this call not returning, because it reads `inhalt`, which is
        // empty here.
        ende_des_programms();
    }
    const auto zeilen = nichtleere_zeilen(*inhalt);
    if (zeilen.size() >= datensatz) {
        // Felder, die sich nicht entschlüsseln lassen, behalten, was sie zeigten.
        const GeleseneZeile gelesen = datensatz_lesen(zeilen[datensatz - 1]);
        // Bit n - 1 stands for field n: field 1 is tested with 1, field 8 with 128.
        const auto lesbar = [&](int feld) {
            return !(gelesen.nicht_entschlüsselt & (1 << (feld - 1)));
        };
        if (lesbar(1))
            frage->setze_text(aus_ansi(gelesen.eintrag.fragetext));
        for (int n = 0; n < 4; ++n)
            if (lesbar(2 + n))
                k[size_t(n)]->setze_text(aus_ansi(gelesen.eintrag.feld(2 + n)));
        if (lesbar(6) && !gelesen.eintrag.bilddatei.isEmpty())
            if (const auto bild =
                    datei_im_ordner(daten_ordner(), aus_ansi(gelesen.eintrag.bilddatei)))
                Bild->laden(*bild);
        if (lesbar(8) && !gelesen.eintrag.sounddatei.isEmpty())
            if (const auto klang =
                    datei_im_ordner(daten_ordner(), aus_ansi(gelesen.eintrag.sounddatei)))
                wav_abspielen(*klang);
    }
    // Set before the long wait: from here on no answer is evaluated, no question is drawn, and
    // endefrage quits without asking.
    m_stand.spiel_aus = true;
    ansage_schluss();
    lange_pause();
    ende_des_programms();
}

void quizform::das_wahr_wohl_nix() {
    if (m_handy)
        handy_ende();
    m_umgebung.dialoge.zeigen(Label1->text() + QStringLiteral("=") +
                                  QString::number(m_stand.punkte) + QStringLiteral("     :-("),
                              endeknopf->text(), Symbol::information);
    ende_des_programms();
}

void quizform::endefrage() {
    if (m_stand.spiel_aus)
        ende_des_programms();
    // The answer time stands still while the dialog is open; after a "no" the window is brought
    // back first, then the time resumes.
    Timer1->setze_aktiv(false);
    m_vorführung->zurücktreten();
    const Antwort antwort =
        m_umgebung.dialoge.zeigen(endeknopf->text() + QStringLiteral(" ?"), endeknopf->text(),
                                  Symbol::frage, Knöpfe::ja_nein, true);
    if (antwort == Antwort::ja) {
        highscore_anbieten();
        ende_des_programms();
    }
    m_vorführung->wieder_zeigen();
    antwortzeit_fortsetzen();
}

void quizform::playknopf_geklickt() {
    const QByteArrayView name = m_stand.fragen[size_t(m_stand.aktuelle_frage)].sounddatei;
    if (name.isEmpty())
        return;
    if (const auto klang = datei_im_ordner(daten_ordner(), aus_ansi(name)))
        wav_abspielen(*klang);
}

// Only "0" mutes; an empty or any other switch value leaves the sound on.
void quizform::wav_abspielen(const QString& pfad) {
    if (m_stand.sound_schalter == QLatin1String("0"))
        return;
    // Nur gewöhnliche, nicht versteckte Dateien zählen; alles andere bleibt still.
    const QFileInfo datei(pfad);
    if (!datei.isFile() || datei.isHidden())
        return;
    m_umgebung.klang.abspielen(pfad);
}
