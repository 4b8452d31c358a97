/*
 * Checks a question catalogue line by line and returns the findings in the order of the lines.
 * Lines that are not blank are parsed; aufbau_prüfen() reports a wrong structure and fields that
 * could not be deciphered, then katalog_prüfen() looks at the contents of the other fields.
 * Questions already met are remembered for the whole run, so a duplicate can name the line where
 * it first stood.
 */
#include "katalogix/katalogpruefung.h"

#include "common/ansi.h"
#include "common/zeilen.h"
#include "platform/pfade.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace {
QString feld_name(int feld) {
    return QString::fromUtf8(feldname(feld));
}

// Eine Datei, die der Katalog nennt, im Datenordner; leer genannt heißt: keine.
void datei_suchen(QList<Befund>& befunde, int zeile, const QByteArray& name,
                  const QString& datenordner, Befundart art) {
    // An empty data folder switches the search for pictures and sounds off altogether.
    if (name.isEmpty() || datenordner.isEmpty())
        return;
    const QString text = aus_ansi(name);
    if (datei_im_ordner(datenordner, text))
        return;
    const QString was = art == Befundart::bild_fehlt
                            ? QCoreApplication::translate("Kommandozeile", "Bild")
                            : QCoreApplication::translate("Kommandozeile", "Ton");
    befunde.append({zeile, art,
                    QCoreApplication::translate("Kommandozeile", "%1 „%2“ fehlt in %3.")
                        .arg(was, text, QDir::toNativeSeparators(datenordner))});
}
} // namespace

// Can return several findings for one line: one for the number of fields and one for each field
// that was not deciphered. Field n belongs to bit n - 1 of the mask, so field 1 is tested with 1
// and field 4 with 8.
QList<Befund> aufbau_prüfen(const GeleseneZeile& gelesen, int zeile) {
    QList<Befund> befunde;
    switch (gelesen.zustand) {
    case Zeilenzustand::vollständig:
        break;
    case Zeilenzustand::zu_wenige_felder:
        befunde.append({zeile, Befundart::felderzahl,
                        QCoreApplication::translate("Kommandozeile", "weniger als 26 Felder.")});
        break;
    case Zeilenzustand::zu_viele_felder:
        befunde.append({zeile, Befundart::felderzahl,
                        QCoreApplication::translate("Kommandozeile", "mehr als 26 Felder.")});
        break;
    case Zeilenzustand::offenes_anführungszeichen:
        befunde.append({zeile, Befundart::felderzahl,
                        QCoreApplication::translate(
                            "Kommandozeile", "ein Anführungszeichen ist nicht geschlossen, die "
                                             "Felder sind nicht vollständig.")});
        break;
    }
    for (int feld = 1; feld <= FrageEintrag::verschlüsselte_felder; ++feld)
        if (gelesen.nicht_entschlüsselt & (1 << (feld - 1)))
            befunde.append({zeile, Befundart::nicht_entschlüsselt,
                            QCoreApplication::translate("Kommandozeile",
                                                        "Feld „%1“ lässt sich nicht entschlüsseln.")
                                .arg(feld_name(feld))});
    return befunde;
}

QList<Befund> katalog_prüfen(QIODevice& katalog, const QString& datenordner, qsizetype zeilengrenze,
                             bool* ganz_gelesen) {
    QList<Befund> befunde;
    QHash<QString, int> fragen; // gefaltete Frage -> erste Zeile
    int zeile = 0;
    const auto prüfen = [&](QByteArrayView text) {
        // Counts before the test for blank lines, so the reported numbers match the lines of the
        // file.
        ++zeile;
        if (leerzeichen_entfernen(text).isEmpty())
            return true;
        const GeleseneZeile gelesen = datensatz_lesen(text);
        befunde += aufbau_prüfen(gelesen, zeile);
        const FrageEintrag& e = gelesen.eintrag;
        // The checks below ask this first, so a field already reported as undecipherable does not
        // bring a second finding about its contents.
        auto lesbar = [&](int feld) { return !(gelesen.nicht_entschlüsselt & (1 << (feld - 1))); };

        // The length is tested before the first character is read, so an empty field is reported
        // without reaching into it. "12" is reported too, although it begins with a valid digit.
        if (lesbar(7) && !(e.richtige_nummer.size() == 1 && e.richtige_nummer[0] >= '1' &&
                           e.richtige_nummer[0] <= '4'))
            befunde.append({zeile, Befundart::richtige_nummer,
                            QCoreApplication::translate(
                                "Kommandozeile", "die richtige Antwort ist „%1“, nicht 1 bis 4.")
                                .arg(aus_ansi(e.richtige_nummer))});
        for (int feld : {1, 2, 4})
            if (lesbar(feld) && e.feld(feld).isEmpty())
                befunde.append({zeile, Befundart::leeres_pflichtfeld,
                                QCoreApplication::translate("Kommandozeile", "„%1“ ist leer.")
                                    .arg(feld_name(feld))});
        // Empty questions are left out; otherwise the second one would also be reported as a
        // duplicate.
        if (lesbar(1) && !e.fragetext.isEmpty()) {
            // Dieselbe Frage, auch anders geschrieben oder mit Leerzeichen am Rand.
            const QString schlüssel = aus_ansi(e.fragetext).simplified().toCaseFolded();
            const auto erste = fragen.constFind(schlüssel);
            if (erste != fragen.cend())
                befunde.append(
                    {zeile, Befundart::doppelte_frage,
                     QCoreApplication::translate("Kommandozeile", "dieselbe Frage wie in Zeile %1.")
                         .arg(*erste)});
            else
                fragen.insert(schlüssel, zeile);
        }
        if (lesbar(6))
            datei_suchen(befunde, zeile, e.bilddatei, datenordner, Befundart::bild_fehlt);
        if (lesbar(8))
            datei_suchen(befunde, zeile, e.sounddatei, datenordner, Befundart::ton_fehlt);
        return true;
    };
    // The second function handles lines beyond the limit. It has to count them as well, or all
    // later line numbers would be too low.
    const bool ok = zeilenweise_lesen(katalog, zeilengrenze, prüfen, [&] {
        ++zeile;
        befunde.append(
            {zeile, Befundart::felderzahl,
             QCoreApplication::translate("Kommandozeile",
                                         "länger als %1 Zeichen; so lang wird keine Katalogzeile, "
                                         "sie ist beschädigt.")
                 .arg(zeilengrenze)});
        return true;
    });
    if (ganz_gelesen)
        *ganz_gelesen = ok;
    return befunde;
}

QList<Befund> katalog_prüfen(QByteArrayView katalog, const QString& datenordner) {
    // QBuffer works on a QByteArray, not on a view, hence the copy. It is declared before the
    // buffer and so outlives it.
    QByteArray kopie = katalog.toByteArray();
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    return katalog_prüfen(puffer, datenordner);
}
