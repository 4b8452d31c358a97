#include "common/katalogzeile.h"

#include "common/kodieren.h"

#include <algorithm>
#include <cstring>

// Die Felder als Ausschnitte der Zeile: gelesen wird ohne Kopie, kopiert erst das Ergebnis.
Feldansichten felder_ansehen(QByteArrayView zeile, Zeilenzustand* zustand, int bis_feld) {
    Feldansichten felder;
    const size_t gelesen = size_t(std::clamp(bis_feld, 0, FrageEintrag::feldanzahl));
    Zeilenzustand z = Zeilenzustand::vollständig;
    const qsizetype n = zeile.size();
    qsizetype pos = 0;
    bool komma_offen = false; // hinter dem letzten Feld stand ein Komma: es folgt noch eines
    // memchr unmittelbar: die Felder sind kurz, und der Umweg über indexOf kostete mehr als
    // die Suche selbst.
    const char* const d = zeile.data();
    const auto suchen = [&](char zeichen, qsizetype ab) -> qsizetype {
        if (ab >= n)
            return -1;
        const void* fund = std::memchr(d + ab, zeichen, size_t(n - ab));
        return fund ? static_cast<const char*>(fund) - d : -1;
    };
    for (size_t k = 0; k < gelesen; ++k) {
        if (k > 0 && !komma_offen) {
            z = Zeilenzustand::zu_wenige_felder;
            break;
        }
        while (pos < n && (zeile[pos] == ' ' || zeile[pos] == '\t'))
            ++pos;
        if (pos < n && zeile[pos] == '"') {
            const qsizetype zu = suchen('"', pos + 1);
            if (zu < 0) {
                felder[k] = zeile.sliced(pos + 1);
                z = Zeilenzustand::offenes_anführungszeichen;
                pos = n;
                komma_offen = false;
                // Nach einem offenen Feld gibt es keine weiteren Felder mehr.
                for (++k; k < felder.size(); ++k)
                    felder[k] = {};
                break;
            }
            felder[k] = zeile.sliced(pos + 1, zu - pos - 1);
            pos = zu + 1;
            // Alles zwischen schließendem Anführungszeichen und Komma wird übergangen. Meist
            // folgt das Komma gleich; dann lohnt keine Suche.
            const qsizetype komma = pos < n && zeile[pos] == ',' ? pos : suchen(',', pos);
            komma_offen = komma >= 0;
            pos = komma_offen ? komma + 1 : n;
        } else {
            const qsizetype komma = suchen(',', pos);
            const qsizetype ende = komma >= 0 ? komma : n;
            qsizetype e = ende;
            while (e > pos && (zeile[e - 1] == ' ' || zeile[e - 1] == '\t'))
                --e;
            felder[k] = zeile.sliced(pos, e - pos);
            komma_offen = komma >= 0;
            pos = komma_offen ? komma + 1 : n;
        }
    }
    if (z == Zeilenzustand::vollständig && (komma_offen || pos < n))
        z = Zeilenzustand::zu_viele_felder;
    if (zustand)
        *zustand = z;
    return felder;
}

std::array<QByteArray, FrageEintrag::feldanzahl> felder_lesen(QByteArrayView zeile,
                                                              Zeilenzustand* zustand) {
    const Feldansichten ansichten = felder_ansehen(zeile, zustand);
    std::array<QByteArray, FrageEintrag::feldanzahl> felder;
    for (size_t k = 0; k < felder.size(); ++k)
        felder[k] = ansichten[k].toByteArray();
    return felder;
}

GeleseneZeile datensatz_lesen(QByteArrayView zeile) {
    GeleseneZeile ergebnis;
    const Feldansichten felder = felder_ansehen(zeile, &ergebnis.zustand);
    for (int nr = 1; nr <= FrageEintrag::feldanzahl; ++nr) {
        const QByteArrayView roh = felder[static_cast<size_t>(nr - 1)];
        if (nr > FrageEintrag::verschlüsselte_felder) {
            ergebnis.eintrag.feld(nr) = roh.toByteArray();
            continue;
        }
        if (auto klar = kodieren::zeile_dekodieren(roh)) {
            ergebnis.eintrag.feld(nr) = *klar;
        } else {
            ergebnis.eintrag.feld(nr) = roh.toByteArray();
            ergebnis.nicht_entschlüsselt |= 1 << (nr - 1);
        }
    }
    return ergebnis;
}

namespace {
bool bricht_zeile(char c) {
    return c == '"' || c == '\r' || c == '\n';
}
} // namespace

Schreibergebnis datensatz_schreiben(const FrageEintrag& eintrag) {
    Schreibergebnis ergebnis;
    QByteArray zeile;
    qsizetype länge = 2 + 3 * FrageEintrag::feldanzahl;
    for (int nr = 1; nr <= FrageEintrag::feldanzahl; ++nr)
        länge += eintrag.feld(nr).size();
    zeile.reserve(länge);
    for (int nr = 1; nr <= FrageEintrag::feldanzahl; ++nr) {
        const QByteArray& klar = eintrag.feld(nr);
        QByteArray geschrieben = klar;
        if (nr <= FrageEintrag::verschlüsselte_felder) {
            const auto geheim = kodieren::zeile_kodieren(klar);
            if (!geheim) {
                for (char c : klar)
                    if (static_cast<unsigned char>(c) > 255 - kodieren::verschiebung) {
                        ergebnis.fehler = Schreibfehler{nr, static_cast<unsigned char>(c),
                                                        Schreibfehlergrund::außerhalb_des_bereichs};
                        break;
                    }
                return ergebnis;
            }
            geschrieben = *geheim;
        }
        for (qsizetype i = 0; i < geschrieben.size(); ++i)
            if (bricht_zeile(geschrieben[i])) {
                ergebnis.fehler = Schreibfehler{nr, static_cast<unsigned char>(klar[i]),
                                                Schreibfehlergrund::bricht_die_zeile};
                return ergebnis;
            }
        if (nr > 1)
            zeile += ',';
        zeile += '"';
        zeile += geschrieben;
        zeile += '"';
    }
    zeile += "\r\n";
    ergebnis.zeile = zeile;
    return ergebnis;
}

QByteArray feldname(int feld) {
    switch (feld) {
    case 1:
        return "Frage";
    case 2:
    case 3:
    case 4:
    case 5:
        return "Antwort " + QByteArray::number(feld - 1);
    case 6:
        return "Bilddatei";
    case 7:
        return "Nummer der richtigen Antwort";
    case 8:
        return "Sounddatei";
    case 9:
        return "Play-Knopf";
    default:
        return "Reservefeld " + QByteArray::number(feld);
    }
}
