#pragma once
// Große Kataloge für die Messungen: gültige, verschlüsselte Zeilen mit Texten verschiedener
// Länge und Umlauten, geschrieben mit dem Zeilenschreiber der Programme. Sie entstehen bei jeder
// Messung neu und werden nicht aufbewahrt.
#include <QByteArray>
#include <QString>
#include <vector>

// Die ersten `fragen` Zeilen eines Katalogs, immer dieselben für denselben Samen.
QByteArray katalog_erzeugen(int fragen, unsigned samen = 1);

// Schreibt den Katalog nach pfad; false, wenn das misslang.
bool katalog_schreiben(const QString& pfad, const QByteArray& inhalt);

// Der Median der Werte (die Werte werden dabei sortiert).
double median(std::vector<double> werte);

// Prozessor- und Wanduhrzeit in Sekunden.
double prozessorzeit_selbst();
double wanduhr();
