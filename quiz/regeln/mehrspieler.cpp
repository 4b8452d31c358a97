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

void Mehrspielerrunde::frage_gezeigt(double jetzt) {
    scharf_machen(jetzt); // die Freigabe der vorigen Frage, falls ihre Sperrzeit um ist
    m_spieler_am_zug = false;
    m_scharf_ab = jetzt + sperrzeit;
    m_scharf_ausstehend = true;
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
    if (!tasten_frei(jetzt))
        return Wirkung::keine;
    const int spieler = spieler_der_taste(code);
    if (spieler == 0) {
        m_am_zug = 0;
        m_spieler_am_zug = false;
        return Wirkung::marken_gelöscht;
    }
    m_tasten_frei = false;
    m_am_zug = spieler;
    m_spieler_am_zug = true;
    m_zugriff_in_dieser_frage = true;
    return Wirkung::zug_genommen;
}

void Mehrspielerrunde::antwort(bool richtig) {
    if (m_am_zug)
        m_punkte[size_t(m_am_zug - 1)] += richtig ? 1 : -1;
}

void Mehrspielerrunde::zeit_abgelaufen() {
    if (m_am_zug)
        m_punkte[size_t(m_am_zug - 1)] -= 3;
}

Mehrspielerrunde::Führung Mehrspielerrunde::führender() const {
    Führung f{1, m_punkte[0]};
    for (int s = 2; s <= m_teilnehmer; ++s)
        if (punkte(s) >= f.punkte)
            f = {s, punkte(s)};
    return f;
}
