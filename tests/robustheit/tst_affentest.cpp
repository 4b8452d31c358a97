// Ein Affe am Spielfenster: zehntausend zufällige Klicks und Tasten mit festem Startwert, in
// Spielen mit einem und mit mehreren Spielern, kurzer Antwortzeit und vorgestellter Uhr. Nach
// jedem Schritt, bei jedem Klang und jedem Uhrschritt gilt: keine Frage kommt zweimal, der Zähler
// läuft nie über die Fragenzahl, niemand hat mehr Punkte als richtige Antworten, und keine Frage
// wird mehr als einmal bewertet (richtig, falsch oder abgelaufen). Abstürze findet der Lauf unter
// AddressSanitizer (scripts/asan_affentest.sh), ein Hängen der Wachhund.
#include "attrappen.h"
#include "quiz/spielfenster/quizform.h"
#include "spielordner.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

namespace {
// Plays game after game with random moves and holds what the window shows against a record of what
// has happened so far. In each round zug picks a move and handeln carries it out and then calls
// prüfen; sounds arrive through klang_gespielt, and a wait inside the game can call zug again from
// within a move. These paths share the per-game records that neues_spiel resets, so it has to run
// before any move. The first broken rule is kept as text and fails the test in the main loop. The
// test's random choices stem from this seed.
constexpr quint64 samen = 1111;
// Clock moves do not count towards this number, nor do moves made inside a wait.
constexpr int klicks_und_tasten = 10000; // je Art des Spiels

// Hängt ein Schritt, beendet der Wachhund den Lauf mit dem, was zuletzt geschah.
class Wachhund {
  public:
    Wachhund()
        : m_faden([this] {
              // Starting at -1 makes the first reading, 0, count as a change.
              int gesehen = -1, still = 0;
              while (!m_aus) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  // The counter is atomic, so it can be polled without the lock; only the text
                  // needs the mutex.
                  const int jetzt = m_schritte.load();
                  still = jetzt == gesehen ? still + 1 : 0;
                  gesehen = jetzt;
                  // 300 unchanged readings at 100 ms each make the 30 seconds; a single finished
                  // step sets the count back to 0.
                  if (still >= 300) { // 30 Sekunden ohne einen fertigen Schritt
                      std::lock_guard sperre(m_mutex);
                      std::fprintf(stderr, "Affentest hängt (Samen %llu): %s\n",
                                   static_cast<unsigned long long>(samen), m_zuletzt.c_str());
                      // The test thread is stuck and cannot report a failure itself, so the whole
                      // process is ended from here.
                      std::abort();
                  }
              }
          }) {}
    ~Wachhund() {
        // The flag has to be set before join, or the loop would not end; the wait is then about
        // one sleep of 100 ms at most.
        m_aus = true;
        m_faden.join();
    }
    // Called after a move has finished, so on a hang the stored text names the last completed
    // move, and the stuck one is its successor.
    void schritt(const QString& was) {
        std::lock_guard sperre(m_mutex);
        m_zuletzt = was.toStdString();
        ++m_schritte;
    }

  private:
    std::atomic<bool> m_aus{false};
    std::atomic<int> m_schritte{0};
    std::mutex m_mutex;
    std::string m_zuletzt;
    // Declared last because members are built in this order: the thread starts at once and reads
    // the flag, the counter, the mutex and the text.
    std::thread m_faden;
};

// Ein Klang, der meldet, wann er gespielt wird: die Klänge 1, 2 und 3 sind die Bewertungen.
class Meldeklang : public TestKlang {
  public:
    std::function<void(const QString&)> beim_spielen;
    bool abspielen(const QString& pfad) override {
        // The base class handles the sound first; its result is not used, and the game is always
        // told that playing succeeded.
        TestKlang::abspielen(pfad);
        if (beim_spielen)
            beim_spielen(pfad);
        return true;
    }
};

struct Spielart {
    // Written unchanged as quiz.ini.
    QByteArray ini;
    // Number of questions in the catalogue, and so the total that the counter must show.
    int fragen;
    bool mehrere;
    bool mit_ende; // ein Endekatalog, also Schlussbild mit langer Pause
};
} // namespace

class tst_affentest : public QObject {
    Q_OBJECT

