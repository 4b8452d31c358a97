// Fuzz-Ziel für das Öffnen einer quiz.ini im Konfigurationseditor. Was er anzeigt, hält die
// Grenzen der Felder ein, und was er davon speichert, öffnet sich wieder zu denselben Werten,
// soweit das Format es tragen kann (kein "=" im Wert, keine Leerzeichen am Ende).
#include "katalogix/inidatei.h"

#include <cstdint>
#include <cstdlib>

namespace {
using Werte = std::array<QString, ini_schlüsselanzahl>;

size_t stelle(IniSchlüssel schlüssel) {
    for (size_t i = 0; i < ini_felder.size(); ++i)
        if (ini_felder[i].schlüssel == schlüssel)
            return i;
    std::abort();
}

Werte anwenden(const QList<IniTreffer>& treffer) {
    Werte werte;
    for (size_t i = 0; i < ini_felder.size(); ++i)
        werte[i] = QString::fromUtf8(ini_felder[i].vorgabe);
    for (const IniTreffer& t : treffer)
        werte[stelle(t.schlüssel)] = t.wert;
    return werte;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    const QByteArrayView inhalt(reinterpret_cast<const char*>(daten), qsizetype(größe));
    const QList<IniTreffer> treffer = ini_datei_lesen(inhalt);
    for (const IniTreffer& t : treffer) {
        const IniFeld& feld = ini_feld(t.schlüssel);
        if (feld.höchstlänge > 0 && t.wert.size() > feld.höchstlänge)
            std::abort();
        if (feld.schalter && t.wert != QLatin1String("0") && t.wert != QLatin1String("1") &&
            t.wert != QLatin1String("2"))
            std::abort();
    }
    const Werte werte = anwenden(treffer);
    for (const QString& wert : werte)
        if (wert.contains(QLatin1Char('=')) || wert.endsWith(QLatin1Char(' ')))
            return 0;
    const IniDateiInhalt datei = ini_datei_bauen(werte);
    if (!datei.fehler.isEmpty())
        return 0;
    if (anwenden(ini_datei_lesen(datei.bytes)) != werte)
        std::abort();
    return 0;
}
