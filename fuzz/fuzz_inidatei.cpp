// Fuzz-Ziel für das Öffnen einer quiz.ini im Konfigurationseditor. Was er anzeigt, hält die
// Grenzen der Felder ein, und was er davon speichert, öffnet sich wieder zu denselben Werten,
// soweit das Format es tragen kann (kein "=" im Wert, keine Leerzeichen am Ende); die
// Schlüssel für Handys und Vollbild ebenso, und ohne sie kommt keine solche Zeile in die Datei.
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
    if (handy_datei_lesen(datei.bytes) != HandyWerte{} ||
        vollbild_datei_lesen(datei.bytes) != VollbildWerte{})
        std::abort();

    const HandyWerte handy = handy_datei_lesen(inhalt);
    if (const auto& modus = handy[0]; modus && *modus != QLatin1String("0") &&
                                      *modus != QLatin1String("1") && *modus != QLatin1String("2"))
        std::abort();
    for (const auto& wert : handy)
        if (wert && wert->contains(QLatin1Char('=')))
            return 0;
    const IniDateiInhalt mit_handys = ini_datei_bauen(werte, handy);
    if (!mit_handys.fehler.isEmpty())
        return 0;
    if (!mit_handys.bytes.startsWith(datei.bytes) ||
        anwenden(ini_datei_lesen(mit_handys.bytes)) != werte ||
        handy_datei_lesen(mit_handys.bytes) != handy)
        std::abort();

    // Vollbild= und Bildschirm= stehen schon so da, wie der Spieler sie versteht: eine Zahl.
    const VollbildWerte vollbild = vollbild_datei_lesen(inhalt);
    if (const auto& an = vollbild[0]; an && *an != QLatin1String("0") && *an != QLatin1String("1"))
        std::abort();
    if (const auto& nummer = vollbild[1]; nummer && QString::number(nummer->toInt()) != *nummer)
        std::abort();
    const IniDateiInhalt mit_vollbild = ini_datei_bauen(werte, handy, vollbild);
    if (!mit_vollbild.fehler.isEmpty() || !mit_vollbild.bytes.startsWith(mit_handys.bytes) ||
        anwenden(ini_datei_lesen(mit_vollbild.bytes)) != werte ||
        handy_datei_lesen(mit_vollbild.bytes) != handy ||
        vollbild_datei_lesen(mit_vollbild.bytes) != vollbild)
        std::abort();
    return 0;
}
