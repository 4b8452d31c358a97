#pragma once
// Die Regeln der Vorführung auf Beamer oder großem Bildschirm: welche Einstellung die quiz.ini
// trägt, welcher Bildschirm es wird, wie groß der Entwurf darauf erscheint und wann der
// Bildschirmschoner aufgehalten wird. Ohne Fenster, damit Tests sie mit Tabellen prüfen.
#include <QRect>
#include <QSize>
#include <QString>

struct Vollbildeinstellung {
    bool an = false;    // Vollbild=1
    int bildschirm = 0; // Bildschirm=, ab 1 gezählt; 0: die Vorgabe
};

// true, wenn die Zeile Vollbild= oder Bildschirm= trägt.
bool vollbild_ini_auswerten(const QString& zeile, Vollbildeinstellung& einstellung);

// Der Bildschirm (ab 0 gezählt) bei `anzahl` angeschlossenen: der gewünschte, wenn es ihn gibt,
// sonst der letzte, denn am Laptop ist der Beamer meist der zuletzt angeschlossene. -1 ohne
// Bildschirm.
int bildschirm_wählen(int gewünscht, int anzahl);

// Der Entwurf gleichmäßig so groß wie möglich auf der Fläche, mittig; was an der Form der
// Fläche fehlt, bleibt als schwarzer Balken rechts und links oder oben und unten.
struct Einpassung {
    double maßstab = 1;
    QRect spielfläche; // in Koordinaten der Fläche
};
Einpassung einpassen(QSize entwurf, QSize fläche);

// Ein Maß des Entwurfs (Pixel bei Maßstab 1) auf der eingepassten Fläche. Beide Kanten werden
// für sich gerundet, so schließen Nachbarn im Entwurf auch vergrößert lückenlos aneinander.
QRect einpassen(const QRect& entwurf, const Einpassung& einpassung);

// Die Schriftgröße zum Maßstab; neu gesetzt und neu gezeichnet, nie ein vergrößertes Bild.
// Nie unter einem Punkt, damit eine winzige Fläche keine ungültige Schrift ergibt.
double schrift_im_maßstab(double entwurfspunkte, double maßstab);

// Hält den Bildschirmschoner auf, solange das Spiel im Vollbild läuft. Die Anfrage an den Dienst
// geht ohne Warten hinaus; die Antwort (eine Nummer zum Freigeben) kommt später. Wer in der
// Zwischenzeit freigibt, dessen Nummer wird bei ihrer Ankunft gleich wieder zurückgegeben.
class Wachhalter {
  public:
    enum class Zustand { frei, angefragt, angefragt_und_freigegeben, gehalten, ohne_dienst };
    enum class Auftrag { nichts, anfragen, freigeben };

    Auftrag halten();
    Auftrag freigeben();
    // Die Antwort des Dienstes auf eine Anfrage.
    Auftrag antwort(quint32 nummer);
    // Kein Dienst oder ein Fehler: kein Fehler für das Spiel, aber auch keine neue Anfrage.
    Auftrag fehler();

    Zustand zustand() const { return m_zustand; }
    // Die Nummer, die beim Freigeben zurückgeht.
    quint32 nummer() const { return m_nummer; }

  private:
    Zustand m_zustand = Zustand::frei;
    quint32 m_nummer = 0;
};
