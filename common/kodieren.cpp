#include "common/kodieren.h"

namespace kodieren {
namespace {
std::optional<QByteArray> verschieben(QByteArrayView text, int betrag) {
    if (text.isEmpty())
        return QByteArray();
    QByteArray ergebnis(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]) + betrag;
        if (code < 0 || code > 255)
            return std::nullopt;
        ergebnis[i] = static_cast<char>(code);
    }
    return ergebnis;
}
} // namespace

std::optional<QByteArray> zeile_kodieren(QByteArrayView klartext) {
    return verschieben(klartext, verschiebung);
}

std::optional<QByteArray> zeile_dekodieren(QByteArrayView geheimtext) {
    return verschieben(geheimtext, -verschiebung);
}

} // namespace kodieren
