/*
 * Checks the three list widgets for drives, folders and files, first one by one and then coupled
 * through listen_verbinden. All tests read the same small directory tree, which initTestCase
 * builds once in a temporary directory; expected lists and row numbers depend on exactly those
 * names. Items are identified by the path stored under pfadrolle, since the depth of the temporary
 * directory, and with it the row numbers in the folder list, differs between machines. Signal
 * spies are attached only after the starting folder or drive is set, so they count just the
 * changes a test provokes.
 */
#include "platform/listen.h"
#include "platform/orte.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// Collects the stored paths from row erste to the end. If erste equals the row count, as for a
// folder without subfolders, the result is empty.
QStringList pfade_ab(const QListWidget& liste, int erste, int rolle) {
    QStringList pfade;
    for (int i = erste; i < liste.count(); ++i)
        pfade.append(liste.item(i)->data(rolle).toString());
    return pfade;
}

// Counts the whitespace trimmed() removes. That includes trailing spaces, so the number equals the
// indentation only for texts that end without one; the test uses it just to compare two rows.
qsizetype einrückung(const QListWidgetItem* eintrag) {
    const QString text = eintrag->text();
    return text.size() - text.trimmed().size();
}

// visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the list
// itself. The row must exist and lie within the visible area.
void klicken(QListWidget& liste, int zeile, Qt::KeyboardModifiers tasten = {}) {
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, tasten,
                      liste.visualItemRect(liste.item(zeile)).center());
}
} // namespace

// Das Laufwerk, zu dem pfad gehört: der innerste angebotene Ort, der ihn enthält (die Wurzel
// enthält alles).
QString erwartete_wurzel(const QString& pfad) {
    // Links are resolved first, because the search below compares path prefixes. For a missing
    // path this is empty, and the answer stays "/".
    const QString echt = QFileInfo(pfad).canonicalFilePath();
    QString beste = QStringLiteral("/");
    // The longest matching root wins. With the places "/" and "/home", the path "/home/x" starts
    // with "/home/" and 5 characters beat 1, giving "/home". The appended slash keeps "/homework"
    // from counting as part of "/home". "/" itself would be tested as "//" and fail, which is why
    // it is the starting value.
    for (const Ort& o : orte_des_rechners())
        if ((echt == o.wurzel || echt.startsWith(o.wurzel + QLatin1Char('/'))) &&
            o.wurzel.size() > beste.size())
            beste = o.wurzel;
    return beste;
}

class tst_listen : public QObject {
    Q_OBJECT

    QTemporaryDir m_temp;
    QString m_wurzel; // ohne Verweise, so wie die Listen Pfade melden

    // Needs m_wurzel, so it works from initTestCase onwards. The data functions may use it too,
    // since Qt Test calls them only after initTestCase.
    QString pfad(const QString& relativ) const { return m_wurzel + QLatin1Char('/') + relativ; }

  private slots:
    void initTestCase() {
        QVERIFY(m_temp.isValid());
        m_wurzel = QFileInfo(m_temp.path()).canonicalFilePath();
        QDir d(m_wurzel);
        for (const char* ordner : {"Alpha/Tief", "beta", ".versteckt"})
            QVERIFY(d.mkpath(QString::fromUtf8(ordner)));
        // The names mix upper and lower case and include a hidden one, so that sorting and pattern
        // matching have something to get wrong. Opening for writing creates an empty file, and the
        // QFile closes it at the end of its pass through the loop.
        for (const char* name :
             {"datei.txt", "QUIZ.DAT", "zweit.dat", ".geheim.dat", "bild.BMP", "Alpha/innen.dat"}) {
            QFile datei(pfad(QString::fromUtf8(name)));
            QVERIFY(datei.open(QIODevice::WriteOnly));
        }
        // Eine Pipe sieht aus wie eine Datei, blockiert aber beim Öffnen.
        QCOMPARE(::mkfifo(QFile::encodeName(pfad("rohr.dat")).constData(), 0600), 0);
    }

