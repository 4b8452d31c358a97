/*
 * Translates in both directions between table rows and the bytes of a catalogue. One column
 * numbering from 0 to 25 holds it together: 0 to 8 are the editor's fields, 9 to 25 the reserve
 * fields called 10 to 26. On import the first row settles which cell belongs to which column, then
 * each row is filled into an entry, checked and built into a catalogue line, or refused with a
 * reason. On export the intact lines are collected first, because the header's width depends on
 * the last reserve field in use.
 */
#include "katalogix/katalogtabelle.h"

#include "common/ansi.h"
#include "common/eintrag.h"
#include "common/katalogtext.h"
#include "common/katalogzeile.h"
#include "common/zeilen.h"
#include "katalogix/katalogpruefung.h"

#include <array>

#include <QCoreApplication>

namespace {
constexpr int spaltenzahl = 9 + 17;

// Spalte der Tabelle -> Feld des Editors; ab Spalte 9 die Reservefelder.
constexpr std::array<Feld, 9> spaltenfeld = {frage,   antwort1, antwort2,  antwort3, antwort4,
                                             richtig, bildpfad, soundpfad, playknopf};

// Wie Tabellen ja und nein schreiben; leer heißt nein, wie das Kästchen des Editors.
std::optional<QString> abspielknopf(const QString& zelle) {
    // Trimming and case folding come first, so the word lists need only lower case: " Ja " becomes
    // "ja" and yields "OK".
    const QString wert = zelle.trimmed().toCaseFolded();
    for (const char* ja : {"ok", "ja", "j", "x", "1", "wahr"})
        if (wert == QLatin1String(ja))
            return QStringLiteral("OK");
    for (const char* nein : {"", "no", "nein", "n", "0", "falsch"})
        if (wert == QLatin1String(nein))
            return QStringLiteral("NO");
    // No value means the word is unknown, which the caller must keep apart from a plain no.
    return std::nullopt;
}

// Der erste Grund, aus dem der Editor diese Frage nicht speichern würde, oder leer.
QString eintrag_prüfen(Eintrag& e) {
    if (const auto fehler = neue_frage_prüfen(e))
        return fehler->meldung;
    // The play button is looked at only after the general check has passed, so a row with several
    // faults reports just one of them.
    const auto knopf = abspielknopf(e.feld[playknopf]);
    if (!knopf)
        return QCoreApplication::translate(
                   "Kommandozeile", "Abspielknopf ist „%1“; erlaubt sind OK oder ja, NO, nein oder "
                                    "leer.")
            .arg(e.feld[playknopf]);
    // The cell's own wording is replaced by OK or NO, which is why the entry comes in as a
    // changeable reference. zeile_bauen then sees only these two spellings.
    e.feld[playknopf] = *knopf;
    return {};
}

// Die englischen Namen der ersten neun Spalten, die eine Kopfzeile ebenso tragen darf.
const std::array<QString, 9> englische_spaltennamen = {
    QStringLiteral("Question"), QStringLiteral("Answer 1"), QStringLiteral("Answer 2"),
    QStringLiteral("Answer 3"), QStringLiteral("Answer 4"), QStringLiteral("Correct"),
    QStringLiteral("Picture"),  QStringLiteral("Sound"),    QStringLiteral("Play button")};

// Die Spalte, die eine Kopfzelle benennt, deutsch oder englisch, oder -1. Groß- und
// Kleinschreibung und Leerzeichen am Rand zählen nicht.
int spaltennummer(const QString& kopfzelle) {
    // simplified() also folds whitespace inside the cell, so "Antwort   1" or a name broken over
    // two lines still matches "Antwort 1".
    const QString zelle = kopfzelle.simplified();
    const QStringList namen = spaltennamen();
    for (qsizetype k = 0; k < namen.size(); ++k)
        if (zelle.compare(namen[k], Qt::CaseInsensitive) == 0)
            return int(k);
    // The English names stand in the same order as the first nine German ones, so the index is
    // again the column number: "Sound" and "Ton" both give 7.
    for (size_t k = 0; k < englische_spaltennamen.size(); ++k)
        if (zelle.compare(englische_spaltennamen[k], Qt::CaseInsensitive) == 0)
            return int(k);
    return -1;
}

QString bekannte_spalten() {
    return QCoreApplication::translate("Kommandozeile", "%1 und Reserve 10 bis Reserve 26")
        .arg(spaltennamen().mid(0, 9).join(QStringLiteral(", ")));
}

// Spalte je Kopfzeilenzelle, oder warum die Kopfzeile nicht taugt.
QString spalten_aus_kopfzeile(const QStringList& kopf, QList<int>& spalte) {
    // An empty return value means success. The columns are appended to spalte, so the caller must
    // pass an empty list, and after an error the list is only partly filled.
    const QStringList namen = spaltennamen();
    QList<bool> gesehen(namen.size(), false);
    for (qsizetype i = 0; i < kopf.size(); ++i) {
        const int nummer = spaltennummer(kopf[i]);
        if (nummer < 0 && !kopf[i].simplified().isEmpty())
            return QCoreApplication::translate(
                       "Kommandozeile", "Spalte %1 der Kopfzeile heißt „%2“; bekannt sind %3.")
                .arg(i + 1)
                .arg(kopf[i], bekannte_spalten());
        // Names are compared by column number, so "Frage" next to "Question" also counts as a
        // duplicate. The message gives the German name in either case.
        if (nummer >= 0 && gesehen[nummer])
            return QCoreApplication::translate("Kommandozeile",
                                               "Die Spalte „%1“ steht zweimal in der Kopfzeile.")
                .arg(namen[nummer]);
        if (nummer >= 0)
            gesehen[nummer] = true;
        // An empty header cell is entered as -1 instead of being left out. Otherwise the positions
        // in spalte would no longer match the cells of the rows below.
        spalte.append(nummer);
    }
    // Question, answer 1, answer 3 and the correct number must have a column. The others may be
    // absent, and their fields then stay as a new Eintrag has them.
    for (int pflicht : {0, 1, 3, 5})
        if (!gesehen[pflicht])
            return QCoreApplication::translate("Kommandozeile",
                                               "Der Kopfzeile fehlt die Spalte „%1“.")
                .arg(namen[pflicht]);
    return {};
}

// Die Zeile der Tabelle als Katalogzeile in bau, oder warum der Editor diese Frage nicht
// speichern würde.
QString zeile_übernehmen(const Tabellenzeile& zeile, const QList<int>& spalte, Zeilenbau& bau) {
    Eintrag e;
    for (qsizetype i = 0; i < zeile.zellen.size(); ++i) {
        // A row can be longer than the header. Cells beyond it get -1 like those under an empty
        // header cell, so they must be empty as well.
        const int k = i < spalte.size() ? spalte[i] : -1;
        const QString& zelle = zeile.zellen[i];
        if (k < 0) {
            // Was unter keiner Spalte steht, ginge verloren.
            if (!zelle.isEmpty())
                return QCoreApplication::translate(
                           "Kommandozeile", "Zelle %1 steht unter keiner Spalte der Tabelle.")
                    .arg(i + 1);
        } else if (k >= 9) {
            // Reservefelder stehen unverschlüsselt; zeile_bauen meldet, was sie nicht tragen.
            const auto bytes = nach_ansi(zelle);
            if (!bytes)
                return QCoreApplication::translate(
                           "Kommandozeile", "„%1“ enthält ein Zeichen, das eine Katalogdatei "
                                            "(Windows-1252) nicht aufnehmen kann.")
                    .arg(spaltennamen()[k]);
            // Column 9 is "Reserve 10" and goes to reserve[0]; column 25 is "Reserve 26" and goes
            // to reserve[16].
            e.reserve[size_t(k - 9)] = *bytes;
        } else {
            e.feld[spaltenfeld[size_t(k)]] = zelle;
        }
    }
    // The check has to run before zeile_bauen, since it also brings the play button into its final
    // form.
    if (const QString fehler = eintrag_prüfen(e); !fehler.isEmpty())
        return fehler;
    // bau is assigned even if building fails, and stays untouched after an earlier refusal. Use it
    // only when the returned text is empty.
    bau = zeile_bauen(e);
    return bau.fehler;
}
} // namespace