    // Ein Spiel samt Ordner und Attrappen.
    std::unique_ptr<Spielordner> m_ordner;
    // Supplies the dialogs, clock, settings and program end for m_umgebung; the sound comes from
    // m_klang instead, so that ratings can be observed.
    std::unique_ptr<TestUmgebung> m_test;
    std::unique_ptr<Meldeklang> m_klang;
    std::unique_ptr<Umgebung> m_umgebung;
    std::unique_ptr<quizform> m_fenster;
    QList<Testfrage> m_fragen;
    // Set once the program end was reached; prüfen then stops judging and the clock loop in zug
    // breaks off.
    bool m_vorbei = false;

    // Was bisher gesehen wurde, und der erste Verstoß.
    std::map<QString, int> m_gezogen_bei; // Fragetext -> Zähler, bei dem sie kam
    // Keyed by the displayed text, so two questions with the same wording would count as one.
    std::map<QString, int> m_bewertungen; // Fragetext -> Bewertungen und Zeitabläufe
    std::array<int, 5> m_richtige_von{};  // [0] alle, [1..4] je Spieler
    // Starts at 0 so that the first reading may be 1 under the rule that the counter rises by at
    // most one.
    int m_letzter_zähler = 0;
    std::array<int, 3> m_klänge_gesamt{}; // richtig, falsch, abgelaufen, über alle Spiele
    QString m_verstoß;
    // Place in the run, put in front of a violation so that seed, game and step can be found
    // again.
    QString m_wo;
    // Points to the generator of the running test function; it must be set before neues_spiel,
    // because the wait hook draws from it.
    std::mt19937_64* m_zufall = nullptr;
    int m_tiefe = 0;           // > 0: der Affe handelt gerade in einer Wartezeit des Spiels
    QMap<QString, int> m_züge; // Klick, Taste, Uhr, und was davon in Wartezeiten geschah

    // Keeps only the first violation, since later ones may merely follow from it.
    void verstoß(const QString& was) {
        if (m_verstoß.isEmpty())
            m_verstoß = m_wo + QStringLiteral(": ") + was;
    }

    // Gives null if there is no child of that name and type; text turns this into an empty string.
    template <typename T = QWidget> T* element(const QString& name) const {
        return m_fenster->findChild<T*>(name);
    }
    QString text(const QString& name) const {
        const QLabel* l = element<QLabel>(name);
        return l ? l->text() : QString();
    }
    // The returned pointer leads into m_fragen and is valid only until the next game replaces the
    // list.
    const Testfrage* frage_mit_text(const QString& t) const {
        for (const Testfrage& f : m_fragen)
            if (QString::fromLatin1(f.text) == t)
                return &f;
        return nullptr;
    }

