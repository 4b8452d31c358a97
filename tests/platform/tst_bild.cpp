/*
 * Checks that images are read with the right size and colours, and that unusable input gives the
 * expected result code and leaves the target alone. initTestCase first writes good and damaged
 * files into a temporary folder; most data functions then refer to them only by name, together
 * with the expected outcome. The tests go through bild_lesen for files, metafile_lesen for
 * metafile bytes in memory and Bildfeld::laden for an object that keeps its picture. Metafiles are
 * mostly built by wmf_muster and damaged on purpose by cutting them or overwriting single fields.
 */
#include "platform/bild.h"
#include "platform/metafile.h"
#include "wmf_muster.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

// Needed so that the result code can be a column type in the data tables and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(Bildladen)

// Ein Fehlschlag nennt seinen Grund in Worten; fehlen libwmfs Schriften, steht das Paket da.
namespace QTest {
// QCOMPARE calls this for its failure message and releases the text with delete[], so it must be
// allocated by qstrdup. The specialisation has to stand before the first comparison of two
// Bildladen values.
template <> char* toString(const Bildladen& ergebnis) {
    return qstrdup(qPrintable(bildladen_text(ergebnis)));
}
} // namespace QTest

namespace {
// Links rot, rechts blau; dieselbe Aufteilung hat das eingecheckte GIF.
QImage zweifarbig() {
    // Columns 0 to 19 are red, 20 to 39 blue. An unequal width and height also reveals swapped
    // dimensions.
    QImage bild(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, x < 20 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return bild;
}

// JPG verschiebt Farben ein wenig; vertauschte Kanäle fallen trotzdem auf.
bool ähnlich(QRgb ist, QRgb soll) {
    // Each channel may be off by less than 40. With red and blue swapped, the difference would be
    // 255.
    return qAbs(qRed(ist) - qRed(soll)) < 40 && qAbs(qGreen(ist) - qGreen(soll)) < 40 &&
           qAbs(qBlue(ist) - qBlue(soll)) < 40;
}

// Returns a metafile whose first record claims the given length. The field counts 16 bit words,
// not bytes, and is stored in little-endian order.
QByteArray wmf_mit_satzlänge(quint32 wörter) {
    QByteArray daten = wmf_muster::erzeugen();
    // erster Satz hinter Aldus-Kopf (22) und Metakopf (18)
    qToLittleEndian<quint32>(wörter, daten.data() + 40);
    return daten;
}
} // namespace

class tst_bild : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    QString pfad(const QString& name) const { return m_ordner.filePath(name); }
    void schreiben(const QString& name, const QByteArray& daten) {
        QFile datei(pfad(name));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // write returns the number of bytes written or -1, so a short write is caught as well as a
        // failed one.
        QCOMPARE(datei.write(daten), daten.size());
    }

  private slots:
    void initTestCase() {
        QVERIFY(m_ordner.isValid());
        QVERIFY(zweifarbig().save(pfad("muster.bmp"), "BMP"));
        QVERIFY(zweifarbig().save(pfad("muster.jpg"), "JPG", 95));
        // The format is given explicitly, so the content is BMP despite the file name.
        QVERIFY(zweifarbig().save(pfad("bmp_als.jpg"), "BMP"));
        // Qt reads GIF but cannot write it, so this sample comes from the fixtures folder instead
        // of being generated.
        const QString gif = QFINDTESTDATA("fixtures/muster.gif");
        QVERIFY2(!gif.isEmpty(), "fixtures/muster.gif fehlt");
        QVERIFY(QFile::copy(gif, pfad("muster.gif")));

        schreiben("platzierbar.wmf", wmf_muster::erzeugen(200, 100));
        schreiben("ohne_kopf.wmf", wmf_muster::erzeugen(200, 100, false));
        // 2880 units at 1440 per inch are 2 inches; the expected width of 192 pixels corresponds
        // to 96 pixels per inch.
        schreiben("zoll.wmf", wmf_muster::erzeugen(2880, 1440, true, 1440));
        // At 96 units per inch this would be 30000 x 15000 pixels. The expected 2048 x 1024 shows
        // that the longer side is limited and the 2:1 ratio kept.
        schreiben("riesig.wmf", wmf_muster::erzeugen(30000, 15000, true, 96));
        schreiben("metafile_als.bmp", wmf_muster::erzeugen(200, 100));

        const QByteArray wmf = wmf_muster::erzeugen();
        schreiben("abgeschnitten.wmf", wmf.left(wmf.size() - 20));
        // The closing record of a metafile is 3 words long, so cutting 6 bytes removes exactly
        // that record and leaves the rest whole.
        schreiben("ohne_schluss.wmf", wmf.left(wmf.size() - 6));
        schreiben("nur_kopf.wmf", wmf.left(22));
        // With length 0, a reader that moves on by the record length would stay on the same spot
        // forever.
        schreiben("satzlaenge_null.wmf", wmf_mit_satzlänge(0));
        // 0x7fffffff words are 0xfffffffe bytes, far beyond the end of the file; in a signed 32
        // bit number the product would turn into -2.
        schreiben("satzlaenge_riesig.wmf", wmf_mit_satzlänge(0x7fffffff));
        QByteArray flach = wmf;
        // Offset 12 is the bottom edge in the Aldus header: 4 bytes key, 2 bytes handle, then
        // left, top and right with 2 bytes each. data() detaches the copy, so wmf itself stays
        // intact.
        qToLittleEndian<qint16>(0, flach.data() + 12); // unten = oben: keine Fläche
        schreiben("ohne_flaeche.wmf", flach);

        schreiben("text.jpg", "Das ist kein Bild, nur Text.\n");
        schreiben("leer.gif", {});
        schreiben("muell.wmf", QByteArray(300, '\x5a'));
        QVERIFY(QDir(m_ordner.path()).mkdir("ordner.bmp"));
        // The second argument is the name of the link, the first its target, which is never
        // created.
        QVERIFY(QFile::link(pfad("gibt_es_nicht.bmp"), pfad("verwaist.bmp")));
    }

