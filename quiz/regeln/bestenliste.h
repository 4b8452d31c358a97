#pragma once
// Die Bestenliste: spielen mehr Handys mit, als die Spielerleiste Felder hat, zeigt das
// Spielfenster statt der Leiste die Besten mit Rang, Namen und Punkten.
#include <QString>
#include <vector>

struct Bestenplatz {
    int platz = -1; // der Platz am Handy-Server, in der Reihenfolge des Beitritts
    QString name;
    int punkte = 0;
    bool verbunden = false;
};

struct Bestenzeile {
    int rang = 0; // gleich viele Punkte, gleicher Rang; der nächste zählt die davor (1, 2, 2, 4)
    Bestenplatz spieler;
};

class Bestenliste {
  public:
    static constexpr int felder_der_leiste = 4;
    static constexpr int zeilen = 8;

    // Ab wie vielen Mitspielern die Liste die Leiste ersetzt.
    static bool statt_der_leiste(int mitspieler) { return mitspieler > felder_der_leiste; }

    // Die Besten, höchstens `höchstens`: mehr Punkte zuerst; bei gleichen Punkten, wer
    // früher beigetreten ist (die Liste springt dann nicht, wenn sich nichts geändert hat).
    static std::vector<Bestenzeile> ordnen(std::vector<Bestenplatz> spieler, int höchstens);
};