    // Die Regeln, die jederzeit gelten, an dem gemessen, was der Spieler sieht.
    void prüfen() {
        // Before the start and after the end the labels carry no game state that could be judged.
        if (!m_fenster || m_vorbei || !m_fenster->stand().spiel_gestartet)
            return;
        const Spielstand& s = m_fenster->stand();
        // A text such as "3 / 8" splits into exactly two parts; anything else is already a
        // violation.
        const QStringList zähler = text(QStringLiteral("Text1")).split(QStringLiteral(" / "));
        if (zähler.size() != 2) {
            verstoß(QStringLiteral("Zähler zeigt %1").arg(text(QStringLiteral("Text1"))));
            return;
        }
        // toInt gives 0 for text that is not a number, and the range check below then catches it.
        const int c = zähler[0].toInt(), n = zähler[1].toInt();
        if (n != m_fragen.size() || c < 1 || c > n)
            verstoß(
                QStringLiteral("Zähler %1 / %2 bei %3 Fragen").arg(c).arg(n).arg(m_fragen.size()));
        // From 3 the counter may stay at 3 or go to 4; 5 or 2 is a violation. Checking after each
        // step and each sound keeps single increases visible.
        if (c > m_letzter_zähler + 1 || c < m_letzter_zähler)
            verstoß(QStringLiteral("Zähler sprang von %1 auf %2").arg(m_letzter_zähler).arg(c));
        m_letzter_zähler = c;
        const QString frage = text(QStringLiteral("frage"));
        // Once spiel_aus is set, the text of the question label is no longer looked up in the
        // catalogue.
        if (!s.spiel_aus) {
            if (!frage_mit_text(frage))
                verstoß(QStringLiteral("unbekannte Frage „%1“").arg(frage));
            // emplace leaves an existing entry alone. A question first seen at 2 may be seen again
            // at 2, as this check runs many times per question, but at 5 the stored 2 differs and
            // the repeat is reported.
            const auto [it, neu] = m_gezogen_bei.emplace(frage, c);
            if (!neu && it->second != c)
                verstoß(QStringLiteral("„%1“ kam bei Zähler %2 und wieder bei %3")
                            .arg(frage)
                            .arg(it->second)
                            .arg(c));
        }
        // The points are held against the answers that klang_gespielt counted as right, not
        // against the game's own count.
        if (s.punkte > m_richtige_von[0])
            verstoß(QStringLiteral("%1 Punkte bei %2 richtigen Antworten")
                        .arg(s.punkte)
                        .arg(m_richtige_von[0]));
        if (s.mehrspielermodus) {
            // Both the internal score and the displayed label are checked; a missing or empty
            // label reads as 0.
            for (int sp = 1; sp <= 4; ++sp) {
                const int angezeigt = text(QStringLiteral("p%1").arg(sp)).toInt();
                if (m_fenster->runde().punkte(sp) > m_richtige_von[sp] ||
                    angezeigt > m_richtige_von[sp])
                    verstoß(QStringLiteral("Spieler %1 hat %2 Punkte (angezeigt %3) bei %4 "
                                           "richtigen Antworten")
                                .arg(sp)
                                .arg(m_fenster->runde().punkte(sp))
                                .arg(angezeigt)
                                .arg(m_richtige_von[sp]));
            }
        } else if (text(QStringLiteral("Score")).trimmed().toInt() > m_richtige_von[0]) {
            // A Score field without a number reads as 0 and does not trigger this.
            verstoß(QStringLiteral("Punktefeld zeigt %1 bei %2 richtigen Antworten")
                        .arg(text(QStringLiteral("Score")).trimmed())
                        .arg(m_richtige_von[0]));
        }
    }

    // Jeder Klang aus sound\ ist eine Bewertung der Frage auf dem Schirm.
    void klang_gespielt(const QString& pfad) {
        // Runs before the counts below rise, so points that were already added before the rating
        // sound would show up as a violation.
        prüfen();
        const QString name = QFileInfo(pfad).fileName();
        if (QFileInfo(pfad).dir().dirName() != QLatin1String("sound"))
            return;
        const Spielstand& s = m_fenster->stand();
        const QString frage = text(QStringLiteral("frage"));
        // The map creates the entry with 0, so the first rating gives 1 and any further one for
        // the same question is a violation.
        if (++m_bewertungen[frage] > 1)
            verstoß(QStringLiteral("„%1“ zum %2. Mal bewertet (%3)")
                        .arg(frage)
                        .arg(m_bewertungen[frage])
                        .arg(name));
        // The first character of the file name selects the slot: "3.wav" gives 3 and so index 2.
        // Names without a leading digit are clamped to the first slot.
        ++m_klänge_gesamt[size_t(std::clamp(name.left(1).toInt(), 1, 3) - 1)];
        const Testfrage* f = frage_mit_text(frage);
        // An unknown question leaves f null and counts as not right, so a 1.wav for it is reported
        // too.
        const bool richtig = f && s.gewählte_antwort == f->richtig.toInt();
        if (name == QLatin1String("1.wav")) {
            if (!richtig)
                verstoß(QStringLiteral("Antwort %1 auf „%2“ als richtig bewertet")
                            .arg(s.gewählte_antwort)
                            .arg(frage));
            ++m_richtige_von[0];
            // Slot 0 holds the total, so a player's slot is raised only when am_zug names a
            // player.
            if (s.mehrspielermodus && m_fenster->runde().am_zug() > 0)
                ++m_richtige_von[size_t(m_fenster->runde().am_zug())];
        } else if (name == QLatin1String("2.wav") && richtig) {
            verstoß(QStringLiteral("richtige Antwort auf „%1“ als falsch bewertet").arg(frage));
        }
    }