    void dateienNachMuster_data() {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QStringList>("erwartet");
        // The expected order ignores case: bild, datei, QUIZ, zweit. The pipe rohr.dat is absent
        // here and in the *.dat rows, although its name would match.
        QTest::newRow("ohne Muster")
            << "" << QStringList{".geheim.dat", "bild.BMP", "datei.txt", "QUIZ.DAT", "zweit.dat"};
        QTest::newRow("*.dat") << "*.dat" << QStringList{".geheim.dat", "QUIZ.DAT", "zweit.dat"};
        QTest::newRow("*.DAT") << "*.DAT" << QStringList{".geheim.dat", "QUIZ.DAT", "zweit.dat"};
        QTest::newRow("zwei Muster")
            << "*.dat;*.bmp" << QStringList{".geheim.dat", "bild.BMP", "QUIZ.DAT", "zweit.dat"};
        // Spaces around a pattern do not count, and the empty part after the semicolon must not
        // match everything.
        QTest::newRow("Leerzeichen und leerer Teil") << " *.txt ; " << QStringList{"datei.txt"};
        QTest::newRow("Name mit Stern") << "quiz.*" << QStringList{"QUIZ.DAT"};
        QTest::newRow("nichts passt") << "*.xyz" << QStringList{};
    }
    void dateienNachMuster() {
        QFETCH(QString, muster);
        QFETCH(QStringList, erwartet);
        Dateiliste liste;
        QCOMPARE(liste.objectName(), QStringLiteral("dateiliste"));
        // The folder is read before the pattern is set, so setze_muster has to filter a list that
        // is already filled.
        QVERIFY(liste.setze_ordner(m_wurzel));
        liste.setze_muster(muster);
        QCOMPARE(liste.dateien(), erwartet);
    }

    void dateilisteBehaeltOrdnerBeiFalschemPfad_data() {
        QTest::addColumn<QString>("ziel");
        QTest::newRow("Datei") << pfad("datei.txt");
        QTest::newRow("fehlt") << pfad("gibtsnicht");
        QTest::newRow("leer") << QString();
    }
    void dateilisteBehaeltOrdnerBeiFalschemPfad() {
        QFETCH(QString, ziel);
        Dateiliste liste;
        QVERIFY(liste.setze_ordner(pfad("Alpha")));
        // A refused path must leave both the folder and the files on show as they were; checking
        // the return value alone would miss a list that had been emptied.
        QVERIFY(!liste.setze_ordner(ziel));
        QCOMPARE(liste.ordner(), pfad("Alpha"));
        QCOMPARE(liste.dateien(), QStringList{"innen.dat"});
    }

    void mehrereDateienMarkieren() {
        Dateiliste liste;
        liste.resize(300, 300);
        QVERIFY(liste.setze_ordner(m_wurzel));
        liste.show();
        // The clicks below need rows with real positions, so the test waits until the window is
        // actually on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&liste));

        // Rows are 0 .geheim.dat, 1 bild.BMP, 2 datei.txt, 3 QUIZ.DAT, 4 zweit.dat. The click and
        // the shift-click mark 1 to 3; the two control-clicks then add 4 and remove 2, which
        // leaves 1, 3 and 4.
        klicken(liste, 1);                    // bild.BMP
        klicken(liste, 3, Qt::ShiftModifier); // Bereich bis QUIZ.DAT
        QCOMPARE(liste.gewählte_dateien(), (QStringList{"bild.BMP", "datei.txt", "QUIZ.DAT"}));
        klicken(liste, 4, Qt::ControlModifier); // zweit.dat dazu
        klicken(liste, 2, Qt::ControlModifier); // datei.txt wieder weg
        QCOMPARE(liste.gewählte_dateien(), (QStringList{"bild.BMP", "QUIZ.DAT", "zweit.dat"}));

        // Neu einlesen behält die Markierung, ein anderer Ordner nicht.
        liste.aktualisieren();
        QCOMPARE(liste.gewählte_dateien(), (QStringList{"bild.BMP", "QUIZ.DAT", "zweit.dat"}));
        QVERIFY(liste.setze_ordner(pfad("Alpha")));
        QCOMPARE(liste.gewählte_dateien(), QStringList{});
    }

