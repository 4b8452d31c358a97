// Das Ersetzen einer ganzen Datei, hart unterbrochen: der schreibende Prozess wird zu zufälligen
// Augenblicken mit SIGKILL beendet, oder keine Datei darf über eine Grenze wachsen. Jedes Mal steht
// auf der Platte die alte oder die neue Datei ganz, und neben ihr liegt nichts, was ein späterer
// Lauf für einen Katalog halten könnte. Geschrieben wird vom Schreibkind (schreibkind.cpp) mit
// dem Code der Programme: Zurückschreiben im Editor, Zusammenführen, Speichern einer quiz.ini.
#include "common/katalogzeile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <memory>
#include <random>
#include <thread>

namespace {
// Fester Startwert: ein Fehlschlag nennt Runde und Wartezeit und lässt sich so wiederholen.
constexpr quint64 samen = 20261216;
constexpr int abbrüche = 100;

QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

// Ein Katalog mit Umlauten und wechselnden Längen, so groß, dass das Schreiben einige zehn
// Millisekunden dauert.
QByteArray katalog(int fragen, int versatz) {
    static const QByteArray wörter[] = {"Müller", "Straße", "Öl",    "Ähre", "Fuß",  "Käse",
                                        "Brücke", "groß",   "Übung", "Löwe", "weiß", "Bär"};
    std::mt19937 zufall{quint32(versatz)};
    QByteArray datei;
    for (int i = 0; i < fragen; ++i) {
        FrageEintrag e;
        auto satz = [&](int länge) {
            QByteArray s = QByteArray::number(i + versatz);
            for (int w = 0; w < länge; ++w)
                s += ' ' + QString::fromUtf8(wörter[zufall() % std::size(wörter)]).toLatin1();
            return s;
        };
        e.fragetext = satz(3 + int(zufall() % 12)) + '?';
        e.antwort_1 = satz(1 + int(zufall() % 4));
        e.antwort_2 = satz(1 + int(zufall() % 4));
        e.antwort_3 = satz(1 + int(zufall() % 4));
        e.antwort_4 = satz(1 + int(zufall() % 4));
        e.richtige_nummer = QByteArray::number(1 + int(zufall() % 4));
        e.bilddatei = "bild" + QByteArray::number(i % 7) + ".jpg";
        e.playknopf_anzeigen = i % 3 ? "NO" : "OK";
        const Schreibergebnis zeile = datensatz_schreiben(e);
        if (zeile.fehler)
            qFatal("Testkatalog nicht schreibbar");
        datei += zeile.zeile;
    }
    return datei;
}

struct Lauf {
    QStringList zeilen; // was das Kind meldete
    int gespeichert = 0;
    QString fehler; // die erste gemeldete Fehlerzeile
    bool getötet = false;
    qint64 ab_bereit_us = 0; // von der Schreibbereitschaft bis zum Ende des Prozesses
};
} // namespace

