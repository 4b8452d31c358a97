#pragma once
// Pfade wie unter Windows: "\" und "/" trennen, Groß- und Kleinschreibung zählt nicht.
#include <QString>
#include <optional>

// Hängt name an basis an. Jeder vorhandene Bestandteil wird ohne Rücksicht auf die
// Schreibweise gefunden ("daten\Quiz.DAT" findet "DATEN/quiz.dat"); was es noch nicht gibt,
// bleibt so geschrieben, wie es dasteht (zum Anlegen).
QString pfad_auflösen(const QString& basis, const QString& name);

// Für Namen, die aus einem Katalog kommen (Bilder, Klänge): nur eine gewöhnliche Datei
// innerhalb von ordner zählt; alles andere gilt als fehlend.
std::optional<QString> datei_im_ordner(const QString& ordner, const QString& name);
