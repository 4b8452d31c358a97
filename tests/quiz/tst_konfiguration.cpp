// Die Zeilen der Konfigurationsdatei und was sie im Spielfenster einstellen.
#include "attrappen.h"
#include "common/katalogzeile.h"
#include "common/zahl.h"
#include "quiz/spielfenster/quizform.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Checks how the game reads its two inputs: catalogue lines through Fragentabelle::laden and
// configuration lines through quizform::ini_auswertung. The catalogue tests put bytes into a
// QBuffer, load them and compare the held questions with fixed values or with what datensatz_lesen
// makes of the same line. The configuration tests build a fresh window on a TestUmgebung, feed it
// lines and read the effect from the widgets, from the window's state or from the waits noted by
// the test clock. Table-driven tests take a new case as one more row in the matching _data
// function.
class tst_konfiguration : public QObject {
    Q_OBJECT

    QString beschriftung(quizform& f, const QString& name) {
        // Buttons are tried before labels, so one column of element names serves both kinds. A
        // name that is no button has to belong to a QLabel, because the second lookup is
        // dereferenced directly.
        if (auto* knopf = f.findChild<QPushButton*>(name))
            return knopf->text();
        return f.findChild<QLabel*>(name)->text();
    }

    // Uses the program's own writer, so the line is encrypted and ends in CR LF. Answer and number
    // are fixed, which lets the tests work out a line's length from the question alone.
    static QByteArray zeile(const QByteArray& frage) {
        FrageEintrag e;
        e.fragetext = frage;
        e.antwort_1 = "a";
        e.richtige_nummer = "1";
        return datensatz_schreiben(e).zeile;
    }

    // Die gehaltene Frage zeigt die Felder des gelesenen Eintrags.
    static void zeigt_den_eintrag(const SpielFrage& f, const FrageEintrag& e) {
        QCOMPARE(f.fragetext, e.fragetext);
        QCOMPARE(f.antworten[0], e.antwort_1);
        QCOMPARE(f.antworten[1], e.antwort_2);
        QCOMPARE(f.antworten[2], e.antwort_3);
        QCOMPARE(f.antworten[3], e.antwort_4);
        QCOMPARE(f.bilddatei, e.bilddatei);
        QCOMPARE(f.sounddatei, e.sounddatei);
        QCOMPARE(f.richtige_nummer, zahl_lesen(e.richtige_nummer));
        QCOMPARE(f.mit_playknopf, e.playknopf_anzeigen == "OK");
    }

