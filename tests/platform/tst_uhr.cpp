/*
 * Checks SystemUhr and the timers it hands out against the real clock: waiting, the seconds
 * counter, and a timer's interval and active switch. The timer tests hang a counting lambda on
 * beim_tick, let events run through warten, qWait or a QTRY macro, and then look at the count.
 * Slots ending in _data supply the rows for the slot of the same name, which runs once per row
 * with its own SystemUhr.
 */
#include "platform/uhr.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

// Echte Zeit, echte Zeitgeber. Die Grenzen sind bewusst weit, damit ein ausgelasteter Rechner
// nichts kippt: geprüft wird, was nie eintreten darf (zu früh, gar nicht, Rechenzeit verbraucht).
namespace {
// Adds user and system time of the whole process, so the difference between two calls is the CPU
// time spent in between; time spent asleep adds nothing.
double rechenzeit_sekunden() {
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    const auto sekunden = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return sekunden(verbrauch.ru_utime) + sekunden(verbrauch.ru_stime);
}
} // namespace

class tst_uhr : public QObject {
    Q_OBJECT
  private slots:
    // Two timers run side by side, one from the clock under test and one plain QTimer, so the wait
    // has to serve ordinary Qt events as well as the clock's own timers.
    void wartenArbeitetEreignisseAbUndSchlaeft() {
        SystemUhr uhr;
        int ticks_geber = 0;
        int ticks_qt = 0;
        auto geber = uhr.neuer_zeitgeber();
        geber->beim_tick = [&] { ++ticks_geber; };
        geber->setze_intervall(50);
        QTimer qt_zeitgeber;
        QObject::connect(&qt_zeitgeber, &QTimer::timeout, [&] { ++ticks_qt; });
        qt_zeitgeber.start(50);

        // All three baselines are taken after the timers are set up, so that work is not charged
        // to the wait.
        QElapsedTimer wand;
        wand.start();
        const double start = uhr.sekunden();
        const double rechenzeit = rechenzeit_sekunden();
        uhr.warten(1.0);
        const double verbraucht = rechenzeit_sekunden() - rechenzeit;

        QVERIFY2(uhr.sekunden() - start >= 1.0,
                 qPrintable(QString::number(uhr.sekunden() - start)));
        // elapsed() counts whole milliseconds, so one is left over for rounding.
        QVERIFY(wand.elapsed() >= 999);
        QVERIFY2(wand.elapsed() < 10000, "warten kehrt nicht zurück");
        // A loop that polls without sleeping would burn close to 1 s here, ten times the limit.
        QVERIFY2(verbraucht < 0.1, qPrintable(QStringLiteral("Rechenzeit %1 s").arg(verbraucht)));
        // Gut 20 Ticks wären es; wenige genügen als Beleg, dass während des Wartens etwas lief.
        QVERIFY2(ticks_geber >= 5, qPrintable(QString::number(ticks_geber)));
        QVERIFY2(ticks_qt >= 5, qPrintable(QString::number(ticks_qt)));
    }

    void wartenOhneDauerKehrtSofortZurueck_data() {
        QTest::addColumn<double>("sekunden");
        QTest::newRow("null") << 0.0;
        QTest::newRow("negativ") << -5.0;
        QTest::newRow("eine Millisekunde") << 0.001;
    }
    void wartenOhneDauerKehrtSofortZurueck() {
        QFETCH(double, sekunden);
        SystemUhr uhr;
        QElapsedTimer wand;
        wand.start();
        uhr.warten(sekunden);
        QVERIFY(wand.elapsed() < 500);
    }

    void uhrGehtVor() {
        SystemUhr uhr;
        const double a = uhr.sekunden();
        QTest::qSleep(30);
        const double b = uhr.sekunden();
        QVERIFY(a >= 0.0);
        QVERIFY2(b - a >= 0.025 && b - a < 5.0, qPrintable(QString::number(b - a)));
    }

