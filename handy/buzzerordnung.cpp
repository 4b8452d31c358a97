/*
 * Turns presses reported in each phone's own clock into one order on the server's clock.
 * Uhrabgleich estimates the clock offset from ping samples, druckzeit() uses it to date a press,
 * and Buzzerrunde collects the dated presses for a short window before it sorts them. A round runs
 * from ankündigen() through drücken() to entscheiden(); the caller passes in every time, as
 * nothing here reads a clock.
 */
#include "buzzerordnung.h"

#include <QRandomGenerator>
#include <algorithm>

void Uhrabgleich::probe(double gesendet_ms, double empfangen_ms, double zurück_ms,
                        double angekommen_ms) {
    const double umlauf = angekommen_ms - gesendet_ms;
    if (umlauf < 0 || umlauf > 10'000)
        return;
    // Eine Empfangszeit, die nicht sein kann (nach dem Abschicken, vor dem Ping), ist nichts
    // wert; dann gilt der eine Zeitpunkt, als das Handy antwortete.
    const double bedenkzeit = zurück_ms - empfangen_ms;
    if (bedenkzeit < 0 || bedenkzeit > umlauf)
        empfangen_ms = zurück_ms;
    // Example: the phone is 1000 ms ahead, the ping leaves at 0, arrives at 1020 phone time, the
    // pong leaves at 1025 and arrives at 45. The lower bound is 1025 - 45 = 980, the upper 1020 -
    // 0 = 1020, and their middle is the true 1000.
    m_proben.push_back(
        {gesendet_ms, angekommen_ms, zurück_ms - angekommen_ms, empfangen_ms - gesendet_ms});
    if (int(m_proben.size()) > proben)
        m_proben.pop_front();
}

double Uhrabgleich::versatz_ms() const {
    if (m_proben.empty())
        return 0;
    // Von der jüngsten Probe rückwärts schneiden, bis eine ältere nicht mehr passt.
    const double bezug = m_proben.back().angekommen;
    double unten = m_proben.back().untergrenze;
    double oben = m_proben.back().obergrenze;
    for (auto it = std::next(m_proben.rbegin()); it != m_proben.rend(); ++it) {
        // A sample that is 10 s older than the newest has its bounds loosened by 1 ms, so an old
        // tight sample still helps without overruling the present.
        const double neu_unten =
            std::max(unten, it->untergrenze - gang_je_ms * (bezug - it->angekommen));
        const double neu_oben =
            std::min(oben, it->obergrenze + gang_je_ms * (bezug - it->gesendet));
        // An empty intersection means that this sample contradicts the newer ones. The bounds
        // found so far stay, and everything older is ignored too.
        if (neu_unten > neu_oben)
            break;
        unten = neu_unten;
        oben = neu_oben;
    }
    return (unten + oben) / 2;
}

double Uhrabgleich::umlauf_ms() const {
    double kürzester = 0;
    for (std::size_t i = 0; i < m_proben.size(); ++i) {
        // The sending and arrival times minus the phone's thinking time: in the example at probe()
        // 1020 - 980 = 40 of the 45 ms.
        const double umlauf = m_proben[i].obergrenze - m_proben[i].untergrenze;
        kürzester = i == 0 ? umlauf : std::min(kürzester, umlauf);
    }
    return kürzester;
}

double Uhrabgleich::längster_umlauf_ms() const {
    double längster = 0;
    for (const Probe& p : m_proben)
        längster = std::max(längster, p.angekommen - p.gesendet);
    return längster;
}

double druckzeit(double handy_ms, const Uhrabgleich& uhr, double ankunft_ms) {
    if (!uhr.bekannt())
        return ankunft_ms;
    // With an arrival at 5000 and a longest round trip of 80, a press counts as 4890 at the
    // earliest, whatever the phone claims. The lower limit can't exceed the arrival, which
    // std::clamp requires.
    const double frühestens = ankunft_ms - uhr.längster_umlauf_ms() - Buzzerrunde::spielraum_ms;
    return std::clamp(uhr.zur_serveruhr(handy_ms), frühestens, ankunft_ms);
}

double Buzzerrunde::sammelfenster(const std::vector<double>& umläufe_ms) {
    if (umläufe_ms.empty())
        return 2 * spielraum_ms;
    const auto [kürzester, längster] = std::minmax_element(umläufe_ms.begin(), umläufe_ms.end());
    // Der Weg hin ist etwa der halbe Umlauf; Schwankungen deckt der doppelte Spielraum.
    const double unterschied = (*längster - *kürzester) / 2;
    // Round trips of 20 and 120 ms give 50 + 60 = 110 ms.
    return std::clamp(unterschied + 2 * spielraum_ms, 2 * spielraum_ms, höchstfenster_ms);
}

void Buzzerrunde::ankündigen(double ab_ms, double fenster_ms) {
    // Running locks in m_gesperrt_bis are deliberately not among the things reset here: a lock
    // outlasts a new announcement.
    m_offen_ab = ab_ms;
    m_fenster = std::clamp(fenster_ms, 0.0, höchstfenster_ms);
    m_erste_ankunft.reset();
    m_entschieden = false;
    m_drücke.clear();
    m_reihenfolge.clear();
}

void Buzzerrunde::schließen() {
    // The order already decided stays readable; only the opening time and a pending decision go.
    m_offen_ab.reset();
    m_erste_ankunft.reset();
}

bool Buzzerrunde::gesperrt(int spieler, double jetzt_ms) const {
    const auto it = m_gesperrt_bis.constFind(spieler);
    return it != m_gesperrt_bis.cend() && jetzt_ms < *it;
}

Buzzerrunde::Annahme Buzzerrunde::drücken(int spieler, double handy_ms, const Uhrabgleich& uhr,
                                          double ankunft_ms) {
    if (!m_offen_ab)
        return Annahme::geschlossen;
    // Checked before the too-early test, so pressing again during a lock doesn't lengthen it.
    if (gesperrt(spieler, ankunft_ms))
        return Annahme::gesperrt;
    const auto gleicher = [spieler](const Buzzdruck& d) { return d.spieler == spieler; };
    if (std::any_of(m_drücke.begin(), m_drücke.end(), gleicher) ||
        std::any_of(m_reihenfolge.begin(), m_reihenfolge.end(), gleicher))
        return Annahme::schon_gedrückt;
    const double druck = druckzeit(handy_ms, uhr, ankunft_ms);
    // Both times must lie after the opening. The lock runs from the arrival, since the estimated
    // press may lie further back.
    if (ankunft_ms < *m_offen_ab || druck < *m_offen_ab) {
        m_gesperrt_bis.insert(spieler, ankunft_ms + sperre_ms);
        return Annahme::zu_früh;
    }
    const Buzzdruck d{spieler, druck, ankunft_ms};
    // m_reihenfolge has at least one entry here, because a decision needs a first press; begin() +
    // 1 relies on that.
    if (m_entschieden) {
        // Nach der Entscheidung nach Druckzeit einsortiert, aber nie vor den Ersten: der hat
        // den Zug schon.
        auto stelle = std::upper_bound(
            m_reihenfolge.begin() + 1, m_reihenfolge.end(), druck,
            [](double zeit, const Buzzdruck& anderer) { return zeit < anderer.druck_ms; });
        m_reihenfolge.insert(stelle, d);
        return Annahme::gezählt;
    }
    // Only the first arrival starts the window; later presses don't extend it.
    if (!m_erste_ankunft)
        m_erste_ankunft = ankunft_ms;
    m_drücke.push_back(d);
    return Annahme::gezählt;
}

std::optional<double> Buzzerrunde::entscheidung_um() const {
    if (m_entschieden || !m_erste_ankunft)
        return std::nullopt;
    return *m_erste_ankunft + m_fenster;
}

bool Buzzerrunde::entscheiden(double jetzt_ms) {
    const auto um = entscheidung_um();
    if (!um || jetzt_ms < *um)
        return false;
    std::sort(m_drücke.begin(), m_drücke.end(),
              [](const Buzzdruck& a, const Buzzdruck& b) { return a.druck_ms < b.druck_ms; });
    // Drücke, die weniger als 5 ms nach dem ersten einer Gruppe liegen, sind gleichauf; das Los
    // entscheidet unter ihnen.
    for (std::size_t anfang = 0; anfang < m_drücke.size();) {
        std::size_t ende = anfang + 1;
        // The distance is measured from the first of the group, not from the neighbour: of presses
        // at 0, 4 and 8 ms only the first two are level.
        while (ende < m_drücke.size() &&
               m_drücke[ende].druck_ms - m_drücke[anfang].druck_ms < gleichstand_ms)
            ++ende;
        // Fisher-Yates shuffle within the group. bounded() excludes its upper limit, hence the +
        // 1, so an entry can also keep its place. A group of one skips the loop.
        for (std::size_t i = ende - 1; i > anfang; --i) {
            const std::size_t j = anfang + std::size_t(m_zufall.bounded(int(i - anfang + 1)));
            std::swap(m_drücke[i], m_drücke[j]);
        }
        anfang = ende;
    }
    m_reihenfolge = m_drücke;
    m_drücke.clear();
    m_entschieden = true;
    return true;
}
