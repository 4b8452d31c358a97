// Neue Fragen ohne Fenster: Ziel im Ordner DATEN und das Anhängen einer Zeile, auch wenn es
// scheitert. Die Prüfung der Felder testet tests/common/tst_eintrag.
#include "common/katalogzeile.h"
#include "neue_frage.h"
#include "ratewerk/neueingabe.h"
#include "werkbank.h"

#include <QTest>
#include <memory>

// Two calls work together here: katalog_bereitstellen() checks the name, finds or creates folder
// and file and gives back a path or an error, and frage_anhängen() adds one line at that path.
// Each test starts with a folder of its own, so that a Daten left by an earlier test cannot pass
// for a newly created one. A failed append must leave the file at its old length.
class tst_neueingabe : public QObject {
    Q_OBJECT

    std::unique_ptr<Startordner> ordner;

  private slots:
    void init() { ordner = std::make_unique<Startordner>(); }
    void cleanup() { ordner.reset(); }

    void missingDatenFolderIsCreatedOnce() {
        const Katalogziel erstes =
            katalog_bereitstellen(ordner->pfad(), QStringLiteral("quiz.dat"));
        QVERIFY2(erstes.fehler.isEmpty(), qPrintable(erstes.fehler));
        QVERIFY(erstes.ordner_angelegt);
        QVERIFY(QFileInfo(erstes.pfad).isFile());
        QCOMPARE(QFileInfo(erstes.pfad).absolutePath(), ordner->pfad(QStringLiteral("Daten")));
        // The same call again finds folder and file from the first, so ordner_angelegt must now be
        // false and the path the same.
        const Katalogziel zweites =
            katalog_bereitstellen(ordner->pfad(), QStringLiteral("quiz.dat"));
        QVERIFY(!zweites.ordner_angelegt);
        QCOMPARE(zweites.pfad, erstes.pfad);
    }

    void existingFolderAndFileAreFoundWhateverTheirCase() {
        QVERIFY(QDir(ordner->pfad()).mkdir(QStringLiteral("daten")));
        QVERIFY(datei_schreiben(ordner->pfad(QStringLiteral("daten/Quiz.DAT")), "x\r\n"));
        // Asked for as QUIZ.dat, the path comes back in the spelling found on disk. Without a
        // search regardless of case, a file system that tells case apart would end up with a
        // second folder Daten beside daten.
        const Katalogziel ziel = katalog_bereitstellen(ordner->pfad(), QStringLiteral("QUIZ.dat"));
        QVERIFY(!ziel.ordner_angelegt);
        QCOMPARE(ziel.pfad, ordner->pfad(QStringLiteral("daten/Quiz.DAT")));
        QCOMPARE(QDir(ordner->pfad()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("daten")});
    }