QStringList spaltennamen() {
    // The position in this list is the column number. spaltenfeld and englische_spaltennamen
    // follow the same order, so a change here must be made there too.
    QStringList namen = {
        QStringLiteral("Frage"),     QStringLiteral("Antwort 1"), QStringLiteral("Antwort 2"),
        QStringLiteral("Antwort 3"), QStringLiteral("Antwort 4"), QStringLiteral("Richtig"),
        QStringLiteral("Bild"),      QStringLiteral("Ton"),       QStringLiteral("Abspielknopf")};
    for (int feld = 10; feld <= FrageEintrag::feldanzahl; ++feld)
        namen.append(QStringLiteral("Reserve %1").arg(feld));
    return namen;
}

Tabellenimport tabelle_einlesen(const Tabelle& tabelle) {
    Tabellenimport ergebnis;
    QList<int> spalte; // Zelle -> Spalte; -1: leere Kopfzelle, Inhalt wird übergangen
    // Without a header, cell k belongs to column k; a usable header replaces this list.
    for (int k = 0; k < spaltenzahl; ++k)
        spalte.append(k);
    qsizetype erste = 0;
    if (!tabelle.zeilen.isEmpty()) {
        // Eine Kopfzeile besteht aus Spaltennamen, in beliebiger Reihenfolge. Eine erste Zeile,
        // die keine ist und auch keine gültige Frage, bricht den Import ab: nach der Stellung
        // gelesen, landeten sonst womöglich alle Felder in den falschen Spalten.
        const Tabellenzeile& kopf = tabelle.zeilen[0];
        ergebnis.erste_zeile = kopf.zeile;
        int namen = 0, belegt = 0;
        for (const QString& zelle : kopf.zellen)
            if (!zelle.simplified().isEmpty()) {
                ++belegt;
                namen += spaltennummer(zelle) >= 0;
            }
        Zeilenbau bau;
        // Only a row whose filled cells are all column names is a header. The test for namen > 0
        // keeps a blank row, where both counts are 0, from passing as one.
        if (namen > 0 && namen == belegt) {
            ergebnis.kopfzeile = true;
            spalte.clear();
            ergebnis.kopfzeilenfehler = spalten_aus_kopfzeile(kopf.zellen, spalte);
            erste = 1;
        } else if (const QString grund = zeile_übernehmen(kopf, spalte, bau); grund.isEmpty()) {
            // Eine Frage, auch wenn eine ihrer Zellen wie eine Spalte heißt.
        } else if (namen > 0) {
            // Some cells are names but not all, for example "Frage", "Antwort 1", "Foto" with 2 of
            // 3. spalten_aus_kopfzeile is then sure to return an error, because it meets an
            // unknown name or, before that, a duplicate. The column list it fills is discarded.
            QList<int> verworfen;
            ergebnis.kopfzeile = true;
            ergebnis.kopfzeilenfehler =
                QCoreApplication::translate("Kommandozeile",
                                            "%1 Als Frage gelesen taugt die Zeile auch nicht: %2")
                    .arg(spalten_aus_kopfzeile(kopf.zellen, verworfen), grund);
        } else {
            ergebnis.kopfzeilenfehler =
                QCoreApplication::translate(
                    "Kommandozeile",
                    "Weder eine Kopfzeile noch eine gültige Frage (%1). Ohne "
                    "Kopfzeile gilt die Reihenfolge %2; eine Kopfzeile benennt die "
                    "Spalten in beliebiger Reihenfolge.")
                    .arg(grund, spaltennamen().mid(0, 9).join(QStringLiteral(", ")));
        }
        if (!ergebnis.kopfzeilenfehler.isEmpty())
            return ergebnis;
    }

    // A first row accepted as a question was built above only as a test. erste is still 0 then, so
    // it is built again here and enters the catalogue once.
    for (qsizetype z = erste; z < tabelle.zeilen.size(); ++z) {
        const Tabellenzeile& zeile = tabelle.zeilen[z];
        Zeilenbau bau;
        const QString fehler = zeile_übernehmen(zeile, spalte, bau);
        if (!fehler.isEmpty()) {
            // A refused row does not stop the import; the caller decides whether the remaining
            // questions may be used.
            ergebnis.absagen.append({zeile.zeile, zeile.bis_zeile, fehler});
            continue;
        }
        ergebnis.katalog += bau.zeile;
        ++ergebnis.angenommen;
    }
    return ergebnis;
}

