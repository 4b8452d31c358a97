#include "namen.h"

namespace {
bool richtungszeichen(char32_t z) {
    return z == 0x061C || z == 0x200E || z == 0x200F || (z >= 0x202A && z <= 0x202E) ||
           (z >= 0x2066 && z <= 0x2069);
}

bool weglassen(char32_t z) {
    const auto art = QChar::category(z);
    return art == QChar::Other_Control || art == QChar::Separator_Line ||
           art == QChar::Separator_Paragraph || richtungszeichen(z) ||
           // Unbesetzte Ersatzzeichen (halbe UTF-16-Paare) kann kein Bildschirm zeigen.
           art == QChar::Other_Surrogate;
}
} // namespace

QString name_bereinigen(const QString& roh) {
    QString ergebnis;
    for (const char32_t z : roh.toUcs4()) {
        // Zeilenumbrüche, Tabulatoren und geschützte Leerzeichen werden gewöhnliche
        // Leerzeichen, damit der Name auf einer Zeile bleibt und das Kürzen greift.
        if (QChar::isSpace(z))
            ergebnis += u' ';
        else if (!weglassen(z))
            ergebnis += QString::fromUcs4(&z, 1);
    }
    return ergebnis.simplified();
}

int name_zeichenzahl(const QString& name) {
    return int(name.toUcs4().size());
}

bool namen_gleich(const QString& a, const QString& b) {
    // Über die Großschreibung, damit auch „Straße“ und „STRASSE“ gleich sind.
    return a.toUpper().toCaseFolded() == b.toUpper().toCaseFolded();
}

Namensprüfung name_prüfen(const QString& roh, const QStringList& vergeben) {
    const QString name = name_bereinigen(roh);
    if (name.isEmpty())
        return {{}, QStringLiteral("Bitte einen Namen eingeben.")};
    if (name_zeichenzahl(name) > name_höchstlänge)
        return {
            {},
            QStringLiteral("Der Name ist zu lang: höchstens %1 Zeichen.").arg(name_höchstlänge)};
    for (const QString& anderer : vergeben)
        if (namen_gleich(name, anderer))
            return {{},
                    QStringLiteral("Den Namen „%1“ hat schon jemand. Bitte einen anderen wählen.")
                        .arg(name)};
    return {name, {}};
}
