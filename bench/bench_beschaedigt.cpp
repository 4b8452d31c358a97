// Speicher bei einem beschädigten Katalog: eine Datei von einigen hundert MB in einer einzigen
// Zeile (etwa eine falsch gewählte Datei). Der Spieler beim Start und Katalogix pruefen dürfen
// dafür nicht mehr Speicher brauchen als für den Demo-Katalog; gemessen als Höchststand des
// Kindprozesses (ru_maxrss) gegen denselben Fall mit dem unbeschädigten Demo-Katalog.
//
// Aufruf: bench_beschaedigt [MB in der einen Zeile, Vorgabe 300] [Wiederholungen, Vorgabe 3]
#include "bench/ergebnis.h"
#include "bench/katalogerzeugung.h"
#include "bench/kindprozess.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {
// Der Demo-Katalog und dahinter eine Zeile aus `mb` MB ohne Zeilenende, in Stücken geschrieben.
bool beschädigen(const QString& katalog, int mb) {
    QFile datei(katalog);
    if (!datei.open(QIODevice::Append))
        return false;
    const QByteArray stück(1024 * 1024, 'x');
    for (int i = 0; i < mb; ++i)
        if (datei.write(stück) != stück.size())
            return false;
    return datei.flush();
}

double höchststand(const std::vector<Lauf>& läufe) {
    return median_der_läufe(läufe, &Lauf::höchststand_mib);
}
} // namespace

int main(int argc, char** argv) {
    const int mb = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const int wiederholungen = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QTemporaryDir tmp;
    const QString demo = tmp.path() + QStringLiteral("/demo");
    const QString kaputt = tmp.path() + QStringLiteral("/kaputt");
    if (!spiel_kopieren(QStringLiteral(DEMO_ORDNER), demo) ||
        !spiel_kopieren(QStringLiteral(DEMO_ORDNER), kaputt) ||
        !beschädigen(kaputt + QStringLiteral("/daten/quiz.dat"), mb)) {
        std::fprintf(stderr, "Startordner ließen sich nicht anlegen\n");
        return 1;
    }
    struct Fall {
        const char* name;
        QByteArray programm;
        QByteArray ordner;
        QList<QByteArray> argumente;
        bool bereit;
        std::vector<Lauf> läufe;
    };
    const QList<QByteArray> prüfen{"pruefen", "daten/quiz.dat"};
    std::vector<Fall> fälle{
        {"quiz Demo", QUIZ_PROGRAMM, demo.toLocal8Bit(), {}, true, {}},
        {"quiz beschädigt", QUIZ_PROGRAMM, kaputt.toLocal8Bit(), {}, true, {}},
        {"pruefen Demo", KATALOGIX_PROGRAMM, demo.toLocal8Bit(), prüfen, false, {}},
        {"pruefen beschädigt", KATALOGIX_PROGRAMM, kaputt.toLocal8Bit(), prüfen, false, {}}};
    for (int r = 0; r < wiederholungen; ++r)
        for (Fall& f : fälle) {
            const Lauf l = kind_messen(f.programm, f.ordner, f.argumente, f.bereit);
            // pruefen findet im beschädigten Katalog einen Fehler (1), im Demo-Katalog keinen.
            if (f.bereit ? !l.bereit : (l.status != 0 && l.status != 1)) {
                std::fprintf(stderr, "%s lief nicht durch (Status %d)\n", f.name, l.status);
                return 1;
            }
            f.läufe.push_back(l);
        }
    std::printf("Speicherhöchststand mit einer Zeile von %d MB, Median aus %d Läufen\n", mb,
                wiederholungen);
    for (const Fall& f : fälle)
        std::printf("  %-20s %10.2f MiB\n", f.name, höchststand(f.läufe));
    ergebnis_abstand("Speicher quiz, beschädigter Katalog", höchststand(fälle[1].läufe),
                     höchststand(fälle[0].läufe), "MiB", 2.0);
    ergebnis_abstand("Speicher pruefen, beschädigter Katalog", höchststand(fälle[3].läufe),
                     höchststand(fälle[2].läufe), "MiB", 2.0);
    return 0;
}
