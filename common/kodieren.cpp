#include "common/kodieren.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace kodieren {
namespace {
// Schreibt text verschoben nach ziel (Platz für text.size() Zeichen). Ob ein Zeichen den
// Bereich verlässt, entscheiden kleinstes und größtes Zeichen nach dem Durchlauf: die Schleife
// hat so keinen Ausstieg und verschiebt viele Bytes auf einmal.
bool verschieben_nach(QByteArrayView text, int betrag, char* ziel) {
    const auto* quelle = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype n = text.size();
#if defined(__SSE2__) || defined(_M_X64)
    // 16 Bytes auf einmal, der letzte Block bündig mit dem Ende (er überlappt den vorletzten,
    // schreibt dort aber dieselben Bytes noch einmal: ziel und text liegen getrennt). So
    // bleibt kein Rest für eine Schleife Byte für Byte, die bei kurzen Feldern überwog.
    if (n >= 16) {
        const __m128i verschiebung_16 = _mm_set1_epi8(static_cast<char>(betrag));
        __m128i klein = _mm_set1_epi8(static_cast<char>(0xFF)), groß = _mm_setzero_si128();
        const auto block_verschieben = [&](qsizetype i) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(quelle + i));
            klein = _mm_min_epu8(klein, block);
            groß = _mm_max_epu8(groß, block);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + i),
                             _mm_add_epi8(block, verschiebung_16));
        };
        for (qsizetype i = 0; i + 16 < n; i += 16)
            block_verschieben(i);
        block_verschieben(n - 16);
        // Kleinstes und größtes der 16 Bytes: jeweils die Hälften gegeneinander.
        klein = _mm_min_epu8(klein, _mm_srli_si128(klein, 8));
        klein = _mm_min_epu8(klein, _mm_srli_si128(klein, 4));
        klein = _mm_min_epu8(klein, _mm_srli_si128(klein, 2));
        klein = _mm_min_epu8(klein, _mm_srli_si128(klein, 1));
        groß = _mm_max_epu8(groß, _mm_srli_si128(groß, 8));
        groß = _mm_max_epu8(groß, _mm_srli_si128(groß, 4));
        groß = _mm_max_epu8(groß, _mm_srli_si128(groß, 2));
        groß = _mm_max_epu8(groß, _mm_srli_si128(groß, 1));
        const int kleinstes = _mm_cvtsi128_si32(klein) & 0xFF;
        const int größtes = _mm_cvtsi128_si32(groß) & 0xFF;
        return kleinstes + betrag >= 0 && größtes + betrag <= 255;
    }
#endif
    unsigned char kleinstes = 255, größtes = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = quelle[i];
        kleinstes = c < kleinstes ? c : kleinstes;
        größtes = c > größtes ? c : größtes;
        ziel[i] = static_cast<char>(static_cast<unsigned char>(c + betrag));
    }
    return text.isEmpty() || (kleinstes + betrag >= 0 && größtes + betrag <= 255);
}

std::optional<QByteArray> verschieben(QByteArrayView text, int betrag) {
    if (text.isEmpty())
        return QByteArray();
    QByteArray ergebnis(text.size(), Qt::Uninitialized);
    if (!verschieben_nach(text, betrag, ergebnis.data()))
        return std::nullopt;
    return ergebnis;
}
} // namespace

std::optional<QByteArray> zeile_kodieren(QByteArrayView klartext) {
    return verschieben(klartext, verschiebung);
}

std::optional<QByteArray> zeile_dekodieren(QByteArrayView geheimtext) {
    return verschieben(geheimtext, -verschiebung);
}

bool dekodiert_nach(QByteArrayView geheimtext, char* ziel) {
    return verschieben_nach(geheimtext, -verschiebung, ziel);
}

} // namespace kodieren