class tst_schreibabbruch : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    QString m_art;
    QString m_ziel;
    QStringList m_quellen;
    QByteArray m_alt;

    QString pfad(const QString& name) const { return m_ordner->filePath(name); }

    void vorbereiten(const QString& art) {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        m_art = art;
        m_quellen.clear();
        if (art == QLatin1String("katalog")) {
            m_ziel = pfad(QStringLiteral("fragen.dat"));
            m_alt = katalog(1500, 0);
        } else if (art == QLatin1String("zusammenfuehrung")) {
            for (int i = 0; i < 3; ++i) {
                m_quellen.append(pfad(QStringLiteral("teil%1.dat").arg(i + 1)));
                schreiben(m_quellen.constLast(), katalog(1000, 10000 * (i + 1)));
            }
            m_ziel = pfad(QStringLiteral("alle.dat"));
            m_alt = katalog(40, 99);
        } else {
            m_ziel = pfad(QStringLiteral("quiz.ini"));
            m_alt = "Titel=Alt\r\nDatei=fragen.dat\r\n";
        }
        schreiben(m_ziel, m_alt);
    }

    QStringList erwartete_dateien() const {
        QStringList namen{QFileInfo(m_ziel).fileName()};
        for (const QString& q : m_quellen)
            namen.append(QFileInfo(q).fileName());
        namen.sort();
        return namen;
    }
    // Alles, was neben dem Ziel und den Quellen liegt, auch Verstecktes.
    QStringList fremde_dateien() const {
        QStringList alle =
            QDir(m_ordner->path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString& n : erwartete_dateien())
            alle.removeOne(n);
        return alle;
    }
    // Unterordner, auch versteckte: ein gelungenes oder gemeldet gescheitertes Ersetzen lässt
    // keinen zurück.
    QStringList ordner() const {
        return QDir(m_ordner->path())
            .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    void aufräumen_für_neuen_lauf() {
        for (const QString& fremd : fremde_dateien())
            QFile::remove(pfad(fremd));
        schreiben(m_ziel, m_alt);
    }

    QStringList argumente(int runden) const {
        return QStringList{m_art, m_ziel, QString::number(runden)} + m_quellen;
    }

    // Startet das Kind und wartet, bis es schreibbereit ist; tötet es nach verzögerung
    // Mikrosekunden, oder (verzögerung < 0) lässt es zu Ende laufen.
    Lauf laufen(int runden, qint64 verzögerung, const QProcessEnvironment& umgebung = {}) {
        QProcess kind;
        kind.setProgram(QStringLiteral(SCHREIBKIND));
        kind.setArguments(argumente(runden));
        kind.setWorkingDirectory(m_ordner->path());
        if (!umgebung.isEmpty())
            kind.setProcessEnvironment(umgebung);
        kind.start();
        Lauf lauf;
        if (!kind.waitForStarted(10000)) {
            lauf.fehler = QStringLiteral("Schreibkind startet nicht");
            return lauf;
        }
        while (!kind.canReadLine() && kind.state() == QProcess::Running)
            kind.waitForReadyRead(100);
        QElapsedTimer ab_bereit;
        ab_bereit.start();
        if (verzögerung >= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(verzögerung));
            ::kill(pid_t(kind.processId()), SIGKILL);
        }
        kind.waitForFinished(30000);
        lauf.ab_bereit_us = ab_bereit.nsecsElapsed() / 1000;
        lauf.getötet = kind.exitStatus() == QProcess::CrashExit;
        for (const QByteArray& z : kind.readAllStandardOutput().split('\n')) {
            const QString zeile = QString::fromUtf8(z);
            lauf.zeilen.append(zeile);
            if (zeile.endsWith(QLatin1String(" gespeichert")))
                ++lauf.gespeichert;
            else if (zeile.contains(QLatin1String(" fehler")) && lauf.fehler.isEmpty())
                lauf.fehler = zeile;
        }
        return lauf;
    }

    // Die Fassung nach 1 und nach 2 Runden, mit demselben Code erzeugt.
    std::array<QByteArray, 3> fassungen() {
        std::array<QByteArray, 3> f{m_alt, {}, {}};
        for (int runden : {1, 2}) {
            aufräumen_für_neuen_lauf();
            const Lauf lauf = laufen(runden, -1);
            if (lauf.gespeichert != runden)
                qFatal("Schreibkind: %s", qPrintable(lauf.zeilen.join('|')));
            f[size_t(runden)] = lesen(m_ziel);
        }
        aufräumen_für_neuen_lauf();
        return f;
    }

  private slots:
    void arten_data() {
        QTest::addColumn<QString>("art");
        QTest::newRow("Editor schreibt Katalog zurück") << QStringLiteral("katalog");
        QTest::newRow("Zusammenführung") << QStringLiteral("zusammenfuehrung");
        QTest::newRow("quiz.ini speichern") << QStringLiteral("ini");
    }

    void killAtRandomMomentsLeavesOldOrNewFileWhole_data() { arten_data(); }
    void killAtRandomMomentsLeavesOldOrNewFileWhole() {
        QFETCH(QString, art);
        vorbereiten(art);
        const auto fassung = fassungen();
        QVERIFY(fassung[1] != fassung[0] && fassung[2] != fassung[1]);
        // Die Dauer der ersten Runde, gemessen ab der Schreibbereitschaft wie bei den Abbrüchen,
        // bestimmt, wie weit die Abbruchzeitpunkte streuen: über anderthalb Runden, also auch
        // mitten in die zweite hinein. Die längste von drei Messungen, denn die erste Runde
        // eines frischen Prozesses ist langsamer als der Durchschnitt vieler.
        qint64 runde_us = 200;
        for (int eichung = 0; eichung < 3; ++eichung) {
            const Lauf lauf = laufen(1, -1);
            QCOMPARE(lauf.gespeichert, 1);
            runde_us = std::max(runde_us, lauf.ab_bereit_us);
            aufräumen_für_neuen_lauf();
        }

        std::mt19937_64 zufall(samen);
        std::uniform_int_distribution<qint64> verzögerung(0, runde_us * 3 / 2);
        int in_der_ersten = 0;
        for (int i = 0; i < abbrüche; ++i) {
            const qint64 us = verzögerung(zufall);
            const Lauf lauf = laufen(0, us);
            const QString wo = QStringLiteral("Samen %1, Abbruch %2 nach %3 µs, %4 Runden "
                                              "gespeichert")
                                   .arg(samen)
                                   .arg(i)
                                   .arg(us)
                                   .arg(lauf.gespeichert);
            QVERIFY2(lauf.getötet, qPrintable(wo + ": Kind nicht getötet"));
            QVERIFY2(lauf.fehler.isEmpty(), qPrintable(wo + ": " + lauf.fehler));
            // Gemeldet sind k Runden; die Runde k+1 kann fertig sein, ohne dass sie es noch
            // melden konnte. Etwas anderes ist ein halber oder ein fremder Stand.
            const auto fassung_nach = [&](int k) {
                return fassung[size_t(k == 0 ? 0 : 2 - k % 2)];
            };
            const QByteArray jetzt = lesen(m_ziel);
            QVERIFY2(jetzt == fassung_nach(lauf.gespeichert) ||
                         jetzt == fassung_nach(lauf.gespeichert + 1),
                     qPrintable(wo + QStringLiteral(": %1 Bytes auf der Platte, weder alt noch neu")
                                         .arg(jetzt.size())));
            const QStringList fremd = fremde_dateien();
            QVERIFY2(fremd.isEmpty(), qPrintable(wo + ": liegen geblieben: " + fremd.join(", ")));
            in_der_ersten += lauf.gespeichert == 0 ? 1 : 0;
            aufräumen_für_neuen_lauf();
        }
        qInfo("%s: Runde %lld µs, %d von %d Abbrüchen in der ersten Runde", qPrintable(art),
              runde_us, in_der_ersten, abbrüche);
        // Die Zeitpunkte treffen wirklich das Schreiben, nicht nur das Starten oder Enden: einige
        // fallen in die erste Runde, einige danach. Wie viele, hängt an der Last: eine Runde kann
        // unter anderen Tests viel schneller oder langsamer sein als beim Eichen.
        QVERIFY2(
            in_der_ersten >= 3 && in_der_ersten <= abbrüche - 3,
            qPrintable(
                QStringLiteral("%1 von %2 in der ersten Runde").arg(in_der_ersten).arg(abbrüche)));
    }

    // Der engste Augenblick: die neue Datei ist fertig und hat schon einen Namen im Ordner,
    // steht aber noch nicht an der Stelle der alten.
    void killBetweenLinkAndRenameLeavesNoStrayFile_data() { arten_data(); }
    void killBetweenLinkAndRenameLeavesNoStrayFile() {
        QFETCH(QString, art);
        vorbereiten(art);
        const auto fassung = fassungen();
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("SCHREIBKIND_NACH_VERKNUEPFUNG"), QStringLiteral("1"));
        const Lauf lauf = laufen(1, -1, umgebung);
        QVERIFY2(lauf.getötet, qPrintable(lauf.zeilen.join('|')));
        QCOMPARE(lauf.gespeichert, 0);
        const QByteArray jetzt = lesen(m_ziel);
        QVERIFY(jetzt == fassung[0] || jetzt == fassung[1]);
        QCOMPARE(fremde_dateien(), QStringList());
        // Der nächste Lauf schreibt wie gewohnt, und auch danach liegt nichts daneben.
        const QStringList ordner_vorher = ordner();
        const Lauf weiter = laufen(1, -1);
        QCOMPARE(weiter.gespeichert, 1);
        QCOMPARE(lesen(m_ziel), fassung[1]);
        QCOMPARE(fremde_dateien(), QStringList());
        QCOMPARE(ordner(), ordner_vorher);
    }

    // Ein Datenträger, der nach n Bytes nichts mehr nimmt, an jeder Stelle der neuen Datei:
    // gemeldet, nicht als gespeichert, die alte Datei ganz. Genau so groß wie nötig gelingt es.
    void sizeLimitAtAnyByteIsReportedAndOldFileKept_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<double>("anteil"); // der Grenze an der Länge der neuen Datei
        for (const char* art : {"katalog", "zusammenfuehrung", "ini"})
            for (double anteil : {0.0, 0.0001, 0.25, 0.5, 0.999, 1.0})
                QTest::addRow("%s bei %g", art, anteil) << QString::fromLatin1(art) << anteil;
    }
    void sizeLimitAtAnyByteIsReportedAndOldFileKept() {
        QFETCH(QString, art);
        QFETCH(double, anteil);
        vorbereiten(art);
        const auto fassung = fassungen();
        const qint64 grenze = qint64(double(fassung[1].size()) * anteil);
        const qint64 passend =
            anteil == 1.0 ? fassung[1].size() : std::min<qint64>(grenze, fassung[1].size() - 1);
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("SCHREIBKIND_GRENZE"), QString::number(passend));
        const Lauf lauf = laufen(1, -1, umgebung);
        QVERIFY2(!lauf.getötet, qPrintable(lauf.zeilen.join('|')));
        if (anteil == 1.0) {
            QCOMPARE(lauf.gespeichert, 1);
            QCOMPARE(lesen(m_ziel), fassung[1]);
        } else {
            QCOMPARE(lauf.gespeichert, 0);
            QVERIFY2(lauf.fehler.size() > QStringLiteral("runde 1 fehler ").size(),
                     qPrintable(lauf.zeilen.join('|')));
            QCOMPARE(lesen(m_ziel), m_alt);
        }
        QCOMPARE(fremde_dateien(), QStringList());
        QCOMPARE(ordner(), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_schreibabbruch)
#include "tst_schreibabbruch.moc"
