// Bilder aus fremden Katalogen, an denen das Lesen früher abstürzte, hing oder Gigabytes
// anforderte (gefunden mit fuzz/fuzz_wmf). Jede Datei wird in einem eigenen Prozess gelesen
// (bildprobe), der die größte einzelne Speicheranforderung mitzählt.
#include "platform/bild.h"
#include "wmf_muster.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct Probe {
    bool fertig = false;
    int ergebnis = -1, breite = 0, höhe = 0;
    long long größte_mib = -1;
    qint64 ms = 0;
    QString fehler;
};

// Ein gesundes Bild liest sich in Millisekunden; die Hänger brauchten Minuten.
constexpr int frist_ms = 5000;

Probe proben(const QString& datei) {
    Probe probe;
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer uhr;
    uhr.start();
    prozess.start(QStringLiteral(BILDPROBE), {datei});
    if (!prozess.waitForStarted()) {
        probe.fehler = "bildprobe startet nicht";
        return probe;
    }
    if (!prozess.waitForFinished(frist_ms)) {
        prozess.kill();
        prozess.waitForFinished();
        probe.fehler = QString("nach %1 ms nicht fertig").arg(frist_ms);
        return probe;
    }
    probe.ms = uhr.elapsed();
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
        probe.fehler = "abgestürzt: " + QString::fromLocal8Bit(prozess.readAllStandardError());
        return probe;
    }
    const QList<QByteArray> teile = prozess.readAllStandardOutput().simplified().split(' ');
    if (teile.size() != 4) {
        probe.fehler = "unerwartete Ausgabe";
        return probe;
    }
    probe.fertig = true;
    probe.ergebnis = teile[0].toInt();
    probe.breite = teile[1].toInt();
    probe.höhe = teile[2].toInt();
    probe.größte_mib = teile[3].toLongLong();
    return probe;
}
} // namespace

class tst_bildproben : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

  private slots:
    void initTestCase() {
        QVERIFY(m_ordner.isValid());
        QFile muster(m_ordner.filePath("muster.wmf"));
        QVERIFY(muster.open(QIODevice::WriteOnly));
        muster.write(wmf_muster::erzeugen(200, 100));
    }

    // Die Probe selbst: ein gesundes Metafile liest sich, mit kleinem Speicherbedarf.
    void gesundesMetafile() {
        const Probe probe = proben(m_ordner.filePath("muster.wmf"));
        QVERIFY2(probe.fertig, qPrintable(probe.fehler));
        QCOMPARE(probe.ergebnis, int(Bildladen::erfolg));
        QCOMPARE(QSize(probe.breite, probe.höhe), QSize(200, 100));
        QVERIFY(probe.größte_mib < 64);
    }

    void fundstuecke_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("erwartet");

        // Farbtabelle mit 4 Milliarden Einträgen angekündigt: libwmf legte 12 GB an.
        QTest::newRow("Farbtabelle riesig")
            << "fixtures/wmf_farbtabelle_riesig.wmf" << int(Bildladen::kein_bild);
        // 4-Bit-Bitmap mit 4 Milliarden Farben: libwmf kappt die Zahl nicht auf 16.
        QTest::newRow("Farbtabelle groesser als Farbtiefe")
            << "fixtures/wmf_farbtabelle_ueber_tiefe.wmf" << int(Bildladen::kein_bild);
        // Satz mit Funktion 0, aber länger als der Schlusssatz: libwmf liest dahinter weiter, die
        // Vorprüfung hörte dort auf und ließ die Farbtabelle danach durch.
        QTest::newRow("Funktion 0 mitten drin")
            << "fixtures/wmf_funktion_null_mitten.wmf" << int(Bildladen::kein_bild);
        // Bitmap mit riesigen Maßen ohne Daten: libwmf legte den Pixelpuffer vorab an.
        QTest::newRow("Bitmap riesig")
            << "fixtures/wmf_bitmap_riesig.wmf" << int(Bildladen::kein_bild);
        // Größter Satz laut Kopf: libwmf legt dafür vorab einen Puffer an.
        QTest::newRow("Satzpuffer riesig")
            << "fixtures/wmf_satzpuffer_riesig.wmf" << int(Bildladen::kein_bild);
        // Bitmapkopf kürzer als 40 Bytes: libwmf übersprang den Rest Byte für Byte, 4 Milliarden
        // Mal.
        QTest::newRow("Bitmapkopf zu kurz")
            << "fixtures/wmf_bitmapkopf_kurz.wmf" << int(Bildladen::kein_bild);
        // Stift so breit wie das ganze Bild: gd stempelt ihn an jedem Punkt der Linie.
        QTest::newRow("Stift riesig") << "fixtures/wmf_stift_riesig.wmf" << int(Bildladen::erfolg);
        // Sehne nach einer Viewport-Skalierung weit außerhalb des Bildes: gd füllte endlos.
        QTest::newRow("Sehne weit draussen")
            << "fixtures/wmf_sehne_weit_draussen.wmf" << int(Bildladen::erfolg);
    }
    void fundstuecke() {
        QFETCH(QString, datei);
        QFETCH(int, erwartet);
        const QString pfad = QFINDTESTDATA(datei);
        QVERIFY2(!pfad.isEmpty(), qPrintable(datei + " fehlt"));
        const Probe probe = proben(pfad);
        QVERIFY2(probe.fertig, qPrintable(probe.fehler));
        QVERIFY2(probe.größte_mib < 256,
                 qPrintable(QString("größte Anforderung %1 MiB").arg(probe.größte_mib)));
        QCOMPARE(probe.ergebnis, erwartet);
        if (erwartet == int(Bildladen::erfolg))
            QVERIFY(probe.breite > 0 && probe.breite <= 2048 && probe.höhe > 0 &&
                    probe.höhe <= 2048);
    }
};

QTEST_GUILESS_MAIN(tst_bildproben)
#include "tst_bildproben.moc"
