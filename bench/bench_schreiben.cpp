// Das Zurückschreiben eines Katalogs mit 5001 Einträgen im Editor (B5).
//
// Vergleich: dieselben Bytes über das sichere Ersetzen schreiben, das auch der Editor benutzt.
// Der Unterschied ist also das Zusammensetzen und Verschlüsseln der Zeilen.
#include "bench/ergebnis.h"
#include "bench/katalogerzeugung.h"
#include "platform/datei_ersetzen.h"
#include "ratewerk/katalogbearbeitung.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int wiederholungen = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir ordner;
    const QString katalog = ordner.filePath(QStringLiteral("fragen.dat"));
    const QString vergleich = ordner.filePath(QStringLiteral("vergleich.dat"));
    const QByteArray inhalt = katalog_erzeugen(5001);
    // The editor needs an existing catalogue; every round then writes back to this same file.
    if (!katalog_schreiben(katalog, inhalt))
        return 1;
    std::vector<double> editor, ersetzen;
    QByteArray geschrieben;
    for (int r = 0; r < wiederholungen; ++r) {
        // A new object each round, which reads the file the round before has written. Opening
        // stays outside the measured time.
        Katalogbearbeitung bearbeitung;
        if (!bearbeitung.öffnen(katalog))
            return 1;
        double a = wanduhr();
        if (!bearbeitung.speichern())
            return 1;
        editor.push_back(wanduhr() - a);

        QFile datei(katalog);
        if (!datei.open(QIODevice::ReadOnly))
            return 1;
        // Reads back what the editor has just written, so that both sides write exactly the same
        // bytes. Reading is not timed either.
        geschrieben = datei.readAll();
        a = wanduhr();
        // Goes to a second file, leaving the editor's catalogue alone. The first round creates it,
        // later ones replace it.
        if (!datei_ersetzen(vergleich, geschrieben))
            return 1;
        ersetzen.push_back(wanduhr() - a);
    }
    // The medians are in seconds; 1e3 turns them into the milliseconds printed below.
    const double u = median(editor) * 1e3, v = median(ersetzen) * 1e3;
    std::printf("Editor schreibt 5001 Einträge zurück (%.1f MB), Median aus %d Läufen\n",
                geschrieben.size() / 1e6, wiederholungen);
    std::printf("  Editor %.2f ms, sicheres Ersetzen derselben Bytes %.2f ms\n", u, v);
    ergebnis_verhältnis("B5 Editor schreibt 5001 Einträge", u, v, "ms", 1.5);
    return 0;
}
