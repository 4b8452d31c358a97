// Ein Schreiber, den die Abbruchtests mitten im Schreiben beenden: er ersetzt eine Datei so, wie
// es die Programme tun, Runde um Runde abwechselnd mit zwei Fassungen, und meldet jede vollendete
// Runde auf der Standardausgabe. Der Test weiß so, welche Fassung auf der Platte stehen darf.
//
//   schreibkind katalog ZIEL RUNDEN            Zurückschreiben im Editor
//   schreibkind zusammenfuehrung ZIEL RUNDEN QUELLE...   Ausgabe des Katalogwerkzeugs
//   schreibkind ini ZIEL RUNDEN                Speichern im Konfigurationseditor
//
// RUNDEN 0 heißt ohne Ende. Umgebung:
//   SCHREIBKIND_GRENZE=n          keine Datei wächst über n Bytes (SIGXFSZ ignoriert: write()
//                                 scheitert, statt dass der Prozess endet)
//   SCHREIBKIND_NACH_VERKNUEPFUNG=1   SIGKILL genau dann, wenn die fertige neue Datei einen Namen
//                                 im Ordner bekommen hat, aber noch nicht an der Stelle des
//                                 Ziels steht: der engste Augenblick des Ersetzens.
#include "katalogix/inidatei.h"
#include "katalogix/zusammenfuehrung.h"
#include "platform/datei_ersetzen.h"
#include "ratewerk/katalogbearbeitung.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/resource.h>

namespace {
bool nach_verknüpfung_töten = false;

void melden(const QByteArray& zeile) {
    std::fputs(zeile.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString katalog_runde(const QString& ziel, int runde) {
    Katalogbearbeitung bearbeitung;
    if (const auto geöffnet = bearbeitung.öffnen(ziel); !geöffnet)
        return geöffnet.meldung;
    bearbeitung.setze_feld(
        frage, QStringLiteral("Neue Fassung %1: Größe der Ölmühle?").arg(runde % 2 ? 1 : 2));
    const auto gespeichert = bearbeitung.speichern();
    return gespeichert ? QString() : gespeichert.meldung;
}

QString zusammenführung_runde(const QString& ziel, QStringList quellen, int runde) {
    if (runde % 2 == 0)
        std::reverse(quellen.begin(), quellen.end());
    const Zusammenführung z = kataloge_zusammenführen(ziel, quellen, QDir::currentPath());
    return z.ausgang == Zusammenführung::Ausgang::fertig ? QString() : z.grund;
}

// Wie der Konfigurationseditor speichert: erst die Bytes bauen, dann ersetzen.
QString ini_runde(const QString& ziel, int runde) {
    std::array<QString, ini_schlüsselanzahl> werte;
    for (size_t i = 0; i < werte.size(); ++i)
        werte[i] = QString::fromUtf8(ini_felder[i].vorgabe);
    for (size_t i = 0; i < werte.size(); ++i) {
        if (ini_felder[i].schlüssel == IniSchlüssel::titel)
            werte[i] = QStringLiteral("Fassung %1").arg(runde % 2 ? 1 : 2);
        else if (ini_felder[i].schlüssel == IniSchlüssel::info1)
            werte[i] = QStringLiteral("Grüße aus der Ölmühle");
    }
    const IniDateiInhalt inhalt = ini_datei_bauen(werte);
    if (!inhalt.fehler.isEmpty())
        return inhalt.fehler;
    Dateiersetzung ersetzung(ziel);
    ersetzung.schreiben(inhalt.bytes);
    const Dateiergebnis ergebnis = ersetzung.abschließen();
    return ergebnis ? QString() : ergebnis.grund;
}
} // namespace

// Qt legt die fertige Datei (O_TMPFILE) mit linkat unter einem Namen ab und benennt sie dann
// um; hier lässt sich genau dieser Augenblick treffen.
extern "C" int linkat(int alt_ordner, const char* alt, int neu_ordner, const char* neu,
                      int schalter) {
    using Echt = int (*)(int, const char*, int, const char*, int);
    static const auto echt = reinterpret_cast<Echt>(dlsym(RTLD_NEXT, "linkat"));
    const int ergebnis = echt(alt_ordner, alt, neu_ordner, neu, schalter);
    if (ergebnis == 0 && nach_verknüpfung_töten)
        std::raise(SIGKILL);
    return ergebnis;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("schreibkind katalog|zusammenfuehrung|ini ZIEL RUNDEN [QUELLE...]\n", stderr);
        return 2;
    }
    const QByteArray art = argv[1];
    const QString ziel = QString::fromLocal8Bit(argv[2]);
    const int runden = std::atoi(argv[3]);
    QStringList quellen;
    for (int i = 4; i < argc; ++i)
        quellen.append(QString::fromLocal8Bit(argv[i]));

    if (const char* grenze = std::getenv("SCHREIBKIND_GRENZE")) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{rlim_t(std::atoll(grenze)), rlim_t(std::atoll(grenze))};
        if (setrlimit(RLIMIT_FSIZE, &r) != 0)
            return 3;
    }
    nach_verknüpfung_töten = qEnvironmentVariableIsSet("SCHREIBKIND_NACH_VERKNUEPFUNG");

    melden("bereit");
    for (int runde = 1; runden == 0 || runde <= runden; ++runde) {
        QString fehler;
        if (art == "katalog")
            fehler = katalog_runde(ziel, runde);
        else if (art == "zusammenfuehrung")
            fehler = zusammenführung_runde(ziel, quellen, runde);
        else if (art == "ini")
            fehler = ini_runde(ziel, runde);
        else
            return 2;
        // Der Grund in einer Zeile, damit der Test ihn zeigen kann.
        melden("runde " + QByteArray::number(runde) +
               (fehler.isEmpty() ? " gespeichert" : " fehler ") + fehler.simplified().toUtf8());
    }
    return 0;
}
