#include "katalogix/katalogtabelle.h"

#include "common/ansi.h"
#include "common/eintrag.h"
#include "common/katalogtext.h"
#include "common/katalogzeile.h"
#include "common/zeilen.h"
#include "katalogix/katalogpruefung.h"

#include <array>

namespace {
constexpr int spaltenzahl = 9 + 17;

// Spalte der Tabelle -> Feld des Editors; ab Spalte 9 die Reservefelder.
constexpr std::array<Feld, 9> spaltenfeld = {frage,   antwort1, antwort2,  antwort3, antwort4,
                                             richtig, bildpfad, soundpfad, playknopf};

// Wie Tabellen ja und nein schreiben; leer heißt nein, wie das Kästchen des Editors.
std::optional<QString> abspielknopf(const QString& zelle) {
    const QString wert = zelle.trimmed().toCaseFolded();
    for (const char* ja : {"ok", "ja", "j", "x", "1", "wahr"})
        if (wert == QLatin1String(ja))
            return QStringLiteral("OK");
    for (const char* nein : {"", "no", "nein", "n", "0", "falsch"})
        if (wert == QLatin1String(nein))
            return QStringLiteral("NO");
    return std::nullopt;
}

// Der erste Grund, aus dem der Editor diese Frage nicht speichern würde, oder leer.
QString eintrag_prüfen(Eintrag& e) {
    if (const auto fehler = neue_frage_prüfen(e))
        return fehler->meldung;
    const auto knopf = abspielknopf(e.feld[playknopf]);
    if (!knopf)
        return QStringLiteral("Abspielknopf ist „%1“; erlaubt sind OK oder ja, NO, nein oder "
                              "leer.")
            .arg(e.feld[playknopf]);
    e.feld[playknopf] = *knopf;
    return {};
}

// Spalte je Kopfzeilenzelle, oder warum die Kopfzeile nicht taugt.
QString spalten_aus_kopfzeile(const QStringList& kopf, QList<int>& spalte) {
    const QStringList namen = spaltennamen();
    QList<bool> gesehen(namen.size(), false);
    for (qsizetype i = 0; i < kopf.size(); ++i) {
        const QString zelle = kopf[i].simplified();
        int nummer = -1;
        for (qsizetype k = 0; k < namen.size() && nummer < 0; ++k)
            if (zelle.compare(namen[k], Qt::CaseInsensitive) == 0)
                nummer = int(k);
        if (nummer < 0 && !zelle.isEmpty())
            return QStringLiteral("Spalte %1 der Kopfzeile heißt „%2“; bekannt sind %3.")
                .arg(i + 1)
                .arg(kopf[i], namen.mid(0, 9).join(QStringLiteral(", ")) +
                                  QStringLiteral(" und Reserve 10 bis Reserve 26"));
        if (nummer >= 0 && gesehen[nummer])
            return QStringLiteral("Die Spalte „%1“ steht zweimal in der Kopfzeile.")
                .arg(namen[nummer]);
        if (nummer >= 0)
            gesehen[nummer] = true;
        spalte.append(nummer);
    }
    for (int pflicht : {0, 1, 3, 5})
        if (!gesehen[pflicht])
            return QStringLiteral("Der Kopfzeile fehlt die Spalte „%1“.").arg(namen[pflicht]);
    return {};
}
} // namespace

QStringList spaltennamen() {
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
    qsizetype erste = 0;
    if (!tabelle.zeilen.isEmpty() && !tabelle.zeilen[0].zellen.isEmpty() &&
        tabelle.zeilen[0].zellen[0].simplified().compare(QStringLiteral("Frage"),
                                                         Qt::CaseInsensitive) == 0) {
        ergebnis.kopfzeile = true;
        ergebnis.kopfzeilenfehler = spalten_aus_kopfzeile(tabelle.zeilen[0].zellen, spalte);
        if (!ergebnis.kopfzeilenfehler.isEmpty())
            return ergebnis;
        erste = 1;
    } else {
        for (int k = 0; k < spaltenzahl; ++k)
            spalte.append(k);
    }

    for (qsizetype z = erste; z < tabelle.zeilen.size(); ++z) {
        const Tabellenzeile& zeile = tabelle.zeilen[z];
        Eintrag e;
        QString fehler;
        for (qsizetype i = 0; i < zeile.zellen.size() && fehler.isEmpty(); ++i) {
            const int k = i < spalte.size() ? spalte[i] : -1;
            const QString& zelle = zeile.zellen[i];
            if (k < 0) {
                // Was unter keiner Spalte steht, ginge verloren.
                if (!zelle.isEmpty())
                    fehler = QStringLiteral("Zelle %1 steht unter keiner Spalte der Tabelle.")
                                 .arg(i + 1);
            } else if (k >= 9) {
                // Reservefelder stehen unverschlüsselt; zeile_bauen meldet, was sie nicht tragen.
                if (const auto bytes = nach_ansi(zelle))
                    e.reserve[size_t(k - 9)] = *bytes;
                else
                    fehler = QStringLiteral("„%1“ enthält ein Zeichen, das eine Katalogdatei "
                                            "(Windows-1252) nicht aufnehmen kann.")
                                 .arg(spaltennamen()[k]);
            } else {
                e.feld[spaltenfeld[size_t(k)]] = zelle;
            }
        }
        if (fehler.isEmpty())
            fehler = eintrag_prüfen(e);
        Zeilenbau bau;
        if (fehler.isEmpty()) {
            bau = zeile_bauen(e);
            fehler = bau.fehler;
        }
        if (!fehler.isEmpty()) {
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
        for (int r = 17; r > reservespalten; --r)
            if (!gelesen.eintrag.reserve[size_t(r - 1)].isEmpty())
                reservespalten = r;
        fragen.append(gelesen.eintrag);
        return true;
    });

    ergebnis.zeilen.append(spaltennamen().mid(0, 9 + reservespalten));
    for (const FrageEintrag& e : fragen) {
        QStringList zellen;
        for (Feld f : spaltenfeld)
            zellen.append(aus_ansi(e.feld(f + 1)));
        for (int r = 0; r < reservespalten; ++r)
            zellen.append(aus_ansi(e.reserve[size_t(r)]));
        ergebnis.zeilen.append(zellen);
    }
    ergebnis.fragen = int(fragen.size());
    return ergebnis;
}
