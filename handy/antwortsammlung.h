#pragma once
// Die Antworten der Handys auf eine Frage, wenn alle antworten: je Spieler zählt die erste;
// eine zweite oder eine auf eine andere Frage zählt nicht.
#include <QHash>
#include <array>

class Antwortsammlung {
  public:
    void neue_frage(int frage);
    int frage() const { return m_frage; }
    void schließen() { m_offen = false; }
    bool offen() const { return m_offen; }
    // true, wenn die Antwort neu gezählt wurde.
    bool annehmen(int spieler, int frage, int wahl);
    int anzahl() const { return int(m_wahl.size()); }
    // 0, wenn der Spieler (noch) nicht geantwortet hat.
    int wahl(int spieler) const { return m_wahl.value(spieler, 0); }
    // Wie viele jede der vier Antworten gewählt haben (Index 0 für Antwort 1).
    std::array<int, 4> verteilung() const;

  private:
    int m_frage = -1;
    bool m_offen = false;
    QHash<int, int> m_wahl;
};
