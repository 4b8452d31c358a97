// Ganze Dateien ersetzen und Zeilen anhängen, auch wenn das Schreiben scheitert: die alte Datei
// bleibt Byte für Byte, der Grund kommt zurück. Geprüft an echt scheiternden Schreibvorgängen
// (Dateigrößengrenze, volle kleine tmpfs), nicht an einer Attrappe.
#include "platform/datei_ersetzen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

bool schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() &&
           datei.flush();
}

QByteArray muster(qsizetype länge, char start) {
    QByteArray daten(länge, Qt::Uninitialized);
    for (qsizetype i = 0; i < länge; ++i)
        daten[i] = char(start + i % 23);
    return daten;
}

// Führt handlung in einem Kindprozess aus und liefert ihren Bericht. "SKIP:" am Anfang heißt,
// die Umgebung erlaubt den Versuch nicht.
QString im_kind(const std::function<QString()>& handlung) {
    int rohr[2];
    if (pipe(rohr) != 0)
        return QStringLiteral("pipe scheitert");
    const pid_t kind = fork();
    if (kind == 0) {
        ::close(rohr[0]);
        const QByteArray bericht = handlung().toUtf8();
        [[maybe_unused]] auto n = ::write(rohr[1], bericht.constData(), size_t(bericht.size()));
        ::close(rohr[1]);
        _exit(0);
    }
    ::close(rohr[1]);
    QByteArray bericht;
    char puffer[512];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        bericht.append(puffer, n);
    ::close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    if (!WIFEXITED(status))
        return QStringLiteral("Kindprozess abgestürzt (Signal %1)").arg(WTERMSIG(status));
    return QString::fromUtf8(bericht);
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
            QVERIFY(schreiben(ziel, alt));
        const Dateiergebnis ergebnis = datei_ersetzen(ziel, neu);
        QVERIFY2(ergebnis.ok, qPrintable(ergebnis.grund));
        QVERIFY(ergebnis.grund.isEmpty());
        QCOMPARE(lesen(ziel), neu);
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
        QCOMPARE(lesen(ziel), QByteArray("eins\r\nzwei\r\n"));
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
        QVERIFY(schreiben(ziel, alt));
        const QString bericht = im_kind([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit grenze{4096, 4096};
            if (setrlimit(RLIMIT_FSIZE, &grenze) != 0)
                return QStringLiteral("setrlimit scheitert");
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
        QCOMPARE(lesen(ziel), alt);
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
        const QString bericht = im_kind([&]() -> QString {
            if (unshare(CLONE_NEWNS) != 0)
                return QStringLiteral("SKIP: kein eigener Einhängebereich (nicht root?)");
            if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("tmpfs", QFile::encodeName(ort).constData(), "tmpfs", 0, "size=256k") != 0)
                return QStringLiteral("SKIP: tmpfs lässt sich nicht einhängen");
            const QString ziel = ort + QStringLiteral("/katalog.dat");
            if (!schreiben(ziel, alt))
                return QStringLiteral("alte Datei nicht geschrieben");
            QFile füller(ort + QStringLiteral("/füller"));
            if (!füller.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return QStringLiteral("Füller nicht angelegt");
            const QByteArray block(4096, 'x');
            while (füller.write(block) == block.size()) {
            }
            füller.close();
            QString fehler;
            const Dateiergebnis ersetzt = datei_ersetzen(ziel, muster(länge, 'a'));
            fehler += erwarte(!ersetzt.ok, "Ersetzen auf voller Platte als gelungen gemeldet; ");
            fehler += erwarte(!ersetzt.grund.isEmpty(), "kein Grund genannt; ");
            fehler += erwarte(lesen(ziel) == alt, "alte Datei verändert; ");
            // Über die schon belegte Seite der alten Datei hinaus, sonst passte es noch hinein.
            const Dateiergebnis angehängt = zeile_anhängen(ziel, muster(länge + 4096, 'z'));
            fehler += erwarte(!angehängt.ok, "Anhängen auf voller Platte als gelungen gemeldet; ");
            fehler += erwarte(lesen(ziel) == alt, "Anhängen hinterließ einen halben Satz; ");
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
