#pragma once
// Eine Zeile der Spielkonfiguration (quiz.ini): welche Schlüssel sie trägt und mit welchem Wert.
// Spieler und Konfigurationseditor lesen die Datei damit gleich.
#include <QList>
#include <QString>
#include <optional>

// Die 25 Schlüssel in der Reihenfolge, in der jede Zeile gegen sie geprüft wird.
enum class IniSchlüssel {
    titel,
    button1,
    button2,
    button3,
    timer,
    text1,
    text2,
    starttext,
    frage1,
    frage2,
    frage3,
    frage4,
    datei,
    sound,
    hilfe,
    info1,
    info2,
    info3,
    info4,
    info5,
    info6,
    ende,
    pause,
    score,
    multi
};
inline constexpr int ini_schlüsselanzahl = 25;

// Die Schlüssel für das Spiel mit Handys: Handy= (0 aus, 1 Buzzer, 2 alle antworten),
// Handyport= und Handyadresse=. Eine Datei ohne Handys hat sie nicht, und so bleibt es: sie
// stehen neben den 25, nicht unter ihnen, und werden nur geschrieben, wo sie etwas sagen.
enum class HandySchlüssel { handy, handyport, handyadresse };
inline constexpr int handy_schlüsselanzahl = 3;
inline constexpr int handy_vorgabeport = 8470;

// Die Schlüssel für die Vorführung auf Beamer oder großem Bildschirm: Vollbild= (1 an, sonst
// aus) und Bildschirm= (welcher, ab 1 gezählt; 0 oder leer: der letzte, wenn mehrere da sind).
// Wie die Handy-Schlüssel stehen sie neben den 25 und werden nur geschrieben, wo sie etwas sagen.
enum class VollbildSchlüssel { vollbild, bildschirm };
inline constexpr int vollbild_schlüsselanzahl = 2;

// Ohne die Leerzeichen an beiden Enden; nur das Leerzeichen zählt als Rand, wie beim Einlesen
// der Kataloge und der Namen in den Eingabefeldern.
QString ohne_randleerzeichen(const QString& zeile);

// Der Schlüssel, wie er in der Datei steht, mit "=" (etwa "Titel=").
QString ini_schlüsseltext(IniSchlüssel schlüssel);
QString handy_schlüsseltext(HandySchlüssel schlüssel);
QString vollbild_schlüsseltext(VollbildSchlüssel schlüssel);

// Der Wert eines Handy-Schlüssels, wenn die Zeile ihn trägt: wie bei den übrigen Schlüsseln die
// Zeile ohne ihre ersten Zeichen in der Länge des Schlüssels, ohne Leerzeichen an den Enden.
std::optional<QString> handy_wert(const QString& gelesen, HandySchlüssel schlüssel);
// Der Modus aus dem Wert von Handy=: 1 (Buzzer) oder 2 (alle antworten); jede andere Zahl und
// jeder andere Text spielt ohne Handys (0).
int handy_modus(const QString& wert);

// Der Wert eines Vollbild-Schlüssels, gelesen wie handy_wert.
std::optional<QString> vollbild_wert(const QString& gelesen, VollbildSchlüssel schlüssel);
// Vollbild= schaltet nur mit 1 ein; jede andere Zahl und jeder Text lässt das Fenster, wie es ist.
bool vollbild_an(const QString& wert);
// Bildschirm=: die Nummer ab 1; 0 für alles, was keine ganze Zahl ab 1 ist (dann gilt die Vorgabe).
int bildschirm_nummer(const QString& wert);

struct IniTreffer {
    IniSchlüssel schlüssel;
    QString wert;
};

struct IniZeile {
    QString zeile;             // ohne Leerzeichen an den Enden
    QList<IniTreffer> treffer; // in Schlüsselreihenfolge
};

// Jeder Schlüssel, der irgendwo in der Zeile steht (ohne Rücksicht auf Groß- und
// Kleinschreibung), zählt. Sein Wert ist die Zeile ohne ihre ersten Zeichen in der Länge des
// Schlüssels, ganz gleich, wo er stand: so entscheidet der Spieler, und der Editor zeigt dasselbe.
IniZeile ini_zeile_auswerten(const QString& gelesen);
