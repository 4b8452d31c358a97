/*
 * Sorts the players by score and join order, then hands out ranks from the top until the limit is
 * reached.
 */
#include "quiz/regeln/bestenliste.h"

#include <algorithm>

std::vector<Bestenzeile> Bestenliste::ordnen(std::vector<Bestenplatz> spieler, int höchstens) {
    std::sort(spieler.begin(), spieler.end(), [](const Bestenplatz& a, const Bestenplatz& b) {
        return a.punkte != b.punkte ? a.punkte > b.punkte : a.platz < b.platz;
    });
    std::vector<Bestenzeile> liste;
    for (std::size_t i = 0; i < spieler.size() && int(i) < höchstens; ++i) {
        // Scores 9, 7, 7, 4 get ranks 1, 2, 2, 4.
        const bool gleichauf = i > 0 && spieler[i].punkte == spieler[i - 1].punkte;
        liste.push_back({gleichauf ? liste.back().rang : int(i) + 1, spieler[i]});
    }
    return liste;
}
