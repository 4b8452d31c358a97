#pragma once
// Vom Katalog in der Datei zu den Einträgen des Editors und zurück.
#include "ratewerk/eintrag.h"

#include <QByteArrayView>
#include <QList>
#include <vector>

struct GelesenerKatalog {
    std::vector<Eintrag> einträge;
    // Zeilen (ab 1), die nicht so gelesen werden konnten, wie das Programm sie schreibt: zu
    // viele oder zu wenige Felder, ein offenes Anführungszeichen, ein nicht entschlüsselbares
    // Feld. Zurückgeschrieben sähen sie anders aus als vorher.
    QList<int> beschädigt;
    // Je Eintrag die Zeile, wie sie in der Datei stand, wenn sie heil und nicht leer war (sonst
    // leer). Ein Eintrag, der nicht geändert wird, geht so unverändert zurück in die Datei.
    std::vector<QByteArray> zeilen;
};

// Liest jede Zeile der Datei als einen Eintrag, auch leere (sie werden leere Einträge).
// Eine leere Datei ergibt einen leeren Eintrag, damit es etwas zu zeigen gibt.
GelesenerKatalog katalog_lesen(QByteArrayView inhalt);

// Eine fertige Katalogzeile samt CR LF, oder warum es keine gibt.
struct Zeilenbau {
    QByteArray zeile;
    int feld = -1;  // das Feld, an dem es scheiterte; -1: kein Fehler, >= feldanzahl: Reserve
    QString fehler; // deutsch, nennt das Feld; leer bei Erfolg
    bool ok() const { return fehler.isEmpty(); }
};

// Wandelt in Windows-1252, verschlüsselt und baut die Zeile. Nichts wird still ersetzt oder
// gekürzt: Was die Datei nicht tragen kann, kommt als Fehler zurück.
Zeilenbau zeile_bauen(const Eintrag& eintrag);
