#include "common/katalogzeile.h"

#include "common/kodieren.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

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

namespace {
struct Masken {
    quint64 anführungszeichen; // Bit j gesetzt: an Stelle i + j steht ein Anführungszeichen
    quint64 zeilenenden;       // ... ein CR oder LF
};

// Die Masken für höchstens 64 Bytes ab i.
Masken masken_bilden(const char* d, qsizetype i, qsizetype n) {
    const qsizetype rest = std::min<qsizetype>(64, n - i);
    Masken m{0, 0};
    qsizetype j = 0;
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i anführungszeichen = _mm_set1_epi8('"');
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    const auto bits = [&](qsizetype ab) { // ab darf vor i liegen, nicht vor d
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + ab));
        const auto maske = [&](__m128i gleich) {
            return quint64(quint32(_mm_movemask_epi8(gleich)));
        };
        return Masken{maske(_mm_cmpeq_epi8(block, anführungszeichen)),
                      maske(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)))};
    };
    const auto dazu = [&](Masken teil, int links) {
        m.anführungszeichen |= teil.anführungszeichen << links;
        m.zeilenenden |= teil.zeilenenden << links;
    };
    if (rest == 64) {
        const Masken a = bits(0), b = bits(16), c = bits(32), e = bits(48);
        return {a.anführungszeichen | b.anführungszeichen << 16 | c.anführungszeichen << 32 |
                    e.anführungszeichen << 48,
                a.zeilenenden | b.zeilenenden << 16 | c.zeilenenden << 32 | e.zeilenenden << 48};
    }
    for (; j + 16 <= rest; j += 16)
        dazu(bits(j), int(j));
    // Der Rest: die letzten 16 Bytes laden und nur die noch fehlenden Bits nehmen, statt Byte
    // für Byte zu vergleichen.
    if (j < rest && n >= 16) {
        const qsizetype ab = rest - 16;
        const Masken letzte = bits(ab);
        dazu({letzte.anführungszeichen >> (j - ab), letzte.zeilenenden >> (j - ab)}, int(j));
        return m;
    }
#endif
    for (; j < rest; ++j) {
        m.anführungszeichen |= quint64(d[i + j] == '"') << j;
        m.zeilenenden |= quint64(d[i + j] == '\r' || d[i + j] == '\n') << j;
    }
    return m;
}
} // namespace

Regelzeile regelzeile_finden(QByteArrayView text, Feldgrenze* felder, int anzahl) {
    const char* const d = text.data();
    const qsizetype n = text.size();
    // Das öffnende Anführungszeichen eines Feldes steht genau an `auf` (geprüft, bevor es dazu
    // wird) und wird aus der Maske genommen; jedes übrige Bit ist dann das schließende des
    // offenen Feldes. So kostet ein Feld einen Schritt, und die Schleife über die Bits endet
    // einmal je 64 Bytes.
    bool gefunden = anzahl <= 0;
    bool suchen = !gefunden && n > 0 && d[0] == '"';
    int feld = 0;
    qsizetype auf = 0;
    quint16 komma_und_auf;
    std::memcpy(&komma_und_auf, ",\"", 2);
    for (qsizetype i = 0; i < n; i += 64) {
        const Masken m = masken_bilden(d, i, n);
        const qsizetype ende = m.zeilenenden != 0 ? i + std::countr_zero(m.zeilenenden) : -1;
        if (suchen) {
            quint64 maske = m.anführungszeichen;
            if (ende >= 0)
                maske &= (quint64(1) << (ende - i)) - 1; // nur die eigene Zeile
            if (auf >= i && auf - i < 64)
                maske &= ~(quint64(1) << (auf - i));
            // Nach dem schließenden Anführungszeichen ist das nächste Bit das geprüfte öffnende
            // bei zu + 2, also fallen je Feld zwei Bits weg; liegt zu + 2 schon im nächsten
            // Block, nimmt es die Prüfung oben dort heraus.
            for (; maske != 0; maske &= maske - 1, maske &= maske - 1) {
                const qsizetype zu = i + std::countr_zero(maske);
                felder[feld] = {auf + 1, zu - auf - 1};
                if (++feld == anzahl) {
                    gefunden = true;
                    suchen = false;
                    break;
                }
                // Dazwischen genau ",", beide Bytes auf einmal verglichen. Sie sind kein
                // Zeilenende, also gehören sie und zu + 2 noch zur Zeile.
                quint16 trenner;
                if (zu + 2 >= n ||
                    (std::memcpy(&trenner, d + zu + 1, 2), trenner != komma_und_auf)) {
                    suchen = false;
                    break;
                }
                auf = zu + 2;
            }
        }
        if (ende >= 0)
            return {ende, gefunden};
    }
    return {n, gefunden};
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