    void neues_spiel(const Spielart& art, quint64 spielsamen) {
        // Taken down in reverse order of building, so that nothing outlives the parts it was built
        // from.
        m_fenster.reset();
        m_umgebung.reset();
        m_klang.reset();
        m_test.reset();
        m_ordner.reset();
        m_ordner = std::make_unique<Spielordner>();
        m_test = std::make_unique<TestUmgebung>();
        m_klang = std::make_unique<Meldeklang>();
        // Set before the window starts, so that sounds during the start are recorded as well.
        m_klang->beim_spielen = [this](const QString& pfad) { klang_gespielt(pfad); };
        m_umgebung = std::make_unique<Umgebung>(
            Umgebung{m_test->dialoge, m_test->uhr, *m_klang, m_test->einstellungen, m_test->ende});
        // Wartet das Spiel (Pause nach einer Antwort, Zeitablauf, Schlussbild), klickt und tippt
        // der Affe manchmal mitten hinein, wie ein ungeduldiger Spieler.
        m_test->uhr.beim_warten = [this](double) {
            prüfen();
            // The affe acts in about one wait out of three. Its moves can cause new waits, and the
            // depth limit of 2 stops this from nesting further.
            if (m_tiefe >= 2 || std::uniform_int_distribution<int>(0, 2)(*m_zufall) != 0)
                return;
            // Endet das Spiel darin, fliegt das Ende hier hindurch; die Tiefe stimmt trotzdem.
            const std::unique_ptr<int, void (*)(int*)> tiefer(&++m_tiefe, [](int* t) { --*t; });
            // One to three moves, drawn without clock moves, so the clock is not put forward from
            // here while the game is waiting on it.
            for (int i = std::uniform_int_distribution<int>(1, 3)(*m_zufall); i > 0; --i)
                m_züge[QStringLiteral("in Pause")] +=
                    zug(*m_zufall, false).startsWith(QLatin1String("Uhr")) ? 0 : 1;
        };
        // Kept as a member as well as written to disk, because prüfen and klang_gespielt measure
        // the window against this list.
        m_fragen = einfache_fragen(art.fragen);
        m_ordner->schreiben(QStringLiteral("quiz.ini"), art.ini);
        m_ordner->schreiben(QStringLiteral("daten/fragen.dat"), katalog(m_fragen));
        // The ini names ende.dat in each game; whether the file exists decides if there is an end
        // catalogue.
        if (art.mit_ende)
            m_ordner->schreiben(QStringLiteral("daten/ende.dat"), katalog(einfache_fragen(2)));
        // Cleared before the new window starts, because its start can already lead to checks and
        // sounds.
        m_gezogen_bei.clear();
        m_bewertungen.clear();
        m_richtige_von = {};
        m_letzter_zähler = 0;
        m_vorbei = false;
        // The separate seed goes into the window, so a reported game can be set up again with the
        // same value.
        m_fenster = std::make_unique<quizform>(*m_umgebung, spielsamen);
        m_vorbei = endet([&] { m_fenster->starten({}); });
    }

    // Ein Schritt des Affen; false, wenn das Spiel dabei endete.
    void handeln(const std::function<void()>& handlung) {
        // Jede Ja/Nein-Frage (Ende ?, Highscore löschen ?) wird mit Nein beantwortet.
        m_test->dialoge.antworten.assign(8, Antwort::nein);
        // Danach läuft die Ereignisschleife wie im Programm: Aktivieren, Fokus, Neuzeichnen.
        const auto mit_ereignissen = [&] {
            handlung();
            QCoreApplication::processEvents();
        };
        // In einer Wartezeit gehört das Programmende dem äußeren Schritt: dort endet das Spiel.
        if (m_tiefe > 0)
            mit_ereignissen();
        else if (endet(mit_ereignissen))
            m_vorbei = true;
        // Also runs after moves inside a wait; if the game has ended, it returns at once.
        prüfen();
    }

    // Meist stellt ein Mensch die Spieler ordentlich auf (Zahl, Namen, oder Esc); sonst bleibt
    // auch die Aufstellung dem Affen überlassen.
    void aufstellen(int spieler, bool esc) {
        // The name field is looked for in the active window only; if it is not there, the setup is
        // left to random moves.
        auto* namen =
            QApplication::activeWindow()
                ? QApplication::activeWindow()->findChild<QLineEdit*>(QStringLiteral("Text2"))
                : nullptr;
        if (!namen)
            return;
        handeln([&] {
            // The digit keys are consecutive, so three players give Key_1 + 2, which is Key_3.
            QTest::keyClick(namen, esc ? Qt::Key_Escape : Qt::Key(Qt::Key_1 + spieler - 1));
        });
        // Names are typed only for two or more players and only while the field is still visible,
        // since a move may have closed the setup.
        for (int i = 1; i <= spieler && !esc && spieler > 1 && namen->isVisible(); ++i)
            handeln([&] {
                QTest::keyClicks(namen, QStringLiteral("Spieler%1").arg(i));
                QTest::keyClick(namen, Qt::Key_Return);
            });
    }

