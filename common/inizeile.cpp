/*
 * Takes configuration lines apart into keys and raw value text, and turns some of those values
 * into numbers. A lookup trims the line, searches for the key text without regard to case, then
 * cuts the key's length off the front. handy_modus, vollbild_an and bildschirm_nummer interpret
 * such value text and fall back to 0 or false.
 */
#include "common/inizeile.h"

#include "common/zahl.h"

#include <cmath>

namespace {
// Indexed with int(schlüssel), so the order must match the enum; swapping two entries would attach
// values to the wrong key.
constexpr const char* schlüsseltexte[ini_schlüsselanzahl] = {
    "Titel=",     "Button1=", "Button2=", "Button3=", "Timer=",  "Text1=", "Text2=",
    "Starttext=", "Frage1=",  "Frage2=",  "Frage3=",  "Frage4=", "Datei=", "Sound=",
    "Hilfe=",     "Info1=",   "Info2=",   "Info3=",   "Info4=",  "Info5=", "Info6=",
    "Ende=",      "Pause=",   "Score=",   "Multi="};
constexpr const char* handytexte[handy_schlüsselanzahl] = {"Handy=", "Handyport=", "Handyadresse="};
constexpr const char* vollbildtexte[vollbild_schlüsselanzahl] = {"Vollbild=", "Bildschirm="};

std::optional<QString> zusatzwert(const QString& gelesen, QLatin1String text) {
    const QString zeile = ohne_randleerzeichen(gelesen);
    if (!zeile.contains(text, Qt::CaseInsensitive))
        return std::nullopt;
    // The "=" in the key keeps "Handyport=8470" from counting as "Handy=". The second trim turns
    // "Handy= 2" into "2".
    return ohne_randleerzeichen(zeile.mid(text.size()));
}

} // namespace

QString ohne_randleerzeichen(const QString& zeile) {
    qsizetype a = 0;
    qsizetype e = zeile.size();
    while (a < e && zeile.at(a) == QLatin1Char(' '))
        ++a;
    while (e > a && zeile.at(e - 1) == QLatin1Char(' '))
        --e;
    return zeile.mid(a, e - a);
}

QString ini_schlüsseltext(IniSchlüssel schlüssel) {
    return QLatin1String(schlüsseltexte[int(schlüssel)]);
}

QString handy_schlüsseltext(HandySchlüssel schlüssel) {
    return QLatin1String(handytexte[int(schlüssel)]);
}

QString vollbild_schlüsseltext(VollbildSchlüssel schlüssel) {
    return QLatin1String(vollbildtexte[int(schlüssel)]);
}

std::optional<QString> handy_wert(const QString& gelesen, HandySchlüssel schlüssel) {
    return zusatzwert(gelesen, QLatin1String(handytexte[int(schlüssel)]));
}

std::optional<QString> vollbild_wert(const QString& gelesen, VollbildSchlüssel schlüssel) {
    return zusatzwert(gelesen, QLatin1String(vollbildtexte[int(schlüssel)]));
}

bool vollbild_an(const QString& wert) {
    return zahl_lesen(wert.toLatin1()) == 1;
}

int bildschirm_nummer(const QString& wert) {
    const double nummer = zahl_lesen(wert.toLatin1());
    // The range is checked before the cast because zahl_lesen can return infinity. "2" gives 2;
    // "2.5" and "100" give 0.
    return nummer >= 1 && nummer <= 99 && nummer == std::floor(nummer) ? int(nummer) : 0;
}

int handy_modus(const QString& wert) {
    const double modus = zahl_lesen(wert.toLatin1());
    return modus == 1 || modus == 2 ? int(modus) : 0;
}

IniZeile ini_zeile_auswerten(const QString& gelesen) {
    IniZeile ergebnis{ohne_randleerzeichen(gelesen), {}};
    for (int i = 0; i < ini_schlüsselanzahl; ++i) {
        const QLatin1String text(schlüsseltexte[i]);
        // There is no early exit: "Text1=Ende=" yields text1 with "Ende=" and ende with "=Ende=".
        // Values are not trimmed again, so "Titel= Quiz" keeps its leading blank.
        if (ergebnis.zeile.contains(text, Qt::CaseInsensitive))
            ergebnis.treffer.append({IniSchlüssel(i), ergebnis.zeile.mid(text.size())});
    }
    return ergebnis;
}