    void dateiOeffnenMeldetVollenPfad() {
        Dateiliste liste;
        QVERIFY(liste.setze_ordner(m_wurzel));
        liste.setze_muster("*.dat");
        QSignalSpy geöffnet(&liste, &Dateiliste::dateiGeoeffnet);
        // With the pattern *.dat, row 0 is .geheim.dat and row 1 is QUIZ.DAT. Setting the current
        // row must not report anything yet: the count of one below covers this line as well as the
        // key press.
        liste.setCurrentRow(1);
        QTest::keyClick(&liste, Qt::Key_Return);
        QCOMPARE(geöffnet.count(), 1);
        QCOMPARE(geöffnet.at(0).at(0).toString(), pfad("QUIZ.DAT"));
    }

    void ordnerlisteZeigtWegUndUnterordner_data() {
        QTest::addColumn<QString>("ordner");
        // Given relative to the root of the test tree, not to the folder under test: hence
        // "Alpha/Tief" and not "Tief".
        QTest::addColumn<QStringList>("unterordner");
        QTest::newRow("oben") << "" << QStringList{".versteckt", "Alpha", "beta"};
        QTest::newRow("Alpha") << "Alpha" << QStringList{"Alpha/Tief"};
        QTest::newRow("ohne Unterordner") << "Alpha/Tief" << QStringList{};
    }
    void ordnerlisteZeigtWegUndUnterordner() {
        QFETCH(QString, ordner);
        QFETCH(QStringList, unterordner);
        const QString ziel = ordner.isEmpty() ? m_wurzel : pfad(ordner);
        Ordnerliste liste;
        QCOMPARE(liste.objectName(), QStringLiteral("ordnerliste"));
        QVERIFY(liste.setze_ordner(ziel));
        QCOMPARE(liste.ordner(), ziel);

        // Von der Wurzel bis zum Ordner, jeder Schritt einer tiefer; der Ordner ist markiert.
        const int aktuell = liste.currentRow();
        // Stops here if no row is current; item(-1) would be null and the lines below would
        // dereference it.
        QVERIFY(aktuell >= 0);
        QCOMPARE(liste.item(0)->data(Ordnerliste::pfadrolle).toString(), QDir::rootPath());
        QCOMPARE(liste.item(aktuell)->data(Ordnerliste::pfadrolle).toString(), ziel);
        for (int i = 1; i < liste.count(); ++i) {
            const QString hier = liste.item(i)->data(Ordnerliste::pfadrolle).toString();
            // Finds the row that must hold the parent. If the tree lay in /tmp/x and Alpha were
            // open, the rows would be 0 "/", 1 "/tmp", 2 "/tmp/x", 3 Alpha, 4 Tief, with 3
            // current. Row 3 then has its parent in row 2, one above; row 4 and any further
            // subfolder have theirs in row 3.
            const int darüber = i <= aktuell ? i - 1 : aktuell;
            // For a path without a trailing slash, absolutePath() is the directory that contains
            // it, so "/tmp" gives "/".
            QCOMPARE(QFileInfo(hier).absolutePath(),
                     liste.item(darüber)->data(Ordnerliste::pfadrolle).toString());
            QCOMPARE(liste.item(i)->text().trimmed(), QFileInfo(hier).fileName());
            QVERIFY(einrückung(liste.item(i)) > einrückung(liste.item(darüber)));
        }
        QStringList erwartet;
        for (const QString& u : unterordner)
            erwartet.append(pfad(u));
        // Compares everything after the current row, so additional rows, such as files or folders
        // from a deeper level, would fail here too.
        QCOMPARE(pfade_ab(liste, aktuell + 1, Ordnerliste::pfadrolle), erwartet);
    }

