// Vier Kataloge von je 50 MB zusammenführen (B6).
//
// Vergleich: grep -hv '^[[:space:]]*$' über dieselben Dateien in eine Ausgabe; das lässt wie
// die Zusammenführung die leeren Zeilen weg und kopiert die übrigen unverändert. grep läuft
// mit LC_ALL=C und -a: die Kataloge sind Windows-1252, in einer UTF-8-Umgebung hielte grep sie
// für Binärdateien und gäbe keine Zeile aus.
#include "bench/ergebnis.h"
#include "bench/katalogerzeugung.h"
#include "katalogix/zusammenfuehrung.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int wiederholungen = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir ordner;
    QStringList kataloge;
    QByteArray dateinamen;
    for (unsigned k = 0; k < 4; ++k) {
        const QString pfad = ordner.filePath(QStringLiteral("katalog%1.dat").arg(k));
        // Rund 216 Bytes je Zeile: 232.000 Zeilen sind gut 50 MB.
        if (!katalog_schreiben(pfad, katalog_erzeugen(232000, k + 1)))
            return 1;
        kataloge << pfad;
        dateinamen += " '" + pfad.toLocal8Bit() + "'";
    }
    const QString ausgabe = ordner.filePath(QStringLiteral("alle.dat"));
    const QByteArray grep = "LC_ALL=C grep -ahv '^[[:space:]]*$'" + dateinamen + " > '" +
                            ordner.filePath(QStringLiteral("grep.dat")).toLocal8Bit() + "'";
    std::vector<double> unser, vergleich;
    for (int r = 0; r < wiederholungen; ++r) {
        double a = wanduhr();
        const Zusammenführung z = kataloge_zusammenführen(ausgabe, kataloge, ordner.path());
        unser.push_back(wanduhr() - a);
        if (z.ausgang != Zusammenführung::Ausgang::fertig)
            return 1;
        a = wanduhr();
        if (std::system(grep.constData()) != 0)
            return 1;
        vergleich.push_back(wanduhr() - a);
    }
    const double u = median(unser) * 1e3, v = median(vergleich) * 1e3;
    std::printf("Vier Kataloge zusammenführen (%.0f MB), Median aus %d Läufen\n",
                QFileInfo(ausgabe).size() / 1e6, wiederholungen);
    std::printf("  Katalogix %.0f ms, grep %.0f ms\n", u, v);
    ergebnis_verhältnis("B6 Vier Kataloge zu 50 MB", u, v, "ms", 1.2);
    return 0;
}
