// Katalogix auf der Kommandozeile: Tabellen einlesen und ausgeben, prüfen, zusammenführen.
#include "common/katalogtext.h"
#include "katalogix/kommandozeile.h"
#include "schreibproben.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {
// These three paths come from macros that must expand to string literals. The tests append names
// with a leading slash, so none of them should end in one.
const QString kataloge = QStringLiteral(KATALOGE);
const QString demo = QStringLiteral(DEMO_ORDNER);
const QString tabellen = QStringLiteral(TABELLEN);

// Eine Tabelle aus Zeilen, die der Test lesbar hinschreibt; CR LF wie aus einer
// Tabellenkalkulation.
QByteArray tabelle(const QStringList& zeilen) {
    // join sets CR LF only between the elements, so the last one gets its own here. Element n of
    // the list is thus line n + 1 of the file, the number the messages quote. An element need not
    // be a whole record: a quoted cell may begin in one and end in the next.
    return zeilen.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// Die Fragen der Tabellen in tabellen/, so wie der Katalog sie danach enthalten muss: die
// Spalten nach ihren Namen zugeordnet, Leerzeichen am Rand einer Zelle erhalten.
QByteArray katalog_der_calc_tabellen() {
    // Each list must hold at least feldanzahl entries, since the loop below indexes it without a
    // check. The blanks in " Linz" and "Graz " and the comma in "1,5" are deliberate parts of the
    // expected cells.
    const QList<QStringList> fragen = {
        {"Wie heißt die Hauptstadt von Österreich?", "Wien", " Linz", "Graz ", "", "", "1", "",
         "NO"},
        {"Wie grüßt man in Bayern außer mit \"Servus\"?", "Grüß Gott", "Moin", "Tach", "", "", "1",
         "servus.wav", "OK"},
        {"Was kostet 1 € in Cent; ungefähr?", "100", "1,5", "10", "", "", "1", "", "NO"}};
    QByteArray katalog;
    for (const QStringList& felder : fragen) {
        Eintrag e;
        for (int f = 0; f < feldanzahl; ++f)
            e.feld[size_t(f)] = felder[f];
        // The expected lines are built with zeile_bauen instead of being written out as bytes. A
        // comparison with them therefore tests how tables are read; the encoded bytes themselves
        // are pinned by the literals in importDetectsEncodingSeparatorAndHeader.
        katalog += zeile_bauen(e).zeile;
    }
    return katalog;
}
} // namespace

