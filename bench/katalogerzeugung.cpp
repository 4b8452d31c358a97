/*
 * Builds question catalogues in memory, stores them on disk, and supplies the clocks and the
 * median with which measurements are taken and summarised. One seeded generator runs through all
 * the text of a catalogue, so the sequence of draws decides its content. Each record passes
 * through datensatz_schreiben and is appended to one growing byte array.
 */
#include "bench/katalogerzeugung.h"

#include "common/katalogzeile.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>

namespace {
// Windows-1252: ä ö ü Ä Ö Ü ß
const char* const wörter[] = {"Holunder",
                              "Gr\xe4"
                              "ben",
                              "Br\xfc"
                              "cke",
                              "\xd6"
                              "lm\xfc"
                              "hle",
                              "Stra\xdf"
                              "e",
                              "Fl\xfc"
                              "sse",
                              "K\xf6"
                              "nig",
                              "M\xe4"
                              "rchen",
                              "Wetter",
                              "\xc4"
                              "pfel",
                              "Berg",
                              "Zeit",
                              "Sonne",
                              "\xdc"
                              "ber",
                              "Gem\xfc"
                              "se",
                              "Ha\xdf"};

// Draws the word count first, then one index per word; both limits are inclusive and words may
// repeat. An extra or reordered draw shifts all later text for the same seed.
QByteArray text(std::mt19937& zufall, int mindestens, int höchstens) {
    std::uniform_int_distribution<int> wortzahl(mindestens, höchstens);
    std::uniform_int_distribution<int> wort(0, int(std::size(wörter)) - 1);
    QByteArray t;
    const int n = wortzahl(zufall);
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            t += ' ';
        t += wörter[wort(zufall)];
    }
    return t;
}
} // namespace

QByteArray katalog_erzeugen(int fragen, unsigned samen) {
    std::mt19937 zufall(samen);
    QByteArray katalog;
    katalog.reserve(qsizetype(fragen) * 260);
    for (int i = 0; i < fragen; ++i) {
        FrageEintrag e;
        e.fragetext = text(zufall, 3, 18) + '?';
        e.antwort_1 = text(zufall, 1, 4);
        e.antwort_2 = text(zufall, 1, 4);
        e.antwort_3 = text(zufall, 1, 4);
        e.antwort_4 = text(zufall, 1, 4);
        // These fields depend on i alone and use no random draw: i = 0 gets no picture, answer 1
        // and a sound; i = 4 gets a picture, answer 1 again and no sound.
        e.bilddatei = i % 3 ? QByteArray("berg.jpg") : QByteArray();
        e.richtige_nummer = QByteArray::number(1 + i % 4);
        e.sounddatei = i % 5 == 0 ? QByteArray("piepen.wav") : QByteArray();
        e.playknopf_anzeigen = i % 5 == 0 ? QByteArray("OK") : QByteArray();
        const Schreibergebnis zeile = datensatz_schreiben(e);
        katalog += zeile.zeile;
        if (i % 97 == 0)
            katalog += "\r\n"; // auch leere Zeilen kommen vor
    }
    return katalog;
}

// The folder must already exist. QFile buffers writes, so a full disk may only show at flush,
// which is why its result counts too.
bool katalog_schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           datei.write(inhalt) == inhalt.size() && datei.flush();
}

// Sorts its own copy, so the caller's order survives. For 4, 1, 3, 2 the middle pair is 2 and 3,
// giving 2.5; an empty list gives 0.
double median(std::vector<double> werte) {
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    const size_t m = werte.size() / 2;
    return werte.size() % 2 ? werte[m] : (werte[m - 1] + werte[m]) / 2;
}

// Counts all threads of this process, but no child processes.
double prozessorzeit_selbst() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The steady clock has an arbitrary zero point, so only differences between two calls mean
// anything.
double wanduhr() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
