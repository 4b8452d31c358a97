// Fuzz-Ziel für Metafiles: wandelt Sätze ab statt Bytes, hält Satzlängen und Kopf stimmig und
// kommt so an der Vorprüfung vorbei bis in libwmf und sein gd-Gerät. Ab und zu bleibt eine
// Eingabe roh, damit auch die Vorprüfung selbst Verdorbenes sieht.
#include "bild_ziel.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <vector>

// Feeds metafiles to the image reader and steers libFuzzer towards inputs that are still metafiles
// after a change. The mutator splits an input into header words and records, applies one to four
// random edits, and writes everything back with sizes and checksum computed afresh. Inputs too
// short for a header, and about one in twenty others, go to libFuzzer's byte mutation instead. The
// test entry reads the image first and then splits the same bytes again, only to mark which record
// kinds occurred and whether reading succeeded.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* daten, std::size_t größe, std::size_t max);

namespace {

// libwmf ist nicht instrumentiert; damit der Fuzzer trotzdem Neues erkennt, zählen hier
// Satzarten je Ergebnis und die Bildgröße als eigene Merkmale.
__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t merkmale[4096];

// Holds one record without its length. The length is not stored but derived on writing as 3 +
// werte.size() words, so edits may resize werte freely.
struct Satz {
    quint16 funktion = 0;
    std::vector<quint16> werte;
};

struct Metafile {
    bool aldus = true;
    std::array<quint16, 10> aldus_kopf{}; // ohne Prüfsumme
    std::array<quint16, 9> kopf{};        // Metakopf; Größen werden beim Schreiben gesetzt
    std::vector<Satz> sätze;
};

quint16 wort(const std::uint8_t* p) {
    return qFromLittleEndian<quint16>(p);
}
quint32 doppelwort(const std::uint8_t* p) {
    return qFromLittleEndian<quint32>(p);
}

// Appends to mf.sätze, so it expects a fresh Metafile. It returns false only if the fixed headers
// do not fit; a damaged record merely ends the list, and the records before it are kept.
bool zerlegen(const std::uint8_t* daten, std::size_t größe, Metafile& mf) {
    std::size_t stelle = 0;
    // The Aldus header takes 22 bytes: ten words and the checksum, which is not kept because
    // schreiben computes it again.
    mf.aldus = größe >= 22 && doppelwort(daten) == 0x9AC6CDD7;
    if (mf.aldus) {
        for (int i = 0; i < 10; ++i)
            mf.aldus_kopf[i] = wort(daten + 2 * i);
        stelle = 22;
    }
    if (größe < stelle + 18)
        return false;
    for (int i = 0; i < 9; ++i)
        mf.kopf[i] = wort(daten + stelle + 2 * i);
    stelle += 18;
    while (stelle + 6 <= größe) {
        const quint32 wörter = doppelwort(daten + stelle);
        // The length counts 16-bit words, including the three of the record's own head. A smaller
        // value could stall the loop. Halving the remaining bytes instead of doubling wörter
        // avoids overflow: with 10 bytes left, at most 5 words pass.
        if (wörter < 3 || wörter > (größe - stelle) / 2)
            break;
        Satz satz;
        satz.funktion = wort(daten + stelle + 4);
        // Function 0 marks the end record. It is not stored, since schreiben appends its own, and
        // whatever follows it is dropped.
        if (satz.funktion == 0)
            break;
        for (quint32 i = 3; i < wörter; ++i)
            satz.werte.push_back(wort(daten + stelle + 2 * i));
        mf.sätze.push_back(std::move(satz));
        stelle += std::size_t(wörter) * 2;
    }
    return true;
}

// Inverse of zerlegen for everything a Metafile holds, except that key, checksum, type, version
// and all sizes are forced to consistent values, whatever the edits left in the header arrays.
std::vector<std::uint8_t> schreiben(const Metafile& mf) {
    std::vector<std::uint8_t> aus;
    const auto w = [&](quint16 x) {
        aus.push_back(std::uint8_t(x));
        aus.push_back(std::uint8_t(x >> 8));
    };
    const auto dw = [&](quint32 x) {
        w(quint16(x));
        w(quint16(x >> 16));
    };
    if (mf.aldus) {
        quint16 prüfsumme = 0;
        std::array<quint16, 10> kopf = mf.aldus_kopf;
        kopf[0] = 0xCDD7;
        kopf[1] = 0x9AC6;
        // The checksum is the XOR of the ten words before it, so the key words have to be in place
        // before this loop.
        for (quint16 x : kopf) {
            prüfsumme ^= x;
            w(x);
        }
        w(prüfsumme);
    }
    // Counted in words: 9 for the header and 3 for the end record. A single record with five
    // values adds 8, which gives gesamt 20 and größter 8.
    quint32 gesamt = 9 + 3, größter = 3;
    for (const Satz& s : mf.sätze) {
        gesamt += 3 + quint32(s.werte.size());
        größter = std::max(größter, 3 + quint32(s.werte.size()));
    }
    w(mf.kopf[0] == 2 ? 2 : 1);
    w(9);
    w(mf.kopf[2] == 0x0100 ? 0x0100 : 0x0300);
    dw(gesamt);
    w(mf.kopf[5]); // Zahl der Objekte bleibt dem Fuzzer überlassen
    dw(größter);
    w(mf.kopf[8]);
    for (const Satz& s : mf.sätze) {
        dw(3 + quint32(s.werte.size()));
        w(s.funktion);
        for (quint16 x : s.werte)
            w(x);
    }
    dw(3);
    w(0);
    return aus;
}

// Alle Satzarten, die libwmf kennt.
constexpr std::array<quint16, 69> satzarten = {
    0x001E, 0x0035, 0x0037, 0x00F7, 0x0102, 0x0103, 0x0104, 0x0105, 0x0106, 0x0107, 0x0108, 0x0127,
    0x012A, 0x012B, 0x012C, 0x012D, 0x012E, 0x0139, 0x0142, 0x0149, 0x01F0, 0x01F9, 0x0201, 0x0209,
    0x020A, 0x020B, 0x020C, 0x020D, 0x020E, 0x020F, 0x0211, 0x0213, 0x0214, 0x0220, 0x0228, 0x0231,
    0x0234, 0x02FA, 0x02FB, 0x02FC, 0x0324, 0x0325, 0x0410, 0x0412, 0x0415, 0x0416, 0x0418, 0x0419,
    0x041B, 0x041F, 0x0429, 0x0436, 0x0521, 0x0538, 0x0548, 0x061C, 0x061D, 0x0626, 0x06FF, 0x0817,
    0x081A, 0x0830, 0x0922, 0x0940, 0x0A32, 0x0B23, 0x0B41, 0x0D33, 0x0F43};

// Sätze mit eingebettetem DIB und die Zahl der Wörter vor dem Bitmap.
struct DibSatz {
    quint16 funktion;
    int vorspann;
};
constexpr std::array<DibSatz, 5> dib_sätze = {
    {{0x0940, 8}, {0x0B41, 10}, {0x0F43, 11}, {0x0D33, 9}, {0x0142, 2}}};

// Source of the mutator's own choices. bis(n) yields 0 to n - 1, and 0 for n = 0; ab_und_zu(n) is
// true about once in n calls.
struct Würfel {
    std::minstd_rand zufall;
    unsigned bis(unsigned n) { return n ? unsigned(zufall() % n) : 0; }
    bool ab_und_zu(unsigned von) { return bis(von) == 0; }
    // Half of the draws hit edges of the 16-bit range, signed and unsigned. Three in ten stay
    // below 300, so that plausible coordinates and counts remain common.
    quint16 wert() {
        switch (bis(10)) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 2:
            return 0xFFFF;
        case 3:
            return 0x7FFF;
        case 4:
            return 0x8000;
        case 5:
            return quint16(zufall());
        case 6:
            return quint16(bis(2) ? 0x100 * bis(256) : bis(65536));
        default:
            return quint16(bis(300));
        }
    }
};

