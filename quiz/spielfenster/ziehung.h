#pragma once
// Die Ziehung der Fragen: jede Frage genau einmal, gleichverteilt unter den noch offenen.
// Jede Ziehung kostet gleich viel, wie weit das Spiel auch ist.
#include <random>
#include <vector>

class Ziehung {
  public:
    void neu(int anzahl) {
        m_offen.resize(size_t(anzahl));
        for (int p = 0; p < anzahl; ++p)
            m_offen[size_t(p)] = p;
    }
    bool leer() const { return m_offen.empty(); }
    int offen() const { return int(m_offen.size()); }

    // Nur aufrufen, solange noch etwas offen ist.
    template <typename Zufall> int ziehen(Zufall& zufall) {
        const size_t wahl = std::uniform_int_distribution<size_t>(0, m_offen.size() - 1)(zufall);
        const int platz = m_offen[wahl];
        m_offen[wahl] = m_offen.back();
        m_offen.pop_back();
        return platz;
    }

  private:
    std::vector<int> m_offen;
};
