/*
 * Keeps one answer per player for the open question, refuses the rest and counts the kept ones per
 * choice.
 */
#include "antwortsammlung.h"

void Antwortsammlung::neue_frage(int frage) {
    m_frage = frage;
    m_offen = true;
    m_wahl.clear();
}

bool Antwortsammlung::annehmen(int spieler, int frage, int wahl) {
    if (!m_offen || frage != m_frage || wahl < 1 || wahl > 4 || m_wahl.contains(spieler))
        return false;
    m_wahl.insert(spieler, wahl);
    return true;
}

std::array<int, 4> Antwortsammlung::verteilung() const {
    std::array<int, 4> zahl{};
    for (const int w : m_wahl)
        ++zahl[std::size_t(w - 1)];
    return zahl;
}
