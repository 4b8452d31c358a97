#pragma once
// Eine Frage, wie der Editor sie hält: die neun Felder so, wie sie in den Eingabefeldern stehen,
// die Reservefelder so, wie sie gelesen wurden.
#include <QByteArray>
#include <QString>
#include <array>

// Die neun Felder in der Reihenfolge der Katalogzeile, benannt nach ihren Eingabefeldern.
enum Feld : int {
    frage,
    antwort1,
    antwort2,
    antwort3,
    antwort4,
    bildpfad,
    richtig,
    soundpfad,
    playknopf, // "OK" oder "NO", am Bildschirm das Kästchen Check2
    feldanzahl
};

struct Eintrag {
    std::array<QString, feldanzahl> feld;
    // reserve_10 bis reserve_26: Bytes, die der Editor nie anfasst.
    std::array<QByteArray, 17> reserve;
    bool operator==(const Eintrag&) const = default;
};

// Wie das Feld am Bildschirm heißt, für Meldungen ("Frage", "Antwort 2", "Bilddatei").
QString feldbezeichnung(int feld);