  private slots:
    // höchstens caps the questions held, nicht_leer is the count that laden returns, and grenze is
    // the longest line accepted, measured without its line end. The two counts differ once a
    // catalogue has more lines than may be held.
    void catalogueIsReadInBlocksAndKeepsTheHeldLines_data() {
        QTest::addColumn<QByteArray>("katalog");
        QTest::addColumn<int>("höchstens");
        QTest::addColumn<int>("nicht_leer");
        QTest::addColumn<QByteArrayList>("gehalten");
        QTest::addColumn<qsizetype>("grenze");
        const qsizetype üblich = längste_katalogzeile;
        // Der Katalog wird in Blöcken von 64 KiB gelesen: die Zeile endet mit CR als letztem
        // Byte des ersten Blocks, ihr LF steht im zweiten.
        const qsizetype rahmen = zeile("").size();
        // rahmen counts everything but the question, CR LF included, so the whole line has 65537
        // bytes. CR is then at index 65535, the last byte of a 65536-byte block, and LF at index
        // 65536. Together they must still end just one line.
        const QByteArray lang(65537 - rahmen, 'x');
        QTest::newRow("CR LF über der Blockgrenze") << zeile(lang) + zeile("Zweite") << 5001 << 2
                                                    << QByteArrayList{lang, "Zweite"} << üblich;
        const QByteArray sehr_lang(200000, 'y');
        QTest::newRow("Zeile über mehrere Blöcke")
            << zeile("Erste") + zeile(sehr_lang) + zeile("Dritte") << 5001 << 3
            << QByteArrayList{"Erste", sehr_lang, "Dritte"} << qsizetype(300000);
        // Über der Grenze ist eine Zeile beschädigt: nicht gehalten, nicht gezählt.
        QTest::newRow("überlange Zeile entfällt")
            << zeile("Erste") + zeile(sehr_lang) + zeile("Dritte") << 5001 << 2
            << QByteArrayList{"Erste", "Dritte"} << üblich;
        // The whole line has 100 bytes, or 98 without CR LF, which equals the limit and is kept.
        // With the extra "!" it has 99 and is dropped, so two of the three lines count.
        const QByteArray hundert(100 - rahmen, 'z');
        QTest::newRow("kleine Grenze: genau daran gehalten, eins darüber nicht")
            << zeile(hundert) + zeile(hundert + "!") + zeile("Z") << 5001 << 2
            << QByteArrayList{hundert, "Z"} << qsizetype(100 - 2);
        QTest::newRow("Datei ohne Zeilenende, länger als die Grenze")
            << QByteArray(1000, 'q') << 5001 << 0 << QByteArrayList{} << qsizetype(100);
        // chopped(1) leaves A with a bare CR, chopped(2) leaves B and C without an end, and B then
        // gets a bare LF. The line of three spaces counts as empty, so three lines remain.
        QTest::newRow("CR, LF, Leerzeichenzeile, letzte Zeile ohne Ende")
            << zeile("A").chopped(1) + zeile("B").chopped(2) + "\n   \r\n" + zeile("C").chopped(2)
            << 5001 << 3 << QByteArrayList{"A", "B", "C"} << üblich;
        // Three questions are held, yet all five are counted and the blank line is not. Loading
        // therefore has to read on after the table is full.
        QTest::newRow("mehr Zeilen als gehalten")
            << zeile("A") + "\r\n" + zeile("B") + zeile("C") + zeile("D") + zeile("E") << 3 << 5
            << QByteArrayList{"A", "B", "C"} << üblich;
        QTest::newRow("leere Datei") << QByteArray() << 5001 << 0 << QByteArrayList{} << üblich;
    }
    void catalogueIsReadInBlocksAndKeepsTheHeldLines() {
        QFETCH(QByteArray, katalog);
        QFETCH(int, höchstens);
        QFETCH(int, nicht_leer);
        QFETCH(QByteArrayList, gehalten);
        QFETCH(qsizetype, grenze);
        QBuffer datei(&katalog);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        Fragentabelle tabelle;
        QCOMPARE(tabelle.laden(datei, höchstens, grenze), qsizetype(nicht_leer));
        QCOMPARE(tabelle.anzahl(), gehalten.size());
        for (int i = 0; i < gehalten.size(); ++i) {
            QCOMPARE(tabelle[size_t(i)].fragetext, gehalten[i]);
            QCOMPARE(tabelle[size_t(i)].antworten[0], "a");
        }
    }

    void heldQuestionShowsItsFieldsAsTheRecordReaderDoes() {
        FrageEintrag e;
        e.fragetext = "Wie hei\xdft der Flu\xdf?";
        e.antwort_1 = "Elbe";
        e.antwort_2 = "";
        e.antwort_3 = "Main";
        e.antwort_4 = "\xc4gerbach";
        e.bilddatei = "elbe.jpg";
        e.richtige_nummer = "3";
        e.sounddatei = "piepen.wav";
        e.playknopf_anzeigen = "OK";
        // The literal is split because a hex escape takes in every hex digit that follows; in one
        // piece the e of "en" would become part of the escape.
        e.reserve[0] = "bleibt drau\xdf"
                       "en";
        QByteArray katalog = datensatz_schreiben(e).zeile;
        // Ein Feld, das sich nicht entschlüsseln lässt, zeigt den gelesenen Text.
        katalog += "\"\x01x\",\"Dhe\",\"\",\"\",\"\",\"\",\"7\",\"\",\"RN\"\r\n";
        QBuffer datei(&katalog);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        Fragentabelle tabelle;
        QCOMPARE(tabelle.laden(datei, 5001), 2);
        zeigt_den_eintrag(tabelle[0], e);
        // A failed QCOMPARE inside the helper returns only from the helper, so the test has to
        // stop here itself before it looks at the second question.
        if (QTest::currentTestFailed())
            return;
        // Fields are decrypted independently of each other: the question with the byte 1 comes
        // back as it was read, while "Dhe" still becomes "Aeb" and "7" becomes 4, each character
        // three places lower.
        const SpielFrage roh = tabelle[1];
        QCOMPARE(roh.fragetext, "\x01x");
        QCOMPARE(roh.antworten[0], "Aeb");
        QCOMPARE(roh.richtige_nummer, 4.0);
        QVERIFY(roh.mit_playknopf); // "RN" ist entschlüsselt "OK"
    }

