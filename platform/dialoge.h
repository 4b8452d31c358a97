#pragma once
// Modale Meldungen, Eingabefelder und Dateidialoge. Alles Modale läuft hierüber, damit Tests
// die Antworten vorgeben und nachsehen können, was gezeigt wurde.
#include <QString>
#include <QStringList>

class QWidget;

enum class Symbol { keins, information, frage, warnung, fehler };
enum class Knöpfe { ok, ja_nein };
enum class Antwort { ok, ja, nein };

struct Meldung {
    QString text;
    QString titel; // leer: der Name des Programms
    Symbol symbol = Symbol::keins;
    Knöpfe knöpfe = Knöpfe::ok;
    bool systemmodal = false;
};

struct Eingabe {
    QString aufforderung; // darf mehrere Zeilen haben
    QString titel;        // leer: der Name des Programms
    QString vorgabe;
};

struct DateiDialog {
    QString titel;
    QString dateiname;  // Vorschlag beim Öffnen
    QStringList filter; // z. B. "Kataloge (*.dat)"
    int gewählter_filter = 0;
    bool nachfragen_vor_neuanlage = false; // nur beim Speichern: fragen, bevor eine Datei entsteht
    bool schreibschutz_verbergen = true;   // Qt zeigt ohnehin kein Schreibschutzkästchen
};

struct DateiWahl {
    bool abgebrochen = true;
    QString pfad; // vollständiger Pfad
    QString name; // nur der Dateiname
};

class Dialoge {
  public:
    virtual ~Dialoge() = default;

    // Ohne eigenen Titel trägt eine Meldung den Namen des Programms.
    Antwort zeigen(Meldung meldung);
    Antwort zeigen(const QString& text, const QString& titel = {}, Symbol symbol = Symbol::keins,
                   Knöpfe knöpfe = Knöpfe::ok, bool systemmodal = false);
    // Abbrechen liefert einen leeren Text.
    QString eingabe(Eingabe eingabe);
    // Wird eine Datei gewählt, ist ihr Ordner danach das aktuelle Arbeitsverzeichnis.
    DateiWahl öffnen(const DateiDialog& dialog);
    DateiWahl speichern(const DateiDialog& dialog);

  protected:
    virtual Antwort meldung_zeigen(const Meldung& meldung) = 0;
    virtual QString eingabe_zeigen(const Eingabe& eingabe) = 0;
    virtual DateiWahl öffnen_zeigen(const DateiDialog& dialog) = 0;
    virtual DateiWahl speichern_zeigen(const DateiDialog& dialog) = 0;
};

// Die echten Qt-Dialoge.
class QtDialoge : public Dialoge {
  public:
    void setze_elternfenster(QWidget* fenster) { m_eltern = fenster; }

  protected:
    Antwort meldung_zeigen(const Meldung& meldung) override;
    QString eingabe_zeigen(const Eingabe& eingabe) override;
    DateiWahl öffnen_zeigen(const DateiDialog& dialog) override;
    DateiWahl speichern_zeigen(const DateiDialog& dialog) override;

  private:
    QWidget* m_eltern = nullptr;
};