// Ein Bitmap mit BITMAPINFOHEADER: klein, aber mit allen Farbtiefen und Kompressionen.
void dib_anhängen(Würfel& w, std::vector<quint16>& werte) {
    static constexpr std::array<quint16, 6> tiefen = {1, 4, 8, 16, 24, 32};
    const qint32 breite = w.ab_und_zu(8) ? qint32(qint16(w.wert())) : qint32(w.bis(20) + 1);
    // A negative height means that the rows are stored top to bottom.
    const qint32 höhe =
        w.ab_und_zu(8) ? qint32(qint16(w.wert())) : qint32(w.bis(20) + 1) * (w.bis(4) ? 1 : -1);
    const quint16 tiefe = w.ab_und_zu(10) ? w.wert() : tiefen[w.bis(tiefen.size())];
    const quint32 kompression = w.ab_und_zu(3) ? w.bis(4) : 0;
    const quint32 farben = w.ab_und_zu(4) ? w.wert() : 0;
    std::vector<std::uint8_t> b(40);
    qToLittleEndian<quint32>(40, b.data());
    qToLittleEndian<qint32>(breite, b.data() + 4);
    qToLittleEndian<qint32>(höhe, b.data() + 8);
    qToLittleEndian<quint16>(1, b.data() + 12);
    qToLittleEndian<quint16>(tiefe, b.data() + 14);
    qToLittleEndian<quint32>(kompression, b.data() + 16);
    qToLittleEndian<quint32>(w.ab_und_zu(4) ? w.wert() : 0, b.data() + 20);
    qToLittleEndian<quint32>(farben, b.data() + 32);
    // Up to 8 bits per pixel a colour table follows the header, four bytes per entry. With farben
    // 0 or above 255 the full table is written: at 4 bits that is 16 entries, 64 bytes.
    const unsigned palette = tiefe <= 8 ? (farben && farben < 256 ? farben : 1u << tiefe) : 0;
    // Rows are padded to 32 bits. Width 5 at 24 bits gives 120 bits, rounded up to 4 units of 4
    // bytes, so 16 bytes.
    const unsigned zeile = ((unsigned(std::abs(breite)) * tiefe + 31) / 32) * 4;
    unsigned pixel = std::min(4096u, zeile * unsigned(std::abs(höhe)));
    // Here the amount of pixel data no longer depends on the dimensions, so it may be too short or
    // too long for them.
    if (kompression || w.ab_und_zu(4))
        pixel = w.bis(600);
    // For compressed data two in three bytes lie between 0 and 3, which makes run-length escape
    // codes frequent.
    for (unsigned i = 0; i < palette * 4 + pixel; ++i)
        b.push_back(kompression && w.bis(3) ? std::uint8_t(w.bis(4)) : std::uint8_t(w.zufall()));
    // A record consists of whole words, so an odd byte count gets a filler; the loop below reads
    // bytes in pairs.
    if (b.size() % 2)
        b.push_back(0);
    for (std::size_t i = 0; i < b.size(); i += 2)
        werte.push_back(quint16(b[i] | (b[i + 1] << 8)));
}

