// Ein Katalog in Bearbeitung ohne Fenster: einlesen, blättern, markieren, zurückschreiben,
// und was beim Zurückschreiben schiefgehen kann.
#include "platform/sprache.h"
#include "ratewerk/katalogbearbeitung.h"
#include "werkbank.h"

#include <QTest>
#include <memory>

namespace {
// Splits at LF and puts each LF back, so a CR stays at the end of its line and joining the pieces
// gives the file again, provided it ends with LF. Tests build the expected file from such pieces,
// for example z[0] + z[2] after the middle line was deleted.
QList<QByteArray> zeilen(const QByteArray& datei) {
    QList<QByteArray> z = datei.split('\n');
    // A file that ends with LF leaves an empty last piece: "a\r\nb\r\n" gives "a\r", "b\r" and "".
    // Kept, it would become a line of its own.
    if (!z.isEmpty() && z.last().isEmpty())
        z.removeLast();
    for (QByteArray& zeile : z)
        zeile += '\n';
    return z;
}

// Eine Katalogzeile ohne Zeilenende: die Frage verschlüsselt, dahinter die Felder 2 bis 9 wie
// gegeben und 17 leere Reservefelder.
QByteArray satz(QByteArray frage_klar, const QByteArray& mitte) {
    // Each byte of the question moves up by 3, so "Eins" stands in the file as "Hlqv". Only the
    // question is shifted here; mitte goes in untouched, so callers write it already scrambled,
    // "4" for 1 and "5" for 2.
    for (char& c : frage_klar)
        c = char(c + 3);
    QByteArray z = '"' + frage_klar + '"' + mitte;
    // One question, eight fields from mitte and 17 empty ones make 26 fields, as many as an empty
    // entry is written with. The line end is left to the caller, because the tests vary it.
    for (int r = 0; r < 17; ++r)
        z += ",\"\"";
    return z;
}

// Ein Katalog mit n Fragen, jede Zeile anders.
QByteArray großer_katalog(int n) {
    QByteArray datei;
    for (int i = 1; i <= n; ++i) {
        QByteArray frage = "Frage " + QByteArray::number(i);
        for (char& c : frage)
            c = char(c + 3);
        // Already scrambled like the question: "4" is an answer with the text 1, "5" the right
        // answer 2, and "QR" reads NO. The third field, answer 2, is empty, which the test with
        // the full disk relies on when it counts added bytes.
        datei += '"' + frage + "\",\"4\",\"\",\"4\",\"\",\"\",\"5\",\"\",\"QR\"";
        for (int r = 0; r < 17; ++r)
            datei += ",\"\"";
        datei += "\r\n";
    }
    return datei;
}
} // namespace

// The tests share one editor and one folder, and each test gets both fresh. The usual path is to
// write a catalogue into the folder, open it, step and edit, save, and compare the bytes of the
// file with an expected value built from the old content. A successful save closes the catalogue;
// a failed one leaves it open with its changes, so the tests look at the entries after a failure
// too.
class tst_katalogbearbeitung : public QObject {
    Q_OBJECT

    std::unique_ptr<Startordner> ordner;
    Katalogbearbeitung bearbeitung;

    QString katalog(const QByteArray& inhalt, const QString& name = QStringLiteral("k.dat")) {
        const QString pfad = ordner->pfad(name);
        // qFatal instead of QVERIFY: that macro leaves the function with a plain return, which a
        // function returning a QString cannot do. Stopping the run also keeps a test from judging
        // the editor by a file that was never written.
        if (!datei_schreiben(pfad, inhalt))
            qFatal("Testkatalog nicht geschrieben");
        return pfad;
    }

  private slots:
    void init() {
        ordner = std::make_unique<Startordner>();
        // Many tests end with the catalogue still open. Without a new object the next one would
        // begin with those entries and changes, and a check such as !offen() after a refused
        // öffnen() would say nothing about that call.
        bearbeitung = Katalogbearbeitung();
    }
    void cleanup() { ordner.reset(); }

