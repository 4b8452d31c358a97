#pragma once
// Das Eingabefenster des Frageneditors: neue Fragen anhängen, einen Katalog bearbeiten.
// Die Regeln stehen in Katalogbearbeitung und neueingabe.h; hier wird gezeigt und verdrahtet.
#include "platform/umgebung.h"
#include "ratewerk/katalogbearbeitung.h"

#include <QWidget>
#include <array>

class Bildfeld;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class ratewerkform : public QWidget {
  public:
    explicit ratewerkform(Umgebung& umgebung, QWidget* eltern = nullptr);
    ~ratewerkform() override;

    // Fragt nach dem Katalognamen (ohne Namen: Katalog wählen und bearbeiten) und zeigt dann
    // das Fenster.
    void starten();

    // Die Prozeduren des Fensters.
    void speichern();  // Command1 bei der Eingabe neuer Fragen
    void bearbeiten(); // Katalog wählen und einlesen
    void blättern();   // den Eintrag an der Stelle zeigen
    void speichern2(); // den bearbeiteten Katalog zurückschreiben
    void löschen();    // Eintrag zum Löschen markieren
    void bild_wählen();
    void sound_wählen();
    void vorschau_umschalten();
    void richtig_prüfen();

    const Katalogbearbeitung& bearbeitung() const { return m_bearbeitung; }
    const QString& startverzeichnis() const { return m_startverzeichnis; }
    const QString& dateiname() const { return m_dateiname; }
    int gespeichert() const { return m_gespeichert; }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

  private:
    void steuerelemente_anlegen();
    void feld_geändert(int feld);
    QString feldtext(int feld) const;
    void feld_zeigen(int feld, const QString& text);
    QWidget* eingabefeld(int feld) const;
    Eintrag eingabe_lesen() const;
    void eingabe_leeren();
    void vorschau_laden(bool melden);
    void bearbeitung_beginnen();

    Umgebung& m_umgebung;
    Katalogbearbeitung m_bearbeitung;
    QString m_startverzeichnis;
    QString m_dateiname;
    int m_gespeichert = 0;
    bool m_zeige_eintrag = false;
    bool m_prüfe_richtig = false;

    QPlainTextEdit* frage = nullptr;
    std::array<QLineEdit*, 4> antwort{}; // antwort1 bis antwort4
    QLineEdit* bildpfad = nullptr;
    QLineEdit* soundpfad = nullptr;
    QLineEdit* richtig = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* bearbeitenknopf = nullptr;
    QPushButton* löschknopf = nullptr;
    QWidget* UpDown1 = nullptr;
    QToolButton* hoch = nullptr;
    QToolButton* runter = nullptr;
    Bildfeld* bild = nullptr;
    QLabel* Label10 = nullptr;
};