Satz satz_erfinden(Würfel& w) {
    Satz s;
    if (w.ab_und_zu(4)) {
        const DibSatz& d = dib_sätze[w.bis(dib_sätze.size())];
        s.funktion = d.funktion;
        for (int i = 0; i < d.vorspann; ++i)
            s.werte.push_back(w.bis(2) ? quint16(w.bis(40)) : w.wert());
        // Rasteroperation SRCCOPY, sonst zeichnet libwmf das Bitmap womöglich gar nicht
        if (d.funktion != 0x0142 && w.bis(2)) {
            // The 32-bit operation 0x00CC0020 is stored low word first.
            s.werte[0] = 0x0020;
            s.werte[1] = 0x00CC;
        }
        dib_anhängen(w, s.werte);
        return s;
    }
    s.funktion = satzarten[w.bis(satzarten.size())];
    const unsigned anzahl = w.ab_und_zu(6) ? w.bis(200) : w.bis(12);
    for (unsigned i = 0; i < anzahl; ++i)
        s.werte.push_back(w.wert());
    // Zählfelder (Punkte, Vielecke, Zeichen) oft passend zur Satzlänge
    if (!s.werte.empty() && w.bis(2))
        s.werte[0] = quint16((s.werte.size() - 1) / (w.bis(2) ? 2 : 1));
    return s;
}