Tabellenexport katalog_als_tabelle(QByteArrayView katalog) {
    Tabellenexport ergebnis;
    QList<FrageEintrag> fragen;
    int reservespalten = 0;
    int zeile = 0;
    zeilen_durchgehen(katalog, [&](QByteArrayView text) {
        // Blank and damaged lines are counted too, so the number matches the line in the file.
        ++zeile;
        if (leerzeichen_entfernen(text).isEmpty()) {
            ++ergebnis.leere_zeilen;
            return true;
        }
        const GeleseneZeile gelesen = datensatz_lesen(text);
        const QList<Befund> aufbau = aufbau_prüfen(gelesen, zeile);
        if (!aufbau.isEmpty()) {
            ergebnis.beschädigt.append({zeile, zeile, aufbau.front().text});
            return true;
        }
        // The search runs down from the last reserve field and stops at the widest use so far. If
        // a line has text in reserve[4], reservespalten becomes 5 and later lines are searched
        // only from 17 to 6.
        for (int r = 17; r > reservespalten; --r)
            if (!gelesen.eintrag.reserve[size_t(r - 1)].isEmpty())
                reservespalten = r;
        fragen.append(gelesen.eintrag);
        return true;
    });

    // With reservespalten at 5 the header has 14 names and ends with "Reserve 14".
    ergebnis.zeilen.append(spaltennamen().mid(0, 9 + reservespalten));
    for (const FrageEintrag& e : fragen) {
        QStringList zellen;
        // Feld counts from 0, the fields of a catalogue line from 1.
        for (Feld f : spaltenfeld)
            zellen.append(aus_ansi(e.feld(f + 1)));
        // Empty reserve fields also get a cell, so each row is as wide as the header.
        for (int r = 0; r < reservespalten; ++r)
            zellen.append(aus_ansi(e.reserve[size_t(r)]));
        ergebnis.zeilen.append(zellen);
    }
    ergebnis.fragen = int(fragen.size());
    return ergebnis;
}