    QWidget* sichtbar(QWidget* w) const { return w && w->isVisible() ? w : nullptr; }

    // Prefers a visible window other than the game window, so dialogs get the input first; null
    // means that nothing is visible.
    QWidget* oberes_fenster() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != m_fenster.get())
                return w;
        return m_fenster->isVisible() ? m_fenster.get() : nullptr;
    }

    // Wählt eine Handlung und beschreibt sie.
    QString zug(std::mt19937_64& zufall, bool mit_uhr = true) {
        // Draws from 0 to bis - 1, so bis has to be at least 1.
        auto zahl = [&](int bis) {
            return int(std::uniform_int_distribution<int>(0, bis - 1)(zufall));
        };
        // Of 100 throws, 20 move the clock, 35 click and 45 press a key. Without the clock the
        // throw starts at 20, which leaves that branch out of reach.
        const int wurf = mit_uhr ? zahl(100) : 20 + zahl(80);
        if (wurf < 20) {
            // Die Uhr geht vor, in kleinen Schritten, damit jeder Zeitablauf einzeln zu sehen ist.
            const double dauer = zahl(4) == 0 ? 0.5 + zahl(300) / 100.0 : zahl(30) / 100.0;
            // A duration of 0.05 gives three steps, at 0, 0.02 and 0.04; a duration of 0 gives
            // none. The loop stops early if the game ends on the way.
            for (double t = 0; t < dauer && !m_vorbei; t += 0.02)
                handeln([&] { m_test->uhr.vorstellen(0.02); });
            return QStringLiteral("Uhr +%1 s").arg(dauer);
        }
        if (wurf < 55) {
            // Ein Klick auf etwas Sichtbares, irgendwo in ihm.
            QList<QWidget*> ziele;
            // The targets are gathered anew for each click, because visibility changes with the
            // state of the game; missing or hidden ones are left out.
            for (const char* name : {"k1", "k2", "k3", "k4", "pauseknopf", "überknopf", "Score",
                                     "übertext", "playknopf", "endeknopf", "frage", "Text1", "Bild",
                                     "Image11", "Image12", "Image13", "Image14"})
                if (QWidget* w = sichtbar(element(QString::fromUtf8(name))))
                    ziele.append(w);
            // An open dialog adds its visible buttons and Image controls, while the controls of
            // the game window stay in the list.
            if (QWidget* oben = oberes_fenster(); oben && oben != m_fenster.get())
                for (QWidget* w : oben->findChildren<QWidget*>())
                    if (w->isVisible() && (qobject_cast<QPushButton*>(w) ||
                                           w->objectName().startsWith(QLatin1String("Image"))))
                        ziele.append(w);
            if (ziele.isEmpty())
                return QStringLiteral("nichts zu klicken");
            QWidget* w = ziele[zahl(int(ziele.size()))];
            // A width or height of 0 is raised to 1, because zahl cannot draw from an empty range.
            const QPoint punkt(zahl(std::max(1, w->width())), zahl(std::max(1, w->height())));
            // Built before the click, because the click may destroy the widget and its name with
            // it.
            const QString was = QStringLiteral("Klick auf %1").arg(w->objectName());
            handeln([&] { QTest::mouseClick(w, Qt::LeftButton, {}, punkt); });
            return was;
        }
        // Eine Taste an das, was gerade den Fokus hat.
        struct Taste {
            Qt::Key k;
            Qt::KeyboardModifiers mod;
            const char* name;
        };
        // Q and M are listed twice, so each comes up in 2 of 26 draws instead of 1.
        static const Taste tasten[] = {
            {Qt::Key_F1, {}, "F1"},
            {Qt::Key_F2, {}, "F2"},
            {Qt::Key_F3, {}, "F3"},
            {Qt::Key_F4, {}, "F4"},
            {Qt::Key_1, {}, "1"},
            {Qt::Key_2, {}, "2"},
            {Qt::Key_3, {}, "3"},
            {Qt::Key_4, {}, "4"},
            {Qt::Key_1, Qt::KeypadModifier, "Block 1"},
            {Qt::Key_2, Qt::KeypadModifier, "Block 2"},
            {Qt::Key_3, Qt::KeypadModifier, "Block 3"},
            {Qt::Key_4, Qt::KeypadModifier, "Block 4"},
            {Qt::Key_Q, {}, "Q"},
            {Qt::Key_P, {}, "P"},
            {Qt::Key_C, {}, "C"},
            {Qt::Key_M, {}, "M"},
            {Qt::Key_Q, {}, "Q"},
            {Qt::Key_M, {}, "M"},
            {Qt::Key_Escape, {}, "Esc"},
            {Qt::Key_Space, {}, "Leertaste"},
            {Qt::Key_Return, {}, "Eingabe"},
            {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
            {Qt::Key_F12, {}, "F12"},
            {Qt::Key_X, {}, "X"},
            {Qt::Key_1, Qt::ShiftModifier, "Umschalt 1"},
            {Qt::Key_Tab, {}, "Tab"},
        };
        const Taste& t = tasten[zahl(int(std::size(tasten)))];
        // Keys follow the focus; without a visible focus widget they go to the topmost window that
        // oberes_fenster finds.
        QWidget* ziel = QApplication::focusWidget();
        if (!ziel || !ziel->isVisible())
            ziel = oberes_fenster();
        if (!ziel)
            return QStringLiteral("Taste %1 ohne Fenster").arg(QLatin1String(t.name));
        // Put together before the key press for the same reason as with clicks: the target may be
        // gone afterwards.
        const QString was =
            QStringLiteral("Taste %1 an %2").arg(QLatin1String(t.name), ziel->objectName());
        handeln([&] { QTest::keyClick(ziel, t.k, t.mod); });
        return was;
    }

  private slots:
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("quiz"));
        // Ohne Fenstersystem kann nichts nach vorn geholt werden; die Warnung sagt nichts.
        static QtMessageHandler vorher = nullptr;
        // The previous handler sits in a static variable, because a handler must be a plain
        // function and its lambda cannot capture anything.
        vorher = qInstallMessageHandler(
            [](QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
                // Only this exact text is swallowed; all other messages go on to the previous
                // handler.
                if (text != QLatin1String("This plugin does not support raise()"))
                    vorher(typ, ort, text);
            });
    }

    void randomClicksAndKeysKeepTheGameRules_data() {
        QTest::addColumn<bool>("mehrere");
        QTest::newRow("ein Spieler") << false;
        QTest::newRow("mehrere Spieler") << true;
    }
    void randomClicksAndKeysKeepTheGameRules() {
        QFETCH(bool, mehrere);
        m_klänge_gesamt = {};
        // Lives as long as the row; its destructor also ends the thread when a QVERIFY leaves the
        // function early.
        Wachhund wachhund;
        // The single-player row uses 1111 and the other 1112, so the two differ and each can be
        // repeated alone.
        std::mt19937_64 zufall(samen + (mehrere ? 1 : 0));
        auto zahl = [&](int bis) {
            return int(std::uniform_int_distribution<int>(0, bis - 1)(zufall));
        };
        int schritt = 0, spiele = 0, zu_ende = 0, mit_mehreren = 0;
        m_zufall = &zufall;
        m_züge.clear();
        QMap<QString, int>& züge = m_züge;
        while (schritt < klicks_und_tasten) {
            Spielart art;
            art.fragen = QList<int>{1, 3, 8, 15}[zahl(4)];
            art.mehrere = mehrere;
            art.mit_ende = zahl(2) == 0;
            art.ini = "Titel=Affentest\r\nDatei=fragen.dat\r\nEnde=ende.dat\r\nScore=1\r\n";
            art.ini += "Timer=" + QByteArray::number(QList<int>{40, 100, 250}[zahl(3)]) + "\r\n";
            art.ini +=
                "Pause=" + QByteArray(QList<const char*>{"0", "0.2", "0.7"}[zahl(3)]) + "\r\n";
            if (zahl(2))
                art.ini += "Hilfe=1\r\n";
            if (mehrere)
                art.ini += "Multi=1\r\n";
            // Drawn from the same generator, so the game seeds are part of the repeatable
            // sequence.
            const quint64 spielsamen = zufall();
            neues_spiel(art, spielsamen);
            ++spiele;
            m_wo = QStringLiteral("Samen %1, Spiel %2 (%3 Fragen, Spielsamen %4)")
                       .arg(samen)
                       .arg(spiele)
                       .arg(art.fragen)
                       .arg(spielsamen);
            // A game that ends during its start would leave nothing to play, so this fails at
            // once.
            QVERIFY2(!m_vorbei, qPrintable(m_wo + ": endete beim Start"));
            // About three in four multiplayer games get an orderly setup; in the others the random
            // moves hit the setup themselves.
            if (mehrere && zahl(4) != 0)
                aufstellen(1 + zahl(4), zahl(5) == 0);
            // The limit of 2000 moves, clock moves included, keeps one endless game from using up
            // the run; such a game counts as not finished.
            for (int im_spiel = 0; !m_vorbei && im_spiel < 2000 && schritt < klicks_und_tasten;
                 ++im_spiel) {
                m_wo = QStringLiteral("Samen %1, Spiel %2, Schritt %3")
                           .arg(samen)
                           .arg(spiele)
                           .arg(schritt);
                const QString was = zug(zufall);
                // The first word of the description is the category, so "Klick auf k1" counts
                // under "Klick".
                züge[was.section(QLatin1Char(' '), 0, 0)]++;
                schritt += was.startsWith(QLatin1String("Uhr")) ? 0 : 1;
                wachhund.schritt(m_wo + QStringLiteral(": ") + was);
                // The check sits here because QVERIFY2 only returns from the function it stands
                // in; the helpers therefore just record what they find.
                QVERIFY2(m_verstoß.isEmpty(),
                         qPrintable(m_verstoß + QStringLiteral(" nach ") + was));
            }
            zu_ende += m_vorbei ? 1 : 0;
            // Read before the next game replaces the window, which still exists after the game has
            // ended.
            mit_mehreren += m_fenster->stand().mehrspielermodus ? 1 : 0;
        }
        m_fenster.reset();
        qInfo("%d Klicks und Tasten (%d Klicks, %d Tasten, davon %d in Wartezeiten, %d "
              "Uhrschritte) in %d Spielen, %d davon "
              "bis zum Ende, %d mit mehreren Spielern; %d richtig, %d falsch, %d abgelaufen",
              schritt, züge.value(QStringLiteral("Klick")), züge.value(QStringLiteral("Taste")),
              züge.value(QStringLiteral("in Pause")), züge.value(QStringLiteral("Uhr")), spiele,
              zu_ende, mit_mehreren, m_klänge_gesamt[0], m_klänge_gesamt[1], m_klänge_gesamt[2]);
        // Der Affe soll das Spiel wirklich spielen, nicht nur am Rand klicken.
        QVERIFY2(
            zu_ende >= spiele * 2 / 3,
            qPrintable(QStringLiteral("nur %1 von %2 Spielen zu Ende").arg(zu_ende).arg(spiele)));
        // With several players allowed, at least half of the games must really use them; in the
        // other row none may.
        QVERIFY(mehrere ? mit_mehreren >= spiele / 2 : mit_mehreren == 0);
        // Each outcome has to occur more often than a quarter of the games: with 40 games, at
        // least 11 times each.
        QVERIFY2(m_klänge_gesamt[0] > spiele / 4 && m_klänge_gesamt[1] > spiele / 4 &&
                     m_klänge_gesamt[2] > spiele / 4,
                 qPrintable(QStringLiteral("%1 richtig, %2 falsch, %3 abgelaufen")
                                .arg(m_klänge_gesamt[0])
                                .arg(m_klänge_gesamt[1])
                                .arg(m_klänge_gesamt[2])));
    }

    // Repeats the order from neues_spiel, because a failed check leaves the test function with the
    // game still standing.
    void cleanup() {
        m_fenster.reset();
        m_umgebung.reset();
        m_klang.reset();
        m_test.reset();
        m_ordner.reset();
    }
};

// Supplies main with the QApplication that the windows, focus and event processing rely on.
QTEST_MAIN(tst_affentest)
#include "tst_affentest.moc"
