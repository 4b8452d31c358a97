/*
 * Translates between the bytes of a catalogue and the editor's entries. Reading turns each line
 * into an entry, notes the numbers of damaged lines and keeps the raw bytes of intact ones;
 * building goes the other way and stops at the first field that cannot be written. Field numbers
 * run from 0 here and from 1 in FrageEintrag, hence the + 1 and - 1 where the two meet.
 */
#include "ratewerk/katalogtext.h"

#include "common/katalogzeile.h"
#include "common/zeilen.h"
#include "platform/ansi.h"

QString feldbezeichnung(int feld) {
    switch (feld) {
    case frage:
        return QStringLiteral("Frage");
    case antwort1:
    case antwort2:
    case antwort3:
    case antwort4:
        return QStringLiteral("Antwort %1").arg(feld - antwort1 + 1);
    case bildpfad:
        return QStringLiteral("Bilddatei");
    case richtig:
        return QStringLiteral("Richtige Antwort");
    case soundpfad:
        return QStringLiteral("Sounddatei");
    case playknopf:
        return QStringLiteral("Play Knopf");
    default:
        // Reserve fields follow on from the nine: number 9 is reported as 10.
        return QStringLiteral("Reservefeld %1").arg(feld + 1);
    }
}

GelesenerKatalog katalog_lesen(QByteArrayView inhalt) {
    GelesenerKatalog katalog;
    int nummer = 0;
    for (QByteArrayView zeile : zeilen_teilen(inhalt)) {
        ++nummer;
        const GeleseneZeile gelesen = datensatz_lesen(zeile);
        Eintrag e;
        for (int f = 0; f < feldanzahl; ++f)
            e.feld[size_t(f)] = aus_ansi(gelesen.eintrag.feld(f + 1));
        e.reserve = gelesen.eintrag.reserve;
        katalog.einträge.push_back(std::move(e));
        // A blank line is not reported as damaged, but its raw bytes are not kept either.
        const bool leer = leerzeichen_entfernen(zeile).isEmpty();
        const bool heil =
            gelesen.zustand == Zeilenzustand::vollständig && !gelesen.nicht_entschlüsselt;
        if (!leer && !heil)
            katalog.beschädigt.append(nummer);
        katalog.zeilen.push_back(!leer && heil ? zeile.toByteArray() : QByteArray());
    }
    if (katalog.einträge.empty()) {
        katalog.einträge.emplace_back();
        katalog.zeilen.emplace_back();
    }
    return katalog;
}

namespace {
// Ein Zeichen, wie es im Feld zu sehen ist; Steuerzeichen mit ihrem Code.
QString zeichen_beschreiben(const QString& zeichen) {
    // Needs at least one character. Of a surrogate pair the first half is enough, as neither half
    // is a control character.
    const char16_t z = zeichen.at(0).unicode();
    if (z == u'\n' || z == u'\r')
        return QStringLiteral("einen Zeilenumbruch");
    if (z < 32 || z == 127)
        return QStringLiteral("ein Steuerzeichen (Code %1)").arg(int(z));
    return QStringLiteral("das Zeichen „%1“").arg(zeichen);
}

Zeilenbau fehlschlag(int feld, const QString& zeichen, const QString& warum) {
    Zeilenbau bau;
    bau.feld = feld;
    bau.fehler = QStringLiteral("Das Feld „%1“ enthält %2; %3")
                     .arg(feldbezeichnung(feld), zeichen_beschreiben(zeichen), warum);
    return bau;
}
} // namespace

Zeilenbau zeile_bauen(const Eintrag& eintrag) {
    FrageEintrag roh;
    for (int f = 0; f < feldanzahl; ++f) {
        const QString& text = eintrag.feld[size_t(f)];
        const auto bytes = nach_ansi(text);
        if (!bytes) {
            const qsizetype i = erstes_fremdes_zeichen(text);
            // A character beyond U+FFFF, such as an emoji, takes two UTF-16 units; with one of
            // them the message would show half a character.
            const qsizetype länge = text.at(i).isHighSurrogate() ? 2 : 1;
            return fehlschlag(f, text.mid(i, länge),
                              QStringLiteral("eine Katalogdatei (Windows-1252) kann es nicht "
                                             "aufnehmen."));
        }
        roh.feld(f + 1) = *bytes;
    }
    roh.reserve = eintrag.reserve;

    const auto geschrieben = datensatz_schreiben(roh);
    if (geschrieben.fehler) {
        const Schreibfehler& f = *geschrieben.fehler;
        // The offending character comes back as a single ANSI byte, so it is turned into text
        // again for the message.
        const QString zeichen =
            aus_ansi(QByteArrayView(reinterpret_cast<const char*>(&f.zeichen), 1));
        const QString warum =
            f.grund == Schreibfehlergrund::außerhalb_des_bereichs
                ? QStringLiteral("die Verschlüsselung des Katalogs kann es nicht aufnehmen.")
                : QStringLiteral("damit zerbräche die Zeile im Katalog (jede Frage steht in "
                                 "genau einer Zeile).");
        // f.feld counts from 1: 3 becomes 2, which is antwort2. For reserve fields the result is 9
        // or more.
        return fehlschlag(f.feld - 1, zeichen, warum);
    }
    Zeilenbau bau;
    bau.zeile = geschrieben.zeile;
    return bau;
}
