// Fuzz-Ziel für die Auswertung einer Konfigurationszeile, wie Spieler und Editor sie lesen.
// Die Eingabe ist eine Zeile in Windows-1252, wie sie aus quiz.ini kommt.
#include "common/inizeile.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    static QStringDecoder ansi("Windows-1252");
    const QString zeile =
        ansi.decode(QByteArrayView(reinterpret_cast<const char*>(daten), qsizetype(größe)));
    const IniZeile gelesen = ini_zeile_auswerten(zeile);
    // Ohne Leerzeichen an den Enden, sonst unverändert.
    if (gelesen.zeile.startsWith(QLatin1Char(' ')) || gelesen.zeile.endsWith(QLatin1Char(' ')) ||
        !zeile.contains(gelesen.zeile))
        std::abort();
    int vorher = -1;
    for (const IniTreffer& treffer : gelesen.treffer) {
        const int nummer = int(treffer.schlüssel);
        // Jeder Schlüssel höchstens einmal, in seiner Reihenfolge, und nur, wenn er dasteht.
        if (nummer <= vorher || nummer >= ini_schlüsselanzahl)
            std::abort();
        vorher = nummer;
        const QString text = ini_schlüsseltext(treffer.schlüssel);
        if (!gelesen.zeile.contains(text, Qt::CaseInsensitive))
            std::abort();
        if (treffer.wert != gelesen.zeile.mid(text.size()))
            std::abort();
    }
    // Umgekehrt fehlt kein Schlüssel, der dasteht.
    for (int nummer = 0; nummer < ini_schlüsselanzahl; ++nummer) {
        const auto schlüssel = IniSchlüssel(nummer);
        const bool steht_da =
            gelesen.zeile.contains(ini_schlüsseltext(schlüssel), Qt::CaseInsensitive);
        const bool getroffen = std::any_of(gelesen.treffer.cbegin(), gelesen.treffer.cend(),
                                           [&](const auto& t) { return t.schlüssel == schlüssel; });
        if (steht_da != getroffen)
            std::abort();
    }
    return 0;
}
