// Die Ziehung: jede Frage genau einmal, und jede mit gleicher Aussicht, als nächste zu kommen.
#include "quiz/spielfenster/ziehung.h"

#include <QTest>
#include <set>

// Draws places from a Ziehung until it is empty and checks completeness first, then fairness.
// neu() sets the number of places, ziehen() takes one out, leer() tells when none is left. Fixed
// seeds make each run repeat the same draws.
class tst_ziehung : public QObject {
    Q_OBJECT
  private slots:
    void everyPlaceExactlyOnce_data() {
        QTest::addColumn<int>("anzahl");
        QTest::newRow("eine") << 1;
        QTest::newRow("zwei") << 2;
        QTest::newRow("zwanzig") << 20;
        QTest::newRow("volle Tabelle") << 5001;
    }
    void everyPlaceExactlyOnce() {
        QFETCH(int, anzahl);
        std::mt19937_64 zufall(42);
        Ziehung z;
        z.neu(anzahl);
        std::set<int> gezogen;
        for (int i = 0; i < anzahl; ++i) {
            QVERIFY(!z.leer());
            const int p = z.ziehen(zufall);
            QVERIFY(p >= 0 && p < anzahl);
            // insert() reports false for a place already drawn. As many distinct places as there
            // are, each within range, means that none was left out.
            QVERIFY(gezogen.insert(p).second);
        }
        QVERIFY(z.leer());
    }

    void eachPlaceIsEquallyLikelyAtEveryStep() {
        // 4 Fragen, 40000 Spiele: an jeder Stelle der Reihenfolge kommt jede Frage etwa
        // gleich oft. Chi-Quadrat mit 3 Freiheitsgraden; 16,3 wird nur mit 0,1 % überschritten.
        constexpr int fragen = 4;
        constexpr int spiele = 40000;
        int zählung[fragen][fragen] = {};
        std::mt19937_64 zufall(7);
        for (int s = 0; s < spiele; ++s) {
            // A new Ziehung per game, but the generator runs on outside the loop; seeding it here
            // would repeat one order 40000 times.
            Ziehung z;
            z.neu(fragen);
            for (int stelle = 0; stelle < fragen; ++stelle)
                ++zählung[stelle][z.ziehen(zufall)];
        }
        // 10000 per cell. If all four counts of a position were off by 100, chi would be 4 and
        // pass; off by 250 it would be 25 and fail.
        const double erwartet = double(spiele) / fragen;
        for (int stelle = 0; stelle < fragen; ++stelle) {
            double chi = 0;
            for (int p = 0; p < fragen; ++p)
                chi += (zählung[stelle][p] - erwartet) * (zählung[stelle][p] - erwartet) / erwartet;
            QVERIFY2(chi < 16.3,
                     qPrintable(QStringLiteral("Stelle %1: Chi² %2").arg(stelle).arg(chi)));
        }
    }
};

QTEST_APPLESS_MAIN(tst_ziehung)
#include "tst_ziehung.moc"