    void ordnerWechseltPerEingabetaste_data() {
        // An empty string stands for the root of the test tree in both columns.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("hinunter") << ""
                                  << "beta";
        QTest::newRow("hinauf") << "Alpha/Tief"
                                << "";
        QTest::newRow("versteckter Ordner") << ""
                                            << ".versteckt";
    }
    void ordnerWechseltPerEingabetaste() {
        QFETCH(QString, start);
        QFETCH(QString, ziel);
        const QString zielpfad = ziel.isEmpty() ? m_wurzel : pfad(ziel);
        Ordnerliste liste;
        QVERIFY(liste.setze_ordner(start.isEmpty() ? m_wurzel : pfad(start)));
        QSignalSpy gewechselt(&liste, &Ordnerliste::ordnerGewechselt);
        // The row is looked up by its path. It stays -1 if the target is not on offer, and the
        // check after the loop then ends the test before a key is pressed.
        int zeile = -1;
        for (int i = 0; i < liste.count(); ++i)
            if (liste.item(i)->data(Ordnerliste::pfadrolle).toString() == zielpfad)
                zeile = i;
        QVERIFY(zeile >= 0);
        liste.setCurrentRow(zeile);
        QCOMPARE(gewechselt.count(), 0); // nur Markieren wechselt noch nicht
        QTest::keyClick(&liste, Qt::Key_Return);
        QCOMPARE(liste.ordner(), zielpfad);
        QCOMPARE(gewechselt.count(), 1);
        QCOMPARE(gewechselt.at(0).at(0).toString(), zielpfad);
    }

    void ordnerlisteLehntFalschenPfadAb_data() {
        QTest::addColumn<QString>("ziel");
        QTest::newRow("Datei") << pfad("datei.txt");
        QTest::newRow("fehlt") << pfad("gibtsnicht");
        QTest::newRow("leer") << QString();
    }
    void ordnerlisteLehntFalschenPfadAb() {
        QFETCH(QString, ziel);
        Ordnerliste liste;
        QVERIFY(liste.setze_ordner(pfad("Alpha")));
        // An unchanged row count shows that a refused path does not leave the list half rebuilt,
        // even when ordner() still gives the old answer.
        const int einträge = liste.count();
        QSignalSpy gewechselt(&liste, &Ordnerliste::ordnerGewechselt);
        QVERIFY(!liste.setze_ordner(ziel));
        QCOMPARE(liste.ordner(), pfad("Alpha"));
        QCOMPARE(liste.count(), einträge);
        QCOMPARE(gewechselt.count(), 0);
    }

    void verschwundenerOrdnerFuehrtNachOben() {
        // Uses a branch of its own, because it is deleted during the test and the shared tree must
        // stay as the other tests expect it.
        QVERIFY(QDir().mkpath(pfad("weg/bald")));
        Ordnerliste liste;
        QVERIFY(liste.setze_ordner(pfad("weg/bald")));
        QSignalSpy gewechselt(&liste, &Ordnerliste::ordnerGewechselt);
        QVERIFY(QDir(pfad("weg")).removeRecursively());
        // Both weg/bald and weg are gone, so the list has to climb two levels to the nearest
        // folder that still exists. It reports that as one change, not as one per level.
        liste.aktualisieren();
        QCOMPARE(liste.ordner(), m_wurzel);
        QCOMPARE(gewechselt.count(), 1);
        QCOMPARE(liste.item(liste.currentRow())->data(Ordnerliste::pfadrolle).toString(), m_wurzel);
    }

    void laufwerkeSindOrteDesRechners() {
        Laufwerksliste liste;
        QCOMPARE(liste.objectName(), QStringLiteral("laufwerksliste"));
        // Die Wurzel kommt zuerst und genau einmal, was immer die Einhängetabelle enthält
        // (im chroot ist "/" kein Einhängepunkt, dort bestünde die Liste sonst aus nichts).
        QVERIFY(liste.count() > 0);
        QCOMPARE(liste.item(0)->data(Laufwerksliste::pfadrolle).toString(), QStringLiteral("/"));
        // Collected for two purposes: to catch a root that appears twice, and to compare the row
        // count after the refresh.
        QStringList wurzeln;
        for (int i = 0; i < liste.count(); ++i) {
            const QString wurzel = liste.item(i)->data(Laufwerksliste::pfadrolle).toString();
            QVERIFY2(QFileInfo(wurzel).isDir(), qPrintable(wurzel));
            QVERIFY(liste.item(i)->text().contains(wurzel));
            QVERIFY2(!wurzeln.contains(wurzel), qPrintable(wurzel));
            wurzeln << wurzel;
        }
        // Am Anfang ist das Laufwerk des Arbeitsordners gewählt.
        QCOMPARE(liste.laufwerk(), erwartete_wurzel(QDir::currentPath()));
        // Neu eingelesen bleibt es dabei, und die Wurzel steht weiter nur einmal vorn.
        liste.aktualisieren();
        QCOMPARE(liste.count(), wurzeln.size());
        QCOMPARE(liste.item(0)->data(Laufwerksliste::pfadrolle).toString(), QStringLiteral("/"));
        QCOMPARE(liste.laufwerk(), erwartete_wurzel(QDir::currentPath()));
    }

