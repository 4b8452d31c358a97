/*
 * Checks how a mount table in the style of Linux mountinfo is read into entries and then reduced
 * to the places a user gets to see. Fixed input goes through einhängungen_lesen and orte_wählen,
 * first a whole desktop table, then small tables built by hand, one rule per row. The last test
 * asks the running machine through orte_des_rechners, where the result is not known beforehand and
 * general rules have to do.
 */
#include "platform/orte.h"

#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(QList<Ort>)

namespace {
// The defaults describe a plain writable partition mounted from its own root, so a row spells out
// just what its rule depends on.
Einhängung einhängung(const char* ziel, const char* typ, const char* quelle = "/dev/sdb1",
                      const char* innen = "/", bool nur_lesen = false) {
    // Filled by position: quelle comes before typ here, while the parameters have typ first. Both
    // are strings, so a swap would still compile.
    return {QString::fromUtf8(ziel), QString::fromUtf8(quelle), QString::fromUtf8(typ),
            QString::fromUtf8(innen), nur_lesen};
}

const Ort rechner{QStringLiteral("/"), QStringLiteral("Rechner"), Ort::rechner};
const Ort heim{QStringLiteral("/home/anna"), QStringLiteral("Persönlicher Ordner"), Ort::heim};

// Keeps order and duplicates, so comparing the result also catches a place that is listed twice or
// in the wrong position.
QStringList wurzeln(const QList<Ort>& orte) {
    QStringList w;
    for (const Ort& o : orte)
        w << o.wurzel;
    return w;
}
} // namespace

class tst_orte : public QObject {
    Q_OBJECT

