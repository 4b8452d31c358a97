// Die Auswahl der Kataloge mit ihren Summen und das Zusammenführen, ohne Fenster.
#include "common/zeilen.h"
#include "katalogix/zusammenfuehrung.h"
#include "schreibproben.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Ausgang = Zusammenführung::Ausgang;
// Lets the enum travel through the test tables as a column type and come back out through QFETCH.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Ausgang)

namespace {
// Builds numbered lines, each ended by CR LF: prefix "A" and 3 give A1, A2, A3. No line is blank,
// so a merge has to keep every one of them.
QByteArray zeilen(const QString& präfix, int anzahl) {
    QByteArray daten;
    for (int i = 1; i <= anzahl; ++i)
        daten += (präfix + QString::number(i)).toLatin1() + "\r\n";
    return daten;
}
} // namespace

// Exercises two things against real files in a temporary folder: the selection list, which keeps
// its byte total and count, and the merge, which writes the non-blank lines of several catalogues
// into one output. Most merge tests create catalogues with anlegen, merge through zusammenführen,
// then compare the outcome, the line count and the bytes on disk. The failure tests also start
// with an old output file and check that it survives unchanged.
class tst_zusammenfuehrung : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    // Only forms the path and creates nothing, so tests can also use it to name files that do not
    // exist.
    QString pfad(const QString& name) const { return m_ordner->filePath(name); }
    // Writes the file and returns its path. An existing file of that name is replaced, which the
    // test with the growing file relies on. A failed write ends the run, since the later
    // comparisons would mean nothing.
    QString anlegen(const QString& name, const QByteArray& inhalt) const {
        if (!datei_schreiben(pfad(name), inhalt))
            qFatal("Testdatei %s nicht geschrieben", qPrintable(name));
        return pfad(name);
    }
    // Passes the temporary folder as the start folder, so a relative output name such as
    // "alle.dat" ends up there and not in the working directory.
    Zusammenführung zusammenführen(const QString& ausgabe, const QStringList& kataloge) const {
        return kataloge_zusammenführen(ausgabe, kataloge, m_ordner->path());
    }

  private slots:
    // Every test row gets its own empty folder; assigning the new one deletes the folder of the
    // row before. Tests that compare the complete folder listing depend on this.
    void init() {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
    }

    // The root is the edge case: it already ends in a separator and must not become "//".
    void separatorOnlyWhereTheFolderLacksOne_data() {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Ordner") << "/work/quiz"
                                << "/work/quiz/";
        QTest::newRow("Wurzel") << "/"
                                << "/";
        QTest::newRow("schon mit Trenner") << "/media/stick/"
                                           << "/media/stick/";
    }
    void separatorOnlyWhereTheFolderLacksOne() {
        QFETCH(QString, ordner);
        QFETCH(QString, erwartet);
        QCOMPARE(ordner_mit_trenner(ordner), erwartet);
    }

    void totalsFollowAddingAndRemoving() {
        Katalogauswahl auswahl;
        const QString a = anlegen("a.dat", QByteArray(100, 'a'));
        const QString b = anlegen("b.dat", QByteArray(250, 'b'));
        QVERIFY(auswahl.hinzufügen(a));
        QVERIFY(auswahl.hinzufügen(b));
        QCOMPARE(auswahl.gesamt_bytes(), 350);
        QCOMPARE(auswahl.anzahl(), 2);
        // Removal goes by position, counted from 0: entry 1 is b, so 350 falls by 250 to 100.
        auswahl.entfernen(1);
        QCOMPARE(auswahl.gesamt_bytes(), 100);
        QCOMPARE(auswahl.einträge(), QStringList{a});
        auswahl.entfernen(5); // kein Eintrag: nichts geschieht
        QCOMPARE(auswahl.anzahl(), 1);
    }

    // Die Summe bleibt die der aufgeführten Dateien, wie sie jetzt sind: eine verschwundene
    // zählt nichts, eine gewachsene mit ihrer neuen Länge, nie ein negativer Rest.
    void totalsStayTheSumOfTheListedFiles() {
        Katalogauswahl auswahl;
        const QString a = anlegen("a.dat", QByteArray(100, 'a'));
        const QString b = anlegen("b.dat", QByteArray(250, 'b'));
        QVERIFY(auswahl.hinzufügen(a));
        QVERIFY(auswahl.hinzufügen(b));
        QVERIFY(QFile::remove(b));
        // Only b stays listed and its file is gone, so the total is 0. Subtracting the length of a
        // from the earlier 350 would leave 250 for a file that no longer exists.
        auswahl.entfernen(0); // a, noch da; b ist inzwischen fort
        QCOMPARE(auswahl.gesamt_bytes(), 0);
        QCOMPARE(auswahl.anzahl(), 1);
        auswahl.entfernen(0);
        QCOMPARE(auswahl.gesamt_bytes(), 0);

        QVERIFY(auswahl.hinzufügen(a));
        anlegen("a.dat", QByteArray(300, 'a')); // wächst, während es in der Liste steht
        // The same path is now listed twice, added at 100 and at 300 bytes. Both entries count
        // with the present length, so the total is 600 and not 400.
        QVERIFY(auswahl.hinzufügen(a));
        QCOMPARE(auswahl.gesamt_bytes(), 600);
        auswahl.entfernen(0);
        QCOMPARE(auswahl.gesamt_bytes(), 300);
    }

    void missingOrUnreadableFileIsNotAdded() {
        Katalogauswahl auswahl;
        QVERIFY(!auswahl.hinzufügen(pfad("fehlt.dat")));
        // A folder exists under its path but is no catalogue; it has to be turned away just like
        // the absent file.
        QVERIFY(QDir(m_ordner->path()).mkdir("ordner"));
        QVERIFY(!auswahl.hinzufügen(pfad("ordner")));
        QCOMPARE(auswahl.anzahl(), 0);
        QCOMPARE(auswahl.gesamt_bytes(), 0);
    }

    // Über 2 GiB: dünn besetzte Dateien belegen keinen Platz, haben aber ihre Länge.
    void byteTotalBeyondTwoGigabytes() {
        Katalogauswahl auswahl;
        // Each file has 1,610,612,736 bytes and still fits a signed 32-bit number; two make
        // 3,221,225,472, which does not. The 64-bit type also keeps the product 2 * groß below
        // from overflowing.
        const qint64 groß = qint64(1536) * 1024 * 1024;
        for (const char* name : {"gross1.dat", "gross2.dat"}) {
            QFile datei(pfad(QLatin1String(name)));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            // Sets the length without writing any content.
            QVERIFY(datei.resize(groß));
            QVERIFY(auswahl.hinzufügen(datei.fileName()));
        }
        QCOMPARE(auswahl.gesamt_bytes(), 2 * groß);
        auswahl.entfernen(0);
        QCOMPARE(auswahl.gesamt_bytes(), groß);
    }

    void blankLinesAreDroppedAndOrderKept() {
        const QString eins = anlegen("eins.dat", "A1\r\n\r\n   \r\nA2\r\n  A3 mit Rand  \r\n");
        const QString zwei = anlegen("zwei.dat", "B1\nB2\rB3\r\n\r\nB4"); // Zeilenenden gemischt
        const QString leer = anlegen("leer.dat", "");
        // Three lines come from the first file, none from the empty one and four from the last,
        // hence 7. A line of spaces alone counts as blank, but the spaces around A3 are kept. LF,
        // CR and CR LF all end a line, and B4 gains the line ending it lacked.
        const Zusammenführung z = zusammenführen(pfad("alle.dat"), {eins, leer, zwei});
        QCOMPARE(z.ausgang, Ausgang::fertig);
        QCOMPARE(z.kopierte_zeilen, 7);
        QCOMPARE(datei_lesen(pfad("alle.dat")),
                 QByteArray("A1\r\nA2\r\n  A3 mit Rand  \r\nB1\r\nB2\r\nB3\r\nB4\r\n"));
    }

    void sameCatalogueTwiceIsMergedTwice() {
        const QString a = anlegen("a.dat", "X1\r\nX2\r\n");
        Katalogauswahl auswahl;
        QVERIFY(auswahl.hinzufügen(a));
        QVERIFY(auswahl.hinzufügen(a));
        QCOMPARE(auswahl.einträge(), QStringList({a, a}));
        // The file holds two lines of 4 bytes each, 8 in all, and it counts once per entry.
        QCOMPARE(auswahl.gesamt_bytes(), 16);
        const Zusammenführung z = zusammenführen(pfad("doppelt.dat"), auswahl.einträge());
        QCOMPARE(z.kopierte_zeilen, 4);
        QCOMPARE(datei_lesen(pfad("doppelt.dat")), QByteArray("X1\r\nX2\r\nX1\r\nX2\r\n"));
    }

    // Die drei Absagen in ihrer Reihenfolge: erst die Ausgabe, dann die Zahl der Kataloge.
    void refusalsInOrder_data() {
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<int>("kataloge");
        QTest::addColumn<Ausgang>("erwartet");
        // Both the output and the number of catalogues are wrong here; the expected result shows
        // that the output is judged first.
        QTest::newRow("leer, keine Kataloge") << "" << 0 << Ausgang::ausgabe_ungültig;
        QTest::newRow("nur Leerzeichen") << "   " << 2 << Ausgang::ausgabe_ungültig;
        QTest::newRow("Ordner mit Trenner") << "@/" << 2 << Ausgang::ausgabe_ungültig;
        QTest::newRow("neuer Ordner mit Trenner") << "@/neu/" << 2 << Ausgang::ausgabe_ungültig;
        QTest::newRow("Ordner ohne Trenner") << "@/ordner" << 2 << Ausgang::ausgabe_ungültig;
        QTest::newRow("Ordner fehlt") << "@/fehlt/alle.dat" << 2 << Ausgang::ausgabe_ungültig;
        QTest::newRow("keine Kataloge") << "@/alle.dat" << 0 << Ausgang::keine_kataloge;
        QTest::newRow("ein Katalog") << "@/alle.dat" << 1 << Ausgang::nur_ein_katalog;
        // The folder on disk is called "ordner", so this row succeeds only if backslashes are
        // taken as separators and the different case is matched to the existing folder.
        QTest::newRow("Windows-Trenner, andere Schreibweise")
            << "@\\ORDNER\\alle.dat" << 2 << Ausgang::fertig;
        QTest::newRow("relativ zum Startordner") << "alle.dat" << 2 << Ausgang::fertig;
    }
    void refusalsInOrder() {
        QFETCH(QString, ausgabe);
        QFETCH(int, kataloge);
        QFETCH(Ausgang, erwartet);
        QVERIFY(QDir(m_ordner->path()).mkdir("ordner"));
        // The table is filled without knowing the temporary folder, so "@" stands for it. Rows
        // without "@", such as the relative name, stay as they are.
        ausgabe.replace(QLatin1Char('@'), m_ordner->path());
        QStringList liste;
        for (int i = 0; i < kataloge; ++i)
            liste.append(anlegen(QStringLiteral("k%1.dat").arg(i), "Q\r\n"));
        QCOMPARE(zusammenführen(ausgabe, liste).ausgang, erwartet);
        // One successful row writes into the subfolder, the other directly into the start folder,
        // so either place is accepted.
        if (erwartet == Ausgang::fertig)
            QCOMPARE(QFileInfo(m_ordner->path() + QStringLiteral("/ordner/alle.dat")).exists() ||
                         QFileInfo(pfad("alle.dat")).exists(),
                     true);
    }

    // Eine Absage an zweiter oder dritter Stelle lässt eine vorhandene Ausgabe, wie sie war,
    // und hinterlässt keine halbe Datei daneben.
    void refusedMergeLeavesExistingOutputUntouched_data() {
        QTest::addColumn<int>("kataloge");
        QTest::newRow("keine Kataloge") << 0;
        QTest::newRow("ein Katalog") << 1;
    }
    void refusedMergeLeavesExistingOutputUntouched() {
        QFETCH(int, kataloge);
        const QString ausgabe = anlegen("alle.dat", "ALT1\r\nALT2\r\n");
        QStringList liste;
        // The single catalogue is the output file itself, so alle.dat is the only file in the
        // folder and the listing below can be compared exactly.
        if (kataloge == 1)
            liste.append(ausgabe);
        QVERIFY(zusammenführen(ausgabe, liste).ausgang != Ausgang::fertig);
        QCOMPARE(datei_lesen(ausgabe), QByteArray("ALT1\r\nALT2\r\n"));
        // Hidden files are listed too, so that a leftover temporary file with a leading dot would
        // show up.
        QCOMPARE(QDir(m_ordner->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"alle.dat"});
    }

    void outputNamingAChosenCatalogueKeepsEveryLine() {
        const QString a = anlegen("a.dat", "A1\r\nA2\r\n");
        const QString b = anlegen("b.dat", "B1\r\n");
        // File a is the output and also the first and third source. Its lines must still be
        // readable when its second turn comes, so it may not be overwritten before all sources are
        // read: 2 + 1 + 2 lines make 5.
        const Zusammenführung z = zusammenführen(a, {a, b, a});
        QCOMPARE(z.ausgang, Ausgang::fertig);
        QCOMPARE(z.kopierte_zeilen, 5);
        QCOMPARE(datei_lesen(a), QByteArray("A1\r\nA2\r\nB1\r\nA1\r\nA2\r\n"));
    }

    // Die Zahl der Fragen bleibt über 32767 richtig.
    void countBeyond32767Questions() {
        const QString a = anlegen("a.dat", zeilen(QStringLiteral("A"), 20000));
        const QString b = anlegen("b.dat", zeilen(QStringLiteral("B"), 20000));
        // Each catalogue alone stays below 32767; only the sum of 40000 passes the limit of a
        // signed 16-bit number.
        const Zusammenführung z = zusammenführen(pfad("alle.dat"), {a, b});
        QCOMPARE(z.ausgang, Ausgang::fertig);
        QCOMPARE(z.kopierte_zeilen, 40000);
        // The sizes add up exactly because the sources have no blank lines and already end each
        // line in CR LF, so the merge neither drops nor adds a byte.
        QCOMPARE(QFileInfo(pfad("alle.dat")).size(), QFileInfo(a).size() + QFileInfo(b).size());
    }

    void unreadableCatalogueContributesNothing() {
        const QString a = anlegen("a.dat", "A1\r\n");
        // The absent file still counts as one of the two catalogues needed, so the merge goes
        // ahead and takes its single line from a.
        const Zusammenführung z = zusammenführen(pfad("alle.dat"), {pfad("verschwunden.dat"), a});
        QCOMPARE(z.ausgang, Ausgang::fertig);
        QCOMPARE(z.kopierte_zeilen, 1);
        QCOMPARE(datei_lesen(pfad("alle.dat")), QByteArray("A1\r\n"));
    }

    // Kataloge werden in Blöcken von 1 MiB gelesen; die Ausgabe hängt davon nicht ab.
    void blockBoundariesDoNotChangeTheOutput_data() {
        QTest::addColumn<QByteArray>("katalog");
        const qsizetype mib = 1024 * 1024;
        // The CR is the last byte of the first block and the LF the first byte of the second.
        // Together they must remain one line ending.
        QTest::newRow("CR LF über der Blockgrenze") << QByteArray(mib - 1, 'x') + "\r\nZweite\r\n";
        // Here the CR at the end of the block is complete in itself; the CR LF that follows ends a
        // blank line, which is dropped.
        QTest::newRow("CR als letztes Byte, danach Leerzeile")
            << QByteArray(mib - 1, 'x') + "\r\r\nDritte";
        // This line begins in the first block and ends in the third, so it has to be pieced
        // together across a block that contains no line ending.
        QTest::newRow("Zeile länger als zwei Blöcke")
            << "Erste\r\n" + QByteArray(2 * mib + 17, 'y') + "\nLetzte\n";
        QTest::newRow("Zeilenenden gemischt, Leerzeilen, Ende ohne Zeilenende")
            << QByteArray("A\r\n\r\n  \nB\rC\n\n\rD\r\nE");
        QTest::newRow("nur Leerzeilen") << QByteArray("\r\n   \n\r");
    }
    void blockBoundariesDoNotChangeTheOutput() {
        QFETCH(QByteArray, katalog);
        QByteArray erwartet;
        // The expected lines come from splitting the whole catalogue in memory, where no block
        // boundary exists. The views refer to the bytes of katalog, which must stay unchanged
        // while they are in use.
        const QList<QByteArrayView> nichtleer = nichtleere_zeilen(katalog);
        for (QByteArrayView zeile : nichtleer)
            erwartet += zeile.toByteArray() + "\r\n";
        const QString a = anlegen("a.dat", katalog);
        const QString b = anlegen("b.dat", "B\r\n");
        const Zusammenführung z = zusammenführen(pfad("alle.dat"), {a, b});
        QCOMPARE(z.ausgang, Ausgang::fertig);
        // The extra line is the B of the second catalogue. For the row with blank lines only, it
        // is the whole result: 0 + 1.
        QCOMPARE(z.kopierte_zeilen, nichtleer.size() + 1);
        QVERIFY(datei_lesen(pfad("alle.dat")) == erwartet + "B\r\n");
    }

    // Bricht das Lesen eines Katalogs ab, fehlten der Ausgabe Fragen: sie wird nicht
    // geschrieben, eine vorhandene bleibt, und der Grund nennt den Katalog.
    void catalogueThatFailsToReadFailsTheMerge() {
        // Der eigene Speicher ab Adresse 0 ist eine Datei, die sich öffnen, aber nicht lesen
        // lässt (EIO): ein echter Lesefehler ohne Attrappe.
        const QString unlesbar = QStringLiteral("/proc/self/mem");
        if (!QFileInfo(unlesbar).isFile())
            QSKIP("/proc/self/mem gibt es hier nicht");
        const QString a = anlegen("a.dat", zeilen(QStringLiteral("A"), 3000));
        const QString ausgabe = anlegen("alle.dat", "ALT\r\n");
        // The unreadable file stands in the middle, so the failure comes after a readable
        // catalogue with 3000 lines has had its turn. Even then nothing of it may reach the
        // output.
        const Zusammenführung z = zusammenführen(ausgabe, {a, unlesbar, a});
        QCOMPARE(z.ausgang, Ausgang::schreibfehler);
        QVERIFY2(z.grund.contains(unlesbar), qPrintable(z.grund));
        QCOMPARE(datei_lesen(ausgabe), QByteArray("ALT\r\n"));
        QCOMPARE(QDir(m_ordner->path())
                     .entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({"a.dat", "alle.dat"}));
    }

    void fileSizeLimitIsReportedAndOldOutputKept() {
        const QString a = anlegen("a.dat", zeilen(QStringLiteral("A"), 3000));
        const QString b = anlegen("b.dat", zeilen(QStringLiteral("B"), 3000));
        const QString ausgabe = anlegen("alle.dat", "ALT\r\n");
        // The two catalogues together hold 39,786 bytes, far more than the 8192 allowed, and are
        // created before the limit applies. The lambda reports by string, because QVERIFY and
        // QCOMPARE return without a value and do not fit a function that returns one; an empty
        // string means success.
        const QString bericht = mit_dateigrößengrenze(8192, [&]() -> QString {
            const Zusammenführung z = zusammenführen(ausgabe, {a, b});
            if (z.ausgang != Ausgang::schreibfehler)
                return QStringLiteral("Ausgang %1 statt Schreibfehler").arg(int(z.ausgang));
            return z.grund.isEmpty() ? QStringLiteral("kein Grund genannt") : QString();
        });
        QVERIFY2(bericht.isEmpty(), qPrintable(bericht));
        QCOMPARE(datei_lesen(ausgabe), QByteArray("ALT\r\n"));
    }

    void fullDiskIsReportedAndOldOutputKept() {
        const QString a = anlegen("a.dat", zeilen(QStringLiteral("A"), 20000));
        const QString b = anlegen("b.dat", zeilen(QStringLiteral("B"), 20000));
        const QString ort = pfad("klein");
        QVERIFY(QDir().mkpath(ort));
        const QString bericht = auf_voller_platte(ort, [&]() -> QString {
            const QString ausgabe = ort + QStringLiteral("/alle.dat");
            if (!datei_schreiben(ausgabe, "ALT\r\n"))
                return QStringLiteral("alte Ausgabe nicht geschrieben");
            // The old output has to be written first, while there is still room. The catalogues
            // lie outside this folder, and their 297,788 bytes are what the merge then tries to
            // write into it.
            platte_füllen(ort);
            const Zusammenführung z = zusammenführen(ausgabe, {a, b});
            if (z.ausgang != Ausgang::schreibfehler)
                return QStringLiteral("Ausgang %1 statt Schreibfehler").arg(int(z.ausgang));
            if (z.grund.isEmpty())
                return QStringLiteral("kein Grund genannt");
            if (datei_lesen(ausgabe) != "ALT\r\n")
                return QStringLiteral("alte Ausgabe verändert");
            return QString();
        });
        // A report starting with "SKIP: " means the test could not be carried out here. The prefix
        // is 6 characters long, so mid(6) leaves just the reason.
        if (bericht.startsWith(QLatin1String("SKIP: ")))
            QSKIP(qPrintable(bericht.mid(6)));
        QVERIFY2(bericht.isEmpty(), qPrintable(bericht));
    }
};

// Needs only a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(tst_zusammenfuehrung)
#include "tst_zusammenfuehrung.moc"
