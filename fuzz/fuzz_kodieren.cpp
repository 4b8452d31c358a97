// Fuzz-Ziel für die Zeilenverschlüsselung: Hin und zurück ergibt das Original, und ein Feld
// scheitert genau dann, wenn ein Zeichen aus dem Bereich fiele.
#include "common/kodieren.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    const QByteArray text(reinterpret_cast<const char*>(daten), qsizetype(größe));
    const auto höchstes = std::max_element(daten, daten + größe);
    const auto kleinstes = std::min_element(daten, daten + größe);
    const int v = kodieren::verschiebung;

    const auto verschlüsselt = kodieren::zeile_kodieren(text);
    if (verschlüsselt.has_value() != (größe == 0 || *höchstes <= 255 - v))
        std::abort();
    if (verschlüsselt) {
        if (verschlüsselt->size() != text.size())
            std::abort();
        if (kodieren::zeile_dekodieren(*verschlüsselt) != text)
            std::abort();
    }
    const auto entschlüsselt = kodieren::zeile_dekodieren(text);
    if (entschlüsselt.has_value() != (größe == 0 || *kleinstes >= v))
        std::abort();
    if (entschlüsselt && kodieren::zeile_kodieren(*entschlüsselt) != text)
        std::abort();
    return 0;
}
