// Was das Laden eines Katalogs mit 5001 Fragen im Spieler kostet: Datei lesen, nicht leere
// Zeilen zählen, die gehaltenen Zeilen zerlegen und entschlüsseln (B4).
//
// Vergleich: dieselbe Datei lesen und in Zeilen teilen, sonst nichts. Gemessen wird die
// Rechenzeit des Prozesses, weil die Maschine mit anderen geteilt ist. Mit einem Katalog von
// 50.000 Zeilen zeigt sich außerdem, ob die nicht gehaltenen Zeilen nur gezählt werden.
#include "bench/ergebnis.h"
#include "bench/katalogerzeugung.h"
#include "common/zeilen.h"
#include "quiz/spielfenster/quizform.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {
volatile qsizetype senke = 0;

QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

double zeile_für_zeile(const QString& pfad) {
    const double a = prozessorzeit_selbst();
    const QByteArray inhalt = lesen(pfad);
    senke = zeilen_teilen(inhalt).size();
    return prozessorzeit_selbst() - a;
}

double spieler_lädt(const QString& pfad) {
    const double a = prozessorzeit_selbst();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return 0;
    Fragentabelle tabelle;
    senke = tabelle.laden(datei, quizform::höchste_fragenzahl);
    senke = tabelle.anzahl();
    return prozessorzeit_selbst() - a;
}
} // namespace

int main(int argc, char** argv) {
    const int wiederholungen = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    QTemporaryDir ordner;
    struct Fall {
        const char* name;
        const char* messung;
        QString pfad;
        int fragen;
        std::vector<double> unser, vergleich;
    };
    std::vector<Fall> fälle{
        {"5001 Fragen", "B4 Laden 5001 Fragen", ordner.filePath("a.dat"), 5001, {}, {}},
        {"50.000 Zeilen", "B4 Laden 50.000 Zeilen", ordner.filePath("b.dat"), 50000, {}, {}}};
    for (Fall& f : fälle)
        if (!katalog_schreiben(f.pfad, katalog_erzeugen(f.fragen)))
            return 1;
    for (int r = 0; r < wiederholungen; ++r)
        for (Fall& f : fälle) {
            f.vergleich.push_back(zeile_für_zeile(f.pfad));
            f.unser.push_back(spieler_lädt(f.pfad));
        }
    std::printf("Katalog laden, Median aus %d Läufen\n", wiederholungen);
    for (const Fall& f : fälle) {
        const double u = median(f.unser) * 1e3, v = median(f.vergleich) * 1e3;
        std::printf("  %-14s Spieler %.2f ms, lesen und teilen %.2f ms, Verhältnis %.2f\n", f.name,
                    u, v, u / v);
        ergebnis_verhältnis(f.messung, u, v, "ms", 3.0);
    }
    return 0;
}
