#pragma once
// Lesen und Schreiben einer Katalogzeile: 26 Felder in Anführungszeichen, durch Kommas getrennt.
#include "common/frageeintrag.h"

#include <QByteArrayView>
#include <optional>

// Wie eine gelesene Zeile aussah. Das Programm schreibt nur vollständige Zeilen; die anderen
// Zustände kommen aus beschädigten oder fremden Dateien. Gelesen wird trotzdem, was da ist:
// fehlende Felder bleiben leer, überzählige werden übergangen, ein offenes Anführungszeichen
// reicht bis zum Zeilenende.
enum class Zeilenzustand {
    vollständig,
    zu_wenige_felder,
    zu_viele_felder,
    offenes_anführungszeichen
};

struct GeleseneZeile {
    FrageEintrag eintrag; // Felder 1 bis 9 entschlüsselt, wo das gelang; 10 bis 26 wie gelesen
    Zeilenzustand zustand = Zeilenzustand::vollständig;
    int nicht_entschlüsselt = 0; // Bit k-1 gesetzt: Feld k blieb verschlüsselt stehen
};

// Die 26 Felder einer Zeile als Ausschnitte, wie sie in der Datei stehen (noch verschlüsselt).
// Für Leser, die nur wenige Felder übernehmen und sich die Kopie der übrigen sparen.
using Feldansichten = std::array<QByteArrayView, FrageEintrag::feldanzahl>;
// Mit bis_feld < 26 endet das Lesen nach diesem Feld; die übrigen bleiben leer, und zustand
// sagt dann nichts über die Zahl der Felder.
Feldansichten felder_ansehen(QByteArrayView zeile, Zeilenzustand* zustand = nullptr,
                             int bis_feld = FrageEintrag::feldanzahl);

// Wo ein Feld in der Zeile steht (ohne seine Anführungszeichen).
struct Feldgrenze {
    qsizetype anfang;
    qsizetype länge;
};

struct Regelzeile {
    qsizetype ende;       // wo die erste Zeile endet (ihr CR oder LF, sonst das Ende des Textes)
    bool felder_gefunden; // der schnelle Weg hat ihre Felder
};

// Der schnelle Weg für Zeilen, wie die Programme sie schreiben ("…","…",…): findet in einem
// Durchgang das Ende der ersten Zeile von text und ihre ersten `anzahl` Felder, diese allein
// aus der Folge der Anführungszeichen. Weicht die Zeile davon ab (Leerzeichen vor einem Feld,
// etwas anderes als ein Komma zwischen zwei Feldern, zu wenige Felder), ist felder_gefunden
// false, und für die Felder gilt felder_ansehen; sonst stehen sie dort, wo felder_ansehen sie
// sieht.
Regelzeile regelzeile_finden(QByteArrayView text, Feldgrenze* felder, int anzahl);

// Die 26 Felder einer Zeile, wie sie in der Datei stehen (noch verschlüsselt).
std::array<QByteArray, FrageEintrag::feldanzahl> felder_lesen(QByteArrayView zeile,
                                                              Zeilenzustand* zustand = nullptr);

// Eine Zeile lesen und die Felder 1 bis 9 entschlüsseln; ein Feld, das sich nicht
// entschlüsseln lässt, behält den gelesenen Text.
GeleseneZeile datensatz_lesen(QByteArrayView zeile);

enum class Schreibfehlergrund {
    außerhalb_des_bereichs, // Zeichencode über 255 minus Verschiebung
    bricht_die_zeile,       // verschlüsselt ergäbe es ", CR oder LF
};

struct Schreibfehler {
    int feld = 0;              // 1 bis 26
    unsigned char zeichen = 0; // das Zeichen, wie es im Feld steht
    Schreibfehlergrund grund = Schreibfehlergrund::außerhalb_des_bereichs;
};

struct Schreibergebnis {
    QByteArray zeile; // samt CR LF; leer bei Fehler
    std::optional<Schreibfehler> fehler;
};

// Verschlüsselt die Felder 1 bis 9 und schreibt die ganze Zeile samt CR LF. Eine Zeile, die
// sich nicht wieder lesen ließe, wird nie geschrieben: dann kommt der Fehler zurück.
Schreibergebnis datensatz_schreiben(const FrageEintrag& eintrag);

// Deutscher Name eines Feldes für Meldungen, UTF-8 ("Frage", "Antwort 2", "Reservefeld 12").
QByteArray feldname(int feld);
