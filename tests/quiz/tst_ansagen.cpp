// Was das Spiel einem Bildschirmleser ansagt und in welcher Reihenfolge: die Texte und die Folge
// der Ansagen, die einander nicht abschneiden dürfen, ohne Fenster.
#include "attrappen.h"
#include "quiz/regeln/ansagen.h"
#include "quiz/regeln/highscore.h"

#include <QTest>

namespace {
using Art = Ansagefolge::Art;

// Ein Schritt einer Folge: zur Zeit t eine Ansage anmelden (oder, ohne Text, nachsehen, ob die
// wartende fällig ist), und was dann gesagt wird ("" = nichts).
struct Schritt {
    // Seconds on the clock of the whole sequence, not the distance to the previous step.
    double t;
    Art art;
    QString text;
    QString gesagt;
};
Schritt an(double t, Art art, const QString& text, const QString& gesagt) {
    return {t, art, text, gesagt};
}
Schritt nachsehen(double t, const QString& gesagt) {
    // The kind is only a filler here: with an empty text the test loop calls fällige() and does
    // not read it.
    return {t, Art::auskunft, QString(), gesagt};
}

// Must take longer than 3.5 seconds to speak, because one row expects a question to be still held
// back behind it at 3.49 and released at 3.5 by the time limit alone.
const QString langes_urteil = QStringLiteral("Falsch, richtig ist: Frankfurt am Main. 3 Punkte.");
// Must still be being spoken at second 4 and be over by second 9; the rows with time warnings
// depend on both.
const QString lange_frage = QStringLiteral("Welches Gas macht den größten Teil der Luft aus? 1: "
                                           "Kohlendioxid, 2: Sauerstoff, 3: Stickstoff, 4: "
                                           "Argon. Frage 1 von 20.");
} // namespace

// Lets a test table hold the list as a column value. It has to stand at global scope, hence after
// the unnamed namespace.
Q_DECLARE_METATYPE(QList<Schritt>)

class tst_ansagen : public QObject {
    Q_OBJECT
  private slots:
    void questionReadsAnswersInScreenOrderWithTheirKeys_data() {
        QTest::addColumn<QString>("frage");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("vier Antworten")
            << "Welcher Planet ist der größte?" << QStringList{"Mars", "Jupiter", "Venus", "Erde"}
            << "Welcher Planet ist der größte? 1: Mars, 2: Jupiter, "
               "3: Venus, 4: Erde. Frage 3 von 20.";
        // A line holding only a space counts as empty too. The "6" keeps its 3 although it is the
        // second answer read out, because the number names the key to press.
        QTest::newRow("leere Zeilen fehlen, die Tasten bleiben")
            << "Wie viele Ecken hat ein Würfel?" << QStringList{"8", "", "6", " "}
            << "Wie viele Ecken hat ein Würfel? 1: 8, 3: 6. Frage 3 von 20.";
        // The added full stop separates the question from the first answer; the row above shows
        // that a question mark gets none.
        QTest::newRow("Frage ohne Satzzeichen bekommt einen Punkt")
            << "Nenne die Hauptstadt" << QStringList{"A", "B", "C", "D"}
            << "Nenne die Hauptstadt. 1: A, 2: B, 3: C, 4: D. Frage 3 von 20.";
        // Line breaks and runs of spaces each shrink to a single space, in the question as well as
        // in the answers.
        QTest::newRow("Zeilenumbrüche und doppelte Leerzeichen")
            << "Zwei\r\nZeilen  hier?" << QStringList{"a\r\nb", "c", "d", "e"}
            << "Zwei Zeilen hier? 1: a b, 2: c, 3: d, 4: e. Frage 3 von 20.";
    }
    void questionReadsAnswersInScreenOrderWithTheirKeys() {
        QFETCH(QString, frage);
        QFETCH(QStringList, zeilen);
        QFETCH(QString, erwartet);
        // Each row must supply exactly four lines, empty ones included, since they are picked by
        // index. The fixed 3 and 20 are the source of "Frage 3 von 20." in the expected texts.
        QCOMPARE(ansagetext::frage(frage, {zeilen[0], zeilen[1], zeilen[2], zeilen[3]}, 3, 20),
                 erwartet);
    }

