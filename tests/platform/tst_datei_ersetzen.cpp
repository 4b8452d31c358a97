// Ganze Dateien ersetzen und Zeilen anhängen, auch wenn das Schreiben scheitert: die alte Datei
// bleibt Byte für Byte, der Grund kommt zurück. Geprüft an echt scheiternden Schreibvorgängen
// (Dateigrößengrenze, volle kleine tmpfs), nicht an einer Attrappe.
#include "platform/datei_ersetzen.h"
#include "schreibproben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
QByteArray muster(qsizetype länge, char start) {
    QByteArray daten(länge, Qt::Uninitialized);
    for (qsizetype i = 0; i < länge; ++i)
        daten[i] = char(start + i % 23);
    return daten;
}

// Die Prüfungen eines Kindprozesses: leer heißt alles gut, sonst die erste Abweichung.
QString erwarte(bool bedingung, const QString& sonst) {
    return bedingung ? QString() : sonst;
}
} // namespace

class tst_datei_ersetzen : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    QString pfad(const QString& name) const { return m_ordner->filePath(name); }

  private slots:
    void init() {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
    }

    void ersetztGanz_data() {
        QTest::addColumn<QByteArray>("alt");
        QTest::addColumn<QByteArray>("neu");
        QTest::newRow("neue Datei") << QByteArray() << QByteArray("eins\r\nzwei\r\n");
        QTest::newRow("länger") << QByteArray("kurz") << muster(100000, 'a');
        QTest::newRow("kürzer") << muster(100000, 'a') << QByteArray("kurz");
        QTest::newRow("leer") << QByteArray("war da") << QByteArray();
    }
    void ersetztGanz() {
        QFETCH(QByteArray, alt);
        QFETCH(QByteArray, neu);
        const QString ziel = pfad(QString("ziel_%1.dat").arg(QTest::currentDataTag()));
        if (!alt.isEmpty())
            QVERIFY(datei_schreiben(ziel, alt));
        const Dateiergebnis ergebnis = datei_ersetzen(ziel, neu);
        QVERIFY2(ergebnis.ok, qPrintable(ergebnis.grund));
        QVERIFY(ergebnis.grund.isEmpty());
        QCOMPARE(datei_lesen(ziel), neu);
        // Nichts bleibt neben der Datei liegen, was später für einen Katalog gehalten würde.
        QCOMPARE(QDir(m_ordner->path()).entryList(QDir::Files),
                 QStringList{QFileInfo(ziel).fileName()});
    }

    void unmoeglichesZielMeldetGrund_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Ordner an der Stelle") << "ordner";
        QTest::newRow("Ordner fehlt") << "fehlt/datei.dat";
    }
    void unmoeglichesZielMeldetGrund() {
        QFETCH(QString, name);
        QVERIFY(QDir(m_ordner->path()).mkpath("ordner/innen"));
        const Dateiergebnis ersetzt = datei_ersetzen(pfad(name), "neu\r\n");
        QVERIFY(!ersetzt.ok);
        QVERIFY(!ersetzt.grund.isEmpty());
        const Dateiergebnis angehängt = zeile_anhängen(pfad(name), "neu\r\n");
        QVERIFY(!angehängt.ok);
        QVERIFY(!angehängt.grund.isEmpty());
        QVERIFY(QFileInfo(pfad("ordner/innen")).isDir());
        QVERIFY(!QFileInfo::exists(pfad("fehlt")));
    }

    void zeilenWerdenAngehaengt() {
        const QString ziel = pfad("KATALOG.DAT");
        QVERIFY(zeile_anhängen(ziel, "eins\r\n").ok);
        QVERIFY(zeile_anhängen(ziel, "zwei\r\n").ok);
        QCOMPARE(datei_lesen(ziel), QByteArray("eins\r\nzwei\r\n"));
    }

    // Die Dateigrößengrenze lässt write() mitten in der Datei scheitern (SIGXFSZ ignoriert).
    void dateigroessengrenzeLaesstAlteDateiStehen_data() {
        QTest::addColumn<int>("länge");
        QTest::newRow("klein, nur im Puffer") << 5000;
        QTest::newRow("groß, direkt geschrieben") << 100000;
    }
    void dateigroessengrenzeLaesstAlteDateiStehen() {
        QFETCH(int, länge);
        const QString ziel = pfad("katalog.dat");
        const QByteArray alt = muster(1000, 'A');
        QVERIFY(datei_schreiben(ziel, alt));
        const QString bericht = mit_dateigrößengrenze(4096, [&] {
            const Dateiergebnis ersetzt = datei_ersetzen(ziel, muster(länge, 'a'));
            if (ersetzt.ok)
                return QStringLiteral("Ersetzen über die Grenze als gelungen gemeldet");
            if (ersetzt.grund.isEmpty())
                return QStringLiteral("Ersetzen ohne Grund gescheitert");
            // Eine Zeile, die über die Grenze ginge, darf keinen halben Satz hinterlassen.
            const Dateiergebnis angehängt = zeile_anhängen(ziel, muster(länge, 'z'));
            if (angehängt.ok || angehängt.grund.isEmpty())
                return QStringLiteral("Anhängen über die Grenze nicht als Fehler gemeldet");
            return QString();
        });
        QVERIFY2(bericht.isEmpty(), qPrintable(bericht));
        QCOMPARE(datei_lesen(ziel), alt);
        QCOMPARE(QDir(m_ordner->path()).entryList(QDir::Files), QStringList{"katalog.dat"});
    }

    // Auf einer vollen Platte: in einem eigenen Einhängebereich eine kleine tmpfs, bis zum Rand
    // gefüllt. Genau hier meldete QSaveFile::commit() allein Erfolg und ließ 0 Bytes zurück.
    void vollePlatteLaesstAlteDateiStehen_data() {
        QTest::addColumn<int>("länge");
        // Kleiner als Qts Schreibpuffer: write() meldet alles geschrieben, erst flush() scheitert.
        QTest::newRow("klein, nur im Puffer") << 1000;
        QTest::newRow("groß, direkt geschrieben") << 100000;
    }
    void vollePlatteLaesstAlteDateiStehen() {
        QFETCH(int, länge);
        const QString ort = pfad("klein");
        QVERIFY(QDir().mkpath(ort));
        const QByteArray alt = muster(1000, 'A');
        const QString bericht = auf_voller_platte(ort, [&]() -> QString {
            const QString ziel = ort + QStringLiteral("/katalog.dat");
            if (!datei_schreiben(ziel, alt))
                return QStringLiteral("alte Datei nicht geschrieben");
            platte_füllen(ort);
            QString fehler;
            const Dateiergebnis ersetzt = datei_ersetzen(ziel, muster(länge, 'a'));
            fehler += erwarte(!ersetzt.ok, "Ersetzen auf voller Platte als gelungen gemeldet; ");
            fehler += erwarte(!ersetzt.grund.isEmpty(), "kein Grund genannt; ");
            fehler += erwarte(datei_lesen(ziel) == alt, "alte Datei verändert; ");
            // Über die schon belegte Seite der alten Datei hinaus, sonst passte es noch hinein.
            const Dateiergebnis angehängt = zeile_anhängen(ziel, muster(länge + 4096, 'z'));
            fehler += erwarte(!angehängt.ok, "Anhängen auf voller Platte als gelungen gemeldet; ");
            fehler += erwarte(datei_lesen(ziel) == alt, "Anhängen hinterließ einen halben Satz; ");
            const QStringList übrig = QDir(ort).entryList(QDir::Files);
            fehler += erwarte(übrig == QStringList({"füller", "katalog.dat"}),
                              "übrig: " + übrig.join(',') + "; ");
            return fehler;
        });
        if (bericht.startsWith(QLatin1String("SKIP: ")))
            QSKIP(qPrintable(bericht.mid(6)));
        QVERIFY2(bericht.isEmpty(), qPrintable(bericht));
    }
};

QTEST_GUILESS_MAIN(tst_datei_ersetzen)
#include "tst_datei_ersetzen.moc"
