#pragma once
// Eine Frage, wie Editor und Katalogwerkzeug sie halten: die neun Felder als Text, wie sie in den
// Eingabefeldern (oder den Zellen einer Tabelle) stehen, die Reservefelder so, wie sie gelesen
// wurden. Dazu, was eine neue Frage erfüllen muss, mit den Begründungen, die beide zeigen.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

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
    // reserve_10 bis reserve_26: Bytes, die niemand anfasst.
    std::array<QByteArray, 17> reserve;
    bool operator==(const Eintrag&) const = default;
};

// Wie das Feld am Bildschirm heißt, für Meldungen ("Frage", "Antwort 2", "Bilddatei").
QString feldbezeichnung(int feld);

// So viel nehmen die Eingabefelder des Editors für Frage, Antworten und richtige Antwort auf;
// Fragen, die auf anderem Weg kommen (Tabellen), halten dieselben Grenzen ein.
inline constexpr int fragelänge = 100;
inline constexpr int antwortlänge = 29;
inline constexpr int richtiglänge = 1;

struct Prüffehler {
    QString meldung; // deutsch
    int feld;        // das Feld, um das es geht (im Editor bekommt es den Fokus)
};

// Die Pflichtfelder einer neuen Frage, in der Reihenfolge, in der der Editor sie meldet.
// Leerzeichen zählen als Text.
std::optional<Prüffehler> frage_prüfen(const Eintrag& neu);

// Leer oder eine Zahl von 1 bis 4 am Anfang des Textes: was das Feld der richtigen Antwort
// beim Verlassen durchlässt.
bool richtig_zulässig(const QString& text);

// Alles, was der Editor von einer neuen Frage verlangt, auch das, was seine Eingabefelder schon
// beim Tippen verhindern: die Pflichtfelder, als richtige Antwort genau eine Ziffer von 1 bis 4
// und die Höchstlängen von Frage und Antworten. Für Fragen, die nicht durch diese Felder kamen.
std::optional<Prüffehler> neue_frage_prüfen(const Eintrag& neu);