    void judgementSaysRightAnswerAndPoints_data() {
        QTest::addColumn<bool>("richtig");
        QTest::addColumn<QString>("richtige_antwort");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<QString>("erwartet");
        // The answer column stays empty in the rows for right answers, as the test does not pass
        // it on for them.
        QTest::newRow("richtig, ein Punkt") << true << "" << 1 << "Richtig. 1 Punkt.";
        QTest::newRow("richtig, mehrere") << true << "" << 4 << "Richtig. 4 Punkte.";
        QTest::newRow("falsch mit Hilfe")
            << false << "Dresden" << 3 << "Falsch, richtig ist: Dresden. 3 Punkte.";
        QTest::newRow("falsch ohne Hilfe") << false << "" << 0 << "Falsch. 0 Punkte.";
        // The singular goes by the amount without its sign, so -1 is "Punkt", while 0 in the row
        // above takes the plural.
        QTest::newRow("negative Punkte") << false << "" << -1 << "Falsch. -1 Punkt.";
        // The answer brings its own full stop, and no second one may follow it.
        QTest::newRow("richtige Antwort endet mit Punkt")
            << false << "Dr. No." << 2 << "Falsch, richtig ist: Dr. No. 2 Punkte.";
    }
    void judgementSaysRightAnswerAndPoints() {
        QFETCH(bool, richtig);
        QFETCH(QString, richtige_antwort);
        QFETCH(int, punkte);
        QFETCH(QString, erwartet);
        QCOMPARE(richtig ? ansagetext::richtig(punkte)
                         : ansagetext::falsch(richtige_antwort, punkte),
                 erwartet);
    }

    void judgementWithoutPointsWhenPlayersAreCountedApart() {
        // No value is different from zero: nullopt drops the sentence about points, whereas 0 is
        // spoken as "0 Punkte."
        QCOMPARE(ansagetext::richtig(std::nullopt), QStringLiteral("Richtig."));
        QCOMPARE(ansagetext::falsch(QStringLiteral("Köln"), std::nullopt),
                 QStringLiteral("Falsch, richtig ist: Köln."));
    }

