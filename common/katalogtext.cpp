/*
 * Converts between the bytes of a catalogue and entries holding Unicode text. katalog_lesen only
 * records position and condition of each line; eintrag_lesen later decodes a single line, and
 * zeile_bauen goes the other way through Windows-1252 and datensatz_schreiben. The recorded
 * positions count from the start of inhalt, so they are valid only against the same bytes. Eintrag
 * counts its fields from 0, FrageEintrag from 1, hence the shifts by one.
 */
#include "common/katalogtext.h"

#include "common/ansi.h"
#include "common/katalogzeile.h"
#include "common/kodieren.h"
#include "common/zeilen.h"

#include <QCoreApplication>

GelesenerKatalog katalog_lesen(QByteArrayView inhalt, const QString& löschmarke) {
    GelesenerKatalog katalog;
    // Die Marke so, wie sie verschlüsselt im Fragefeld stünde; die Verschiebung ist umkehrbar,
    // der Vergleich geht also ohne Entschlüsseln.
    QByteArray geheime_marke;
    // If the marker cannot be converted or encoded, geheime_marke stays empty and no line gets
    // marked.
    if (const auto ansi = nach_ansi(löschmarke))
        geheime_marke = kodieren::zeile_kodieren(*ansi).value_or(QByteArray());
    // Ob sich die Felder entschlüsseln lassen, wird hier nur geprüft; der Text dazu entsteht
    // erst mit dem Eintrag.
    QByteArray probe;
    int nummer = 0;
    zeilen_durchgehen(inhalt, [&](QByteArrayView zeile) {
        ++nummer;
        Katalogzeile z;
        // Needs zeile to be a view into inhalt; with a copy the difference would be meaningless.
        z.anfang = zeile.data() - inhalt.data();
        z.länge = zeile.size();
        Zeilenzustand zustand;
        const Feldansichten felder = felder_ansehen(zeile, &zustand);
        z.heil = zustand == Zeilenzustand::vollständig;
        for (int f = 0; z.heil && f < FrageEintrag::verschlüsselte_felder; ++f) {
            const QByteArrayView feld = felder[size_t(f)];
            // dekodiert_nach writes as many bytes as the field has, even when it fails, so the
            // space must be there first. The buffer only grows and serves all lines.
            if (probe.size() < feld.size())
                probe.resize(feld.size());
            z.heil = kodieren::dekodiert_nach(feld, probe.data());
        }
        // Without the isEmpty check, an empty marker would match every intact line whose question
        // is empty.
        z.markiert = z.heil && !geheime_marke.isEmpty() && felder[0] == geheime_marke;
        // Blank lines are not heil either, but they are not reported as damaged.
        if (!z.heil && !leerzeichen_entfernen(zeile).isEmpty())
            katalog.beschädigt.append(nummer);
        katalog.zeilen.push_back(z);
        return true;
    });
    if (katalog.zeilen.empty())
        katalog.zeilen.emplace_back();
    return katalog;
}

// The line's condition is dropped here: a field that could not be decrypted appears as its raw
// text.
Eintrag eintrag_lesen(QByteArrayView zeile) {
    const GeleseneZeile gelesen = datensatz_lesen(zeile);
    Eintrag e;
    for (int f = 0; f < feldanzahl; ++f)
        e.feld[size_t(f)] = aus_ansi(gelesen.eintrag.feld(f + 1));
    e.reserve = gelesen.eintrag.reserve;
    return e;
}

namespace {
// Ein Zeichen, wie es im Feld zu sehen ist; Steuerzeichen mit ihrem Code.
QString zeichen_beschreiben(const QString& zeichen) {
    // Needs a non-empty string. For a surrogate pair this is the high half, which passes both
    // checks below, so the whole pair is shown.
    const char16_t z = zeichen.at(0).unicode();
    if (z == u'\n' || z == u'\r')
        return QCoreApplication::translate("Katalog", "einen Zeilenumbruch");
    if (z < 32 || z == 127)
        return QCoreApplication::translate("Katalog", "ein Steuerzeichen (Code %1)").arg(int(z));
    return QCoreApplication::translate("Katalog", "das Zeichen „%1“").arg(zeichen);
}

Zeilenbau fehlschlag(int feld, const QString& zeichen, const QString& warum) {
    Zeilenbau bau;
    bau.feld = feld;
    bau.fehler = QCoreApplication::translate("Katalog", "Das Feld „%1“ enthält %2; %3")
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
            // nach_ansi does not say where it failed, so the position is searched separately. Both
            // must agree on which characters fit, or at(i) gets an invalid index.
            const qsizetype i = erstes_fremdes_zeichen(text);
            const qsizetype länge = text.at(i).isHighSurrogate() ? 2 : 1;
            return fehlschlag(f, text.mid(i, länge),
                              QCoreApplication::translate(
                                  "Katalog", "eine Katalogdatei (Windows-1252) kann es nicht "
                                             "aufnehmen."));
        }
        roh.feld(f + 1) = *bytes;
    }
    roh.reserve = eintrag.reserve;

    const auto geschrieben = datensatz_schreiben(roh);
    if (geschrieben.fehler) {
        const Schreibfehler& f = *geschrieben.fehler;
        const QString zeichen =
            aus_ansi(QByteArrayView(reinterpret_cast<const char*>(&f.zeichen), 1));
        // Two examples for fields 1 to 9: byte 253 plus 3 is 256 and leaves the range; a line feed
        // (10) would become 13, a CR, and break the line.
        const QString warum =
            f.grund == Schreibfehlergrund::außerhalb_des_bereichs
                ? QCoreApplication::translate(
                      "Katalog", "die Verschlüsselung des Katalogs kann es nicht aufnehmen.")
                : QCoreApplication::translate(
                      "Katalog", "damit zerbräche die Zeile im Katalog (jede Frage steht in "
                                 "genau einer Zeile).");
        return fehlschlag(f.feld - 1, zeichen, warum);
    }
    Zeilenbau bau;
    bau.zeile = geschrieben.zeile;
    return bau;
}