    void lesen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Bildladen>("erwartet");
        QTest::addColumn<QSize>("größe");

        const QSize klein(40, 30);
        QTest::newRow("BMP") << "muster.bmp" << Bildladen::erfolg << klein;
        QTest::newRow("JPG") << "muster.jpg" << Bildladen::erfolg << klein;
        QTest::newRow("GIF") << "muster.gif" << Bildladen::erfolg << klein;
        QTest::newRow("Inhalt zählt, nicht die Endung")
            << "bmp_als.jpg" << Bildladen::erfolg << klein;
        QTest::newRow("WMF mit Aldus-Kopf")
            << "platzierbar.wmf" << Bildladen::erfolg << QSize(200, 100);
        QTest::newRow("WMF in Zoll bemessen") << "zoll.wmf" << Bildladen::erfolg << QSize(192, 96);
        QTest::newRow("WMF wird begrenzt")
            << "riesig.wmf" << Bildladen::erfolg << QSize(2048, 1024);
        QTest::newRow("WMF mit Endung .bmp")
            << "metafile_als.bmp" << Bildladen::erfolg << QSize(200, 100);

        // The failure rows carry an empty QSize only to fill the column; lesen does not look at
        // the size when an error is expected.
        QTest::newRow("WMF abgeschnitten")
            << "abgeschnitten.wmf" << Bildladen::kein_bild << QSize();
        QTest::newRow("WMF ohne Schlusssatz")
            << "ohne_schluss.wmf" << Bildladen::kein_bild << QSize();
        QTest::newRow("WMF nur Kopf") << "nur_kopf.wmf" << Bildladen::kein_bild << QSize();
        QTest::newRow("WMF Satzlänge 0")
            << "satzlaenge_null.wmf" << Bildladen::kein_bild << QSize();
        QTest::newRow("WMF Satz länger als Datei")
            << "satzlaenge_riesig.wmf" << Bildladen::kein_bild << QSize();
        QTest::newRow("WMF ohne Fläche") << "ohne_flaeche.wmf" << Bildladen::kein_bild << QSize();
        QTest::newRow("Müll mit Endung .wmf") << "muell.wmf" << Bildladen::kein_bild << QSize();
        QTest::newRow("Text mit Endung .jpg") << "text.jpg" << Bildladen::kein_bild << QSize();
        QTest::newRow("leere Datei") << "leer.gif" << Bildladen::kein_bild << QSize();