// Most tests write small files with anlegen, run a command through aufrufen inside the test
// process, and then compare the status, the messages and the bytes left in the temporary folder. A
// few at the end start the real program instead, because environment, display and exit code only
// show there. Across these tests status 0 means done, 1 means refused or faults found, and 2 means
// a wrong call.
class tst_kommandozeile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    // Holds the messages of the latest aufrufen only, so they must be examined before the next
    // call.
    QString m_meldungen;

    // The name must be relative; QTemporaryDir rejects an absolute one and returns an empty path.
    QString pfad(const QString& name) const { return m_ordner->filePath(name); }
    // QVERIFY returns only from the function it stands in. If writing fails, the test is marked as
    // failed, but the caller still runs on to its next statement.
    void anlegen(const QString& name, const QByteArray& inhalt) const {
        QVERIFY(datei_schreiben(pfad(name), inhalt));
    }
    // The temporary folder is passed as the base for relative names, so "k.dat" in the arguments
    // and pfad("k.dat") in the checks mean the same file, whatever the working directory of the
    // test process is.
    int aufrufen(const QStringList& argumente) {
        m_meldungen.clear();
        QTextStream strom(&m_meldungen);
        return kommandozeile_ausführen(argumente, m_ordner->path(), strom);
    }
    QStringList meldezeilen() const {
        // Skipping empty parts drops the piece after the final line break, so size() and last()
        // refer to real messages. Blank lines in the output go unnoticed here.
        return m_meldungen.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

  private slots:
    // Qt Test calls this before each test function and again before each data row. Assigning the
    // new folder deletes the old one with its files. A leftover k.dat would otherwise change the
    // result, because an import refuses an existing catalogue unless told to replace or extend it.
    void init() {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
    }

    // Katalog -> Tabelle -> Katalog gibt dieselben Bytes, auch mit Kommas, Semikolons,
    // Umlauten, € und beschriebenen Reservefeldern.
    void roundTripGivesTheSameCatalogue_data() {
        QTest::addColumn<QString>("katalog");
        QTest::newRow("Demo-Spiel") << demo + QStringLiteral("/daten/quiz.dat");
        QTest::newRow("Reservefelder, Kommas, €") << kataloge + QStringLiteral("/gut.dat");
    }
    void roundTripGivesTheSameCatalogue() {
        QFETCH(QString, katalog);
        const QByteArray vorher = datei_lesen(katalog);
        // A missing file reads as the seven bytes "<fehlt>", so the size check makes sure that a
        // real catalogue goes through the round trip.
        QVERIFY(vorher.size() > 100);
        QCOMPARE(aufrufen({"exportieren", katalog, "tabelle.csv"}), 0);
        // The target gets a new name so that the source catalogue stays untouched and the import
        // does not meet an existing file.
        QCOMPARE(aufrufen({"importieren", "tabelle.csv", "zurueck.dat"}), 0);
        QCOMPARE(datei_lesen(pfad("zurueck.dat")), vorher);
    }

    void exportHasHeaderAndReservedColumnsOnlyAsFarAsNeeded() {
        QCOMPARE(aufrufen({"exportieren", kataloge + "/gut.dat", "t.csv"}), 0);
        // Splitting at LF alone leaves the CR at the end of each piece. The expected rows
        // therefore end in \r, which also proves that the export writes CR LF.
        const QList<QByteArray> zeilen = datei_lesen(pfad("t.csv")).split('\n');
        // The bytes EF BB BF are the UTF-8 mark at the start of the file. The header stops at
        // "Reserve 16" although the names go up to 26, and the row checked next is filled with
        // empty cells to the same width of 16.
        QCOMPARE(zeilen[0], QByteArray("\xEF\xBB\xBF\"Frage\",\"Antwort 1\",\"Antwort 2\","
                                       "\"Antwort 3\",\"Antwort 4\",\"Richtig\",\"Bild\",\"Ton\","
                                       "\"Abspielknopf\",\"Reserve 10\",\"Reserve 11\","
                                       "\"Reserve 12\",\"Reserve 13\",\"Reserve 14\","
                                       "\"Reserve 15\",\"Reserve 16\"\r"));
        QCOMPARE(zeilen[2], QString("\"Was kostet 1 € in Cent; ungefähr?\",\"100\",\"\",\"10\","
                                    "\"\",\"1\",\"\",\"\",\"NO\",\"\",\"\",\"\",\"\",\"\",\"\","
                                    "\"\"\r")
                                .toUtf8());
        QCOMPARE(meldezeilen().last(),
                 "3 Fragen nach " + pfad("t.csv") + " geschrieben (UTF-8, Komma, mit Kopfzeile).");
    }

    void exportRefusesDamagedLinesAndWritesNothing() {
        QCOMPARE(aufrufen({"exportieren", kataloge + "/felderzahl.dat", "t.csv"}), 1);
        QVERIFY(!QFile::exists(pfad("t.csv")));
        const QStringList zeilen = meldezeilen();
        QCOMPARE(zeilen.size(), 4);
        QVERIFY2(zeilen[0].endsWith("felderzahl.dat, Zeile 2: weniger als 26 Felder."),
                 qPrintable(zeilen[0]));
        QVERIFY(zeilen[1].endsWith("Zeile 3: mehr als 26 Felder."));
        QVERIFY(zeilen[2].contains("Zeile 4: ein Anführungszeichen ist nicht geschlossen"));
    }

    // Eine Zeile über 64 KiB (eine Datei ohne Zeilenumbrüche): jeder Befehl, der den Katalog
    // liest, nennt sie; keiner hält die Datei ganz, keiner schreibt etwas.
    void overlongCatalogueLineIsRefusedByEveryCommand_data() {
        QTest::addColumn<QStringList>("befehl");
        QTest::addColumn<QString>("meldung");
        // Export and append share the beginning of the message, so the expectation stops before
        // the wording may differ. For pruefen the whole sentence is expected.
        const QString kaputt = QStringLiteral("k.dat, Zeile 2: länger als 65536 Zeichen; so lang "
                                              "wird keine Katalogzeile");
        QTest::newRow("exportieren") << QStringList{"exportieren", "k.dat", "t.csv"} << kaputt;
        QTest::newRow("importieren --anhaengen")
            << QStringList{"importieren", "--anhaengen", "t.csv", "k.dat"} << kaputt;
        QTest::newRow("pruefen") << QStringList{"pruefen", "k.dat"}
                                 << QStringLiteral("k.dat, Zeile 2: länger als 65536 Zeichen; so "
                                                   "lang wird keine Katalogzeile, sie ist "
                                                   "beschädigt.");
    }
    void overlongCatalogueLineIsRefusedByEveryCommand() {
        QFETCH(QStringList, befehl);
        QFETCH(QString, meldung);
        const QByteArray gut = datei_lesen(kataloge + "/gut.dat");
        const QByteArray erste = gut.left(gut.indexOf("\r\n") + 2);
        const QByteArray katalog = erste + QByteArray(70000, 'x') + "\r\n" + erste;
        anlegen("k.dat", katalog);
        // The table is valid in itself, so an append can only fail because of the catalogue. It
        // also serves as the existing target of the export, which must not be overwritten when the
        // export is refused.
        anlegen("t.csv", tabelle({"Frage,Antwort 1,Antwort 3,Richtig", "Neu?,ja,nein,1"}));
        QCOMPARE(aufrufen(befehl), 1);
        QVERIFY2(m_meldungen.contains(meldung), qPrintable(m_meldungen));
        QCOMPARE(datei_lesen(pfad("k.dat")), katalog);
        QVERIFY(datei_lesen(pfad("t.csv")).startsWith("Frage,")); // die Tabelle auch
    }

    // Eine schlechte Zeile, ein Zeichen außerhalb von Windows-1252 und ein Zeilenumbruch in
    // einer Zelle: jede Absage nennt die Zeile der Datei, auch hinter dem Umbruch.
    void importRefusesRowsWithTheirLineNumbers() {
        anlegen("t.csv", tabelle({"Frage;Antwort 1;Antwort 2;Antwort 3;Antwort 4;Richtig;Bild;Ton;"
                                  "Abspielknopf",
                                  "Wie viel ist 2+2?;4;;5;;1;;;",
                                  "Wo liegt Köln?;am Rhein;;an der Elbe;;7;;;", "\"Erste Zeile",
                                  "zweite Zeile\";a;;b;;2;;;", "Was heißt Ω?;Omega;;Alpha;;1;;;",
                                  ";;;;;;;;", "Wer malte die Mona Lisa?;;;Dürer;;1;;;",
                                  "Welche Farbe hat Gras?;grün;;blau;;1;;;ja"}));
        QCOMPARE(aufrufen({"importieren", "t.csv", "k.dat"}), 1);
        QVERIFY(!QFile::exists(pfad("k.dat")));
        const QStringList zeilen = meldezeilen();
        // The first message states what was detected, four name the refused rows and the last sums
        // up.
        QCOMPARE(zeilen.size(), 6);
        QCOMPARE(zeilen[0], pfad("t.csv") + ": Zeichensatz UTF-8, Trennzeichen Semikolon, mit "
                                            "Kopfzeile.");
        QCOMPARE(zeilen[1], "Zeile 3: Richtig ist „7“: 1,2,3 oder 4 eingeben !");
        QCOMPARE(zeilen[2], "Zeilen 4 bis 5: Das Feld „Frage“ enthält einen Zeilenumbruch; "
                            "damit zerbräche die Zeile im Katalog (jede Frage steht in genau "
                            "einer Zeile).");
        QCOMPARE(zeilen[3], "Zeile 6: Das Feld „Frage“ enthält das Zeichen „Ω“; eine "
                            "Katalogdatei (Windows-1252) kann es nicht aufnehmen.");
        QCOMPARE(zeilen[4], "Zeile 8: Antwort 1 und 3 ist das mindeste!");
        QVERIFY(zeilen[5].startsWith("4 von 6 Zeilen abgelehnt. Nichts geschrieben"));

        // Mit --ueberspringen kommen die guten Zeilen in den Katalog, in ihrer Reihenfolge.
        QCOMPARE(aufrufen({"importieren", "--ueberspringen", "t.csv", "k.dat"}), 0);
        // The earlier refusal left no k.dat behind, so this second import can create it without
        // --ersetzen.
        QCOMPARE(meldezeilen().last(),
                 "2 Fragen nach " + pfad("k.dat") + " geschrieben, 4 Zeilen übersprungen.");
        QCOMPARE(aufrufen({"exportieren", "k.dat", "zurueck.csv"}), 0);
        // mid(1) drops the header, and the empty last entry comes from the CR LF after the final
        // row. The empty cell for the play button has become NO and "ja" has become OK.
        QCOMPARE(QString::fromUtf8(datei_lesen(pfad("zurueck.csv"))).split("\r\n").mid(1),
                 QStringList({"\"Wie viel ist 2+2?\",\"4\",\"\",\"5\",\"\",\"1\",\"\",\"\",\"NO\"",
                              "\"Welche Farbe hat Gras?\",\"grün\",\"\",\"blau\",\"\",\"1\",\"\","
                              "\"\",\"OK\"",
                              ""}));
    }

    // Jede Zeile wird geprüft wie eine neue Frage im Editor.
    void importChecksEachRowAsTheEditorDoes_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("grund");
        QTest::newRow("Frage leer") << ";a;;b;;1;;;"
                                    << "Frage muß schon gestellt werden.";
        // Answers 2 and 4 are filled here, which shows that they cannot make up for a missing
        // answer 3.
        QTest::newRow("Antwort 3 leer") << "F;a;b;;d;1;;;"
                                        << "Antwort 1 und 3 ist das mindeste!";
        QTest::newRow("Richtig leer") << "F;a;;b;;;;;"
                                      << "Richtig muß ausgefüllt werden !";
        QTest::newRow("Richtig 0") << "F;a;;b;;0;;;"
                                   << "Richtig ist „0“: 1,2,3 oder 4 eingeben !";
        // Both digits would be allowed alone; the cell must consist of exactly one of them.
        QTest::newRow("Richtig zweistellig") << "F;a;;b;;12;;;"
                                             << "Richtig ist „12“: 1,2,3 oder 4 eingeben !";
        // The limits are inclusive: 101 characters are one too many for a question, and 30 in the
        // next row are one too many for an answer.
        QTest::newRow("Frage zu lang") << QString(101, 'x') + ";a;;b;;1;;;"
                                       << "Die Frage hat 101 Zeichen, höchstens 100 passen.";
        QTest::newRow("Antwort zu lang") << "F;a;" + QString(30, 'y') + ";b;;1;;;"
                                         << "Antwort 2 hat 30 Zeichen, höchstens 29 passen.";
        QTest::newRow("Abspielknopf unklar")
            << "F;a;;b;;1;;;vielleicht"
            << "Abspielknopf ist „vielleicht“; erlaubt sind OK oder ja, NO, nein oder leer.";
        // The encoding adds 3 to each Windows-1252 byte. For ý that gives 253 + 3 = 256, which no
        // longer fits into a byte, whereas ü with 252 becomes 255 and still passes. The control
        // character further down fails for another reason: 7 + 3 = 10 is a line feed.
        QTest::newRow("Buchstabe außerhalb der Verschlüsselung")
            << "F;a;;bý;;1;;;"
            << "Das Feld „Antwort 3“ enthält das Zeichen „ý“; die Verschlüsselung des Katalogs "
               "kann es nicht aufnehmen.";
        // The header has nine columns. Cell 10 is also surplus but empty and therefore tolerated;
        // the message names cell 11, the first one with content.
        QTest::newRow("zu viele Zellen") << "F;a;;b;;1;;;;;x"
                                         << "Zelle 11 steht unter keiner Spalte der Tabelle.";
        // Ein Zeichen, dessen verschlüsselte Form ein Zeilenende wäre.
        QTest::newRow("Steuerzeichen") << "F\x07;a;;b;;1;;;"
                                       << "Das Feld „Frage“ enthält ein Steuerzeichen (Code 7); "
                                          "damit zerbräche die Zeile im Katalog (jede Frage steht "
                                          "in genau einer Zeile).";
    }
    void importChecksEachRowAsTheEditorDoes() {
        QFETCH(QString, zeile);
        QFETCH(QString, grund);
        anlegen("t.csv", tabelle({"Frage;Antwort 1;Antwort 2;Antwort 3;Antwort 4;Richtig;Bild;Ton;"
                                  "Abspielknopf",
                                  zeile}));
        QCOMPARE(aufrufen({"importieren", "t.csv", "k.dat"}), 1);
        // Entry 0 is the message about character set and separator, so the refusal is entry 1.
        // value() yields an empty string if it is absent, and the comparison then fails without an
        // index out of range.
        QCOMPARE(meldezeilen().value(1), "Zeile 2: " + grund);
        QVERIFY(!QFile::exists(pfad("k.dat")));
    }

    // Zeichensatz und Trennzeichen werden erkannt und gemeldet; der Katalog ist in jedem Fall
    // derselbe.
    void importDetectsEncodingSeparatorAndHeader_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("erkannt");
        // The comma inside the quotes belongs to the question and must not split the cell. In the
        // two rows with semicolons it must not mislead the detection of the separator either.
        QTest::newRow("UTF-8, Komma, Kopfzeile")
            << QByteArray("Frage,Antwort 1,Antwort 2,Antwort 3,Antwort 4,Richtig\n"
                          "\"Grüße, Welt\",ä,,ß,,2\n")
            << "Zeichensatz UTF-8, Trennzeichen Komma, mit Kopfzeile";
        QTest::newRow("UTF-8 mit BOM, Semikolon")
            << QByteArray("\xEF\xBB\xBF\"Grüße, Welt\";ä;;ß;;2\r\n")
            << "Zeichensatz UTF-8, Trennzeichen Semikolon, ohne Kopfzeile";
        // The bytes FC and DF do not form valid UTF-8 here. The literal is interrupted after \xDF
        // because the following e is a hexadecimal digit and would be drawn into the escape. The
        // header also puts answer 3 before answer 2, so the cells have to be assigned by name.
        QTest::newRow("Windows-1252, Semikolon, nur CR")
            << QByteArray("frage;antwort 1;ANTWORT 3;Antwort 2;Richtig\r\"Gr\xFC\xDF"
                          "e, Welt\";\xE4;\xDF;;2\r")
            << "Zeichensatz Windows-1252, Trennzeichen Semikolon, mit Kopfzeile";
    }
    // Differently encoded tables are compared with one fixed byte string. In it G has become J, ü
    // has gone from FC to FF, the comma is a slash, the blank is # and the right answer 2 is 5.
    // The nine table fields are followed by 17 empty ones, which makes 26 in a line.
    void importDetectsEncodingSeparatorAndHeader() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, erkannt);
        anlegen("t.csv", inhalt);
        QCOMPARE(aufrufen({"importieren", "t.csv", "k.dat"}), 0);
        QCOMPARE(meldezeilen().value(0), pfad("t.csv") + ": " + erkannt + ".");
        // Frage, Antworten in Windows-1252 und um 3 verschoben; Play-Knopf leer heißt NO.
        QCOMPARE(datei_lesen(pfad("k.dat")), QByteArray("\"Ju\xFF\xE2h/#Zhow\",\"\xE7\",\"\","
                                                        "\"\xE2\",\"\",\"\",\"5\",\"\",\"QR\"") +
                                                 QByteArray(",\"\"").repeated(17) + "\r\n");
    }

    // Dieselbe Tabelle, wie LibreOffice Calc sie speichert: als "Unicode"-Text (UTF-16 mit
    // Kennung, Tabulator, CR LF), als UTF-8 mit Tabulator, mit Komma mit und ohne
    // Anführungszeichen um jede Textzelle und mit Semikolon in Windows-1252. Ihre Kopfzeile
    // beginnt mit "Antwort 1", und zwei Zellen haben Leerzeichen am Rand: jede ergibt denselben
    // Katalog, auch mit --ueberspringen.
    void officeExportsGiveTheSameCatalogue_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("erkannt");
        QTest::newRow("Unicode-Text") << "calc_unicode.txt"
                                      << "Zeichensatz UTF-16, Trennzeichen Tabulator";
        QTest::newRow("UTF-8, Tabulator") << "calc_utf8_tabulator.tsv"
                                          << "Zeichensatz UTF-8, Trennzeichen Tabulator";
        QTest::newRow("Komma") << "calc_komma.csv"
                               << "Zeichensatz UTF-8, Trennzeichen Komma";
        QTest::newRow("Komma, Text in Anführung") << "calc_komma_alle_texte_in_anfuehrung.csv"
                                                  << "Zeichensatz UTF-8, Trennzeichen Komma";
        QTest::newRow("Semikolon, Windows-1252")
            << "calc_semikolon_windows1252.csv"
            << "Zeichensatz Windows-1252, Trennzeichen Semikolon";
    }
    void officeExportsGiveTheSameCatalogue() {
        QFETCH(QString, datei);
        QFETCH(QString, erkannt);
        // Inside this function the name tabelle means the path and hides the helper function of
        // the same name.
        const QString tabelle = tabellen + "/" + datei;
        QCOMPARE(aufrufen({"importieren", "--ueberspringen", tabelle, "k.dat"}), 0);
        // Comparing the complete list matters because --ueberspringen is given: a skipped row
        // would still end in status 0, but would add messages and change the closing sentence.
        QCOMPARE(meldezeilen(), QStringList({tabelle + ": " + erkannt + ", mit Kopfzeile.",
                                             "3 Fragen nach " + pfad("k.dat") + " geschrieben."}));
        QCOMPARE(datei_lesen(pfad("k.dat")), katalog_der_calc_tabellen());
    }

    // Ob die erste Zeile eine Kopfzeile ist, entscheiden ihre Namen, nicht ihre Stellung; was
    // weder Kopfzeile noch gültige Frage ist, hält den ganzen Import auf, auch mit
    // --ueberspringen, statt die Spalten nach ihrer Stellung zu lesen.
    void firstRowIsHeaderQuestionOrRefused_data() {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("status");
        // An empty list does not mean that no message is expected. It selects the other check in
        // the test function, which looks only at the start of the second message.
        QTest::addColumn<QStringList>("meldungen"); // ohne den Pfad am Anfang der ersten
        // The names are recognised with blanks around them and in any mixture of capitals. The
        // second column has no name and is empty in the row below it, so it is ignored.
        QTest::newRow("Kopfzeile umgestellt, eine Spalte leer")
            << QStringList{"Richtig;;antwort 3; ANTWORT 1 ;Frage", "1;;b;a;F"} << 0
            << QStringList{"Zeichensatz UTF-8, Trennzeichen Semikolon, mit Kopfzeile.",
                           "1 Frage nach k.dat geschrieben."};
        // "Ton" and "Bild" are names of columns, but here they are answers 1 and 3 of a valid
        // question. The line must count as a question, which is why two questions are written and
        // not one.
        QTest::newRow("Frage mit Zellen, die wie Spalten heißen")
            << QStringList{"Was hört man?;Ton;;Bild;;1", "G;a;;b;;2"} << 0
            << QStringList{"Zeichensatz UTF-8, Trennzeichen Semikolon, ohne Kopfzeile.",
                           "2 Fragen nach k.dat geschrieben."};
        QTest::newRow("fremde Kopfzeile nach einer Leerzeile")
            << QStringList{"", "Antwoord 1;Vraag;Antwoord 3;Juist", "Wien;Hauptstadt?;Graz;1"} << 1
            << QStringList{"Zeichensatz UTF-8, Trennzeichen Semikolon, erste Zeile unklar.",
                           "Zeile 2: Weder eine Kopfzeile noch eine gültige Frage (Richtig muß "
                           "ausgefüllt werden !). Ohne Kopfzeile gilt die Reihenfolge Frage, "
                           "Antwort 1, Antwort 2, Antwort 3, Antwort 4, Richtig, Bild, Ton, "
                           "Abspielknopf; eine Kopfzeile benennt die Spalten in beliebiger "
                           "Reihenfolge.",
                           "Nichts geschrieben."};
        QTest::newRow("ungültige erste Frage")
            << QStringList{"F;a;;b;;7", "G;a;;b;;2"} << 1 << QStringList{};
        // Enough names are known for the line to be treated as a header, so the message can point
        // to the misspelt column. It adds why the line does not pass as a question either.
        QTest::newRow("Kopfzeile mit Tippfehler und Antwort 1 vorn")
            << QStringList{"Antwort 1;Frgae;Antwort 3;Richtig", "Wien;Hauptstadt?;Graz;1"} << 1
            << QStringList{"Zeichensatz UTF-8, Trennzeichen Semikolon, mit Kopfzeile.",
                           "Zeile 1: Spalte 2 der Kopfzeile heißt „Frgae“; bekannt sind Frage, "
                           "Antwort 1, Antwort 2, Antwort 3, Antwort 4, Richtig, Bild, Ton, "
                           "Abspielknopf und Reserve 10 bis Reserve 26. Als Frage gelesen taugt "
                           "die Zeile auch nicht: Richtig muß ausgefüllt werden !",
                           "Nichts geschrieben."};
    }
    void firstRowIsHeaderQuestionOrRefused() {
        QFETCH(QStringList, zeilen);
        QFETCH(int, status);
        QFETCH(QStringList, meldungen);
        anlegen("t.csv", tabelle(zeilen));
        QCOMPARE(aufrufen({"importieren", "--ueberspringen", "t.csv", "k.dat"}), status);
        QStringList gemeldet = meldezeilen();
        // value(0) gives an empty string for an empty list, so the test stops here before
        // gemeldet[0] could reach past the end.
        QVERIFY(gemeldet.value(0).startsWith(pfad("t.csv") + ": "));
        // The 2 stands for the colon and the blank after the path. Together with the next
        // replacement this removes the name of the temporary folder, which differs in each run,
        // from the comparison.
        gemeldet[0].remove(0, pfad("t.csv").size() + 2);
        gemeldet.replaceInStrings(pfad("k.dat"), "k.dat");
        if (!meldungen.isEmpty())
            QCOMPARE(gemeldet, meldungen);
        else
            QVERIFY2(gemeldet.value(1).startsWith("Zeile 1: Weder eine Kopfzeile noch eine "
                                                  "gültige Frage (Richtig ist „7“"),
                     qPrintable(gemeldet.join('\n')));
        // The catalogue must exist exactly when the import succeeded; a refused one leaves no
        // partial file behind.
        QCOMPARE(QFile::exists(pfad("k.dat")), status == 0);
    }

    // Eine Kopfzeile darf die Spalten englisch nennen, auch gemischt mit deutschen Namen und
    // in anderer Schreibweise; der Katalog ist derselbe wie mit der deutschen Kopfzeile.
    void englishColumnNamesGiveTheSameCatalogue_data() {
        QTest::addColumn<QString>("kopfzeile");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("alle englisch")
            << "Question;Answer 1;Answer 2;Answer 3;Answer 4;Correct;Picture;Sound;Play button"
            << "F?;a;b;c;d;2;x.jpg;y.wav;ja";
        // Names and cells are reversed together, so the row carries the same question as the
        // others. A reading by position would put "ja" into the question.
        QTest::newRow("umgestellt, andere Schreibweise")
            << "play BUTTON;sound;picture; correct ;answer 4;ANSWER 3;answer 2;Answer 1;question"
            << "ja;y.wav;x.jpg;2;d;c;b;a;F?";
        QTest::newRow("gemischt mit deutschen Namen")
            << "Frage;Answer 1;Antwort 2;Answer 3;Antwort 4;Richtig;Picture;Ton;Play button"
            << "F?;a;b;c;d;2;x.jpg;y.wav;ja";
    }
    void englishColumnNamesGiveTheSameCatalogue() {
        QFETCH(QString, kopfzeile);
        QFETCH(QString, zeile);
        anlegen("de.csv", tabelle({"Frage;Antwort 1;Antwort 2;Antwort 3;Antwort 4;Richtig;Bild;"
                                   "Ton;Abspielknopf",
                                   "F?;a;b;c;d;2;x.jpg;y.wav;ja"}));
        anlegen("en.csv", tabelle({kopfzeile, zeile}));
        // Both calls must succeed before the files are compared. If neither file had been written,
        // both would read as "<fehlt>" and the comparison would pass.
        QCOMPARE(aufrufen({"importieren", "de.csv", "de.dat"}), 0);
        QCOMPARE(aufrufen({"importieren", "en.csv", "en.dat"}), 0);
        // aufrufen clears the messages at its start, so this looks at the English table only.
        QVERIFY2(m_meldungen.contains("mit Kopfzeile"), qPrintable(m_meldungen));
        QCOMPARE(datei_lesen(pfad("en.dat")), datei_lesen(pfad("de.dat")));
    }

    // Eine Spalte, die deutsch und englisch zugleich in der Kopfzeile steht, ist doppelt.
    void columnNamedInBothLanguagesIsRefused() {
        // Both names lead to the same field. Accepting the header would leave open whether F or G
        // is the question, so the table is refused under the German name of the column.
        anlegen("t.csv", tabelle({"Frage;Question;Antwort 1;Antwort 3;Richtig", "F;G;a;b;1"}));
        QCOMPARE(aufrufen({"importieren", "t.csv", "k.dat"}), 1);
        QVERIFY2(m_meldungen.contains("Die Spalte „Frage“ steht zweimal in der Kopfzeile."),
                 qPrintable(m_meldungen));
        QVERIFY(!QFile::exists(pfad("k.dat")));
    }

    // Die englischen Befehle und Angaben tun genau, was die deutschen tun: gleicher Status,
    // gleiche Meldungen, gleiche Dateien.
    void englishCommandsWorkLikeTheGermanOnes_data() {
        QTest::addColumn<QStringList>("englisch");
        QTest::addColumn<QStringList>("deutsch");
        QTest::newRow("import, eine Zeile abgelehnt")
            << QStringList{"import", "t.csv", "neu.dat"}
            << QStringList{"importieren", "t.csv", "neu.dat"};
        QTest::newRow("import --skip")
            << QStringList{"import", "--skip", "t.csv", "neu.dat"}
            << QStringList{"importieren", "--ueberspringen", "t.csv", "neu.dat"};
        // The options stand behind the file names here and in front of them in other rows; both
        // places must work.
        QTest::newRow("import --replace")
            << QStringList{"import", "t.csv", "k.dat", "--skip", "--replace"}
            << QStringList{"importieren", "t.csv", "k.dat", "--ueberspringen", "--ersetzen"};
        QTest::newRow("import --append")
            << QStringList{"import", "t.csv", "k.dat", "--append", "--skip"}
            << QStringList{"importieren", "t.csv", "k.dat", "--anhaengen", "--ueberspringen"};
        QTest::newRow("import ohne Angabe auf vorhandenen Katalog")
            << QStringList{"import", "--skip", "t.csv", "k.dat"}
            << QStringList{"importieren", "--ueberspringen", "t.csv", "k.dat"};
        // Die Meldung nennt die Angabe, wie sie dasteht; hier heißt sie in beiden Läufen gleich.
        QTest::newRow("--replace und --anhaengen widersprechen sich")
            << QStringList{"import", "--replace", "--anhaengen", "t.csv", "k.dat"}
            << QStringList{"importieren", "--ersetzen", "--anhaengen", "t.csv", "k.dat"};
        QTest::newRow("gemischt: deutsche Angabe am englischen Befehl")
            << QStringList{"import", "--ueberspringen", "t.csv", "neu.dat"}
            << QStringList{"importieren", "--skip", "t.csv", "neu.dat"};
        QTest::newRow("export") << QStringList{"export", demo + "/daten/quiz.dat", "t2.csv"}
                                << QStringList{"exportieren", demo + "/daten/quiz.dat", "t2.csv"};
        QTest::newRow("check") << QStringList{"check", kataloge + "/dateien.dat"}
                               << QStringList{"pruefen", kataloge + "/dateien.dat"};
        // The first name is the output and the remaining ones are the catalogues to be joined, in
        // both languages.
        QTest::newRow("merge") << QStringList{"merge", "aus.dat", "a.dat", "k.dat"}
                               << QStringList{"zusammenfuehren", "aus.dat", "a.dat", "k.dat"};
        QTest::newRow("help") << QStringList{"help"} << QStringList{"hilfe"};
        QTest::newRow("export ohne Tabelle")
            << QStringList{"export", "k.dat"} << QStringList{"exportieren", "k.dat"};
    }
    void englishCommandsWorkLikeTheGermanOnes() {
        QFETCH(QStringList, englisch);
        QFETCH(QStringList, deutsch);
        // Everything a run leaves behind: its status, its messages and the content of each file in
        // the folder.
        struct Lauf {
            int status;
            QString meldungen;
            QMap<QString, QByteArray> dateien;
        };
        // Each run gets a new folder with the same starting files, so the second cannot see
        // results of the first. The second row of t.csv has the right answer 9 and is refused,
        // which makes a difference between runs with and without skipping.
        auto laufen = [&](const QStringList& argumente) {
            m_ordner = std::make_unique<QTemporaryDir>();
            anlegen("k.dat", "\"alt\"\r\n");
            anlegen("a.dat", "eins\r\n");
            anlegen("t.csv", "G,a,,b,,1\nH,a,,b,,9\n");
            // The braces guarantee evaluation from left to right: aufrufen fills m_meldungen
            // before the next initialiser reads it. Replacing the folder's path is needed because
            // the two runs use different temporary folders.
            Lauf lauf{aufrufen(argumente), m_meldungen.replace(m_ordner->path(), "ORDNER"), {}};
            // Listing the folder instead of asking for known names also reveals a file that only
            // one of the two runs creates or removes.
            for (const QString& name : QDir(m_ordner->path()).entryList(QDir::Files))
                lauf.dateien.insert(name, datei_lesen(pfad(name)));
            return lauf;
        };
        const Lauf e = laufen(englisch);
        const Lauf d = laufen(deutsch);
        QCOMPARE(e.status, d.status);
        QCOMPARE(e.meldungen, d.meldungen);
        // The names are compared before the contents, so a missing or additional file shows up as
        // such in the failure.
        QCOMPARE(e.dateien.keys(), d.dateien.keys());
        QCOMPARE(e.dateien, d.dateien);
        // Two silent runs would be equal as well; this rules out that the comparison passes
        // without any message.
        QVERIFY(!e.meldungen.isEmpty());
    }

    // UTF-16 nur mit seiner Kennung; ohne sie oder beschädigt ein klarer Grund statt
    // verstümmelter Fragen.
    void utf16IsReadByItsMarkAndRefusedWithoutIt_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("meldung");
        const QString text = QStringLiteral("Grüße\ta\t\tb\t\t2\r\n");
        // A QStringEncoder writes no byte order mark unless asked to. The rows below therefore put
        // FE FF or FF FE in front by hand, and the row without a mark simply omits it.
        QStringEncoder be(QStringEncoder::Utf16BE);
        QStringEncoder le(QStringEncoder::Utf16LE);
        QTest::newRow("UTF-16 BE mit Kennung")
            << QByteArray("\xFE\xFF") + QByteArray(be.encode(text))
            << "Zeichensatz UTF-16, Trennzeichen Tabulator, ohne Kopfzeile.";
        // In UTF-16 LE the letter G is the bytes 47 00, so a null byte turns up in the first line.
        // That is the sign by which the table is refused.
        QTest::newRow("UTF-16 LE ohne Kennung")
            << QByteArray(le.encode(text))
            << "Zeile 1 der Tabelle enthält ein Nullbyte. Ist sie UTF-16 ohne Kennung (BOM)? "
               "Dann bitte als UTF-8 oder als Unicode mit BOM speichern.";
        // Removing one byte leaves half a code unit at the end, which cannot be decoded although
        // the mark is right.
        QTest::newRow("UTF-16 LE abgeschnitten")
            << QByteArray("\xFF\xFE") + QByteArray(le.encode(text)).chopped(1)
            << "Die Tabelle ist als UTF-16 gekennzeichnet, enthält aber Bytes, die kein UTF-16 "
               "sind.";
    }
    void utf16IsReadByItsMarkAndRefusedWithoutIt() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        anlegen("t.csv", inhalt);
        const int status = aufrufen({"importieren", "t.csv", "k.dat"});
        QVERIFY2(m_meldungen.contains(meldung), qPrintable(m_meldungen));
        // The expected status is derived from the message: a text that begins with "Zeichensatz"
        // belongs to the successful row, the others are refusals.
        QCOMPARE(status, meldung.startsWith("Zeichensatz") ? 0 : 1);
        if (status == 0)
            QCOMPARE(datei_lesen(pfad("k.dat")),
                     QByteArray("\"Ju\xFF\xE2h\",\"d\",\"\",\"e\",\"\",\"\",\"5\",\"\",\"QR\"") +
                         QByteArray(",\"\"").repeated(17) + "\r\n");
    }

    void importRefusesWholeFileForBadHeaderOrOpenQuote_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("meldung");
        // The header has enough known names to count as one, so the misspelt column is named
        // instead of being left out silently.
        QTest::newRow("unbekannte Spalte")
            << QByteArray("Frage;Antwrot 1;Antwort 3;Richtig\nF;a;b;1\n")
            << "Zeile 1: Spalte 2 der Kopfzeile heißt „Antwrot 1“; bekannt sind Frage, Antwort 1, "
               "Antwort 2, Antwort 3, Antwort 4, Richtig, Bild, Ton, Abspielknopf und Reserve 10 "
               "bis Reserve 26.";
        QTest::newRow("Pflichtspalte fehlt")
            << QByteArray("Frage;Antwort 1;Antwort 3\nF;a;b\n")
            << "Zeile 1: Der Kopfzeile fehlt die Spalte „Richtig“.";
        // After the closing quote only a separator or the end of the line may follow; the x breaks
        // this rule.
        QTest::newRow("Anführungszeichen mitten in der Zelle")
            << QByteArray("F;a;;b;;1\n\"G\"x;a;;b;;1\n")
            << "Zeile 2 der Tabelle lässt sich nicht lesen: ein Anführungszeichen steht mitten "
               "in einer Zelle.";
        QTest::newRow("Leerzeichen vor dem Anführungszeichen")
            << QByteArray("F, \"a\",,b,,1\n")
            << "Zeile 1 der Tabelle lässt sich nicht lesen: ein Anführungszeichen steht mitten "
               "in einer Zelle.";
        QTest::newRow("offenes Anführungszeichen")
            << QByteArray("F;a;;b;;1\nG;a;;b;;1\n\"H;a;;b;;1\nI;a\n")
            << "Die Tabelle endet in Zeile 3 mitten in einer Zelle: ein Anführungszeichen ist "
               "nicht geschlossen.";
    }
    void importRefusesWholeFileForBadHeaderOrOpenQuote() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        anlegen("t.csv", inhalt);
        // --ueberspringen covers single rows only. These faults make the division into columns or
        // rows itself uncertain, so nothing may be written even with this option.
        QCOMPARE(aufrufen({"importieren", "--ueberspringen", "t.csv", "k.dat"}), 1);
        QVERIFY2(m_meldungen.contains(meldung), qPrintable(m_meldungen));
        QVERIFY(!QFile::exists(pfad("k.dat")));
    }

    // Ein vorhandener Katalog wird nur auf ausdrücklichen Wunsch ersetzt oder erweitert.
    void importIntoExistingCatalogue_data() {
        QTest::addColumn<QString>("angabe");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("danach");
        const QByteArray alt = "\"alt\"\r\n";
        // The bytes follow from the row G,a,,b,,1 written below: each character is shifted by 3,
        // the empty play button becomes NO and is stored as QR, and 17 empty fields complete the
        // line to 26.
        const QByteArray neu = "\"J\",\"d\",\"\",\"e\",\"\",\"\",\"4\",\"\",\"QR\"" +
                               QByteArray(",\"\"").repeated(17) + "\r\n";
        QTest::newRow("ohne Angabe") << QString() << 1 << alt;
        QTest::newRow("ersetzen") << "--ersetzen" << 0 << neu;
        // The old content must stay in front byte for byte, even though "alt" is a line with only
        // one field.
        QTest::newRow("anhängen") << "--anhaengen" << 0 << alt + neu;
    }
    void importIntoExistingCatalogue() {
        QFETCH(QString, angabe);
        QFETCH(int, status);
        QFETCH(QByteArray, danach);
        anlegen("k.dat", "\"alt\"\r\n");
        anlegen("t.csv", "G,a,,b,,1\n");
        QStringList argumente{"importieren", "t.csv", "k.dat"};
        // An empty string as an argument would be taken for something the user typed, so it is
        // left out altogether.
        if (!angabe.isEmpty())
            argumente.append(angabe);
        QCOMPARE(aufrufen(argumente), status);
        QCOMPARE(datei_lesen(pfad("k.dat")), danach);
    }

    void importReportsAFailedWrite() {
        // The table is valid, and only the folder fehlt does not exist. The import must neither
        // create it nor claim success, and must name the full path in its message.
        anlegen("t.csv", "G,a,,b,,1\n");
        QCOMPARE(aufrufen({"importieren", "t.csv", "fehlt/k.dat"}), 1);
        QVERIFY2(m_meldungen.contains(pfad("fehlt/k.dat") + " konnte nicht geschrieben werden"),
                 qPrintable(m_meldungen));
    }

    void checkReportsEveryFindingWithItsLine() {
        // Findings give status 1, just like a refused command. Each message starts with the
        // catalogue and the line, and the last one gives the total.
        QCOMPARE(aufrufen({"pruefen", kataloge + "/dateien.dat", kataloge + "/daten"}), 1);
        QCOMPARE(meldezeilen(),
                 QStringList({kataloge + "/dateien.dat, Zeile 2: Bild „fehlt.jpg“ fehlt in " +
                                  kataloge + "/daten.",
                              kataloge + "/dateien.dat, Zeile 4: Ton „fehlt.wav“ fehlt in " +
                                  kataloge + "/daten.",
                              kataloge + "/dateien.dat, Zeile 5: Bild „../gut.dat“ fehlt in " +
                                  kataloge + "/daten.",
                              kataloge + "/dateien.dat: 3 Fehler gefunden."}));
        // Ohne Datenordner gilt der Ordner des Katalogs: das Demo-Spiel hat alles beisammen.
        QCOMPARE(aufrufen({"pruefen", demo + "/daten/quiz.dat"}), 0);
        QCOMPARE(meldezeilen(), QStringList(demo +
                                            "/daten/quiz.dat: keine Fehler gefunden "
                                            "(Bilder und Klänge in " +
                                            demo + "/daten)."));
    }

    // Dieselben Regeln und Meldungen wie das Zusammenführen im Fenster.
    void mergeUsesTheWindowsRulesAndTexts_data() {
        // The column name kataloge hides the constant of the same name inside the test function,
        // so there it means the list of files to be merged.
        QTest::addColumn<QStringList>("kataloge");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("zwei") << QStringList{"a.dat", "b.dat"} << 0
                              << "aus.dat besteht aus 3 Fragen.";
        QTest::newRow("einer") << QStringList{"a.dat"} << 1 << "Es ist nur 1 Katalog gewählt.";
        QTest::newRow("keiner") << QStringList{} << 1 << "Keine Kataloge gewählt !";
        // c.dat is not created by the test, which makes it unreadable. The message names it
        // without the folder, and no output may remain although a.dat could be read.
        QTest::newRow("unlesbar") << QStringList{"a.dat", "c.dat"} << 1
                                  << "c.dat lässt sich nicht lesen.";
    }
    void mergeUsesTheWindowsRulesAndTexts() {
        QFETCH(QStringList, kataloge);
        QFETCH(int, status);
        QFETCH(QString, meldung);
        // The blank line in a.dat must disappear, and drei in b.dat has no line ending and must
        // receive one. The result is three lines, each closed with CR LF, and the message counts
        // three questions.
        anlegen("a.dat", "eins\r\n\r\nzwei\r\n");
        anlegen("b.dat", "drei");
        QCOMPARE(aufrufen(QStringList{"zusammenfuehren", "aus.dat"} + kataloge), status);
        QCOMPARE(meldezeilen(), QStringList(meldung));
        // For a refused merge the marker of datei_lesen for a missing file is expected, so both
        // outcomes fit into one comparison.
        QCOMPARE(datei_lesen(pfad("aus.dat")),
                 status == 0 ? QByteArray("eins\r\nzwei\r\ndrei\r\n") : QByteArray("<fehlt>"));
    }

    void badArgumentsGiveStatusTwo_data() {
        // Status 2 is kept for calls that cannot be understood. None of the named files exists, so
        // the arguments must be judged before any file is opened; otherwise another message would
        // come first.
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("unbekannt")
            << QStringList{"importiere", "a", "b"} << "Unbekannter Befehl: importiere";
        QTest::newRow("zu wenig") << QStringList{"importieren", "a.csv"}
                                  << "importieren braucht eine Tabelle und einen Katalog.";
        QTest::newRow("Angabe") << QStringList{"importieren", "--still", "a.csv", "b"}
                                << "Unbekannte oder widersprüchliche Angabe: --still";
        // Each of the two options is known; the second one is reported because it contradicts the
        // first.
        QTest::newRow("widersprüchlich")
            << QStringList{"importieren", "--ersetzen", "--anhaengen", "a.csv", "b"}
            << "Unbekannte oder widersprüchliche Angabe: --anhaengen";
        QTest::newRow("exportieren") << QStringList{"exportieren", "a"}
                                     << "exportieren braucht einen Katalog und eine Tabelle.";
        QTest::newRow("pruefen") << QStringList{"pruefen", "a", "b", "c"}
                                 << "pruefen braucht einen Katalog und höchstens einen "
                                    "Datenordner.";
        QTest::newRow("zusammenfuehren") << QStringList{"zusammenfuehren"}
                                         << "zusammenfuehren braucht eine Ausgabe und die "
                                            "Kataloge.";
    }
    void badArgumentsGiveStatusTwo() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        QCOMPARE(aufrufen(argumente), 2);
        QCOMPARE(meldezeilen().value(0), meldung);
        // Whatever the mistake was, the instructions for use follow after the message that
        // explains it.
        QVERIFY(m_meldungen.contains("Katalogix importieren TABELLE.csv KATALOG"));
    }

    // Qts eigene Angaben vor einem Befehl sind kein Befehl; was nach dem Befehl steht, gehört
    // ihm.
    void qtOptionsInFrontAreLeftToQt_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QStringList>("befehl");
        QTest::newRow("nur Qt") << QStringList{"-platform", "offscreen"} << QStringList{};
        // Qt also accepts its options with two hyphens. -platform takes the next word as its
        // value, while -reverse has none, so both must be known for the scan to find the command.
        QTest::newRow("zwei Bindestriche")
            << QStringList{"--platform", "offscreen", "--reverse"} << QStringList{};
        QTest::newRow("vor dem Befehl")
            << QStringList{"-platform", "offscreen", "-style=fusion", "pruefen", "a.dat"}
            << QStringList{"pruefen", "a.dat"};
        // -display and -name consume a value and -nograb does not. If "n" were not recognised as
        // the value of -name, it would be taken for the command.
        QTest::newRow("X11") << QStringList{"-display", ":1", "-name", "n", "-nograb", "hilfe"}
                             << QStringList{"hilfe"};
        QTest::newRow("nach dem Befehl") << QStringList{"exportieren", "-platform", "b.csv"}
                                         << QStringList{"exportieren", "-platform", "b.csv"};
        // An option that does not belong to Qt ends the scan, and everything from there on is
        // passed along unchanged so that it can be reported.
        QTest::newRow("eigene Angabe") << QStringList{"--ueberspringen", "importieren"}
                                       << QStringList{"--ueberspringen", "importieren"};
        // The value is missing at the end of the list; the scan must stop there without reading
        // past it.
        QTest::newRow("Wert fehlt") << QStringList{"-platform"} << QStringList{};
        // -style=fusion is removed in a row above, but -platform expects its value as a separate
        // word. The form with = therefore stays and will be treated like an unknown argument.
        QTest::newRow("= nur, wo Qt es nimmt")
            << QStringList{"-platform=offscreen"} << QStringList{"-platform=offscreen"};
    }
    void qtOptionsInFrontAreLeftToQt() {
        QFETCH(QStringList, argumente);
        QFETCH(QStringList, befehl);
        QCOMPARE(befehl_ohne_qt_angaben(argumente), befehl);
    }

    // Ohne Befehl öffnet Katalogix sein Fenster, auch wenn Qt-Angaben davor stehen: hier auf
    // einem eigenen virtuellen Bildschirm (tst_kommandozeile_x11 unter tests/support/mit_xvfb.sh),
    // den erst -platform xcb -display wählen.
    void qtOptionsWithoutCommandOpenTheWindow() {
        // In an ordinary run there is no display of its own to open a window on, so the test is
        // skipped unless the platform is set to xcb from outside.
        if (qEnvironmentVariable("QT_QPA_PLATFORM") != u"xcb")
            QSKIP("läuft in tst_kommandozeile_x11 auf einem eigenen Xvfb");
        const QString xdotool = QStandardPaths::findExecutable("xdotool");
        const QString anzeige = qEnvironmentVariable("DISPLAY");
        QVERIFY2(!xdotool.isEmpty() && !anzeige.isEmpty(), "xdotool oder DISPLAY fehlt");

        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // The program inherits no display and is told to use offscreen. A window can then only
        // appear on the virtual screen if -platform and -display from the command line take
        // effect.
        umgebung.remove("DISPLAY");
        umgebung.remove("WAYLAND_DISPLAY");
        umgebung.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess programm;
        programm.setProcessEnvironment(umgebung);
        programm.setWorkingDirectory(m_ordner->path());
        programm.start(QStringLiteral(KATALOGIX), {"-platform", "xcb", "-display", anzeige});
        QVERIFY(programm.waitForStarted());

        // The search runs in a process of its own that gets the display the program was denied.
        // Its environment contains nothing else, which is enough because xdotool is started by its
        // full path.
        auto fenster_da = [&] {
            QProcess suche;
            QProcessEnvironment mit_anzeige;
            mit_anzeige.insert("DISPLAY", anzeige);
            suche.setProcessEnvironment(mit_anzeige);
            suche.start(xdotool, {"search", "--name", "QUIZ Kataloge zusammenführen"});
            return suche.waitForFinished(10000) && suche.exitCode() == 0 &&
                   !suche.readAllStandardOutput().trimmed().isEmpty();
        };
        // The wait also ends when the program stops, so a failed start is reported at once with
        // its error output and not after 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(fenster_da() || programm.state() == QProcess::NotRunning, 30000);
        const QString ausgabe = QString::fromUtf8(programm.readAllStandardError());
        QVERIFY2(programm.state() == QProcess::Running, qPrintable(ausgabe));
        // The program would keep running with its window open. Asking it to end and waiting for
        // that keeps the QProcess destructor from having to kill it.
        programm.terminate();
        QVERIFY(programm.waitForFinished(10000));
    }

    // Die Meldungen kommen in der Sprache des Desktops: Deutsch, wenn es vor Englisch steht.
    void programSpeaksTheDesktopsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("meldung");
        const QString de = QStringLiteral("fehlt.dat ist keine Datei.");
        const QString en = QStringLiteral("fehlt.dat is not a file.");
        QTest::newRow("LANGUAGE=de") << "de"
                                     << "C.UTF-8" << de;
        // LANGUAGE has priority over LANG, so the messages are English although the locale is
        // German.
        QTest::newRow("LANGUAGE=en") << "en"
                                     << "de_DE.UTF-8" << en;
        // LANGUAGE is a list in order of preference. There are no French messages, so the next
        // entry decides: German here, and English in the following row, where en_GB stands before
        // de.
        QTest::newRow("Französisch, dann Deutsch") << "fr:de:en"
                                                   << "C.UTF-8" << de;
        QTest::newRow("Französisch, dann Englisch") << "fr_FR:en_GB:de"
                                                    << "C.UTF-8" << en;
        QTest::newRow("nur LANG deutsch") << ""
                                          << "de_AT.UTF-8" << de;
        QTest::newRow("nur LANG C") << ""
                                    << "C.UTF-8" << en;
    }
    void programSpeaksTheDesktopsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(QString, meldung);
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LC_MESSAGES outrank LANG. If they were inherited from the environment of the
        // test, the rows that set only LANG would depend on the machine.
        umgebung.remove("LC_ALL");
        umgebung.remove("LC_MESSAGES");
        umgebung.remove("LANGUAGE");
        // For the rows without a list the variable is left unset instead of being set to an empty
        // value.
        if (!language.isEmpty())
            umgebung.insert("LANGUAGE", language);
        umgebung.insert("LANG", lang);
        programm.setProcessEnvironment(umgebung);
        programm.setWorkingDirectory(m_ordner->path());
        programm.start(QStringLiteral(KATALOGIX), {"pruefen", "fehlt.dat"});
        QVERIFY(programm.waitForFinished(20000));
        QCOMPARE(programm.exitCode(), 1);
        // The program reports the full path, which begins with the temporary folder; it is removed
        // so that only the language of the sentence decides.
        QCOMPARE(QString::fromUtf8(programm.readAllStandardError())
                     .trimmed()
                     .remove(m_ordner->path() + QLatin1Char('/')),
                 meldung);
    }

    // Das Programm selbst: mit einem Befehl braucht es keinen Bildschirm.
    void programRunsWithoutDisplay_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("erledigt") << QStringList{"importieren", "t.csv", "k.dat"} << 0
                                  << "1 Frage nach ";
        QTest::newRow("abgelehnt")
            << QStringList{"pruefen", "fehlt.dat"} << 1 << "fehlt.dat ist keine Datei.";
        QTest::newRow("falscher Aufruf")
            << QStringList{"machen"} << 2 << "Unbekannter Befehl: machen";
        // Here the platform is chosen by the arguments, and the command behind them must still be
        // found and run in the same way.
        QTest::newRow("Qt-Angaben vor dem Befehl")
            << QStringList{"-platform", "offscreen", "-style=fusion", "pruefen", "fehlt.dat"} << 1
            << "fehlt.dat ist keine Datei.";
    }
    void programRunsWithoutDisplay() {
        QFETCH(QStringList, argumente);
        QFETCH(int, status);
        QFETCH(QString, meldung);
        anlegen("t.csv", "Grüße;a;;b;;1\n");
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove("DISPLAY");
        umgebung.remove("WAYLAND_DISPLAY");
        // With xcb as the platform and no DISPLAY, a graphical application could not start. A
        // command that still ends normally therefore proves that it runs without the window
        // system.
        umgebung.insert("QT_QPA_PLATFORM", "xcb");
        programm.setProcessEnvironment(umgebung);
        programm.setWorkingDirectory(m_ordner->path());
        programm.start(QStringLiteral(KATALOGIX), argumente);
        QVERIFY(programm.waitForFinished(20000));
        // exitCode() is only meaningful after a normal exit, so a crash has to be ruled out first.
        QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programm.exitCode(), status);
        const QString fehlerausgabe = QString::fromUtf8(programm.readAllStandardError());
        QVERIFY2(fehlerausgabe.contains(meldung), qPrintable(fehlerausgabe));
        // Messages belong on the error output, including those about success, and the standard
        // output must stay empty.
        QVERIFY(programm.readAllStandardOutput().isEmpty());
    }
};

// The main function creates a QCoreApplication only, so these tests need no display themselves;
// programs with a window are started as separate processes.
QTEST_GUILESS_MAIN(tst_kommandozeile)
#include "tst_kommandozeile.moc"
