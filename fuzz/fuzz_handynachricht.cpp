// Fuzz-Ziel für den Leser der Nachrichten, die Handys über das Netz schicken. Eigenschaften,
// die jede Eingabe erfüllen muss: nichts über 1 KiB kommt durch, jede gelesene Nachricht hat
// Felder im erlaubten Bereich, und der Leser mit Flutbremse urteilt wie der ohne.
#include "handy/nachrichtenleser.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    const QByteArray text(reinterpret_cast<const char*>(daten), qsizetype(größe));
    const Leseergebnis e = nachricht_deuten(text);
    using Urteil = Leseergebnis::Urteil;
    if (text.size() > Nachrichtenleser::höchstgröße && e.urteil != Urteil::schließen)
        std::abort();
    if ((e.urteil == Urteil::schließen) == e.grund.isEmpty())
        std::abort();
    if (e.urteil == Urteil::nachricht) {
        const Handynachricht& n = e.nachricht;
        if (!std::isfinite(n.server_ms) || !std::isfinite(n.handy_ms) ||
            !std::isfinite(n.empfangen_ms))
            std::abort();
        if (n.art == Handynachricht::Art::antwort && (n.wahl < 1 || n.wahl > 4 || n.frage < 0))
            std::abort();
    }
    Nachrichtenleser leser;
    if (leser.lesen(text, 0).urteil != e.urteil)
        std::abort();
    return 0;
}
