// Rechenzeit, während der Spieler wartet (B2): die Pause nach einer Antwort und der
// Schlusscountdown, mit der echten Uhr. Der Spieler läuft im Prozess, mit dem echten Fenster
// (offscreen) und der Systemuhr; nur der Countdown läuft 60-mal schneller, damit seine fünf
// Minuten in fünf Sekunden vergehen. Jede Wartesekunde darin ist eine echte.
//
// Vergleich: eine Schleife, die ebenso lange Ereignisse abarbeitet, ohne zu schlafen.
#include "attrappen.h"
#include "bench/ergebnis.h"
#include "bench/katalogerzeugung.h"
#include "quiz/spielfenster/quizform.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// Die Systemuhr, deren Zeitangabe schneller läuft; gewartet wird in echter Zeit.
class SchnelleUhr : public Uhr {
  public:
    double sekunden() const override { return m_echt.sekunden() * 60.0; }
    void warten(double s) override { m_echt.warten(s); }
    std::unique_ptr<Zeitgeber> neuer_zeitgeber() override { return m_echt.neuer_zeitgeber(); }

  private:
    SystemUhr m_echt;
};
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    QTemporaryDir ordner;
    QDir(ordner.path()).mkdir(QStringLiteral("daten"));
    if (!katalog_schreiben(ordner.filePath("quiz.ini"),
                           "Titel=Messung\r\nDatei=fragen.dat\r\nEnde=ende.dat\r\nPause=2\r\n"
                           "Score=0\r\nSound=0\r\n") ||
        !katalog_schreiben(ordner.filePath("daten/fragen.dat"), katalog_erzeugen(1)) ||
        !katalog_schreiben(ordner.filePath("daten/ende.dat"), katalog_erzeugen(2)))
        return 1;
    QDir::setCurrent(ordner.path());

    SkriptDialoge dialoge;
    SchnelleUhr uhr;
    TestKlang klang;
    SpeicherEinstellungen einstellungen;
    TestEnde ende;
    Umgebung umgebung{dialoge, uhr, klang, einstellungen, ende};
    quizform fenster(umgebung);
    fenster.starten(QStringLiteral("quiz.ini"));
    QApplication::processEvents();
    fenster.findChild<QPushButton*>(QStringLiteral("pauseknopf"))->click();
    QApplication::processEvents();

    // Die Antwort: zwei Sekunden Pause, dann ist das Spiel aus und der Countdown läuft bis zum
    // Ende des Programms.
    const double wand_a = wanduhr(), cpu_a = prozessorzeit_selbst();
    const bool beendet = endet([&] { fenster.antwortfeld_geklickt(1); });
    const double wand = wanduhr() - wand_a, cpu = prozessorzeit_selbst() - cpu_a;

    const double schleife_a = wanduhr(), schleife_cpu_a = prozessorzeit_selbst();
    while (wanduhr() - schleife_a < wand)
        QApplication::processEvents();
    const double schleife = wanduhr() - schleife_a,
                 schleife_cpu = prozessorzeit_selbst() - schleife_cpu_a;

    if (!beendet) {
        std::fprintf(stderr, "Das Spiel endete nicht nach dem Countdown\n");
        return 1;
    }
    const double anteil = 100.0 * cpu / wand, schleife_anteil = 100.0 * schleife_cpu / schleife;
    std::printf("Warten: Pause nach der Antwort und Schlusscountdown, %.1f s echte Zeit\n", wand);
    std::printf("  Spieler:  %.1f ms Rechenzeit, %.3f %% der Zeit\n", cpu * 1e3, anteil);
    std::printf("  Schleife: %.1f ms Rechenzeit, %.1f %% der Zeit\n", schleife_cpu * 1e3,
                schleife_anteil);
    std::printf("ERGEBNIS|B2 Rechenzeit beim Warten|%.3f %%|%.1f %%|%.4f|<= 0.2 %%|%s\n", anteil,
                schleife_anteil, anteil / schleife_anteil, anteil <= 0.2 ? "ja" : "nein");
    return 0;
}