    // Zeilen, die nicht so stehen, wie das Programm sie schreibt: der Spieler zeigt, was der
    // Satzleser liest (er entschlüsselt den Zeilenanfang in einem Zug, ein Zeichen außerhalb
    // der Felder darf dabei kein Feld verderben).
    void unusualLinesShowWhatTheRecordReaderReads_data() {
        QTest::addColumn<QByteArray>("zeile");
        QTest::newRow("ohne Anführungszeichen, Leerzeichen und Tab")
            << QByteArray("Zhu, \"Hoeh\" ,\tPdlq\t,Uklq,\"\",ehuj1msj, 5 ,,RN");
        QTest::newRow("Steuerzeichen zwischen Feld und Komma")
            << QByteArray("\"Zhu\"\x01,\"Hoeh\"xx,\"Pdlq\",\"\",\"\",\"\",\"6\",\"\",\"RN\"");
        QTest::newRow("zu wenige Felder") << QByteArray("\"Zhu\",\"Hoeh\"");
        QTest::newRow("offenes Anführungszeichen") << QByteArray("\"Zhu\",\"Hoeh,\"Pdlq\",\"4\"");
        QTest::newRow("nicht entschlüsselbar in Feld 3 und 7")
            << QByteArray("\"Zhu\",\"Hoeh\",\"\x02\",\"\",\"\",\"\",\"\x01\",\"\",\"RN\"");
        QTest::newRow("Reservefelder danach")
            << QByteArray("\"Zhu\",\"D\",\"E\",\"F\",\"G\",\"\",\"7\",\"\",\"\",\"\x01\",\"\"");
    }
    void unusualLinesShowWhatTheRecordReaderReads() {
        QFETCH(QByteArray, zeile);
        // The expectation comes from the record reader itself, so the test shows that both readers
        // agree, not that a particular text is right. A change in datensatz_lesen has to be
        // matched in Fragentabelle.
        const FrageEintrag e = datensatz_lesen(zeile).eintrag;
        QByteArray katalog = zeile + "\r\n";
        QBuffer datei(&katalog);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        Fragentabelle tabelle;
        QCOMPARE(tabelle.laden(datei, 5001), 1);
        zeigt_den_eintrag(tabelle[0], e);
    }

    void linesSetTheirKeys_data() {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("element"); // Fenstertitel: "quizform"
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<int>("erkannt"); // Einträge in den erkannten Zeilen
        QTest::newRow("klein geschrieben") << QStringList{"titel=Mein Quiz"} << "quizform"
                                           << "Mein Quiz" << 1;
        QTest::newRow("Leerzeichen außen") << QStringList{"   titel=Mein Quiz  "} << "quizform"
                                           << "Mein Quiz" << 1;
        // The value is cut by the key's length from the start of the line, not from where the key
        // was found. "Titel=" has six characters, so "MeinTitel=X" loses "MeinTi" and leaves
        // "tel=X".
        QTest::newRow("Schlüssel mitten in der Zeile") << QStringList{"MeinTitel=X"} << "quizform"
                                                       << "tel=X" << 1;
        QTest::newRow("später gewinnt") << QStringList{"Titel=A", "Titel=B"} << "quizform"
                                        << "B" << 2;
        // Trimming applies to the ends of the whole line, so the blank after the equals sign stays
        // in the value.
        QTest::newRow("Leerzeichen nach =") << QStringList{"Button1= Stopp"} << "endeknopf"
                                            << " Stopp" << 1;
        QTest::newRow("Start-Knopf") << QStringList{"BUTTON2=Los"} << "pauseknopf"
                                     << "Los" << 1;
        QTest::newRow("Über-Knopf") << QStringList{"Button3=Info"} << "überknopf"
                                    << "Info" << 1;
        QTest::newRow("Punkte-Beschriftung") << QStringList{"Text1=Treffer"} << "Label1"
                                             << "Treffer" << 1;
        QTest::newRow("Zähler-Beschriftung") << QStringList{"Text2=Nr."} << "Label2"
                                             << "Nr." << 1;
        QTest::newRow("Zeile ohne Schlüssel")
            << QStringList{"; Kommentar", "Titel ohne Gleich"} << "quizform"
            << "Quiz" << 0;
        QTest::newRow("Umlaute im Wert") << QStringList{QStringLiteral("Titel=Großes Rätsel")}
                                         << "quizform" << QStringLiteral("Großes Rätsel") << 1;
    }
    void linesSetTheirKeys() {
        QFETCH(QStringList, zeilen);
        QFETCH(QString, element);
        QFETCH(QString, erwartet);
        QFETCH(int, erkannt);
        // The environment is declared before the window and so outlives it, since locals are
        // destroyed in reverse order.
        TestUmgebung umgebung;
        quizform f(umgebung.umgebung, 1);
        for (const QString& zeile : zeilen)
            f.ini_auswertung(zeile);
        const QString ist =
            element == QLatin1String("quizform") ? f.windowTitle() : beschriftung(f, element);
        QCOMPARE(ist, erwartet);
        // Every recognised entry ends in CR LF in erkannte_zeilen, so counting that pair counts
        // entries. A line matching two keys is entered twice.
        QCOMPARE(f.stand().erkannte_zeilen.count(QStringLiteral("\r\n")), erkannt);
    }

