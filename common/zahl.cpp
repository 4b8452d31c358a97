#include "common/zahl.h"

#include <charconv>
#include <cmath>
#include <string>

double zahl_lesen(QByteArrayView text) {
    // Die häufigste Zahl im Katalog: die Nummer der richtigen Antwort, eine Ziffer.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return text[0] - '0';
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto ist_ziffer = [&](qsizetype k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string zahl;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        zahl += text[i++];
    bool ziffern = false;
    while (ist_ziffer(i)) {
        zahl += text[i++];
        ziffern = true;
    }
    if (i < n && text[i] == '.') {
        zahl += text[i++];
        while (ist_ziffer(i)) {
            zahl += text[i++];
            ziffern = true;
        }
    }
    if (!ziffern)
        return 0.0;
    // Ein Exponent zählt nur, wenn auf "e" wirklich Ziffern folgen.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        qsizetype k = i + 1;
        if (k < n && (text[k] == '+' || text[k] == '-'))
            ++k;
        if (ist_ziffer(k)) {
            zahl.append(text.data() + i, static_cast<size_t>(k - i));
            while (ist_ziffer(k))
                zahl += text[k++];
        }
    }
    // from_chars hängt nicht vom Gebietsschema ab: "." bleibt der Dezimalpunkt.
    const char* anfang = zahl.c_str();
    if (*anfang == '+')
        ++anfang;
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(anfang, zahl.c_str() + zahl.size(), wert);
    (void)ende;
    if (fehler == std::errc::result_out_of_range)
        // Nur ein negativer Exponent macht eine Zahl zu klein, alles andere zu groß.
        return zahl.find("e-") != std::string::npos || zahl.find("E-") != std::string::npos
                   ? 0.0
                   : (zahl[0] == '-' ? -HUGE_VAL : HUGE_VAL);
    return wert;
}
