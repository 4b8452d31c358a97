#pragma once
// Neue Fragen an einen Katalog im Ordner DATEN anhängen: Ziel bereitstellen, Felder prüfen,
// die Zeile in einem Zug anhängen.
#include "ratewerk/eintrag.h"

#include <QString>
#include <optional>

struct Katalogziel {
    QString pfad;                 // die Katalogdatei; sie existiert, wenn fehler leer ist
    bool ordner_angelegt = false; // DATEN fehlte und wurde eben angelegt
    QString fehler;               // deutsch; leer: es kann angehängt werden
};

// Legt DATEN unter dem Startordner an, wenn es fehlt, und die Katalogdatei, wenn sie fehlt.
// Ein Name mit Ordneranteil oder mit Zeichen, die kein Dateiname tragen kann, wird
// abgelehnt, bevor etwas angelegt wird.
Katalogziel katalog_bereitstellen(const QString& startverzeichnis, const QString& dateiname);

// So viel nehmen die Eingabefelder für Frage und Antworten auf; der Import aus Tabellen hält
// dieselben Grenzen ein.
inline constexpr int fragelänge = 100;
inline constexpr int antwortlänge = 29;

struct Prüffehler {
    QString meldung;
    int feld; // das Eingabefeld, das den Fokus bekommt
};

// Die Pflichtfelder einer neuen Frage, in der Reihenfolge, in der sie gemeldet werden.
// Leerzeichen zählen als Text.
std::optional<Prüffehler> frage_prüfen(const Eintrag& neu);

// Leer oder eine Zahl von 1 bis 4 am Anfang des Textes.
bool richtig_zulässig(const QString& text);

// Hängt die Frage als eine Zeile an. Scheitert es, steht der Grund da, und die Datei hat
// wieder ihre alte Länge.
struct Anhängeergebnis {
    QString fehler; // deutsch, leer bei Erfolg
    int feld = -1;  // das Feld, dessen Inhalt nicht in den Katalog passt, sonst -1
    bool ok() const { return fehler.isEmpty(); }
};
Anhängeergebnis frage_anhängen(const QString& katalogpfad, const Eintrag& neu);