    // Die Diagnose (F12) zeigt die Zeilen für Handys und Vollbild wie jede erkannte, und der
    // Spieler übernimmt sie.
    void presentationKeysAreRecognised() {
        TestUmgebung umgebung;
        quizform f(umgebung.umgebung, 1);
        for (const char* zeile : {"Vollbild=1", "; Vollbild", "Bildschirm=2", "Handy=1"})
            f.ini_auswertung(QLatin1String(zeile));
        QCOMPARE(f.stand().erkannte_zeilen,
                 QStringLiteral("Vollbild=1\r\nBildschirm=2\r\nHandy=1\r\n"));
        QVERIFY(f.vorführung().einstellung.an);
        QCOMPARE(f.vorführung().einstellung.bildschirm, 2);
    }

    void lineContainingTwoKeysSetsBoth() {
        TestUmgebung umgebung;
        quizform f(umgebung.umgebung, 1);
        // Both keys match this line. "Starttext=" removes ten characters and leaves the intended
        // text, while "Ende=" removes five from the front of the same line and leaves "text=Drücke
        // Ende=Schluss" as the end file.
        f.ini_auswertung(QStringLiteral("Starttext=Drücke Ende=Schluss"));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("frage"))->text(),
                 QStringLiteral("Drücke Ende=Schluss"));
        QCOMPARE(f.stand().endedatei, QStringLiteral("text=Drücke Ende=Schluss"));
        QCOMPARE(
            f.stand().erkannte_zeilen,
            QStringLiteral("Starttext=Drücke Ende=Schluss\r\nStarttext=Drücke Ende=Schluss\r\n"));
    }

    void numbersAndSwitches_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<double>("timer");
        QTest::addColumn<double>("pause");
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("multi");
        QTest::newRow("Timer=3500") << "Timer=3500" << 3500.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("Timer=abc") << "Timer=abc" << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("Pause=0.5") << "Pause=0.5" << 0.0 << 0.5 << 0.0 << 0.0;
        // The setting keeps the negative value as read. One second takes its place only when the
        // pause is taken, which pauseOfZeroOrLessIsOneSecond checks.
        QTest::newRow("Pause=-2") << "Pause=-2" << 0.0 << -2.0 << 0.0 << 0.0;
        QTest::newRow("Score=1.0") << "Score=1.0" << 0.0 << 0.0 << 1.0 << 0.0;
        // The number is read as far as it goes, so "1x" gives 1, while text without a leading
        // number gives 0.
        QTest::newRow("Score=1x") << "Score=1x" << 0.0 << 0.0 << 1.0 << 0.0;
        QTest::newRow("Score=x") << "Score=x" << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("Multi= 1") << "Multi= 1" << 0.0 << 0.0 << 0.0 << 1.0;
    }
    void numbersAndSwitches() {
        QFETCH(QString, zeile);
        QFETCH(double, timer);
        QFETCH(double, pause);
        QFETCH(double, score);
        QFETCH(double, multi);
        TestUmgebung umgebung;
        quizform f(umgebung.umgebung, 1);
        f.ini_auswertung(zeile);
        QCOMPARE(f.stand().timer_intervall, timer);
        QCOMPARE(f.stand().pausendauer, pause);
        QCOMPARE(f.stand().score_schalter, score);
        QCOMPARE(f.stand().multi_schalter, multi);
    }

    void pauseOfZeroOrLessIsOneSecond_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<double>("sekunden");
        QTest::newRow("Pause=0") << "Pause=0" << 1.0;
        QTest::newRow("Pause=-2") << "Pause=-2" << 1.0;
        QTest::newRow("keine Zeile") << "" << 1.0;
        QTest::newRow("Pause=0.5") << "Pause=0.5" << 0.5;
        QTest::newRow("Pause=2") << "Pause=2" << 2.0;
    }
    void pauseOfZeroOrLessIsOneSecond() {
        QFETCH(QString, zeile);
        QFETCH(double, sekunden);
        TestUmgebung umgebung;
        quizform f(umgebung.umgebung, 1);
        f.ini_auswertung(zeile);
        f.kurze_pause_anwendergesteuert();
        // The test clock notes the waits asked of it, so this checks the length and also that
        // there was exactly one.
        QCOMPARE(umgebung.uhr.wartezeiten, QList<double>{sekunden});
    }
};

// The window tests need the QApplication that this macro sets up. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(tst_konfiguration)
#include "tst_konfiguration.moc"
