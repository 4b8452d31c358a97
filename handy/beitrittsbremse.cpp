#include "beitrittsbremse.h"

bool Beitrittsbremse::versuch(const QString& adresse, qint64 jetzt_ms) {
    // Adressen ohne Versuch im Zeitraum fallen ab und zu heraus, damit die Tabelle nicht mit
    // jeder Adresse wächst, die es einmal versucht hat.
    if (jetzt_ms - m_zuletzt_aufgeräumt > zeitraum_ms) {
        m_zuletzt_aufgeräumt = jetzt_ms;
        for (auto it = m_versuche.begin(); it != m_versuche.end();) {
            if (it->empty() || jetzt_ms - it->back() >= zeitraum_ms)
                it = m_versuche.erase(it);
            else
                ++it;
        }
    }
    auto& zeiten = m_versuche[adresse];
    while (!zeiten.empty() && jetzt_ms - zeiten.front() >= zeitraum_ms)
        zeiten.pop_front();
    if (int(zeiten.size()) >= m_höchstens)
        return false;
    zeiten.push_back(jetzt_ms);
    return true;
}
