#pragma once
// Was an einem Katalog nicht stimmt, Zeile für Zeile: Aufbau, Verschlüsselung, Pflichtfelder,
// richtige Antwort, doppelte Fragen, fehlende Bilder und Klänge.
#include "common/katalogzeile.h"
#include "common/zeilen.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QString>

enum class Befundart {
    felderzahl,          // nicht 26 Felder, oder ein Anführungszeichen bleibt offen
    nicht_entschlüsselt, // ein Feld 1 bis 9 lässt sich nicht entschlüsseln
    richtige_nummer,     // nicht 1 bis 4
    leeres_pflichtfeld,  // Frage, Antwort 1 oder Antwort 3 leer
    doppelte_frage,
    bild_fehlt,
    ton_fehlt,
};

struct Befund {
    int zeile = 0; // ab 1
    Befundart art = Befundart::felderzahl;
    QString text; // deutsch, ohne Zeilennummer
};

// Befunde am Aufbau einer gelesenen Zeile (Felderzahl, Entschlüsselung).
QList<Befund> aufbau_prüfen(const GeleseneZeile& gelesen, int zeile);

// Alle Befunde in Zeilenreihenfolge. Leere Zeilen übergeht der Spieler; sie sind kein Fehler.
// Ist datenordner leer, werden Bilder und Klänge nicht gesucht. Gelesen wird in Blöcken; eine
// Zeile über `zeilengrenze` Bytes wird als beschädigt gemeldet, ohne sie zu halten.
// ganz_gelesen (wenn gegeben) sagt, ob das Lesen bis zum Ende gelang.
QList<Befund> katalog_prüfen(QIODevice& katalog, const QString& datenordner,
                             qsizetype zeilengrenze = längste_katalogzeile,
                             bool* ganz_gelesen = nullptr);
QList<Befund> katalog_prüfen(QByteArrayView katalog, const QString& datenordner);
