#pragma once
// Die Nebenfenster des Spielers für Bildschirmleser.
class QWidget;

void highscorefenster_vorlesbar_machen(QWidget& fenster);
void aufstellung_vorlesbar_machen(QWidget& fenster);
