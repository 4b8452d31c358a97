/*
 * Checks how file names with foreign separators and different letter case are found on disk.
 * pfad_auflösen gives back a path even if parts of it do not exist, while datei_im_ordner yields a
 * value just for an existing file that stays inside the given folder. initTestCase builds one real
 * directory tree, and both table tests look names up in it without changing it. Since a.txt and
 * A.txt lie side by side, the temporary directory must be on a case-sensitive file system.
 */
#include "platform/pfade.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Aufbau im Testordner:
//   DATEN/quiz.dat, Bilder/Sub/Bild.BMP, a.txt und A.txt (beide), draussen.txt
//   ordner/ mit DATEN/quiz.dat, Unter/, verweis_raus -> ../draussen.txt,
//           verweis_rein -> DATEN/quiz.dat
class tst_pfade : public QObject {
    Q_OBJECT

    QTemporaryDir m_temp;
    // Set in initTestCase, which QtTest runs before the data functions, so pfad can be used in
    // those as well. Links are resolved because results are compared as text.
    QString m_basis;

    QString pfad(const QString& relativ) const { return m_basis + QLatin1Char('/') + relativ; }

  private slots:
    void initTestCase() {
        QVERIFY(m_temp.isValid());
        m_basis = QFileInfo(m_temp.path()).canonicalFilePath();
        QDir d(m_basis);
        // mkpath also creates the parents, so "Bilder/Sub" makes two folders and "ordner/DATEN"
        // brings ordner along.
        for (const char* ordner : {"DATEN", "Bilder/Sub", "ordner/DATEN", "ordner/Unter"})
            QVERIFY(d.mkpath(QString::fromUtf8(ordner)));
        for (const char* name : {"DATEN/quiz.dat", "Bilder/Sub/Bild.BMP", "a.txt", "A.txt",
                                 "draussen.txt", "ordner/DATEN/quiz.dat"}) {
            // Opening for writing is enough to create the file; it stays empty, as the lookups are
            // checked by path alone.
            QFile datei(pfad(QString::fromUtf8(name)));
            QVERIFY(datei.open(QIODevice::WriteOnly));
        }
        // The first argument is the target, the second the link to be created.
        QVERIFY(QFile::link(pfad("draussen.txt"), pfad("ordner/verweis_raus")));
        QVERIFY(QFile::link(pfad("ordner/DATEN/quiz.dat"), pfad("ordner/verweis_rein")));
    }

    void aufloesen_data() {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("erwartet");
        const QString b = QStringLiteral("");
        // Folder and file both take the spelling found on disk: "daten" becomes DATEN and
        // "Quiz.DAT" becomes quiz.dat.
        QTest::newRow("Rückstrich, andere Schreibweise") << b << "daten\\Quiz.DAT"
                                                         << "DATEN/quiz.dat";
        QTest::newRow("Schrägstrich, andere Schreibweise") << b << "daten/Quiz.DAT"
                                                           << "DATEN/quiz.dat";
        QTest::newRow("gemischte Trenner, drei Stufen") << b << "bilder\\SUB/bild.bmp"
                                                        << "Bilder/Sub/Bild.BMP";
        QTest::newRow("doppelter Trenner") << b << "daten\\\\quiz.dat"
                                           << "DATEN/quiz.dat";
        QTest::newRow("Basis mit Schrägstrich am Ende") << "/"
                                                        << "daten\\quiz.dat"
                                                        << "DATEN/quiz.dat";
        // Ignoring case, this name fits both files. Together with the next row it rules out simply
        // taking the first match, which would fail one of the two.
        QTest::newRow("genaue Schreibweise geht vor") << b << "A.txt"
                                                      << "A.txt";
        QTest::newRow("genaue Schreibweise, klein") << b << "a.txt"
                                                    << "a.txt";
        // The existing part is still corrected to DATEN; just the missing last part keeps the
        // spelling it was given.
        QTest::newRow("fehlende Datei bleibt, Ordner wird gefunden") << b << "daten\\Neu.DAT"
                                                                     << "DATEN/Neu.DAT";
        // After a missing folder there is nothing left to compare with, so the rest keeps its
        // case, but the separator still becomes "/".
        QTest::newRow("fehlender Ordner bleibt samt Rest") << b << "Fehlt\\Quiz.DAT"
                                                           << "Fehlt/Quiz.DAT";
    }
    void aufloesen() {
        QFETCH(QString, basis);
        QFETCH(QString, name);
        QFETCH(QString, erwartet);
        QCOMPARE(pfad_auflösen(m_basis + basis, name), pfad(erwartet));
    }

    void dateiImOrdner_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("erwartet"); // leer: gilt als fehlend
        QTest::newRow("andere Schreibweise") << "daten\\QUIZ.dat"
                                             << "ordner/DATEN/quiz.dat";
        // The link's own name is matched without regard to case, and the result is the path of the
        // link, not of its target.
        QTest::newRow("Verweis nach innen") << "Verweis_Rein"
                                            << "ordner/verweis_rein";
        QTest::newRow("\"..\" hinaus") << "..\\draussen.txt"
                                       << "";
        // Goes into DATEN, back to ordner and then out of it, so looking for ".." at the start
        // alone would not catch it.
        QTest::newRow("\"..\" tiefer hinaus") << "daten/../../draussen.txt"
                                              << "";
        QTest::newRow("absoluter Pfad") << pfad("draussen.txt") << "";
        // The file exists inside the folder, yet an absolute name is refused for its form.
        QTest::newRow("absoluter Pfad nach innen") << pfad("ordner/DATEN/quiz.dat") << "";
        // Without "C:" the rest would lead to ordner/DATEN/quiz.dat, so the drive must not simply
        // be cut off.
        QTest::newRow("Laufwerksbuchstabe") << "C:\\daten\\quiz.dat"
                                            << "";
        // The name lies inside the folder but the file behind it does not, so the check has to
        // follow the link.
        QTest::newRow("Verweis nach außen") << "verweis_raus"
                                            << "";
        QTest::newRow("Ordner") << "daten"
                                << "";
        QTest::newRow("Ordner selbst") << "."
                                       << "";
        QTest::newRow("leerer Name") << ""
                                     << "";
        QTest::newRow("fehlt") << "fehlt.bmp"
                               << "";
    }
    void dateiImOrdner() {
        QFETCH(QString, name);
        QFETCH(QString, erwartet);
        const std::optional<QString> gefunden = datei_im_ordner(pfad("ordner"), name);
        if (erwartet.isEmpty()) {
            // The message shows the path found by mistake; value_or allows it to be built when
            // there is none.
            QVERIFY2(!gefunden, qPrintable(gefunden.value_or(QString())));
        } else {
            // Leaves the function if nothing was found, so the dereference below has a value.
            QVERIFY(gefunden);
            QCOMPARE(*gefunden, pfad(erwartet));
        }
    }
};

QTEST_APPLESS_MAIN(tst_pfade)
#include "tst_pfade.moc"
