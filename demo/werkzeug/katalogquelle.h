#pragma once
// Die Quelltexte des Demo-Spiels (UTF-8, Blöcke aus "Schlüssel: Wert") und ihre Umsetzung in
// Kataloge. Das Format steht am Anfang von demo/quelle/fragen.txt und demo/quelle/ende.txt.
#include "common/frageeintrag.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Größte Längen in Zeichen, wie sie das Spielfenster fasst.
inline constexpr int max_fragetext = 100;
inline constexpr int max_antwort = 29;

// Ein Zeichen in Windows-1252; nullopt, wenn es dort keines gibt (oder ein Steuerzeichen ist).
std::optional<unsigned char> windows1252_zeichen(char32_t zeichen);

// Ganzer Text nach Windows-1252; beim ersten fehlenden Zeichen nullopt und eine Meldung.
std::optional<QByteArray> nach_windows1252(const QString& text, QString* meldung = nullptr);

struct Quelle {
    QList<FrageEintrag> einträge; // in Katalogreihenfolge
    QStringList fehler;           // "Zeile 12: ..." ; leer, wenn alles gelesen wurde
};

// Fragen: jeder Block wird ein Datensatz.
Quelle fragen_lesen(const QByteArray& utf8);

// Schlusstexte: genau zwei Blöcke, "nicht alle richtig" kommt in die erste Zeile.
Quelle ende_lesen(const QByteArray& utf8);

// Alle Datensätze als Katalogdatei (CR LF); bei einem unschreibbaren Feld nullopt und Meldung.
std::optional<QByteArray> katalog_schreiben(const QList<FrageEintrag>& einträge,
                                            QString* meldung = nullptr);

// Bild- und Klangdateien, die die Einträge nennen, ohne Doppelte, in Reihenfolge.
QStringList genannte_dateien(const QList<FrageEintrag>& einträge);
