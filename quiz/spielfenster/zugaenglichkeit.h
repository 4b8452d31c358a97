#pragma once
// Das Spielfenster für Bildschirmleser: Namen der Bilder, Sinn der Zahlen, Tasten der Zeilen.
#include <QWidget>
#include <array>

// Einmal, nachdem alle Steuerelemente angelegt sind.
void spielfenster_vorlesbar_machen(QWidget& fenster);

// Nach jedem Umstellen der Antwortfelder: welche Zeile und welche Taste jetzt zu welchem Feld
// gehört. feld_in_zeile[z] ist die Nummer des Feldes in Zeile z + 1.
void antwortfelder_beschreiben(const std::array<QWidget*, 4>& antwortfelder,
                               const std::array<int, 4>& feld_in_zeile);
