// Das Spielfenster und seine Nebenfenster, wie ein Bildschirmleser sie vorliest: jedes
// ansagbare Steuerelement hat einen deutschen Namen, Knöpfe und Beschriftungen ihren sichtbaren
// Text, und die Beschreibung der Antwortfelder folgt der Zeile, in der sie gerade stehen.
#include "quiz/fenster/highscoreform.h"
#include "spielfenstertest.h"
#include "vorlesen.h"

#include <QLineEdit>
#include <QSet>

namespace {
// Wording that belongs to this test alone, so a name read aloud must come from the ini and not
// from the design. Button1 ends up on the end button, Button2 on the start button, Text1 and Text2
// on the two labels.
const QByteArray eigene_texte = standard_ini + "Starttext=Los geht's\r\nFrage1=A\r\n"
                                               "Button1=Schluss\r\nButton2=Anfang\r\n"
                                               "Text1=Treffer\r\nText2=Nummer\r\n";

// Gives each question a sound entry, which makes the sound button appear during the game.
QList<Testfrage> fragen_mit_ton(int anzahl) {
    QList<Testfrage> fragen = einfache_fragen(anzahl);
    for (Testfrage& f : fragen)
        f.play = "OK";
    return fragen;
}

// First and last player stand for the whole strip, each with name, points and key label.
const QStringList spielerleiste{QStringLiteral("spieler1text"), QStringLiteral("spieler4text"),
                                QStringLiteral("p1"),           QStringLiteral("p4"),
                                QStringLiteral("Label3"),       QStringLiteral("Label6")};
} // namespace

// Asks Qt's accessibility interface for names, roles, descriptions and states, and compares them
// with what the window shows. Most tests start a game through the base class, look up a widget by
// object name and question it; two others do the same with the player setup and the highscore
// window. stumme_steuerelemente() supplies the sweep across a whole window, the data tables the
// exact wording of single widgets.
class tst_zugaenglichkeit : public Spielfenstertest {
    Q_OBJECT

    QWidget* aufstellung() const {
        // The setup is a window of its own, so it is searched among the top-level widgets. If it
        // has not been opened the result is nullptr, which callers must check.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("mehrspielerform"))
                return w;
        return nullptr;
    }

