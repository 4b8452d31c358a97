#pragma once
// Was das Spielfenster für seine Ansagen an einen Bildschirmleser festhält.
#include "platform/uhr.h"
#include "quiz/regeln/ansagen.h"

#include <QString>
#include <memory>
#include <vector>

class Ansager;

struct Spielansagen {
    Ansager* ansager = nullptr; // im Fenster
    Ansagefolge folge;
    std::unique_ptr<Zeitgeber> später; // weckt, wenn eine wartende Ansage fällig wird
    double faktor = 1;                 // vom Spieler gewählt, für die nächste Frage
    double faktor_der_frage = 1;       // gilt für die Frage auf dem Schirm
    double schritt_beginn = 0;         // wann der laufende Schritt der Antwortzeit begann
    std::vector<int> spielerpunkte;    // zuletzt angesagt
    QString stand;                     // Frage und Antworten, oder das Schlussbild
};