// Applies one random edit and then trims the list to max, so that the next step starts from
// something that fits.
void abwandeln(Würfel& w, Metafile& mf, std::size_t max) {
    auto& sätze = mf.sätze;
    const auto irgendeiner = [&] { return w.bis(unsigned(sätze.size())); };
    // An empty list permits only insertion, because the other cases pick an existing record.
    switch (w.bis(sätze.empty() ? 2 : 11)) {
    case 0:
    case 1:
        sätze.insert(sätze.begin() + irgendeiner(), satz_erfinden(w));
        break;
    case 2: {
        // Bytes eines Satzes wie gewohnt abwandeln
        Satz& s = sätze[irgendeiner()];
        // The 64 spare bytes let libFuzzer lengthen the record by up to 32 words.
        std::vector<std::uint8_t> roh(s.werte.size() * 2 + 64);
        // leere Vektoren haben keinen Speicher: memcpy nur mit Inhalt
        if (!s.werte.empty())
            std::memcpy(roh.data(), s.werte.data(), s.werte.size() * 2);
        const std::size_t neu = LLVMFuzzerMutate(roh.data(), s.werte.size() * 2, roh.size());
        // An odd last byte is dropped: 7 bytes become 3 words.
        s.werte.assign(neu / 2, 0);
        if (!s.werte.empty())
            std::memcpy(s.werte.data(), roh.data(), s.werte.size() * 2);
        break;
    }
    case 3: {
        Satz& s = sätze[irgendeiner()];
        if (!s.werte.empty())
            s.werte[w.bis(unsigned(s.werte.size()))] = w.wert();
        break;
    }
    case 4:
        sätze.erase(sätze.begin() + irgendeiner());
        break;
    case 5: {
        const Satz kopie = sätze[irgendeiner()];
        sätze.insert(sätze.begin() + irgendeiner(), kopie);
        break;
    }
    case 6:
        std::swap(sätze[irgendeiner()], sätze[irgendeiner()]);
        break;
    case 7:
        sätze[irgendeiner()].funktion = satzarten[w.bis(satzarten.size())];
        break;
    case 8: {
        Satz& s = sätze[irgendeiner()];
        // Nine values give a count of 8, or of 4 if the rest is taken as pairs.
        if (!s.werte.empty())
            s.werte[0] = quint16((s.werte.size() - 1) / (w.bis(2) ? 2 : 1));
        break;
    }
    case 9:
        if (w.ab_und_zu(5)) {
            mf.aldus = !mf.aldus;
            // A file read without this header has only zeros here, so it gets a box of 200 by 100
            // units at 96 units per inch.
            if (mf.aldus && mf.aldus_kopf[5] == 0)
                mf.aldus_kopf = {0, 0, 0, 0, 0, 200, 100, 96, 0, 0};
        } else if (w.bis(2))
            mf.aldus_kopf[3 + w.bis(5)] = w.wert();
        else
            mf.kopf[5] = w.wert();
        break;
    default: {
        // Satzfolge aus dem Bestand verdoppeln, damit Reihenfolgen und Zustände wachsen
        if (sätze.size() > 1) {
            const unsigned von = irgendeiner();
            const unsigned bis = von + w.bis(unsigned(sätze.size()) - von) + 1;
            // The copy is required: a vector must not insert a range of its own elements.
            std::vector<Satz> stück(sätze.begin() + von, sätze.begin() + bis);
            sätze.insert(sätze.begin() + irgendeiner(), stück.begin(), stück.end());
        }
        break;
    }
    }
    // Zu groß geworden: hintere Sätze weg, bis es passt
    std::size_t größe = (mf.aldus ? 22 : 0) + 18 + 6;
    for (std::size_t i = 0; i < sätze.size(); ++i) {
        // Mirrors what schreiben will produce. With max 100 and an Aldus header the count starts
        // at 46; records of ten values take 26 bytes each, giving 72, 98, 124, so the third and
        // all later ones go.
        größe += 6 + sätze[i].werte.size() * 2;
        if (größe > max) {
            sätze.resize(i);
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bild_ziel::einrichten();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* daten, std::size_t größe,
                                               std::size_t max, unsigned int saat) {
    Würfel w{std::minstd_rand(saat)};
    Metafile mf;
    if (w.ab_und_zu(20) || !zerlegen(daten, größe, mf))
        return LLVMFuzzerMutate(daten, größe, max);
    const int schritte = 1 + int(w.bis(4));
    for (int i = 0; i < schritte; ++i)
        abwandeln(w, mf, max);
    const std::vector<std::uint8_t> neu = schreiben(mf);
    // Still possible if max is smaller than the headers alone. daten has not been touched yet, so
    // libFuzzer gets the original input.
    if (neu.size() > max)
        return LLVMFuzzerMutate(daten, größe, max);
    std::memcpy(daten, neu.data(), neu.size());
    return neu.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    QImage bild;
    const Bildladen ergebnis = bild_ziel::lesen(daten, größe, bild);
    const bool erfolg = ergebnis == Bildladen::erfolg;
    if (erfolg && (bild.width() > 2048 || bild.height() > 2048))
        std::abort();
    Metafile mf;
    if (!zerlegen(daten, größe, mf))
        return 0;
    // The hash picks one of 2048 pairs of slots by record kind, even for a failed read and odd for
    // a successful one. Different kinds may share a pair.
    for (const Satz& s : mf.sätze)
        merkmale[(s.funktion * 2654435761u >> 20) % 2048 * 2 + erfolg] = 1;
    if (erfolg) {
        // Sizes are grouped by bit length of the longer side: 200 needs 8 bits and marks slot
        // 4008.
        const int seite = std::max(bild.width(), bild.height());
        merkmale[4000 + std::min(31, 32 - __builtin_clz(unsigned(seite)))] = 1;
    }
    return 0;
}