    void laufwerkNachPfad() {
        Laufwerksliste liste;
        const QString wurzel = erwartete_wurzel(m_wurzel);
        // Any existing path on a drive selects that drive: laufwerk() then returns its root and
        // not the path passed in.
        QVERIFY(liste.setze_laufwerk(pfad("Alpha/Tief")));
        QCOMPARE(liste.laufwerk(), wurzel);
        QCOMPARE(liste.laufwerk_von(pfad("datei.txt")), wurzel);

        // Wählt man dasselbe Laufwerk noch einmal, gibt es keine Wechselmeldung.
        QSignalSpy gewechselt(&liste, &Laufwerksliste::laufwerkGewechselt);
        QVERIFY(liste.setze_laufwerk(m_wurzel));
        QCOMPARE(gewechselt.count(), 0);

        // A path that does not exist is refused and the selection stays.
        QVERIFY(!liste.setze_laufwerk(pfad("gibtsnicht")));
        QCOMPARE(liste.laufwerk(), wurzel);
        QCOMPARE(liste.laufwerk_von(QString()), QString());
    }

    void listenGehenImGleichschritt() {
        Laufwerksliste laufwerke;
        Ordnerliste ordner;
        Dateiliste dateien;
        dateien.setze_muster("*.dat");
        // Set before the lists are connected, so the others cannot learn of it through a signal;
        // listen_verbinden itself has to bring them to this folder.
        QVERIFY(ordner.setze_ordner(m_wurzel));
        listen_verbinden(laufwerke, ordner, dateien);
        QCOMPARE(dateien.ordner(), m_wurzel);
        QCOMPARE(dateien.dateien(), (QStringList{".geheim.dat", "QUIZ.DAT", "zweit.dat"}));
        QCOMPARE(laufwerke.laufwerk(), erwartete_wurzel(m_wurzel));

        // Ordnerwechsel: die Dateien folgen, der Ordner bleibt (kein Sprung zur Laufwerkswurzel).
        QVERIFY(ordner.setze_ordner(pfad("Alpha")));
        QCOMPARE(ordner.ordner(), pfad("Alpha"));
        QCOMPARE(dateien.dateien(), QStringList{"innen.dat"});

        // Meldet die Laufwerksliste das Laufwerk, auf dem der Ordner ohnehin liegt (so geschieht
        // es nach einem Ordnerwechsel auf ein anderes Laufwerk), bleibt der Ordner.
        emit laufwerke.laufwerkGewechselt(erwartete_wurzel(m_wurzel));
        QCOMPARE(ordner.ordner(), pfad("Alpha"));

        // Ein anderes Laufwerk führt an dessen Wurzel. Ein zweites Laufwerk gibt es hier nicht
        // sicher; der Wechsel wird deshalb so gemeldet, wie ihn die Liste selbst meldet.
        emit laufwerke.laufwerkGewechselt(pfad("beta"));
        QCOMPARE(ordner.ordner(), pfad("beta"));
        QCOMPARE(dateien.ordner(), pfad("beta"));
        // beta exists but holds no files, so an empty list here means the files followed the
        // change and those of Alpha are gone.
        QCOMPARE(dateien.dateien(), QStringList{});

        // Ein Laufwerk, das sich nicht öffnen lässt: alles bleibt beim alten Ordner.
        emit laufwerke.laufwerkGewechselt(pfad("gibtsnicht"));
        QCOMPARE(ordner.ordner(), pfad("beta"));
        // The drive is still that of the test tree, since beta lies inside it as well.
        QCOMPARE(laufwerke.laufwerk(), erwartete_wurzel(m_wurzel));
    }
};

QTEST_MAIN(tst_listen)
#include "tst_listen.moc"