    void readsEveryQuestionAndStartsAtTheFirst() {
        QVERIFY(bearbeitung.öffnen(katalog(vorlage(QStringLiteral("drei_fragen.dat")))));
        QCOMPARE(bearbeitung.anzahl(), 3);
        QCOMPARE(bearbeitung.stellung(), QStringLiteral("1/3"));
        const Eintrag& e = bearbeitung.aktuell();
        QCOMPARE(e.feld[frage], QStringLiteral("Welcher Fluss fließt durch Köln?"));
        QCOMPARE(e.feld[antwort4], QStringLiteral("Main"));
        QCOMPARE(e.feld[bildpfad], QStringLiteral("rot.png"));
        QCOMPARE(e.feld[richtig], QStringLiteral("1"));
        QCOMPARE(e.feld[soundpfad], QStringLiteral("wasser.wav"));
        QCOMPARE(e.feld[playknopf], QStringLiteral("OK"));
        // The comma belongs to the value: the reserve field comes back as one field, as bytes, and
        // is not split there.
        QCOMPARE(e.reserve[0], QByteArray("frei, 10"));
        QCOMPARE(bearbeitung.einträge()[2].feld[antwort1], QStringLiteral("Grün"));
    }

    void pagingWrapsAtBothEnds_data() {
        QTest::addColumn<QString>("schritte"); // + weiter, - zurück
        QTest::addColumn<QString>("stellung");
        QTest::newRow("dreimal weiter") << "+++"
                                        << "1/3";
        QTest::newRow("zurück vom ersten") << "-"
                                           << "3/3";
        QTest::newRow("zweimal zurück") << "--"
                                        << "2/3";
        QTest::newRow("weiter und zurück") << "++-"
                                           << "2/3";
        // From 1/3 four steps back pass 3/3, 2/3 and 1/3 and end on 3/3, so the wrap is crossed
        // twice.
        QTest::newRow("viermal zurück") << "----"
                                        << "3/3";
    }
    void pagingWrapsAtBothEnds() {
        QFETCH(QString, schritte);
        QFETCH(QString, stellung);
        QVERIFY(bearbeitung.öffnen(katalog(vorlage(QStringLiteral("drei_fragen.dat")))));
        for (QChar s : schritte)
            s == QLatin1Char('+') ? bearbeitung.weiter() : bearbeitung.zurück();
        QCOMPARE(bearbeitung.stellung(), stellung);
    }

    void unchangedCatalogueIsWrittenBackByteForByte_data() {
        QTest::addColumn<QString>("vorlagename");
        QTest::newRow("drei Fragen mit Reservefeldern") << "drei_fragen.dat";
        QTest::newRow("Leerzeile am Ende") << "leerzeile_am_ende.dat";
    }
    void unchangedCatalogueIsWrittenBackByteForByte() {
        QFETCH(QString, vorlagename);
        QByteArray erwartet = vorlage(vorlagename);
        const QString pfad = katalog(erwartet);
        QVERIFY(bearbeitung.öffnen(pfad));
        QVERIFY(bearbeitung.speichern());
        // An empty line is read as an entry with 26 empty fields and written as such: one "" and
        // 25 times ,"". The file therefore grows here, and nothing else may differ from the
        // template.
        if (vorlagename.startsWith(QLatin1String("leerzeile"))) // die leere Zeile wird ein Eintrag
            erwartet.replace("\r\n\r\n", "\r\n" + QByteArray("\"\"") +
                                             QByteArray(",\"\"").repeated(25) + "\r\n");
        QCOMPARE(datei_lesen(pfad), erwartet);
        QVERIFY(!bearbeitung.offen());
    }

