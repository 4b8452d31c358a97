#pragma once
// Der Spielcode, den die Mitspieler neben dem Link sehen und eintippen: sechs Zeichen aus einem
// Alphabet ohne Verwechsler (kein 0/O, 1/I/L, 2/Z, 5/S, 8/B), für jedes Spiel neu.
#include <QString>

class QRandomGenerator;

inline constexpr int spielcode_länge = 6;
inline constexpr char spielcode_alphabet[] = "ACDEFGHJKMNPQRTUVWXY34679";

QString spielcode_erzeugen(QRandomGenerator& zufall);
// Was ein Mitspieler eintippt, in der Schreibweise des Codes: Großbuchstaben, ohne Leerzeichen
// und Bindestriche. Ein Zeichen außerhalb des Alphabets bleibt stehen, damit der Vergleich
// scheitert.
QString spielcode_normalisieren(const QString& eingabe);
bool spielcode_passt(const QString& eingabe, const QString& code);
