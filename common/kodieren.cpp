#include "common/kodieren.h"

namespace kodieren {
namespace {
// Schreibt text verschoben nach ziel (Platz für text.size() Zeichen). Ob ein Zeichen den
// Bereich verlässt, entscheiden kleinstes und größtes Zeichen nach dem Durchlauf: die Schleife
// hat so keinen Ausstieg und verschiebt viele Bytes auf einmal.
bool verschieben_nach(QByteArrayView text, int betrag, char* ziel) {
    const auto* quelle = reinterpret_cast<const unsigned char*>(text.data());
    unsigned char kleinstes = 255, größtes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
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