        // These rows separate a missing file from unreadable content: a link without a target
        // counts as missing, while a folder does exist and gives a different error.
        QTest::newRow("fehlt") << "fehlt.bmp" << Bildladen::datei_fehlt << QSize();
        QTest::newRow("leerer Name") << "" << Bildladen::datei_fehlt << QSize();
        QTest::newRow("Verweis ins Leere") << "verwaist.bmp" << Bildladen::datei_fehlt << QSize();
        QTest::newRow("Ordner") << "ordner.bmp" << Bildladen::anderer_fehler << QSize();
    }
    void lesen() {
        QFETCH(QString, name);
        QFETCH(Bildladen, erwartet);
        QFETCH(QSize, größe);
        const QImage vorher = zweifarbig();
        // The target starts with a known picture. Starting empty, it could not show whether a
        // failed read had cleared or overwritten it.
        QImage bild = vorher;
        // An empty name must not go through pfad, because that would give the temporary folder
        // itself and test the folder case instead.
        QCOMPARE(bild_lesen(name.isEmpty() ? QString() : pfad(name), bild), erwartet);
        if (erwartet == Bildladen::erfolg)
            QCOMPARE(bild.size(), größe);
        else
            QCOMPARE(bild, vorher); // ein Fehlschlag lässt das Ziel unberührt
    }

    // Farben und Lage: gleich welches Format, links rot und rechts blau.
    void farbenStimmen_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("BMP") << "muster.bmp";
        QTest::newRow("JPG") << "muster.jpg";
        QTest::newRow("GIF") << "muster.gif";
    }
    void farbenStimmen() {
        QFETCH(QString, name);
        QImage bild;
        QCOMPARE(bild_lesen(pfad(name), bild), Bildladen::erfolg);
        // Columns 5 and 34 lie well away from the colour boundary at column 20, where JPG blends
        // the two sides.
        QVERIFY2(ähnlich(bild.pixel(5, 15), qRgb(255, 0, 0)),
                 qPrintable(QColor(bild.pixel(5, 15)).name()));
        QVERIFY2(ähnlich(bild.pixel(34, 15), qRgb(0, 0, 255)),
                 qPrintable(QColor(bild.pixel(34, 15)).name()));
    }

    // Rotes Rechteck über alles, blaue Ellipse mittig: Füllung, Farbe und Lage der Zeichnung.
    void metafileWirdGezeichnet_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("mit Aldus-Kopf") << "platzierbar.wmf";
        QTest::newRow("ohne Aldus-Kopf") << "ohne_kopf.wmf";
        QTest::newRow("in Zoll bemessen") << "zoll.wmf";
    }
    void metafileWirdGezeichnet() {
        QFETCH(QString, name);
        QImage bild;
        QCOMPARE(bild_lesen(pfad(name), bild), Bildladen::erfolg);
        const int b = bild.width(), h = bild.height();
        // Guards the division below and keeps the fixed offsets of 4 and 5 pixels inside the
        // picture.
        QVERIFY(b > 20 && h > 10);
        QCOMPARE(double(b) / h, 2.0);
        const auto farbe = [&](int x, int y) { return QColor(bild.pixel(x, y)).name(); };
        // Colours are compared exactly, since no lossy format is involved. The points scale with
        // the picture: at 200 x 100 the five checks fall on (100, 50), (75, 50), (4, 4), (195, 95)
        // and (52, 27).
        QCOMPARE(farbe(b / 2, h / 2), QStringLiteral("#0000ff"));     // Ellipse gefüllt
        QCOMPARE(farbe(b * 3 / 8, h / 2), QStringLiteral("#0000ff")); // innen, nahe am Rand
        QCOMPARE(farbe(4, 4), QStringLiteral("#ff0000"));             // Ecken bleiben Rechteck
        QCOMPARE(farbe(b - 5, h - 5), QStringLiteral("#ff0000"));
        QCOMPARE(farbe(b / 4 + 2, h / 4 + 2), QStringLiteral("#ff0000")); // außerhalb der Ellipse
    }

    // Text wird gezeichnet (blau auf Weiß), obwohl jedes Zeichen vorher zur Probe gerendert wird.
    void metafileTextWirdGezeichnet() {
        QByteArray daten;
        for (const auto& [name, inhalt] : wmf_muster::proben())
            if (name == "text.wmf")
                daten = inhalt;
        // The sample is picked by name; if the list no longer holds it, the test fails here rather
        // than on an unrelated read error.
        QVERIFY(!daten.isEmpty());
        QImage bild;
        QCOMPARE(metafile_lesen(daten, bild, Metafileweg::bildpunkte), Bildladen::erfolg);
        int blau = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb punkt = bild.pixel(x, y);
                // The condition adds 1 or 0. White has full blue too, so red and green must also
                // be low; the loose limits let in softened edges of letters.
                blau += qBlue(punkt) > 160 && qRed(punkt) < 96 && qGreen(punkt) < 96;
            }
        QVERIFY2(blau > 30, qPrintable(QString("%1 blaue Punkte").arg(blau)));
    }

    // Die übernommenen Bildpunkte des gd-Bildes sind Punkt für Punkt das, was dasselbe Metafile
    // über PNG ergibt: keine vertauschten Kanäle, keine verschobenen Zeilen, deckend. Dazu
    // Metafiles, an denen libwmf scheitert oder die es nur zum Teil zeichnet.
    void metafileBildpunkteWieUeberPng_data() {
        QTest::addColumn<QByteArray>("daten");
        QTest::newRow("Rechteck und Ellipse") << wmf_muster::erzeugen(200, 100);
        QTest::newRow("ohne Aldus-Kopf") << wmf_muster::erzeugen(120, 80, false);
        QTest::newRow("ungerade Maße") << wmf_muster::erzeugen(201, 77);
        QTest::newRow("verkleinert auf 2048") << wmf_muster::erzeugen(3000, 1500);
        for (const auto& [name, daten] : wmf_muster::proben())
            QTest::newRow(qPrintable(name)) << daten;
        // For damaged input the two ways must agree on the result code, even though no picture can
        // be compared.
        const QByteArray wmf = wmf_muster::erzeugen();
        QTest::newRow("abgeschnitten") << wmf.left(wmf.size() - 20);
        QTest::newRow("Satzlänge null") << wmf_mit_satzlänge(0);
        // The folder is located through the GIF known to be in it. Every .wmf file there becomes a
        // row of its own, so new samples need no change here.
        const QDir fixtures(QFileInfo(QFINDTESTDATA("fixtures/muster.gif")).absolutePath());
        for (const QString& name : fixtures.entryList({"*.wmf"}, QDir::Files)) {
            QFile datei(fixtures.filePath(name));
            QVERIFY(datei.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(name)) << datei.readAll();
        }
    }
    void metafileBildpunkteWieUeberPng() {
        QFETCH(QByteArray, daten);
        // Wo libwmfs gd-Bild bekannt ist, muss der schnelle Weg auch genommen werden.
        QCOMPARE(metafile_bildpunkte_möglich(), bool(QUIZ_WMF_GD_BILDPUNKTE));
        // The comparison above has already failed if the build expected direct pixels and they are
        // not available, so the skip cannot hide a lost fast path.
        if (!metafile_bildpunkte_möglich())
            QSKIP("Diese libwmf gibt ihr Bild nur als PNG ab.");
        QImage direkt, über_png;
        // The direct way runs first and sets the result that the way over PNG has to match, for
        // failures as well.
        const Bildladen ergebnis = metafile_lesen(daten, direkt, Metafileweg::bildpunkte);
        QCOMPARE(metafile_lesen(daten, über_png, Metafileweg::png), ergebnis);
        QVERIFY(metafile_bildpunkte_möglich()); // kein unbekanntes gd-Bild unterwegs
        if (ergebnis != Bildladen::erfolg)
            return;
        QCOMPARE(direkt.size(), über_png.size());
        QCOMPARE(direkt.format(), QImage::Format_RGB32);
        // The decoded PNG may have another pixel format. Converted to RGB32, pixel() reports full
        // opacity on both sides, so that only colours are compared.
        const QImage vergleich = über_png.convertToFormat(QImage::Format_RGB32);
        // Compared point by point instead of as whole images, so that a failure names the first
        // differing position and both colours.
        for (int y = 0; y < direkt.height(); ++y)
            for (int x = 0; x < direkt.width(); ++x)
                if (direkt.pixel(x, y) != vergleich.pixel(x, y))
                    QFAIL(
                        qPrintable(QString("Punkt %1,%2: %3 statt %4")
                                       .arg(x)
                                       .arg(y)
                                       .arg(QColor(direkt.pixel(x, y)).name(QColor::HexArgb),
                                            QColor(vergleich.pixel(x, y)).name(QColor::HexArgb))));
    }

    void bildfeldBehaeltBildBeiFehler_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Bildladen>("erwartet");
        QTest::newRow("fehlt") << "fehlt.bmp" << Bildladen::datei_fehlt;
        QTest::newRow("kein Bild") << "text.jpg" << Bildladen::kein_bild;
        QTest::newRow("kaputtes WMF") << "abgeschnitten.wmf" << Bildladen::kein_bild;
        QTest::newRow("Ordner") << "ordner.bmp" << Bildladen::anderer_fehler;
    }
    void bildfeldBehaeltBildBeiFehler() {
        QFETCH(QString, name);
        QFETCH(Bildladen, erwartet);
        Bildfeld feld;
        QVERIFY(feld.ist_leer());
        QCOMPARE(feld.laden(pfad("muster.bmp")), Bildladen::erfolg);
        // Holds the picture from the successful load, against which the field is compared after
        // the failed one.
        const QImage vorher = feld.bild();
        QCOMPARE(vorher.size(), QSize(40, 30));
        QCOMPARE(feld.laden(pfad(name)), erwartet);
        QCOMPARE(feld.bild(), vorher);
        // Danach lädt es wieder ganz normal.
        QCOMPARE(feld.laden(pfad("platzierbar.wmf")), Bildladen::erfolg);
        // The new size proves that the second picture really replaced the first and that the
        // earlier error left nothing behind that blocks loading.
        QCOMPARE(feld.bild().size(), QSize(200, 100));
    }
};

QTEST_MAIN(tst_bild)
#include "tst_bild.moc"