    void onlyChangedPlayerPointsAreSaid_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QList<int>>("vorher");
        QTest::addColumn<QList<int>>("nachher");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("einer gewinnt") << QStringList{"Anna", "Ben"} << QList<int>{2, 1}
                                       << QList<int>{3, 1} << "Anna hat 3 Punkte.";
        // Anna stays at 2 and is not mentioned; Ben falls from 1 to -2, and the new total is said,
        // not the difference.
        QTest::newRow("Zeit abgelaufen") << QStringList{"Anna", "Ben"} << QList<int>{2, 1}
                                         << QList<int>{2, -2} << "Ben hat -2 Punkte.";
        // An empty name and a blank one are both replaced by the player's number, counted from 1,
        // so the change at index 1 belongs to "Spieler 2".
        QTest::newRow("ohne Namen") << QStringList{"", " "} << QList<int>{0, 0} << QList<int>{0, 1}
                                    << "Spieler 2 hat 1 Punkt.";
        QTest::newRow("nichts geändert")
            << QStringList{"Anna"} << QList<int>{5} << QList<int>{5} << "";
        // The earlier list may be shorter than the later one. A player without an earlier value
        // counts as changed, so Cem is announced even with 0 points.
        QTest::newRow("neuer Mitspieler kommt dazu") << QStringList{"Anna", "Cem"} << QList<int>{1}
                                                     << QList<int>{1, 0} << "Cem hat 0 Punkte.";
    }
    void onlyChangedPlayerPointsAreSaid() {
        QFETCH(QStringList, namen);
        QFETCH(QList<int>, vorher);
        QFETCH(QList<int>, nachher);
        QFETCH(QString, erwartet);
        QCOMPARE(ansagetext::punktestand(namen, {vorher.begin(), vorher.end()},
                                         {nachher.begin(), nachher.end()}),
                 erwartet);
    }

    void timeLeftInWholeSeconds_data() {
        QTest::addColumn<double>("sekunden");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("halbe Zeit") << 9.0 << "Noch 9 Sekunden.";
        // 1.5 is rounded up to 2, and the plural follows the rounded number, not the exact one.
        QTest::newRow("gerundet") << 1.5 << "Noch 2 Sekunden.";
        QTest::newRow("eine") << 1.0 << "Noch 1 Sekunde.";
        // Plain rounding would turn 0.2 into 0; the spoken value stops at 1 as long as time is
        // left.
        QTest::newRow("fast um: nie null") << 0.2 << "Noch 1 Sekunde.";
    }
    void timeLeftInWholeSeconds() {
        QFETCH(double, sekunden);
        QFETCH(QString, erwartet);
        QCOMPARE(ansagetext::restzeit(sekunden), erwartet);
    }

    void closingScreenSaysResultAndHowToLeave() {
        // The empty second line disappears without leaving a gap or a stray full stop. "Weiter"
        // and the result gain a full stop, while "Alle Achtung!" keeps its own mark.
        QCOMPARE(ansagetext::schluss(QStringLiteral("Geschafft! Alle Fragen sind gespielt."),
                                     {QStringLiteral("Übung macht den Meister."), QString(),
                                      QStringLiteral("Alle Achtung!"), QStringLiteral("Weiter")},
                                     QStringLiteral("Ergebnis: 9 von 20 Fragen richtig"), 5, true),
                 QStringLiteral("Geschafft! Alle Fragen sind gespielt. Übung macht den Meister. "
                                "Alle Achtung! Weiter. Ergebnis: 9 von 20 Fragen richtig. Das "
                                "Spiel endet in 5 Minuten. Esc oder der Knopf Ende beenden es "
                                "sofort."));
        // The last argument decides whether the way out is mentioned; with false the hint about
        // Esc must be gone.
        QVERIFY(!ansagetext::schluss({}, {}, QStringLiteral("Ergebnis"), 5, false)
                     .contains(QStringLiteral("Esc")));
    }

    // Die Folge der Ansagen: was wann gesagt wird, damit nichts verloren geht.
    void announcementsDoNotCutEachOff_data() {
        QTest::addColumn<QList<Schritt>>("schritte");
        const QString urteil = QStringLiteral("Richtig. 4 Punkte.");
        const QString frage = QStringLiteral("Frage zwei? 1: a, 2: b. Frage 2 von 9.");
        // Measured on the long judgement, although the row using it speaks the short one; the
        // question then comes well after the end of speech.
        const double urteil_ende = Ansagefolge::sprechdauer(langes_urteil);
        // Asking 0.01 seconds before the end and again exactly at it pins down the moment of
        // release. The short judgement has to be over before second 2.5, when the limit of two
        // seconds would free the question anyway.
        QTest::newRow("die Frage wartet auf das Ende des Urteils")
            << QList<Schritt>{an(0, Art::urteil, urteil, urteil), an(0.5, Art::frage, frage, ""),
                              nachsehen(Ansagefolge::sprechdauer(urteil) - 0.01, ""),
                              nachsehen(Ansagefolge::sprechdauer(urteil), frage)};
        // The two seconds count from the registration of the question, not from the start of the
        // judgement: 1.5 + 2 = 3.5, so at 3.49 there is still silence.
        QTest::newRow("auf ein langes Urteil höchstens zwei Sekunden") << QList<Schritt>{
            an(0, Art::urteil, langes_urteil, langes_urteil), an(1.5, Art::frage, frage, ""),
            nachsehen(3.49, ""), nachsehen(3.5, frage)};
        // Nothing is being spoken any more, so anmelden() returns the question itself and no later
        // call to fällige() is needed.
        QTest::newRow("nach dem Urteil sofort") << QList<Schritt>{
            an(0, Art::urteil, urteil, urteil), an(urteil_ende + 0.1, Art::frage, frage, frage)};
        QTest::newRow("eine neue Frage schneidet die alte ab") << QList<Schritt>{
            an(0, Art::frage, lange_frage, lange_frage), an(1, Art::frage, frage, frage)};
        QTest::newRow("ein Urteil schneidet die Frage ab") << QList<Schritt>{
            an(0, Art::frage, lange_frage, lange_frage), an(1, Art::urteil, urteil, urteil)};
        // The question neither waits nor cuts off the points that began at the same time. Its own
        // registration returns both texts joined, so that the points are not lost.
        QTest::newRow("Punkte und Frage im selben Augenblick: eine Ansage")
            << QList<Schritt>{an(5, Art::urteil, QStringLiteral("Anna hat 3 Punkte."),
                                 QStringLiteral("Anna hat 3 Punkte.")),
                              an(5, Art::frage, frage, "Anna hat 3 Punkte. " + frage)};
        // Unlike a new question or a judgement, a warning does not interrupt; it is held until the
        // question's speaking time is over.
        QTest::newRow("die Zeitwarnung redet der Frage nicht dazwischen") << QList<Schritt>{
            an(0, Art::frage, lange_frage, lange_frage),
            an(3, Art::zeit, QStringLiteral("Noch 3 Sekunden."), ""),
            nachsehen(Ansagefolge::sprechdauer(lange_frage), QStringLiteral("Noch 3 Sekunden."))};
        // Only the latest warning is kept. By second 9 the one about 3 seconds would be out of
        // date, so it must not be read out first.
        QTest::newRow("die spätere Warnung ersetzt die frühere")
            << QList<Schritt>{an(0, Art::frage, lange_frage, lange_frage),
                              an(2, Art::zeit, QStringLiteral("Noch 3 Sekunden."), ""),
                              an(4, Art::zeit, QStringLiteral("Noch 1 Sekunde."), ""),
                              nachsehen(9, QStringLiteral("Noch 1 Sekunde."))};
        // The look at second 20 lies far behind any speaking time, which shows that the warning
        // was dropped and not merely delayed.
        QTest::newRow("der Zeitablauf verwirft die wartende Warnung")
            << QList<Schritt>{an(0, Art::frage, lange_frage, lange_frage),
                              an(3, Art::zeit, QStringLiteral("Noch 3 Sekunden."), ""),
                              an(6, Art::urteil, QStringLiteral("Zeit abgelaufen."),
                                 QStringLiteral("Zeit abgelaufen.")),
                              nachsehen(20, "")};
        // The warning at 1.2 belongs to the question already answered. The new question is
        // released at 1 + 2 = 3, and the silence at 20 proves that the warning did not queue up
        // behind it.
        QTest::newRow("wartet eine Frage, entfällt die Warnung der alten") << QList<Schritt>{
            an(0, Art::urteil, langes_urteil, langes_urteil), an(1, Art::frage, frage, ""),
            an(1.2, Art::zeit, QStringLiteral("Noch 3 Sekunden."), ""), nachsehen(3, frage),
            nachsehen(20, "")};
        // A judgement at 1.5 means the question waiting since 1 has been answered, so reading it
        // out afterwards would only mislead.
        QTest::newRow("schon beantwortet: die wartende Frage entfällt") << QList<Schritt>{
            an(0, Art::urteil, langes_urteil, langes_urteil), an(1, Art::frage, frage, ""),
            an(1.5, Art::urteil, urteil, urteil), nachsehen(20, "")};
        const QString auskunft = QStringLiteral("Antwortzeit 2-fach.");
        // Information the player asked for interrupts the judgement but, unlike a new judgement,
        // leaves the waiting question in place. The question then follows when the information
        // ends, counted from 1.5.
        QTest::newRow("verlangte Auskunft sofort, die wartende Frage danach") << QList<Schritt>{
            an(0, Art::urteil, langes_urteil, langes_urteil), an(1, Art::frage, frage, ""),
            an(1.5, Art::auskunft, auskunft, auskunft),
            nachsehen(1.5 + Ansagefolge::sprechdauer(auskunft) - 0.01, ""),
            nachsehen(1.5 + Ansagefolge::sprechdauer(auskunft), frage)};
    }
    void announcementsDoNotCutEachOff() {
        QFETCH(QList<Schritt>, schritte);
        // One object takes all steps of a row, so each result depends on the steps before it, and
        // their times must not run backwards.
        Ansagefolge folge;
        int nummer = 0;
        for (const Schritt& s : schritte) {
            ++nummer;
            const auto gesagt =
                s.text.isEmpty() ? folge.fällige(s.t) : folge.anmelden(s.text, s.art, s.t);
            // Nothing to say and an empty text are treated alike here, which is why "" in the
            // table stands for silence. The first wrong step ends the row, as later ones would
            // build on a different state.
            QVERIFY2(gesagt.value_or(QString()) == s.gesagt,
                     qPrintable(QStringLiteral("Schritt %1: \"%2\" statt \"%3\"")
                                    .arg(nummer)
                                    .arg(gesagt.value_or(QStringLiteral("(nichts)")), s.gesagt)));
        }
    }

    void timeFactorSteps_data() {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<double>("faktor");
        QTest::addColumn<double>("nächster");
        QTest::newRow("nichts gespeichert") << "" << 1.0 << 1.5;
        QTest::newRow("anderthalb") << "1.5" << 1.5 << 2.0;
        // Decimal comma and decimal point are both accepted when reading a stored factor.
        QTest::newRow("mit Komma") << "1,5" << 1.5 << 2.0;
        QTest::newRow("doppelt") << "2" << 2.0 << 3.0;
        // The steps run 1, 1.5, 2, 3 and then start again at 1.
        QTest::newRow("dreifach, dann wieder normal") << "3" << 3.0 << 1.0;
        // A number between two steps is not rounded to the nearest one but falls back to 1, just
        // like text that is no number and factors below 1.
        QTest::newRow("keine Stufe") << "2.5" << 1.0 << 1.5;
        QTest::newRow("kein Faktor") << "lang" << 1.0 << 1.5;
        QTest::newRow("kürzer geht nicht") << "0.5" << 1.0 << 1.5;
    }
    void timeFactorSteps() {
        QFETCH(QString, gespeichert);
        QFETCH(double, faktor);
        QFETCH(double, nächster);
        QCOMPARE(zeitfaktor::lesen(gespeichert), faktor);
        QCOMPARE(zeitfaktor::nächster(faktor), nächster);
        // Whatever schreiben() stores, lesen() must turn back into the same step, otherwise the
        // setting would be lost at the next start.
        QCOMPARE(zeitfaktor::lesen(zeitfaktor::schreiben(faktor)), faktor);
    }

    // Ein Spiel mit verlängerter Antwortzeit steht so in der Highscore, dass auch ein älteres
    // Spiel den Eintrag liest: dieselben sechs Schlüssel, die Punkte als Zahl.
    void highscoreNotesLongerAnswerTime_data() {
        QTest::addColumn<QList<double>>("faktoren");
        QTest::addColumn<QString>("fragen");
        QTest::newRow("nie verlängert") << QList<double>{1.0, 1.0} << "quiz.dat";
        QTest::newRow("einmal verlängert")
            << QList<double>{1.0, 2.0, 1.0} << "quiz.dat (Antwortzeit 2-fach)";
        // The largest factor stands in the middle, so neither keeping the first nor keeping the
        // last one would pass.
        QTest::newRow("der größte zählt")
            << QList<double>{1.5, 3.0, 2.0} << "quiz.dat (Antwortzeit 3-fach)";
    }
    void highscoreNotesLongerAnswerTime() {
        QFETCH(QList<double>, faktoren);
        QFETCH(QString, fragen);
        SpeicherEinstellungen speicher;
        Highscoreeintrag eintrag(speicher);
        // Factors are reported before saving, since the note becomes part of the stored text.
        for (double f : faktoren)
            eintrag.zeitfaktor_benutzt(f);
        eintrag.speichern({7, QStringLiteral("Eva"), QStringLiteral("quiz.dat"), 20, {}});
        QCOMPARE(speicher.lesen(Highscoreeintrag::anwendung, Highscoreeintrag::abschnitt,
                                QStringLiteral("Fragen"), {}),
                 fragen);
        // The note sits inside the value of "Fragen"; a key of its own would make this count
        // seven.
        QCOMPARE(speicher.alle(Highscoreeintrag::anwendung, Highscoreeintrag::abschnitt).size(), 6);
        // A second object on the same store, so the points compared below come from what was saved
        // and not from the first object's memory.
        Highscoreeintrag gelesen(speicher);
        gelesen.lesen();
        QCOMPARE(gelesen.punkte(), qint16(7));
    }
};

// Creates only a QCoreApplication, so these tests run without a display; a test that needs a
// widget cannot be added here.
QTEST_GUILESS_MAIN(tst_ansagen)
#include "tst_ansagen.moc"
