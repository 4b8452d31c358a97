#pragma once
// Die Fenster des Katalogwerkzeugs für Bildschirmleser: was jede Liste zeigt, was in welches
// Feld gehört.
class QWidget;

void katalogixfenster_vorlesbar_machen(QWidget& fenster);
void inieditor_vorlesbar_machen(QWidget& fenster);
