// Start des Spielers bis zum ruhenden Fenster (B1) und sein Speicherhöchststand (B7), von außen
// gemessen: das echte Programm läuft unter QT_QPA_PLATFORM=offscreen in einem vorbereiteten
// Startordner und meldet unter QUIZ_BEREIT_MELDEN "bereit", sobald seine Ereignisschleife zum
// ersten Mal ruht. Gemessen wird die Wanduhrzeit bis zu dieser Zeile, die Rechenzeit und der
// Speicherhöchststand des Kindes (ru_maxrss).
//
// Aufruf: bench_start [Wiederholungen] [Spieler]   (ein anderer Spieler etwa zum Vergleich mit
// einem älteren Stand)
#include "bench/ergebnis.h"
#include "bench/katalogerzeugung.h"
#include "bench/kindprozess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {
struct Fall {
    const char* name;
    QByteArray programm;
    QByteArray ordner;
    std::vector<Lauf> läufe;
    double sekunden() const { return median_der_läufe(läufe, &Lauf::sekunden); }
    double rechenzeit() const { return median_der_läufe(läufe, &Lauf::rechenzeit); }
    double höchststand() const { return median_der_läufe(läufe, &Lauf::höchststand_mib); }
};
} // namespace

int main(int argc, char** argv) {
    const int wiederholungen = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const QByteArray spieler = argc > 2 ? QByteArray(argv[2]) : QByteArray(QUIZ_PROGRAMM);
    QTemporaryDir tmp;
    const QString demo = tmp.path() + QStringLiteral("/demo");
    const QString gross = tmp.path() + QStringLiteral("/fragen5001");
    const QString riesig = tmp.path() + QStringLiteral("/zeilen50000");
    for (const QString& ordner : {demo, gross, riesig})
        if (!spiel_kopieren(QStringLiteral(DEMO_ORDNER), ordner))
            return 1;
    const QByteArray fragen5001 = katalog_erzeugen(5001);
    const QByteArray zeilen50000 = katalog_erzeugen(50000);
    QFile::remove(gross + "/daten/quiz.dat");
    QFile::remove(riesig + "/daten/quiz.dat");
    if (!katalog_schreiben(gross + "/daten/quiz.dat", fragen5001) ||
        !katalog_schreiben(riesig + "/daten/quiz.dat", zeilen50000))
        return 1;

    std::vector<Fall> fälle{{"leeres Qt-Fenster", LEERES_FENSTER, demo.toLocal8Bit(), {}},
                            {"Demo (20 Fragen)", spieler, demo.toLocal8Bit(), {}},
                            {"5001 Fragen", spieler, gross.toLocal8Bit(), {}},
                            {"50.000 Zeilen", spieler, riesig.toLocal8Bit(), {}}};
    // Abwechselnd, damit eine Lastspitze der Maschine alle Fälle gleich trifft.
    for (int r = 0; r < wiederholungen; ++r)
        for (Fall& f : fälle) {
            const Lauf l = kind_messen(f.programm, f.ordner);
            if (!l.bereit) {
                std::fprintf(stderr, "%s meldete nicht bereit\n", f.name);
                return 1;
            }
            f.läufe.push_back(l);
        }

    std::printf(
        "Start bis zum ruhenden Fenster, Median aus %d Läufen (Katalog %.1f MB / %.1f MB)\n",
        wiederholungen, fragen5001.size() / 1e6, zeilen50000.size() / 1e6);
    std::printf("  %-20s %10s %12s %12s\n", "Fall", "Wanduhr ms", "Rechenzeit ms",
                "Höchststand MiB");
    for (const Fall& f : fälle)
        std::printf("  %-20s %10.1f %12.1f %12.2f\n", f.name, f.sekunden() * 1e3,
                    f.rechenzeit() * 1e3, f.höchststand());
    const Fall& leer = fälle[0];
    const Fall& mit_demo = fälle[1];
    ergebnis_verhältnis("B1 Start 5001 Fragen", fälle[2].sekunden() * 1e3,
                        mit_demo.sekunden() * 1e3, "ms", 1.15);
    ergebnis_verhältnis("B1 Start 50.000 Zeilen", fälle[3].sekunden() * 1e3,
                        mit_demo.sekunden() * 1e3, "ms", 1.3);
    ergebnis_abstand("B7 Speicher 5001 Fragen", fälle[2].höchststand(), mit_demo.höchststand(),
                     "MiB", 2.0);
    ergebnis_abstand("B7 Speicher Demo", mit_demo.höchststand(), leer.höchststand(), "MiB", 10.0);
    return 0;
}
