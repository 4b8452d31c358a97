#include "common/kodieren.h"

namespace kodieren {
namespace {
// Schreibt text verschoben nach ziel (Platz für text.size() Zeichen).
bool verschieben_nach(QByteArrayView text, int betrag, char* ziel) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]) + betrag;
        if (code < 0 || code > 255)
            return false;
        ziel[i] = static_cast<char>(code);
    }
    return true;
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

bool dekodiert_anhängen(QByteArrayView geheimtext, QByteArray& ziel) {
    const qsizetype alt = ziel.size();
    ziel.resize(alt + geheimtext.size());
    if (verschieben_nach(geheimtext, -verschiebung, ziel.data() + alt))
        return true;
    ziel.resize(alt);
    return false;
}

} // namespace kodieren
