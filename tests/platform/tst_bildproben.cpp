// Bilder aus fremden Katalogen, an denen das Lesen früher abstürzte, hing oder Gigabytes
// anforderte (gefunden mit fuzz/fuzz_wmf). Jede Datei wird in einem eigenen Prozess gelesen
// (bildprobe), der die größte einzelne Speicheranforderung mitzählt.
#include "platform/bild.h"
#include "wmf_muster.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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
    QString meldung; // was die Probe auf stderr schrieb
};

// Der Schriftordner, den libwmf fest eingebaut durchsucht.
const QString wmf_schriften = QStringLiteral("/usr/share/fonts/type1/urw-base35");

// Ein gesundes Bild liest sich in Millisekunden; die Hänger brauchten Minuten.
constexpr int frist_ms = 5000;

// Liest datei mit bildprobe; mit vorlauf (etwa unshare ...) läuft die Probe darunter.
Probe proben(const QString& datei, QStringList vorlauf = {}) {
    Probe probe;
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer uhr;
    uhr.start();
    vorlauf << QStringLiteral(BILDPROBE) << datei;
    prozess.start(vorlauf.takeFirst(), vorlauf);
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
        probe.fehler = QString("Status %1: ").arg(prozess.exitCode()) +
                       QString::fromLocal8Bit(prozess.readAllStandardError());
        return probe;
    }
    probe.meldung = QString::fromLocal8Bit(prozess.readAllStandardError());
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

    // Ohne die Schriften von libwmf scheitert jedes Metafile; das Ergebnis sagt warum und nennt
    // das Paket, statt das Bild für kaputt zu erklären. Ein leerer Ordner wird in einem eigenen
    // Einhängebereich über die Schriften gelegt; der Rechner selbst bleibt unberührt.
    void ohneSchriftenEigenerGrund() {
        QVERIFY2(QFileInfo(wmf_schriften).isDir(),
                 qPrintable(bildladen_text(Bildladen::schriften_fehlen)));
        const QString skript =
            QStringLiteral("mount -t tmpfs leer \"$1\" || exit 97; shift; exec \"$@\"");
        QString warum;
        // Ohne root geht es nur mit eigenem Benutzerbereich, als root (etwa im chroot) auch ohne.
        const QList<QStringList> arten = {{QStringLiteral("unshare"), QStringLiteral("--mount"),
                                           QStringLiteral("--map-root-user")},
                                          {QStringLiteral("unshare"), QStringLiteral("--mount")}};
        for (QStringList vorlauf : arten) {
            vorlauf << QStringLiteral("sh") << QStringLiteral("-c") << skript
                    << QStringLiteral("sh") << wmf_schriften;
            const Probe probe = proben(m_ordner.filePath("muster.wmf"), vorlauf);
            if (!probe.fertig) {
                warum += probe.fehler.trimmed() + QStringLiteral("; ");
                continue;
            }
            QCOMPARE(probe.ergebnis, int(Bildladen::schriften_fehlen));
            QVERIFY2(probe.meldung.contains(QStringLiteral("fonts-urw-base35")),
                     qPrintable(probe.meldung));
            return;
        }
        QSKIP(qPrintable(QStringLiteral("Kein eigener Einhängebereich möglich: ") + warum));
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
        // Text in einer Schrift, 118-mal breiter als hoch: FreeType rendert die Zeichen nicht, gd
        // malte die Bitmap ohne Puffer und las an Adresse 0. Jetzt entfällt nur der Text.
        QTest::newRow("Text ohne renderbare Zeichen")
            << "fixtures/wmf_text_glyphe_ohne_puffer.wmf" << int(Bildladen::erfolg);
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
        if (probe.ergebnis == int(Bildladen::schriften_fehlen))
            QFAIL(qPrintable(bildladen_text(Bildladen::schriften_fehlen)));
        QCOMPARE(probe.ergebnis, erwartet);
        if (erwartet == int(Bildladen::erfolg))
            QVERIFY(probe.breite > 0 && probe.breite <= 2048 && probe.höhe > 0 &&
                    probe.höhe <= 2048);
    }
};

QTEST_GUILESS_MAIN(tst_bildproben)
#include "tst_bildproben.moc"
