// Fuzz-Ziel für den Zahlenleser der Konfiguration, der richtigen Antwort und des Editors.
// Eigenschaften, die jede Eingabe erfüllen muss, statt eines zweiten Lesers zum Vergleich.
#include "common/zahl.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
bool gleich(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (a == 0.0 && b == 0.0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    const QByteArray text(reinterpret_cast<const char*>(daten), qsizetype(größe));
    const double wert = zahl_lesen(text);
    if (std::isnan(wert))
        std::abort();
    // Führende Leerzeichen zählen nicht.
    if (!gleich(zahl_lesen(QByteArray(" ") + text), wert))
        std::abort();
    // Ein Zeichen, das zu keiner Zahl gehören kann, ändert hinten nichts.
    if (!gleich(zahl_lesen(text + QByteArray("x")), wert))
        std::abort();
    // Ohne Ziffer, Vorzeichen oder Punkt nach den Leerzeichen gibt es 0.
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const bool kann_zahl_sein =
        i < text.size() && std::memchr("0123456789+-.", text[i], 13) != nullptr;
    if (!kann_zahl_sein && wert != 0.0)
        std::abort();
    return 0;
}
