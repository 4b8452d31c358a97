#pragma once
// Das Eingabefenster des Editors für Bildschirmleser: was in welches Feld gehört.
class QWidget;

void ratewerkfenster_vorlesbar_machen(QWidget& fenster);