    // Was niemand angefasst hat, geht Byte für Byte zurück, auch wenn die Zeile nicht in der
    // Form steht, die das Programm selbst schreibt (Leerzeichen zwischen den Feldern, ein Feld
    // ohne Anführungszeichen, ein Byte, das Windows-1252 nicht belegt). Nur die geänderte Frage
    // wird neu geschrieben.
    void untouchedEntriesAreWrittenBackAsTheyStood() {
        const auto zeile = [](const QByteArray& frage_klar, const QByteArray& mitte) {
            return satz(frage_klar, mitte) + "\r\n";
        };
        const QByteArray eigen = zeile("Eins", " , \"4\",\"\",\"4\",\"\",\"\", 5 ,\"\",\"QR\"");
        const QByteArray unbelegt =
            zeile("Zwei \x81", ",\"4\",\"\",\"4\",\"\",\"\",\"5\",\"\",\"QR\"");
        const QByteArray geändert = zeile("Drei", ",\"4\",\"\",\"4\",\"\",\"\",\"5\",\"\",\"QR\"");
        const QString pfad = katalog(eigen + unbelegt + geändert);
        QVERIFY(bearbeitung.öffnen(pfad));
        bearbeitung.weiter();
        bearbeitung.weiter();
        bearbeitung.setze_feld(richtig, QStringLiteral("1"));
        const auto ergebnis = bearbeitung.speichern();
        QVERIFY2(ergebnis.ok, qPrintable(ergebnis.meldung));
        QByteArray neu = geändert;
        // Right answer 1 is stored as "4". With its commas and quotes the pattern matches the
        // seventh field alone, since the other one-digit fields hold "4".
        neu.replace(",\"5\",", ",\"4\",");
        QCOMPARE(datei_lesen(pfad), eigen + unbelegt + neu);
    }

