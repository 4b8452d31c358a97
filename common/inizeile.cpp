#include "common/inizeile.h"

#include "common/zahl.h"

namespace {
constexpr const char* schlüsseltexte[ini_schlüsselanzahl] = {
    "Titel=",     "Button1=", "Button2=", "Button3=", "Timer=",  "Text1=", "Text2=",
    "Starttext=", "Frage1=",  "Frage2=",  "Frage3=",  "Frage4=", "Datei=", "Sound=",
    "Hilfe=",     "Info1=",   "Info2=",   "Info3=",   "Info4=",  "Info5=", "Info6=",
    "Ende=",      "Pause=",   "Score=",   "Multi="};
constexpr const char* handytexte[handy_schlüsselanzahl] = {"Handy=", "Handyport=", "Handyadresse="};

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

std::optional<QString> handy_wert(const QString& gelesen, HandySchlüssel schlüssel) {
    const QString zeile = ohne_randleerzeichen(gelesen);
    const QLatin1String text(handytexte[int(schlüssel)]);
    if (!zeile.contains(text, Qt::CaseInsensitive))
        return std::nullopt;
    return ohne_randleerzeichen(zeile.mid(text.size()));
}

int handy_modus(const QString& wert) {
    const double modus = zahl_lesen(wert.toLatin1());
    return modus == 1 || modus == 2 ? int(modus) : 0;
}

IniZeile ini_zeile_auswerten(const QString& gelesen) {
    IniZeile ergebnis{ohne_randleerzeichen(gelesen), {}};
    for (int i = 0; i < ini_schlüsselanzahl; ++i) {
        const QLatin1String text(schlüsseltexte[i]);
        if (ergebnis.zeile.contains(text, Qt::CaseInsensitive))
            ergebnis.treffer.append({IniSchlüssel(i), ergebnis.zeile.mid(text.size())});
    }
    return ergebnis;
}
