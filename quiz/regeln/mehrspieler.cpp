/*
 * Decides who holds the turn among several players and keeps their scores. frage_gezeigt starts
 * the lock, and no timer ends it: the next call that passes in a late enough time frees the keys
 * through scharf_machen. A successful zug_nehmen locks them again and sets m_am_zug, the player
 * whom antwort and zeit_abgelaufen then charge. Players count from 1, the vectors from 0.
 */
#include "quiz/regeln/mehrspieler.h"

#include "platform/tasten.h"

#include <algorithm>

int Mehrspielerrunde::spieler_der_taste(int code) {
    switch (code) {
    case taste::q:
        return 1;
    case taste::p:
        return 2;
    case taste::c:
        return 3;
    case taste::m:
        return 4;
    default:
        return 0;
    }
}

void Mehrspielerrunde::setze_teilnehmer(int anzahl) {
    m_teilnehmer = std::clamp(anzahl, 1, höchstens);
}

void Mehrspielerrunde::setze_handyspieler(int anzahl) {
    m_handyspiel = true;
    m_teilnehmer = std::max(anzahl, 0);
    // Grows only, so a smaller number keeps the scores already made and the vector never falls
    // below its first four places.
    if (int(m_punkte.size()) < m_teilnehmer)
        m_punkte.resize(std::size_t(m_teilnehmer));
    // Must follow the resize of m_punkte: zug_nehmen and führender index this vector without a
    // check of their own.
    m_ausgeschieden.resize(m_punkte.size());
}

void Mehrspielerrunde::ausscheiden(int spieler) {
    if (spieler >= 1 && spieler <= int(m_ausgeschieden.size()))
        m_ausgeschieden[std::size_t(spieler - 1)] = true;
}

int Mehrspielerrunde::punkte(int spieler) const {
    if (spieler < 1 || spieler > int(m_punkte.size()))
        return 0;
    return m_punkte[std::size_t(spieler - 1)];
}

void Mehrspielerrunde::frage_gezeigt(double jetzt) {
    scharf_machen(jetzt); // die Freigabe der vorigen Frage, falls ihre Sperrzeit um ist
    m_spieler_am_zug = false;
    m_scharf_ab = jetzt + sperrzeit;
    m_scharf_ausstehend = true;
    // Reset only after scharf_machen above, which still needs the value of the previous question.
    m_zugriff_in_dieser_frage = false;
}

void Mehrspielerrunde::scharf_machen(double jetzt) {
    // Einmal je Frage, und nur, wenn noch niemand zugegriffen hat: wer in der Sperrzeit mit
    // noch freien Tasten zuerst war, behält den Zug.
    if (m_scharf_ausstehend && jetzt >= m_scharf_ab) {
        m_scharf_ausstehend = false;
        if (!m_zugriff_in_dieser_frage)
            m_tasten_frei = true;
    }
}

bool Mehrspielerrunde::tasten_frei(double jetzt) {
    scharf_machen(jetzt);
    return m_tasten_frei;
}

Mehrspielerrunde::Wirkung Mehrspielerrunde::taste(int code, double jetzt) {
    // Am Handy greifen die Spieler mit dem Buzzer zu; die Tastatur des Spielleiters nimmt
    // niemandem den Zug.
    if (m_handyspiel || !tasten_frei(jetzt))
        return Wirkung::keine;
    const int spieler = spieler_der_taste(code);
    // Any other key clears the marker but leaves the keys free, so answers and timeouts charge
    // nobody until the next grab.
    if (spieler == 0) {
        m_am_zug = 0;
        m_spieler_am_zug = false;
        return Wirkung::marken_gelöscht;
    }
    // Cannot fail here: the player is 1 to 4 and the keys were just found free at the same time.
    zug_nehmen(spieler, jetzt);
    return Wirkung::zug_genommen;
}

bool Mehrspielerrunde::zug_nehmen(int spieler, double jetzt) {
    const int letzter = m_handyspiel ? m_teilnehmer : int(m_punkte.size());
    if (spieler < 1 || spieler > letzter || !tasten_frei(jetzt))
        return false;
    if (m_handyspiel && m_ausgeschieden[std::size_t(spieler - 1)])
        return false;
    m_tasten_frei = false;
    m_am_zug = spieler;
    m_spieler_am_zug = true;
    m_zugriff_in_dieser_frage = true;
    return true;
}

void Mehrspielerrunde::antwort(bool richtig) {
    if (m_am_zug)
        m_punkte[size_t(m_am_zug - 1)] += richtig ? 1 : -1;
}

void Mehrspielerrunde::zeit_abgelaufen() {
    if (m_am_zug)
        m_punkte[size_t(m_am_zug - 1)] -= 3;
}

void Mehrspielerrunde::richtig_gezählt(int spieler) {
    if (spieler >= 1 && spieler <= int(m_punkte.size()))
        ++m_punkte[size_t(spieler - 1)];
}

Mehrspielerrunde::Führung Mehrspielerrunde::führender() const {
    if (m_handyspiel) {
        Führung f;
        // The test for player 0 lets the first remaining player in even with a negative score,
        // which would lose against the initial 0.
        for (int s = 1; s <= m_teilnehmer; ++s)
            if (!m_ausgeschieden[size_t(s - 1)] && (f.spieler == 0 || punkte(s) >= f.punkte))
                f = {s, punkte(s)};
        return f;
    }
    // Starting from player 1 needs no such test. Scores 2, 3, 3 give player 3, because >= passes a
    // tie on.
    Führung f{1, m_punkte[0]};
    for (int s = 2; s <= m_teilnehmer; ++s)
        if (punkte(s) >= f.punkte)
            f = {s, punkte(s)};
    return f;
}
