/*
 * Converts between Windows-1252 bytes and QString using one table for 0x80 to 0x9F; all other
 * codes equal their Unicode value. Unassigned bytes map to the control character of the same
 * number in both directions, so any byte sequence survives a round trip unchanged.
 */
#include "common/ansi.h"

namespace {
// Windows-1252 weicht nur bei 0x80 bis 0x9F von Latin-1 ab; 0 heißt: nicht belegt.
constexpr char16_t bereich_80_9f[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

QString aus_ansi(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        // Where char is signed, 0x80 would be negative and miss the table without this cast.
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x80 && code <= 0x9F && bereich_80_9f[code - 0x80] != 0)
            text += QChar(bereich_80_9f[code - 0x80]);
        else
            text += QChar(char16_t(code)); // unbelegte Codes bleiben als Steuerzeichen erhalten
    }
    return text;
}

qsizetype erstes_fremdes_zeichen(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t z = text.at(i).unicode();
        if (z < 0x80 || (z >= 0xA0 && z <= 0xFF))
            continue;
        bool gefunden = false;
        // A zero entry accepts only its own code: U+0081 passes through k = 1, while U+0080 is
        // refused because entry 0 holds the euro sign.
        for (int k = 0; k < 32 && !gefunden; ++k)
            gefunden = bereich_80_9f[k] == z || (bereich_80_9f[k] == 0 && z == 0x80 + k);
        if (!gefunden)
            return i;
    }
    return -1;
}

// The check up front guarantees that the table search below finds a match, so the cast to char
// loses nothing. The euro sign U+20AC matches k = 0 and becomes 0x80.
std::optional<QByteArray> nach_ansi(const QString& text) {
    if (erstes_fremdes_zeichen(text) >= 0)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar zeichen : text) {
        const char16_t z = zeichen.unicode();
        int code = z;
        if (z > 0xFF || (z >= 0x80 && z <= 0x9F)) {
            for (int k = 0; k < 32; ++k)
                if (bereich_80_9f[k] == z || (bereich_80_9f[k] == 0 && z == 0x80 + k))
                    code = 0x80 + k;
        }
        bytes += static_cast<char>(code);
    }
    return bytes;
}
