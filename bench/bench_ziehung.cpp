// Was eine Ziehung kostet, früh und spät im Spiel.
//
// Vergleich: Zufallsplätze so lange neu würfeln (und dabei neu säen), bis einer noch nicht
// gezogen ist. Das wird gegen Ende eines großen Katalogs immer teurer; die Ziehung aus den
// offenen Plätzen soll gleich viel kosten, wie weit das Spiel auch ist.
#include "quiz/spielfenster/ziehung.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {
using Uhr = std::chrono::steady_clock;
constexpr int fragen = 5001;
constexpr int runden = 20;
constexpr int fenster = 500; // so viele Ziehungen am Anfang und am Ende werden gemessen

struct Messung {
    double früh = 0; // Sekunden für die ersten `fenster` Ziehungen
    double spät = 0; // Sekunden für die letzten `fenster` Ziehungen
    double ganz = 0; // Sekunden für ein ganzes Spiel
    // Spät zu früh je Spiel. Der Median davon übersteht, dass die geteilte Maschine einzelne
    // Ziehungen unterbricht; in der Summe verfälscht eine Unterbrechung das ganze Verhältnis.
    std::vector<double> verhältnisse;
    double verhältnis() {
        std::sort(verhältnisse.begin(), verhältnisse.end());
        return verhältnisse[verhältnisse.size() / 2];
    }
};

volatile int senke = 0;

template <typename Ziehen> Messung messen(Ziehen&& ziehen_eines_spiels) {
    Messung m;
    for (int r = 0; r < runden; ++r) {
        std::vector<double> zeiten(fragen);
        ziehen_eines_spiels(zeiten, r);
        double früh = 0, spät = 0;
        for (int i = 0; i < fragen; ++i) {
            m.ganz += zeiten[size_t(i)];
            if (i < fenster)
                früh += zeiten[size_t(i)];
            if (i >= fragen - fenster)
                spät += zeiten[size_t(i)];
        }
        m.früh += früh;
        m.spät += spät;
        m.verhältnisse.push_back(spät / früh);
    }
    return m;
}

Messung ziehung_aus_offenen() {
    return messen([](std::vector<double>& zeiten, int runde) {
        std::mt19937_64 zufall(std::uint64_t(runde) + 1);
        Ziehung z;
        z.neu(fragen);
        for (int i = 0; i < fragen; ++i) {
            const auto a = Uhr::now();
            senke = z.ziehen(zufall);
            zeiten[size_t(i)] = std::chrono::duration<double>(Uhr::now() - a).count();
        }
    });
}

Messung würfeln_bis_frei() {
    return messen([](std::vector<double>& zeiten, int) {
        std::vector<short> gezogen(fragen, 0);
        for (int i = 0; i < fragen; ++i) {
            const auto a = Uhr::now();
            for (;;) {
                std::mt19937_64 zufall(std::uint64_t(Uhr::now().time_since_epoch().count()));
                const int p = int(fragen * std::generate_canonical<double, 53>(zufall));
                if (!gezogen[size_t(p)]) {
                    gezogen[size_t(p)] = 1;
                    senke = p;
                    break;
                }
            }
            zeiten[size_t(i)] = std::chrono::duration<double>(Uhr::now() - a).count();
        }
    });
}
} // namespace

int main() {
    Messung neu = ziehung_aus_offenen();
    Messung alt = würfeln_bis_frei();
    std::printf("Ziehung bei %d Fragen, %d Spiele\n", fragen, runden);
    std::printf("  aus den offenen Plätzen: späte / frühe Ziehungen = %.2f (Median je Spiel)\n",
                neu.verhältnis());
    std::printf("  würfeln bis frei:        späte / frühe Ziehungen = %.2f (Median je Spiel)\n",
                alt.verhältnis());
    std::printf("  ganzes Spiel, würfeln bis frei / aus den offenen = %.1f\n", alt.ganz / neu.ganz);
    // Flach heißt: späte Ziehungen kosten höchstens ein Zehntel mehr als frühe.
    const double flach = neu.verhältnis();
    std::printf("ERGEBNIS|B3 Ziehung, späte / frühe|%.2f|%.2f (würfeln)|%.2f|flach (<= 1.10)|%s\n",
                flach, alt.verhältnis(), flach, flach <= 1.10 ? "ja" : "nein");
    return 0;
}