    void namesNoCatalogueCanCarryAreRefusedBeforeAnythingIsCreated_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("Ordner mit \\") << "alt\\quiz.dat"
                                       << "Ordner";
        QTest::newRow("Ordner mit /") << "alt/quiz.dat"
                                      << "Ordner";
        QTest::newRow("Laufwerk") << "c:quiz.dat"
                                  << "kein Dateiname";
        QTest::newRow("Fragezeichen") << "quiz?.dat"
                                      << "kein Dateiname";
        QTest::newRow("Punkt") << "."
                               << "kein Dateiname";
        QTest::newRow("zwei Punkte") << ".."
                                     << "kein Dateiname";
        QTest::newRow("Tabulator") << "quiz\t.dat"
                                   << "Steuerzeichen";
        QTest::newRow("nicht in Windows-1252") << "quiz→.dat"
                                               << "Windows-1252";
    }
    void namesNoCatalogueCanCarryAreRefusedBeforeAnythingIsCreated() {
        QFETCH(QString, name);
        QFETCH(QString, hinweis);
        // The folder alt exists, so the two rows with a path into it are refused for the separator
        // and not for a missing folder. It is also the only thing that may be there afterwards:
        // the name is judged before Daten is created.
        QVERIFY(QDir(ordner->pfad()).mkdir(QStringLiteral("alt")));
        const Katalogziel ziel = katalog_bereitstellen(ordner->pfad(), name);
        QVERIFY2(ziel.fehler.contains(hinweis), qPrintable(ziel.fehler));
        QVERIFY(!ziel.ordner_angelegt);
        QCOMPARE(QDir(ordner->pfad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("alt")});
    }

    void aNameTooLongForTheFileSystemIsReportedWithItsReason() {
        // 304 characters, more than the 255 that common file systems allow. No forbidden character
        // is in it, so the name gets as far as opening the file, and Daten must hold nothing
        // afterwards.
        const QString name = QString(300, QLatin1Char('a')) + QStringLiteral(".dat");
        const Katalogziel ziel = katalog_bereitstellen(ordner->pfad(), name);
        QVERIFY2(ziel.fehler.contains(QStringLiteral("lässt sich nicht öffnen")),
                 qPrintable(ziel.fehler));
        QVERIFY(QDir(ordner->pfad(QStringLiteral("Daten"))).isEmpty());
    }

    void aFileInPlaceOfDatenIsReported() {
        // The file is called DATEN and still stands in the way of Daten, because case does not
        // count in the search. Its content must survive.
        QVERIFY(datei_schreiben(ordner->pfad(QStringLiteral("DATEN")), "kein Ordner"));
        const Katalogziel ziel = katalog_bereitstellen(ordner->pfad(), QStringLiteral("quiz.dat"));
        QVERIFY2(ziel.fehler.contains(QStringLiteral("steht eine Datei")), qPrintable(ziel.fehler));
        QCOMPARE(datei_lesen(ordner->pfad(QStringLiteral("DATEN"))), QByteArray("kein Ordner"));
    }

    void aFolderInPlaceOfTheCatalogueIsReported() {
        QVERIFY(QDir(ordner->pfad()).mkpath(QStringLiteral("Daten/quiz.dat")));
        const Katalogziel ziel = katalog_bereitstellen(ordner->pfad(), QStringLiteral("quiz.dat"));
        QVERIFY2(ziel.fehler.contains(QStringLiteral("Ordner")), qPrintable(ziel.fehler));
    }

    void datenThatCannotBeCreatedIsReported() {
        Kleinplatte platte(64, true);
        if (!platte.bereit())
            QSKIP(platte.grund.constData());
        const Katalogziel ziel = katalog_bereitstellen(platte.pfad(), QStringLiteral("quiz.dat"));
        QVERIFY2(ziel.fehler.contains(QStringLiteral("nicht anlegen")), qPrintable(ziel.fehler));
        // No folder was made, so the flag must stay false although creating it was tried.
        QVERIFY(!ziel.ordner_angelegt);
    }

    void threeAppendsGiveThreeReadableLines() {
        const Katalogziel ziel = katalog_bereitstellen(ordner->pfad(), QStringLiteral("quiz.dat"));
        QVERIFY(ziel.fehler.isEmpty());
        Eintrag e = neue_frage();
        e.feld[antwort2] = QStringLiteral("Linz, an der Donau");
        e.feld[playknopf] = QStringLiteral("OK");
        for (int i = 0; i < 3; ++i)
            QVERIFY(frage_anhängen(ziel.pfad, e).ok());
        const QList<QByteArray> zeilen = datei_lesen(ziel.pfad).split('\n');
        // Three lines, each ended by CR LF, split into four pieces, the last one empty. chopped(1)
        // below takes the CR off the third line before it is read.
        QCOMPARE(zeilen.size(), 4);
        QVERIFY(zeilen.last().isEmpty());
        const GeleseneZeile gelesen = datensatz_lesen(zeilen[2].chopped(1));
        QCOMPARE(gelesen.zustand, Zeilenzustand::vollständig);
        QCOMPARE(gelesen.eintrag.fragetext, QByteArray("Wie hei\xDF"
                                                       "t die Hauptstadt von \xD6sterreich?"));
        QCOMPARE(gelesen.eintrag.antwort_2, QByteArray("Linz, an der Donau"));
        QCOMPARE(gelesen.eintrag.antwort_4, QByteArray());
        QCOMPARE(gelesen.eintrag.playknopf_anzeigen, QByteArray("OK"));
        QCOMPARE(gelesen.eintrag.reserve, FrageEintrag().reserve);
        QVERIFY(zeilen[0].endsWith(QByteArray(",\"\"").repeated(17) + "\r"));
    }

    void aLineBreakInTheQuestionIsNotWritten() {
        const Katalogziel ziel = katalog_bereitstellen(ordner->pfad(), QStringLiteral("quiz.dat"));
        // A line holds one entry, so a text with a line break is refused before anything is
        // written. The file stays at 0 bytes, as katalog_bereitstellen() left it, and the result
        // says which field was at fault.
        const auto ergebnis = frage_anhängen(ziel.pfad, neue_frage(QStringLiteral("Eins\nZwei")));
        QVERIFY(!ergebnis.ok());
        QCOMPARE(ergebnis.feld, int(frage));
        QVERIFY2(ergebnis.fehler.contains(QStringLiteral("„Frage“")), qPrintable(ergebnis.fehler));
        QCOMPARE(datei_lesen(ziel.pfad), QByteArray());
    }

    void fileSizeLimitCutsTheCatalogueBackToItsOldLength() {
        const Katalogziel ziel = katalog_bereitstellen(ordner->pfad(), QStringLiteral("quiz.dat"));
        QVERIFY(frage_anhängen(ziel.pfad, neue_frage()).ok());
        const QByteArray alt = datei_lesen(ziel.pfad);
        // 20 bytes of room are too few for a line, whose 17 empty reserve fields alone take 51.
        // The old length must be back afterwards, whatever part of the line got into the file. The
        // lambda returns 0 for the expected outcome.
        const int kind = mit_dateigrenze(rlim_t(alt.size() + 20), [&] {
            const auto ergebnis = frage_anhängen(ziel.pfad, neue_frage());
            return !ergebnis.ok() && ergebnis.fehler.contains(QStringLiteral("nicht gespeichert"))
                       ? 0
                       : 1;
        });
        QCOMPARE(kind, 0);
        QCOMPARE(datei_lesen(ziel.pfad), alt);
    }

    void fullDiskIsReportedAndLeavesTheCatalogueAsItWas() {
        Kleinplatte platte(64);
        if (!platte.bereit())
            QSKIP(platte.grund.constData());
        const Katalogziel ziel = katalog_bereitstellen(platte.pfad(), QStringLiteral("quiz.dat"));
        QVERIFY(ziel.fehler.isEmpty());
        // So weit anhängen, dass die nächste Zeile nicht mehr in den angebrochenen Block passt:
        // sie wird zum Teil geschrieben, dann ist die Platte voll.
        QVERIFY(frage_anhängen(ziel.pfad, neue_frage()).ok());
        QByteArray alt = datei_lesen(ziel.pfad);
        // The file holds exactly one line here, so its size is also the length of each further
        // one, as the same question is appended each time.
        const qsizetype zeilenlänge = alt.size();
        // Appends while the next line still fits into the started block of 4096 bytes. With lines
        // of 150 bytes it would stop at 27 lines: 4050 + 150 is more than 4096, and 46 bytes of
        // the block stay free for the partial write.
        while (alt.size() % 4096 + zeilenlänge <= 4096) {
            QVERIFY(frage_anhängen(ziel.pfad, neue_frage()).ok());
            alt = datei_lesen(ziel.pfad);
        }
        QVERIFY(platte.füllen());
        const auto ergebnis = frage_anhängen(ziel.pfad, neue_frage());
        QVERIFY(!ergebnis.ok());
        QCOMPARE(datei_lesen(ziel.pfad), alt);
    }
};

QTEST_GUILESS_MAIN(tst_neueingabe)
#include "tst_neueingabe.moc"