  private slots:
    // Ein Desktop mit Snap-Paketen, EFI-Partition, Container, Bindung, Sitzungsordnern und
    // gleich mehreren eingesteckten Datenträgern.
    void desktopZeigtWurzelHeimUndEingesteckteDatentraeger() {
        // The path is relative, so the test has to run in the directory that contains fixtures.
        QFile datei(QStringLiteral("fixtures/mountinfo_desktop"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QList<Einhängung> tabelle = einhängungen_lesen(datei.readAll());
        // QCOMPARE leaves the function on a mismatch, so the indices up to 15 below are in range.
        QCOMPARE(tabelle.size(), 20); // die kaputte letzte Zeile entfällt
        // mountinfo writes a space in a path as \040, so the plain space expected here means the
        // reader has decoded it.
        QCOMPARE(tabelle[11].ziel, QStringLiteral("/media/anna/USB STICK"));
        QCOMPARE(tabelle[11].typ, QStringLiteral("vfat"));
        QCOMPARE(tabelle[11].quelle, QStringLiteral("/dev/sdb1"));
        QCOMPARE(tabelle[15].innen, QStringLiteral("/home/anna/Projekte"));
        QVERIFY(tabelle[5].nur_lesen);
        QVERIFY(!tabelle[11].nur_lesen);

        const QList<Ort> orte = orte_wählen(tabelle, QStringLiteral("/home/anna"));
        // Root and home come first, the rest follows in path order: 20 entries shrink to 7 places.
        QCOMPARE(wurzeln(orte),
                 (QStringList{"/", "/home/anna", "/media/anna/FOTOS-CD", "/media/anna/USB STICK",
                              "/mnt/daten", "/mnt/server", "/run/media/anna/KAMERA"}));
        QCOMPARE(orte[0], rechner);
        QCOMPARE(orte[1], heim);
        // The name is the last part of the path, unlike root and home, which carry fixed labels.
        QCOMPARE(orte[3].name, QStringLiteral("USB STICK"));
        QCOMPARE(orte[3].art, Ort::datenträger);
        QCOMPARE(orte[6].name, QStringLiteral("KAMERA"));
    }

    void einzelneEinhaengungen_data() {
        QTest::addColumn<QList<Einhängung>>("tabelle");
        QTest::addColumn<QString>("heim");
        QTest::addColumn<QStringList>("erwartet");

        const QString anna = QStringLiteral("/home/anna");
        QTest::newRow("leer: Wurzel und Heim")
            << QList<Einhängung>{} << anna << QStringList{"/", "/home/anna"};
        QTest::newRow("Heim ist die Wurzel: einmal")
            << QList<Einhängung>{} << QStringLiteral("/") << QStringList{"/"};
        QTest::newRow("ohne Heim") << QList<Einhängung>{} << QString() << QStringList{"/"};
        QTest::newRow("Wurzel eingehängt: nicht doppelt")
            << QList<Einhängung>{einhängung("/", "ext4", "/dev/sda1")} << anna
            << QStringList{"/", "/home/anna"};
        QTest::newRow("Heim eigene Partition: nicht doppelt")
            << QList<Einhängung>{einhängung("/home/anna", "ext4", "/dev/sda3")} << anna
            << QStringList{"/", "/home/anna"};
        // "/mediathek" starts with the letters of "/media" but does not lie below it, so comparing
        // without the separator would let it in.
        QTest::newRow("außerhalb von media und mnt")
            << QList<Einhängung>{einhängung("/srv/daten", "ext4"), einhängung("/boot", "ext4"),
                                 einhängung("/mediathek", "ext4")}
            << anna << QStringList{"/", "/home/anna"};
        // All three targets lie under /mnt, so here the file system type has to rule them out.
        QTest::newRow("Pseudo-Dateisysteme unter mnt")
            << QList<Einhängung>{einhängung("/mnt/a", "tmpfs", "tmpfs"),
                                 einhängung("/mnt/b", "proc", "proc"),
                                 einhängung("/mnt/c", "overlay", "overlay")}
            << anna << QStringList{"/", "/home/anna"};
        // All three are read-only, and two are iso9660. What separates the disc from the image is
        // the source, /dev/sr0 against /dev/loop3.
        QTest::newRow("Abbild schreibgeschützt, CD nicht")
            << QList<Einhängung>{einhängung("/media/anna/iso", "iso9660", "/dev/loop3", "/", true),
                                 einhängung("/media/anna/app", "squashfs", "/dev/loop4", "/", true),
                                 einhängung("/media/anna/cd", "iso9660", "/dev/sr0", "/", true)}
            << anna << QStringList{"/", "/home/anna", "/media/anna/cd"};
        // Type, source and target would all qualify; the inner path "/var/x" instead of "/" is
        // what excludes it.
        QTest::newRow("Bindung entfällt")
            << QList<Einhängung>{einhängung("/mnt/x", "ext4", "/dev/sda1", "/var/x")} << anna
            << QStringList{"/", "/home/anna"};
        // "First" means path order, not table order: /mnt/z is listed first, yet /media/anna/Stick
        // sorts before it and stays.
        QTest::newRow("ein Gerät zweimal: der erste Pfad")
            << QList<Einhängung>{einhängung("/mnt/z", "ext4", "/dev/sdc1"),
                                 einhängung("/media/anna/Stick", "ext4", "/dev/sdc1")}
            << anna << QStringList{"/", "/home/anna", "/media/anna/Stick"};
        // The sources differ, so dropping repeated devices is not enough here; the target has to
        // be unique too.
        QTest::newRow("ein Punkt zweimal eingehängt: einmal")
            << QList<Einhängung>{einhängung("/mnt/n", "nfs", "server:/a"),
                                 einhängung("/mnt/n", "nfs", "server:/b")}
            << anna << QStringList{"/", "/home/anna", "/mnt/n"};
    }

    void einzelneEinhaengungen() {
        QFETCH(QList<Einhängung>, tabelle);
        QFETCH(QString, heim);
        QFETCH(QStringList, erwartet);
        QCOMPARE(wurzeln(orte_wählen(tabelle, heim)), erwartet);
    }

    // Der Rechner selbst: die Wurzel zuerst, jeder Ort ein Ordner, keiner doppelt.
    void orteDesRechnersSindOrdner() {
        const QList<Ort> orte = orte_des_rechners();
        QVERIFY(!orte.isEmpty());
        QCOMPARE(orte.first().wurzel, QStringLiteral("/"));
        QStringList gesehen;
        for (const Ort& o : orte) {
            QVERIFY2(QFileInfo(o.wurzel).isDir(), qPrintable(o.wurzel));
            QVERIFY2(!gesehen.contains(o.wurzel), qPrintable(o.wurzel));
            QVERIFY2(!o.wurzel.startsWith(QLatin1String("/proc")) &&
                         !o.wurzel.startsWith(QLatin1String("/sys")),
                     qPrintable(o.wurzel));
            // Added after the checks, otherwise each place would find itself and count as a
            // duplicate.
            gesehen << o.wurzel;
        }
    }
};

QTEST_MAIN(tst_orte)
#include "tst_orte.moc"
