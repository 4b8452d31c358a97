// Was eine neue Frage erfüllen muss, ehe Editor oder Tabellenimport sie in einen Katalog
// schreiben: Pflichtfelder, richtige Antwort, Höchstlängen, jeweils mit ihrer Begründung.
#include "common/eintrag.h"
#include "neue_frage.h"

#include <QTest>

// Each test takes an entry from neue_frage(), changes single fields and looks at the result of a
// check. frage_prüfen covers the mandatory fields, neue_frage_prüfen adds lengths and the range of
// the right answer, and richtig_zulässig judges the content of that one box. A failed check
// carries a message and the field that gets the focus.
class tst_eintrag : public QObject {
    Q_OBJECT

  private slots:
    // Each row also leaves the later mandatory fields empty, so the message shows which one is
    // examined first: question, answer 1, answer 3, right answer.
    void requiredFieldsAreCheckedInOrder_data() {
        QTest::addColumn<QStringList>("leer"); // Felder, die leer bleiben
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("fokus");
        // Answers 1 and 3 share this message; only the expected focus tells the two rows apart.
        const QString antworten = QStringLiteral("Antwort 1 und 3 ist das mindeste!");
        QTest::newRow("alles leer") << QStringList{"frage", "a1", "a3", "richtig"}
                                    << "Frage muß schon gestellt werden." << int(frage);
        QTest::newRow("Antwort 1 leer")
            << QStringList{"a1", "a3", "richtig"} << antworten << int(antwort1);
        QTest::newRow("Antwort 3 leer")
            << QStringList{"a3", "richtig"} << antworten << int(antwort3);
        QTest::newRow("richtig leer")
            << QStringList{"richtig"} << "Richtig muß ausgefüllt werden !" << int(richtig);
    }
    void requiredFieldsAreCheckedInOrder() {
        QFETCH(QStringList, leer);
        QFETCH(QString, meldung);
        QFETCH(int, fokus);
        Eintrag e = neue_frage();
        if (leer.contains(QStringLiteral("frage")))
            e.feld[frage].clear();
        if (leer.contains(QStringLiteral("a1")))
            e.feld[antwort1].clear();
        if (leer.contains(QStringLiteral("a3")))
            e.feld[antwort3].clear();
        if (leer.contains(QStringLiteral("richtig")))
            e.feld[richtig].clear();
        const auto fehler = frage_prüfen(e);
        // Must come before the comparisons: without an error there is nothing to dereference, and
        // QVERIFY ends the test here.
        QVERIFY(fehler);
        QCOMPARE(fehler->meldung, meldung);
        QCOMPARE(fehler->feld, fokus);
    }

    void blanksAreTextAndAnswers2And4MayBeEmpty() {
        Eintrag e = neue_frage(QStringLiteral("   "));
        // A single blank counts as filled in, since the check does not trim. Answers 2 and 4 stay
        // as neue_frage delivers them.
        e.feld[antwort1] = QStringLiteral(" ");
        QVERIFY(!frage_prüfen(e));
    }

    void rightAnswerBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("zulässig");
        // Empty is accepted here although frage_prüfen rejects an empty right answer: this check
        // looks at the box's content alone, not at whether the question is complete.
        QTest::newRow("leer") << "" << true;
        for (const char* z : {"1", "2", "3", "4"})
            QTest::newRow(z) << z << true;
        // Besides digits outside 1 to 4 this tries a letter, a blank and a minus sign; the blank
        // is not treated like an empty box.
        for (const char* z : {"0", "5", "9", "a", " ", "-"})
            QTest::newRow(z) << z << false;
    }
    void rightAnswerBox() {
        QFETCH(QString, text);
        QFETCH(bool, zulässig);
        QCOMPARE(richtig_zulässig(text), zulässig);
    }

    // Was die Eingabefelder beim Tippen verhindern, prüft neue_frage_prüfen für Fragen, die
    // nicht durch sie kamen: die Grenze selbst passt, ein Zeichen mehr nicht; gezählt werden
    // Zeichen, nicht Bytes.
    void newQuestionKeepsTheLimitsOfTheEntryFields_data() {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung"); // leer: die Frage passt
        // 100 umlauts take 200 bytes in UTF-8 and still pass, which a limit counted in bytes would
        // refuse.
        QTest::newRow("Frage 100 Umlaute") << int(frage) << QString(100, QChar(u'ä')) << "";
        QTest::newRow("Frage 101") << int(frage) << QString(101, QLatin1Char('x'))
                                   << "Die Frage hat 101 Zeichen, höchstens 100 passen.";
        QTest::newRow("Antwort 1 mit 29") << int(antwort1) << QString(29, QChar(u'ß')) << "";
        QTest::newRow("Antwort 4 mit 30") << int(antwort4) << QString(30, QLatin1Char('y'))
                                          << "Antwort 4 hat 30 Zeichen, höchstens 29 passen.";
        QTest::newRow("Richtig 4") << int(richtig) << "4"
                                   << "";
        QTest::newRow("Richtig 0") << int(richtig) << "0"
                                   << "Richtig ist „0“: 1,2,3 oder 4 eingeben !";
        // Both digits are allowed on their own, so this row fails only if the whole text is
        // compared and not each character. The message quotes the text as entered, including the
        // leading blank in the row below.
        QTest::newRow("Richtig zweistellig") << int(richtig) << "12"
                                             << "Richtig ist „12“: 1,2,3 oder 4 eingeben !";
        QTest::newRow("Richtig mit Leerzeichen") << int(richtig) << " 2"
                                                 << "Richtig ist „ 2“: 1,2,3 oder 4 eingeben !";
        // Shows that neue_frage_prüfen also reports missing mandatory fields, with the same
        // wording as frage_prüfen.
        QTest::newRow("Pflichtfeld zuerst") << int(antwort3) << ""
                                            << "Antwort 1 und 3 ist das mindeste!";
        // Bild- und Soundnamen haben im Editor keine Grenze.
        QTest::newRow("langer Bildname") << int(bildpfad) << QString(300, QLatin1Char('b')) << "";
    }
    void newQuestionKeepsTheLimitsOfTheEntryFields() {
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        Eintrag e = neue_frage();
        // feld plays two parts: it picks the field to overwrite and is the field expected to get
        // the focus if the check fails.
        e.feld[size_t(feld)] = text;
        const auto fehler = neue_frage_prüfen(e);
        // No error is mapped to an empty string, so passing and failing rows share one comparison.
        QCOMPARE(fehler ? fehler->meldung : QString(), meldung);
        if (fehler)
            QCOMPARE(fehler->feld, feld);
    }
};

// This main creates a QCoreApplication but no GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(tst_eintrag)
#include "tst_eintrag.moc"
