#pragma once
// Neue Fragen an einen Katalog im Ordner DATEN anhängen: Ziel bereitstellen und die Zeile in
// einem Zug anhängen. Was eine neue Frage erfüllen muss, steht in common/eintrag.h.
#include "common/eintrag.h"

#include <QString>

struct Katalogziel {
    QString pfad;                 // die Katalogdatei; sie existiert, wenn fehler leer ist
    bool ordner_angelegt = false; // DATEN fehlte und wurde eben angelegt
    QString fehler;               // deutsch; leer: es kann angehängt werden
};

// Legt DATEN unter dem Startordner an, wenn es fehlt, und die Katalogdatei, wenn sie fehlt.
// Ein Name mit Ordneranteil oder mit Zeichen, die kein Dateiname tragen kann, wird
// abgelehnt, bevor etwas angelegt wird.
Katalogziel katalog_bereitstellen(const QString& startverzeichnis, const QString& dateiname);

// Hängt die Frage als eine Zeile an. Scheitert es, steht der Grund da, und die Datei hat
// wieder ihre alte Länge.
struct Anhängeergebnis {
    QString fehler; // deutsch, leer bei Erfolg
    int feld = -1;  // das Feld, dessen Inhalt nicht in den Katalog passt, sonst -1
    bool ok() const { return fehler.isEmpty(); }
};
Anhängeergebnis frage_anhängen(const QString& katalogpfad, const Eintrag& neu);
