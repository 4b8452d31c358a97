#pragma once
// Ein Programm als eigener Prozess, von außen gemessen: Wanduhrzeit bis zur Zeile "bereit" (der
// Spieler meldet sie unter QUIZ_BEREIT_MELDEN, sobald seine Ereignisschleife ruht, und endet)
// oder bis zum Ende, Rechenzeit und Speicherhöchststand des Kindes (ru_maxrss).
#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

struct Lauf {
    double sekunden = 0;
    double rechenzeit = 0;
    double höchststand_mib = 0;
    bool bereit = false; // "bereit" gemeldet (bei auf_bereit_warten), sonst: mit 0..2 beendet
    int status = -1;     // Rückgabewert, wenn das Programm von selbst endete
};

// Startet programm mit argumente im Ordner, unter QT_QPA_PLATFORM=offscreen. Mit
// auf_bereit_warten endet die Zeitmessung mit der Zeile "bereit", sonst mit dem Ende der
// Ausgabe; gewartet wird in beiden Fällen auf das Ende des Programms.
Lauf kind_messen(const QByteArray& programm, const QByteArray& ordner,
                 const QList<QByteArray>& argumente = {}, bool auf_bereit_warten = true);

// Der Median einer Größe über mehrere Läufe.
double median_der_läufe(const std::vector<Lauf>& läufe, double Lauf::*größe);

// Legt einen Startordner mit quiz.ini, daten und sound des Spiels in `von` an; meldet auf der
// Standardfehlerausgabe und gibt false zurück, wenn das misslingt.
bool spiel_kopieren(const QString& von, const QString& nach);
