#pragma once
// Die Plätze der Mitspieler am Handy. Jeder Platz hat eine zufällige Marke (128 Bit aus dem
// Zufall des Betriebssystems), mit der ein Handy nach Schlaf, Neuladen oder Funkloch seinen
// Platz wiederbekommt. Entfernt der Spielleiter einen Spieler, gilt seine Marke nicht mehr.
#include "namen.h"

#include <QString>
#include <vector>

struct Platz {
    int nummer = 0; // bleibt für das ganze Spiel, auch wenn andere gehen
    QString name;
    QString marke;
    int punkte = 0;
    bool entfernt = false;
};

struct Platznahme {
    int nummer = -1;
    QString marke;
    QString fehler;
    bool angenommen() const { return fehler.isEmpty(); }
};

// 32 Hexziffern aus QRandomGenerator::system().
QString marke_erzeugen();

class Sitzplan {
  public:
    Platznahme platz_nehmen(const QString& roher_name);
    // Der Platz zur Marke, oder nullptr für eine unbekannte oder widerrufene Marke.
    const Platz* platz_zur_marke(const QString& marke) const;
    const Platz* platz(int nummer) const;
    Platz* platz(int nummer);
    bool entfernen(int nummer);
    void sperren(bool gesperrt) { m_gesperrt = gesperrt; }
    bool gesperrt() const { return m_gesperrt; }
    // Die Plätze, die noch spielen, in der Reihenfolge des Beitritts.
    std::vector<const Platz*> aktive() const;
    int anzahl_aktive() const;
    int anzahl() const { return int(m_plätze.size()); }

  private:
    std::vector<Platz> m_plätze;
    bool m_gesperrt = false;
};
