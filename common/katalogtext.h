#pragma once
// Vom Katalog in der Datei zu den Einträgen und zurück: die Zeile einer Frage lesen und bauen.
#include "common/eintrag.h"

#include <QByteArrayView>
#include <QList>
#include <vector>

// Wo ein Eintrag in der Datei steht. Gebaut wird er erst, wenn ihn jemand ansieht oder
// ändert: ein Katalog wird meist geöffnet, durchgeblättert und unverändert wieder gespeichert.
struct Katalogzeile {
    qsizetype anfang = 0; // im Dateiinhalt; ohne Zeilenende
    qsizetype länge = 0;
    // Heil und nicht leer: so gelesen, wie das Programm sie schreibt. Unverändert geht sie
    // Byte für Byte zurück in die Datei.
    bool heil = false;
    // Nur bei heilen Zeilen bestimmt: die Frage lautet wie die Löschmarke des Editors.
    bool markiert = false;
};

struct GelesenerKatalog {
    std::vector<Katalogzeile> zeilen;
    // Zeilen (ab 1), die nicht so gelesen werden konnten, wie das Programm sie schreibt: zu
    // viele oder zu wenige Felder, ein offenes Anführungszeichen, ein nicht entschlüsselbares
    // Feld. Zurückgeschrieben sähen sie anders aus als vorher.
    QList<int> beschädigt;
};

// Jede Zeile der Datei wird ein Eintrag, auch leere (sie werden leere Einträge). Eine leere
// Datei ergibt einen leeren Eintrag, damit es etwas zu zeigen gibt.
GelesenerKatalog katalog_lesen(QByteArrayView inhalt, const QString& löschmarke);

// Eine Zeile als Eintrag, so gut sie sich lesen lässt.
Eintrag eintrag_lesen(QByteArrayView zeile);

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