  private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("quiz")); }
    void init() { vorbereiten(); }
    void cleanup() { aufräumen(); }

    void noControlIsSilentBeforeAndDuringTheGame_data() {
        QTest::addColumn<bool>("gestartet");
        QTest::newRow("vor dem Start") << false;
        QTest::newRow("im Spiel, mit Ton-Knopf") << true;
    }
    void noControlIsSilentBeforeAndDuringTheGame() {
        QFETCH(bool, gestartet);
        QVERIFY(starten(standard_ini, fragen_mit_ton(3)));
        if (gestartet) {
            klicken(QStringLiteral("pauseknopf"));
            // Makes sure both buttons are really on screen; otherwise an empty list would say
            // nothing about them.
            QVERIFY(element(QStringLiteral("playknopf"))->isVisible());
            QVERIFY(element(QStringLiteral("überknopf"))->isVisible());
        }
        // Compared with an empty list rather than by count, so that a failure shows the entries
        // concerned.
        QCOMPARE(stumme_steuerelemente(*fenster), QStringList());
    }

    void buttonsAndLabelsReadTheirVisibleText_data() {
        QTest::addColumn<QString>("objekt");
        QTest::addColumn<QString>("name");
        QTest::newRow("Start-Knopf") << "pauseknopf"
                                     << "Anfang";
        QTest::newRow("Ende-Knopf") << "endeknopf"
                                    << "Schluss";
        QTest::newRow("Punkte-Beschriftung") << "Label1"
                                             << "Treffer";
        QTest::newRow("Zähler-Beschriftung") << "Label2"
                                             << "Nummer";
        QTest::newRow("Frage") << "frage"
                               << "Los geht's";
        QTest::newRow("Antwortfeld") << "k1"
                                     << "A";
        // Before the start the counter reads "0/0", although the catalogue already holds two
        // questions.
        QTest::newRow("Zähler") << "Text1"
                                << "0/0";
    }
    void buttonsAndLabelsReadTheirVisibleText() {
        QFETCH(QString, objekt);
        QFETCH(QString, name);
        QVERIFY(starten(eigene_texte, einfache_fragen(2)));
        QCOMPARE(vorgelesener_name(element(objekt)), name);
    }

    void picturesHaveNames_data() {
        QTest::addColumn<QString>("objekt");
        QTest::addColumn<QString>("name");
        // The role travels as int, which a test table accepts without a metatype declaration for
        // the enum.
        QTest::addColumn<int>("rolle");
        const int bild = QAccessible::Graphic;
        QTest::newRow("Bild") << "Bild"
                              << "Bild zur Frage" << bild;
        QTest::newRow("Ziffer oben") << "Image11"
                                     << "Zeile 1" << bild;
        QTest::newRow("Ziffer unten") << "Image14"
                                      << "Zeile 4" << bild;
        // Lit and unlit marks differ only by the word "leuchtet", the one way to hear what others
        // see by the picture.
        QTest::newRow("erstes Fragezeichen an") << "Image1"
                                                << "Fragezeichen 1 von 5 leuchtet" << bild;
        QTest::newRow("letztes Fragezeichen aus") << "Image10"
                                                  << "Fragezeichen 5 von 5" << bild;
        // It shows a picture but must stay a button in role, or a listener would not know that it
        // can be pressed.
        QTest::newRow("Ton-Knopf") << "playknopf"
                                   << "Ton abspielen" << int(QAccessible::Button);
    }
    void picturesHaveNames() {
        QFETCH(QString, objekt);
        QFETCH(QString, name);
        QFETCH(int, rolle);
        QVERIFY(starten(standard_ini, einfache_fragen(2)));
        QCOMPARE(vorgelesener_name(element(objekt)), name);
        QCOMPARE(int(vorgelesene_rolle(element(objekt))), rolle);
    }

    // Sonst hieße das Fenster "Füllfläche" und jeder Schmuckrahmen "Rahmen" wie ein Fenster.
    void theWindowIsAWindowAndItsFramesStaySilent() {
        QVERIFY(starten(standard_ini, einfache_fragen(2)));
        QCOMPARE(int(vorgelesene_rolle(fenster.get())), int(QAccessible::Window));
        QCOMPARE(vorgelesener_name(fenster.get()), QStringLiteral("Testquiz"));
        QCOMPARE(int(vorgelesene_rolle(element(QStringLiteral("Shape1")))),
                 int(QAccessible::Grouping));
        // The frame is decoration: it reports itself as a grouping and its name must stay empty.
        QCOMPARE(vorgelesener_name(element(QStringLiteral("Shape1"))), QString());
    }

    void descriptionsSayWhatIsCountedAndWhichKeyWorks_data() {
        QTest::addColumn<QString>("objekt");
        // Only a characteristic part is looked for, so the rest of the sentence may be reworded
        // without breaking the test.
        QTest::addColumn<QString>("wort");
        QTest::newRow("Punkte") << "Score"
                                << "richtigen Antworten";
        QTest::newRow("Zähler") << "Text1"
                                << "von allen Fragen";
        QTest::newRow("Ziffer der Zeile 2") << "Image12"
                                            << "Taste 2 oder F2";
        QTest::newRow("Über-Knopf nimmt die Tasten") << "überknopf"
                                                     << "Tasten 1 bis 4";
        // The descriptions of the player strip are in place even in a game for one, where the
        // strip itself is not shown.
        QTest::newRow("Punkte von Spieler 3") << "p3"
                                              << "Spieler 3";
        QTest::newRow("Taste von Spieler 2") << "Label4"
                                             << "Taste P";
    }
    void descriptionsSayWhatIsCountedAndWhichKeyWorks() {
        QFETCH(QString, objekt);
        QFETCH(QString, wort);
        QVERIFY(starten(standard_ini, einfache_fragen(2)));
        const QString beschreibung = vorgelesene_beschreibung(element(objekt));
        QVERIFY2(beschreibung.contains(wort), qPrintable(beschreibung));
    }

    // The fields k1 to k4 are fixed objects that move between rows, so a description set once
    // would name the wrong key after the next shuffle.
    void answerDescriptionFollowsTheRowOfEveryQuestion() {
        const int n = 8;
        QVERIFY(starten(standard_ini, einfache_fragen(n)));
        auto prüfen = [this] {
            for (int feld = 1; feld <= 4; ++feld) {
                const int zeile = zeile_von(feld);
                // One arg() replaces each %1 in the text: for row 3 this gives "Antwort in Zeile
                // 3, Taste 3 oder F3".
                QCOMPARE(vorgelesene_beschreibung(element(QStringLiteral("k%1").arg(feld))),
                         QStringLiteral("Antwort in Zeile %1, Taste %1 oder F%1").arg(zeile));
            }
        };
        prüfen(); // die Startanordnung des Entwurfs
        klicken(QStringLiteral("pauseknopf"));
        QSet<QString> anordnungen;
        for (int i = 1; i <= n; ++i) {
            QString anordnung;
            // Notes the field numbers from top to bottom; "3142" means that field 3 stands in row
            // 1.
            for (int zeile = 1; zeile <= 4; ++zeile)
                anordnung += QString::number(feld_in_zeile(zeile));
            anordnungen.insert(anordnung);
            prüfen();
            // A failing QCOMPARE inside the lambda leaves only the lambda, so the loop has to ask
            // and stop by itself.
            if (QTest::currentTestFailed())
                return;
            // The last question is not answered, since that would end the game.
            if (i < n)
                antworten(richtige_nummer());
        }
        // Sonst hätte der Test nie eine umgestellte Anordnung gesehen.
        QVERIFY2(anordnungen.size() >= 2, qPrintable(QStringList(anordnungen.values()).join(' ')));
    }

    void thePlayerStripIsSilentWhileTheWindowCutsItOff() {
        QVERIFY(starten(standard_ini, einfache_fragen(2)));
        klicken(QStringLiteral("pauseknopf"));
        for (const QString& objekt : spielerleiste) {
            QVERIFY2(vorleseschnittstelle(element(objekt))->state().invisible, qPrintable(objekt));
            // isVisibleTo() asks whether the widget would show if the window did, so the result
            // does not depend on the window being on screen.
            QVERIFY(!element(objekt)->isVisibleTo(fenster.get()));
        }
    }

    // With Multi=1 the setup window comes first. It asks for the number of players, then for one
    // name after another, and after the last name the game window appears with the strip.
    void withSeveralPlayersTheStripIsReadAndTheSetupSpeaks() {
        QVERIFY(starten(standard_ini + "Multi=1\r\n", einfache_fragen(3)));
        QWidget* aufst = aufstellung();
        QVERIFY(aufst && aufst->isVisible());
        QCOMPARE(stumme_steuerelemente(*aufst), QStringList());
        auto* namensfeld = aufst->findChild<QLineEdit*>(QStringLiteral("Text2"));
        // Das Eingabefeld heißt, wonach die Zeile darüber gerade fragt.
        QCOMPARE(vorgelesener_name(namensfeld).trimmed(), QStringLiteral("Wieviele Mitspieler ?!"));
        QCOMPARE(vorgelesener_name(aufst->findChild<QWidget*>(QStringLiteral("Image13"))),
                 QStringLiteral("3 Spieler"));
        QCOMPARE(int(vorgelesene_rolle(aufst->findChild<QWidget*>(QStringLiteral("Image13")))),
                 int(QAccessible::Graphic));
        // The digit alone is enough, without Return: the field immediately asks for the first
        // name. The names, in contrast, are confirmed with Return.
        QTest::keyClick(namensfeld, Qt::Key_2);
        QCOMPARE(vorgelesener_name(namensfeld), QStringLiteral("Name Spieler 1"));
        QTest::keyClicks(namensfeld, QStringLiteral("Anna"));
        QTest::keyClick(namensfeld, Qt::Key_Return);
        QCOMPARE(vorgelesener_name(namensfeld), QStringLiteral("Name Spieler 2"));
        QTest::keyClicks(namensfeld, QStringLiteral("Bert"));
        QTest::keyClick(namensfeld, Qt::Key_Return);

        QVERIFY(fenster->isVisible());
        for (const QString& objekt : spielerleiste) {
            // Counterpart to the game for one: the same widgets must now be reported as visible,
            // including those of player 4, although only two take part.
            QVERIFY2(!vorleseschnittstelle(element(objekt))->state().invisible, qPrintable(objekt));
        }
        // The label is read with the name typed in the setup, which shows that the entry reached
        // the game window.
        QCOMPARE(vorgelesener_name(element(QStringLiteral("spieler1text"))),
                 QStringLiteral("Anna"));
        QCOMPARE(stumme_steuerelemente(*fenster), QStringList());
    }

    void theHighscoreWindowSpeaks() {
        Highscoreform hs(umgebung->dialoge);
        hs.zeigen(QStringLiteral("Anna\r\n7 Punkte\r\n"), nullptr);
        QCOMPARE(stumme_steuerelemente(hs), QStringList());
        // Searched below hs because object names are unique only within a window; in the game
        // window Text1 is the counter.
        auto* text = hs.findChild<QWidget*>(QStringLiteral("Text1"));
        QCOMPARE(vorgelesener_name(text), QStringLiteral("Highscore"));
        // The name says only what the field is; its content is reached through the text interface,
        // which must exist before it is used in the next line.
        QVERIFY(vorleseschnittstelle(text)->textInterface());
        // The end offset is exclusive: 0 to 4 yields the four letters of "Anna".
        QCOMPARE(vorleseschnittstelle(text)->textInterface()->text(0, 4), QStringLiteral("Anna"));
        QCOMPARE(vorgelesener_name(hs.findChild<QWidget*>(QStringLiteral("Hideleteknopf"))),
                 QStringLiteral("Highscore löschen"));
        hs.hide();
    }
};

// Unlike the tests of the bare rules, this one creates an application object, without which no
// widget can exist.
QTEST_MAIN(tst_zugaenglichkeit)
#include "tst_zugaenglichkeit.moc"