    // Jedes Zeilenende wird gelesen, zurück geht jede Zeile mit CR LF. Was nicht geändert wurde,
    // bleibt sonst Byte für Byte, auch wenn es angesehen wurde.
    void lineEndsBecomeCrLfAndUntouchedLinesKeepTheirBytes_data() {
        QTest::addColumn<QByteArray>("datei");
        // a: ansehen, +: weiter, r: richtige Antwort 1, m: zum Löschen markieren
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QByteArray>("erwartet");
        // Nicht in der Form, die das Programm schreibt: neu gebaut sähe sie anders aus.
        const QByteArray eins = satz("Eins", " , \"4\",\"\",\"4\",\"\",\"\", 5 ,\"\",\"QR\"");
        const QByteArray zwei = satz("Zwei", ",\"4\",\"\",\"4\",\"\",\"\",\"5\",\"\",\"QR\"");
        const QByteArray zwei_neu = satz("Zwei", ",\"4\",\"\",\"4\",\"\",\"\",\"4\",\"\",\"QR\"");
        const QByteArray drei = satz("Drei \x81", ",\"4\",\"\",\"4\",\"\",\"\",\"5\",\"\",\"QR\"");
        // The German mark as file text, with ö as the single byte \xf6. satz() scrambles it like
        // any question, so it stands in the file as an ordinary line whose question is the mark.
        const QByteArray marke = satz("Wird beim Speichern gel\xf6scht",
                                      ",\"4\",\"\",\"4\",\"\",\"\",\"5\",\"\",\"QR\"");
        const QByteArray crlf = "\r\n";
        const QByteArray alle = eins + crlf + zwei + crlf + drei + crlf;
        QTest::newRow("LF") << eins + '\n' + zwei + '\n' + drei + '\n' << "" << alle;
        // Three cases in one file: a lone CR, the pair CR LF, which counts as one end, and no end
        // after the last line. Three entries must come out, and the last line gains its CR LF.
        QTest::newRow("CR, am Schluss keines") << eins + '\r' + zwei + crlf + drei << "" << alle;
        // Steps through the three entries and wraps to the first, which is looked at twice.
        // Reading through aktuell() must not count as a change, or the first line would lose its
        // odd spacing.
        QTest::newRow("jede angesehen") << alle << "a+a+a+a" << alle;
        QTest::newRow("die mittlere geändert, LF")
            << eins + '\n' + zwei + '\n' + drei + '\n'
            << "a+r" << eins + crlf + zwei_neu + crlf + drei + crlf;
        QTest::newRow("die mittlere markiert, CR")
            << eins + '\r' + zwei + '\r' + drei + '\r' << "+m" << eins + crlf + drei + crlf;
        QTest::newRow("die erste markiert") << alle << "m" << zwei + crlf + drei + crlf;
        QTest::newRow("Löschmarke stand schon in der Datei")
            << eins + crlf + marke + crlf + drei + crlf << "" << eins + crlf + drei + crlf;
    }
    void lineEndsBecomeCrLfAndUntouchedLinesKeepTheirBytes() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, schritte);
        QFETCH(QByteArray, erwartet);
        const QString pfad = katalog(datei);
        QVERIFY(bearbeitung.öffnen(pfad));
        // Letters other than a, + and r fall into the last branch and mark, so a new step letter
        // needs a branch of its own. Each step applies to the entry reached so far: "a+r" looks at
        // the first and sets the answer in the second.
        for (QChar s : schritte) {
            if (s == QLatin1Char('a'))
                QVERIFY(!bearbeitung.aktuell().feld[frage].isEmpty());
            else if (s == QLatin1Char('+'))
                bearbeitung.weiter();
            else if (s == QLatin1Char('r'))
                bearbeitung.setze_feld(richtig, QStringLiteral("1"));
            else
                bearbeitung.zum_löschen_markieren();
        }
        const auto ergebnis = bearbeitung.speichern();
        QVERIFY2(ergebnis.ok, qPrintable(ergebnis.meldung));
        QCOMPARE(datei_lesen(pfad), erwartet);
    }

    void deletingTheSecondOfThreeKeepsTheOthersWhole() {
        const QByteArray alt = vorlage(QStringLiteral("drei_fragen.dat"));
        const QString pfad = katalog(alt);
        QVERIFY(bearbeitung.öffnen(pfad));
        bearbeitung.weiter();
        bearbeitung.zum_löschen_markieren();
        // Marking overwrites the question with the mark and leaves the entry in its place; it goes
        // only when the catalogue is saved.
        QCOMPARE(bearbeitung.aktuell().feld[frage], QStringLiteral("Wird beim Speichern gelöscht"));
        QVERIFY(bearbeitung.speichern());
        const auto z = zeilen(alt);
        QCOMPARE(datei_lesen(pfad), z[0] + z[2]);
    }

    // Auf Englisch zeigt das Markieren eine englische Marke; eine Frage, die in der Datei wie
    // die deutsche Marke heißt, fällt trotzdem weg, und die deutsche Marke bleibt auf Deutsch.
    void markSpeaksTheUsersLanguage_data() {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("marke");
        QTest::newRow("deutsch") << false << QStringLiteral("Wird beim Speichern gelöscht");
        QTest::newRow("englisch") << true << QStringLiteral("Deleted when saved");
    }
    void markSpeaksTheUsersLanguage() {
        QFETCH(bool, englisch);
        QFETCH(QString, marke);
        QVERIFY(sprache_einrichten(*QCoreApplication::instance(),
                                   englisch ? Sprache::englisch : Sprache::deutsch));
        const auto z = zeilen(vorlage(QStringLiteral("drei_fragen.dat")));
        const QByteArray alte_marke = satz("Wird beim Speichern gel\xf6scht",
                                           ",\"4\",\"\",\"4\",\"\",\"\",\"5\",\"\",\"QR\"");
        // Entries by index: 0 is z[0], 1 the old German mark, 2 is z[1], 3 is z[2]. gehe_zu(2)
        // counts from 0 and so reaches z[1]; index 1 has to fall away without being touched, in
        // both languages.
        const QString pfad = katalog(z[0] + alte_marke + "\r\n" + z[1] + z[2]);
        QVERIFY(bearbeitung.öffnen(pfad));
        bearbeitung.gehe_zu(2);
        bearbeitung.zum_löschen_markieren();
        QCOMPARE(bearbeitung.aktuell().feld[frage], marke);
        const auto ergebnis = bearbeitung.speichern();
        // Back to German before the next check, since a failed QVERIFY2 returns at once and other
        // tests look for German messages. The save has to come before this line, so that it meets
        // the English mark while English is set.
        sprache_einrichten(*QCoreApplication::instance(), Sprache::deutsch);
        QVERIFY2(ergebnis.ok, qPrintable(ergebnis.meldung));
        QCOMPARE(datei_lesen(pfad), z[0] + z[2]);
    }

    void markThenOtherQuestionKeepsTheEntry() {
        const QByteArray alt = vorlage(QStringLiteral("drei_fragen.dat"));
        const QString pfad = katalog(alt);
        QVERIFY(bearbeitung.öffnen(pfad));
        bearbeitung.zum_löschen_markieren();
        // A different question over the mark takes the deletion back. The text is the one the file
        // had, so the whole file must come out as before.
        bearbeitung.setze_feld(frage, QStringLiteral("Welcher Fluss fließt durch Köln?"));
        QVERIFY(bearbeitung.speichern());
        QCOMPARE(datei_lesen(pfad), alt);
    }

    void changedRightAnswerIsKeptAndWrittenScrambled() {
        const QByteArray alt = vorlage(QStringLiteral("drei_fragen.dat"));
        const QString pfad = katalog(alt);
        QVERIFY(bearbeitung.öffnen(pfad));
        bearbeitung.weiter();
        QCOMPARE(bearbeitung.aktuell().feld[richtig], QStringLiteral("2"));
        bearbeitung.setze_feld(richtig, QStringLiteral("3"));
        // Leaving the entry and coming back must not bring back the old value from the file.
        bearbeitung.weiter();
        bearbeitung.zurück();
        QCOMPARE(bearbeitung.aktuell().feld[richtig], QStringLiteral("3"));
        QVERIFY(bearbeitung.speichern());
        // Verschlüsselt steht "2" als "5" und "3" als "6"; sonst ändert sich kein Byte.
        auto z = zeilen(alt);
        QVERIFY(z[1].contains(",\"5\","));
        z[1].replace(",\"5\",", ",\"6\",");
        QCOMPARE(datei_lesen(pfad), z.join());
    }

    // Even a file without a single byte gives one entry. Saving it unchanged does write something:
    // 2 bytes for the first "", 25 times 3 for the others and 2 for CR LF, 79 in all.
    void emptyFileIsOneEmptyEntry() {
        const QString pfad = katalog(QByteArray());
        QVERIFY(bearbeitung.öffnen(pfad));
        QCOMPARE(bearbeitung.stellung(), QStringLiteral("1/1"));
        QCOMPARE(bearbeitung.aktuell(), Eintrag());
        QVERIFY(bearbeitung.speichern());
        QCOMPARE(datei_lesen(pfad), "\"\"" + QByteArray(",\"\"").repeated(25) + "\r\n");
    }

    void trailingEmptyLineIsOneMoreEmptyEntry() {
        QVERIFY(bearbeitung.öffnen(katalog(vorlage(QStringLiteral("leerzeile_am_ende.dat")))));
        QCOMPARE(bearbeitung.anzahl(), 3);
        bearbeitung.zurück();
        QCOMPARE(bearbeitung.stellung(), QStringLiteral("3/3"));
        QCOMPARE(bearbeitung.aktuell(), Eintrag());
    }

    void questionsAfterAnEmptyLineAreNotLost() {
        const QString pfad = katalog(vorlage(QStringLiteral("leerzeile_mitten.dat")));
        QVERIFY(bearbeitung.öffnen(pfad));
        QCOMPARE(bearbeitung.anzahl(), 3);
        QCOMPARE(bearbeitung.einträge()[2].feld[frage],
                 QStringLiteral("Welche Farbe hat der Himmel?"));
        // The empty line is an entry like the others and can be marked. In zeilen() it is z[1],
        // just its line end, so z[0] + z[2] is the file without it.
        bearbeitung.weiter();
        bearbeitung.zum_löschen_markieren(); // die leere Zeile
        QVERIFY(bearbeitung.speichern());
        const auto z = zeilen(vorlage(QStringLiteral("leerzeile_mitten.dat")));
        QCOMPARE(datei_lesen(pfad), z[0] + z[2]);
    }

    void largeCatalogueIsHeldWholeAndWrittenBackWhole() {
        const QByteArray alt = großer_katalog(6000);
        const QString pfad = katalog(alt);
        QVERIFY(bearbeitung.öffnen(pfad));
        QCOMPARE(bearbeitung.anzahl(), 6000);
        bearbeitung.zurück();
        QCOMPARE(bearbeitung.stellung(), QStringLiteral("6000/6000"));
        QCOMPARE(bearbeitung.aktuell().feld[frage], QStringLiteral("Frage 6000"));
        bearbeitung.weiter();
        QCOMPARE(bearbeitung.stellung(), QStringLiteral("1/6000"));
        QVERIFY(bearbeitung.speichern());
        QCOMPARE(datei_lesen(pfad), alt);
    }

    void valuesTheFileCannotCarryStopTheWholeSave_data() {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("Zeilenumbruch in der Frage")
            << int(frage) << QStringLiteral("Erste Zeile\nzweite Zeile") << "Zeilenumbruch";
        QTest::newRow("Pfeil, nicht in Windows-1252")
            << int(antwort2) << QStringLiteral("hin → her") << "„→“";
        QTest::newRow("Emoji") << int(antwort3) << QStringLiteral("Sonne \U0001F31E")
                               << "„\U0001F31E“";
        // Ÿ is 0x9F in Windows-1252 and becomes 0xA2, which still fits. ÿ is 0xFF, and 0xFF + 3 =
        // 258 is more than a byte holds; the highest code that can be shifted is 0xFC, ü.
        QTest::newRow("ÿ liegt über dem Bereich der Verschlüsselung")
            << int(antwort1) << QStringLiteral("Ÿ und ÿ") << "Verschlüsselung";
        // 7 + 3 = 10: shifted, the character would be an LF in the file and split the entry into
        // two lines.
        QTest::newRow("Code 7 würde LF")
            << int(soundpfad) << QStringLiteral("a\x07.wav") << "Steuerzeichen (Code 7)";
        // 31 + 3 = 34 is the quotation mark, which would end the field early.
        QTest::newRow("Code 31 würde Anführungszeichen")
            << int(bildpfad) << QStringLiteral("a\x1f.png") << "Steuerzeichen (Code 31)";
    }
    void valuesTheFileCannotCarryStopTheWholeSave() {
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(QString, hinweis);
        const QByteArray alt = vorlage(QStringLiteral("drei_fragen.dat"));
        const QString pfad = katalog(alt);
        QVERIFY(bearbeitung.öffnen(pfad));
        bearbeitung.weiter();
        bearbeitung.setze_feld(feld, text);
        bearbeitung.zurück();
        // A valid change in the entry before the faulty one. It must not reach the file either:
        // saving is all or nothing.
        bearbeitung.setze_feld(frage, QStringLiteral("Geändert, aber nicht gespeichert"));
        const auto ergebnis = bearbeitung.speichern();
        QVERIFY(!ergebnis);
        // The result counts entries from 0, the message for the user from 1, so index 1 goes with
        // "Frage 2" below.
        QCOMPARE(ergebnis.eintrag, 1);
        QCOMPARE(ergebnis.feld, feld);
        QVERIFY2(ergebnis.meldung.contains(hinweis), qPrintable(ergebnis.meldung));
        QVERIFY2(ergebnis.meldung.contains(QStringLiteral("„%1“").arg(feldbezeichnung(feld))),
                 qPrintable(ergebnis.meldung));
        QVERIFY(ergebnis.meldung.contains(QStringLiteral("Frage 2")));
        QCOMPARE(datei_lesen(pfad), alt);
        // Die Bearbeitung bleibt offen, mit allen Änderungen.
        QCOMPARE(bearbeitung.anzahl(), 3);
        QCOMPARE(bearbeitung.einträge()[1].feld[size_t(feld)], text);
    }

    void aMarkedEntryIsNotCheckedBecauseItIsNotWritten() {
        const QString pfad = katalog(vorlage(QStringLiteral("drei_fragen.dat")));
        QVERIFY(bearbeitung.öffnen(pfad));
        // The arrow alone would stop the save, as in the table above. The mark set afterwards
        // takes the whole entry out of the file, so its fields no longer matter.
        bearbeitung.setze_feld(antwort1, QStringLiteral("→"));
        bearbeitung.zum_löschen_markieren();
        QVERIFY(bearbeitung.speichern());
        QCOMPARE(zeilen(datei_lesen(pfad)).size(), 2);
    }

    void damagedLinesAreOpenedWithAWarningNamingThem() {
        QVERIFY(datei_schreiben(ordner->pfad(QStringLiteral("b.dat")),
                                vorlage(QStringLiteral("beschaedigt.dat"))));
        const auto ergebnis = bearbeitung.öffnen(ordner->pfad(QStringLiteral("b.dat")));
        // Success with a message: the damaged lines are kept as far as they could be read, and the
        // text names them, counted from 1. A non-empty meldung therefore does not mean failure;
        // the result itself has to be asked.
        QVERIFY(ergebnis);
        QVERIFY2(ergebnis.meldung.contains(QStringLiteral("(Frage 2, 3)")),
                 qPrintable(ergebnis.meldung));
        QCOMPARE(bearbeitung.anzahl(), 4);
        QCOMPARE(bearbeitung.einträge()[2].feld[antwort1], QStringLiteral("ohne Ende"));
        QCOMPARE(bearbeitung.einträge()[3].feld[frage],
                 QStringLiteral("Welche Farbe hat der Himmel?"));
        // Heile Kataloge öffnen ohne Warnung.
        QVERIFY(bearbeitung.öffnen(katalog(vorlage(QStringLiteral("leerzeile_mitten.dat"))))
                    .meldung.isEmpty());
    }

    void unreadableCatalogueIsReportedAndOpensNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("als_ordner");
        QTest::newRow("fehlt") << "fehlt.dat" << false;
        QTest::newRow("Ordner") << "ordner.dat" << true;
    }
    void unreadableCatalogueIsReportedAndOpensNothing() {
        QFETCH(QString, name);
        QFETCH(bool, als_ordner);
        if (als_ordner)
            QVERIFY(QDir(ordner->pfad()).mkdir(name));
        const auto ergebnis = bearbeitung.öffnen(ordner->pfad(name));
        QVERIFY(!ergebnis);
        QVERIFY2(ergebnis.meldung.contains(name), qPrintable(ergebnis.meldung));
        QVERIFY(!bearbeitung.offen());
    }

    // Eine Zeile über 64 KiB: die Datei ist kein Katalog mehr, der sich bearbeiten ließe. Sie
    // wird nicht geöffnet (und nicht ganz gelesen), ein offener Katalog bleibt offen.
    void overlongLineIsRefusedAndTheOpenCatalogueStays() {
        const QString offen = katalog(vorlage(QStringLiteral("drei_fragen.dat")));
        QVERIFY(bearbeitung.öffnen(offen));
        const QByteArray kaputt =
            vorlage(QStringLiteral("drei_fragen.dat")) + QByteArray(70000, 'x') + "\r\n";
        const QString pfad = ordner->pfad(QStringLiteral("kaputt.dat"));
        QVERIFY(datei_schreiben(pfad, kaputt));
        const auto ergebnis = bearbeitung.öffnen(pfad);
        QVERIFY(!ergebnis);
        QVERIFY2(ergebnis.meldung.contains(QStringLiteral("ist Frage 4 länger als 65536 Zeichen")),
                 qPrintable(ergebnis.meldung));
        QVERIFY(bearbeitung.offen());
        QCOMPARE(bearbeitung.anzahl(), 3);
        QCOMPARE(datei_lesen(pfad), kaputt);
    }

    void folderInPlaceOfTheCatalogueKeepsEditing() {
        const QString pfad = katalog(vorlage(QStringLiteral("drei_fragen.dat")));
        QVERIFY(bearbeitung.öffnen(pfad));
        // The path changes under the open catalogue: the file goes and a folder takes its name.
        // Saving must neither remove the folder nor drop the entries, which the editor still holds
        // in memory.
        QVERIFY(QFile::remove(pfad));
        QVERIFY(QDir(ordner->pfad()).mkdir(QStringLiteral("k.dat")));
        const auto ergebnis = bearbeitung.speichern();
        QVERIFY(!ergebnis);
        QVERIFY2(ergebnis.meldung.contains(QStringLiteral("Ordner")), qPrintable(ergebnis.meldung));
        QVERIFY(bearbeitung.offen());
        QCOMPARE(bearbeitung.anzahl(), 3);
        QVERIFY(QFileInfo(pfad).isDir());
    }

    void fileSizeLimitLeavesTheOldCatalogueWhole() {
        const QByteArray alt = vorlage(QStringLiteral("drei_fragen.dat"));
        const QString pfad = katalog(alt);
        QVERIFY(bearbeitung.öffnen(pfad));
        // 63 characters replace 32, one byte each, so the new file is 31 bytes larger than the old
        // one and must hit a limit set to the old size.
        bearbeitung.setze_feld(frage, QStringLiteral("Eine längere Frage, damit die neue Datei "
                                                     "über die Grenze wächst"));
        // The lambda has to return a number, and QVERIFY with its plain return would not compile
        // there; 0 stands for the expected outcome, 1 for anything else.
        const int kind = mit_dateigrenze(rlim_t(alt.size()), [&] {
            const auto ergebnis = bearbeitung.speichern();
            return !ergebnis && bearbeitung.offen() && !ergebnis.meldung.isEmpty() ? 0 : 1;
        });
        QCOMPARE(kind, 0);
        QCOMPARE(datei_lesen(pfad), alt);
        // The catalogue must be the only file listed, so that a failed save leaves no half-written
        // copy beside it.
        QCOMPARE(QDir(ordner->pfad()).entryList(QDir::Files), QStringList{QStringLiteral("k.dat")});
    }

    void fullDiskLeavesTheOldCatalogueWholeAndRetryWorks() {
        Kleinplatte platte(64);
        if (!platte.bereit())
            QSKIP(platte.grund.constData());
        const QByteArray alt = großer_katalog(200); // etwa 28 KB, mehr als frei bleibt
        const QString pfad = platte.pfad(QStringLiteral("groß.dat"));
        QVERIFY(datei_schreiben(pfad, alt));
        QVERIFY(bearbeitung.öffnen(pfad));
        bearbeitung.setze_feld(antwort2, QStringLiteral("neu"));
        // Filled only now, because the catalogue itself had to be written to this disk first.
        QVERIFY(platte.füllen());
        const auto ergebnis = bearbeitung.speichern();
        QVERIFY(!ergebnis);
        QVERIFY2(ergebnis.meldung.contains(QStringLiteral("unverändert")),
                 qPrintable(ergebnis.meldung));
        QCOMPARE(datei_lesen(pfad), alt);
        QVERIFY(bearbeitung.offen());

        // Frees the space again. The second save uses the editing left open by the first, so the
        // change has to have survived the failure.
        QVERIFY(QFile::remove(platte.pfad(QStringLiteral("füllung"))));
        QVERIFY(bearbeitung.speichern());
        const QByteArray neu = datei_lesen(pfad);
        // Answer 2 was empty and now holds "neu", scrambled "qhx": three bytes more and nothing
        // else.
        QCOMPARE(neu.size(), alt.size() + 3);
        QVERIFY2(neu.startsWith("\"Iudjh#4\",\"4\",\"qhx\","), neu.left(60).constData());
    }
};

QTEST_GUILESS_MAIN(tst_katalogbearbeitung)
#include "tst_katalogbearbeitung.moc"
