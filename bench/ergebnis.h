#pragma once
// Die Ergebniszeile jeder Messung, die scripts/messen.sh zu einer Tabelle sammelt:
// ERGEBNIS|Messung|unser Wert|Vergleich|Verhältnis oder Abstand|Ziel|erreicht
#include <cstdio>

// Ziel: unser Wert / Vergleich höchstens `ziel`.
inline void ergebnis_verhältnis(const char* messung, double unser, double vergleich,
                                const char* einheit, double ziel) {
    const double v = vergleich > 0 ? unser / vergleich : 0;
    std::printf("ERGEBNIS|%s|%.4g %s|%.4g %s|%.3f|<= %.2f|%s\n", messung, unser, einheit, vergleich,
                einheit, v, ziel, v <= ziel ? "ja" : "nein");
}

// Ziel: unser Wert höchstens `ziel` über dem Vergleich.
inline void ergebnis_abstand(const char* messung, double unser, double vergleich,
                             const char* einheit, double ziel) {
    const double d = unser - vergleich;
    std::printf("ERGEBNIS|%s|%.2f %s|%.2f %s|%+.2f %s|<= +%.1f %s|%s\n", messung, unser, einheit,
                vergleich, einheit, d, einheit, ziel, einheit, d <= ziel ? "ja" : "nein");
}