    void zeitgeberTicktNicht_data() {
        QTest::addColumn<int>("intervall");
        QTest::addColumn<bool>("aktiv");
        // -1 is a marker, not an interval: the test then skips setze_intervall and the timer keeps
        // its initial state. The negative interval therefore has to be tested with another number,
        // -30.
        QTest::newRow("neu, ohne Intervall") << -1 << true;
        QTest::newRow("Intervall 0") << 0 << true;
        QTest::newRow("ausgeschaltet") << 30 << false;
        QTest::newRow("negatives Intervall") << -30 << true;
    }
    void zeitgeberTicktNicht() {
        QFETCH(int, intervall);
        QFETCH(bool, aktiv);
        SystemUhr uhr;
        auto geber = uhr.neuer_zeitgeber();
        int ticks = 0;
        geber->beim_tick = [&] { ++ticks; };
        if (intervall != -1)
            geber->setze_intervall(intervall);
        // Comes after the interval on purpose: in the row "ausgeschaltet" a timer already set to
        // 30 ms must be stopped by the switch. The 300 ms below would hold ten such periods.
        geber->setze_aktiv(aktiv);
        QCOMPARE(geber->aktiv(), aktiv);
        QTest::qWait(300);
        QCOMPARE(ticks, 0);
    }

    void zeitgeberTicktWiederholtUndLaesstSichAnhalten() {
        SystemUhr uhr;
        auto geber = uhr.neuer_zeitgeber();
        QCOMPARE(geber->intervall(), 0);
        QVERIFY(geber->aktiv());
        int ticks = 0;
        geber->beim_tick = [&] { ++ticks; };
        geber->setze_intervall(50);
        QCOMPARE(geber->intervall(), 50);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 5000);

        geber->setze_aktiv(false);
        // Read before events run again, so even a single late tick during the next 200 ms, four
        // periods long, would show.
        const int bis_dahin = ticks;
        QTest::qWait(200);
        QCOMPARE(ticks, bis_dahin);

        geber->setze_aktiv(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks > bis_dahin, 5000);
        // The timer is still switched on here; interval 0 alone must silence it.
        geber->setze_intervall(0);
        const int danach = ticks;
        QTest::qWait(200);
        QCOMPARE(ticks, danach);
    }

    // Nach einem neuen Intervall oder dem Einschalten läuft die volle Zeit, nicht der Rest.
    void neustartLaesstVolleZeitLaufen_data() {
        // Every row ends with an interval of 800, so one limit fits all of them. The row that
        // switches off and on needs 800 as its first interval because it sets no other.
        QTest::addColumn<int>("erstes_intervall");
        QTest::addColumn<bool>("aus_und_an");
        QTest::newRow("gleiches Intervall noch einmal") << 800 << false;
        QTest::newRow("anderes Intervall") << 500 << false;
        QTest::newRow("aus- und eingeschaltet") << 800 << true;
    }
    void neustartLaesstVolleZeitLaufen() {
        QFETCH(int, erstes_intervall);
        QFETCH(bool, aus_und_an);
        SystemUhr uhr;
        auto geber = uhr.neuer_zeitgeber();
        QElapsedTimer seit_neustart;
        qint64 erster_tick = -1;
        int ticks = 0;
        geber->beim_tick = [&] {
            if (++ticks == 1)
                erster_tick = seit_neustart.elapsed();
        };
        geber->setze_intervall(erstes_intervall);
        QTest::qWait(200);
        QCOMPARE(ticks, 0);
        // Started before the restart, so the measured time includes the timer's full period; the
        // check that ticks is still 0 ensures the lambda has not read the stopwatch before this
        // point.
        seit_neustart.start();
        if (aus_und_an) {
            geber->setze_aktiv(false);
            geber->setze_aktiv(true);
        } else {
            geber->setze_intervall(800);
        }
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 1, 5000);
        // Ohne Neustart käme der Tick schon nach 300 bis 600 ms.
        QVERIFY2(erster_tick >= 780, qPrintable(QString::number(erster_tick)));
    }
};

QTEST_MAIN(tst_uhr)
#include "tst_uhr.moc"
