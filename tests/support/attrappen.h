#pragma once
// Testattrappen der Plattform: vorgegebene Antworten, eine Uhr zum Vorstellen,
// ein Klang, der nur mitschreibt, ein Einstellungsspeicher im Speicher und ein Programmende,
// das den Ablauf abbricht, statt den Prozess zu beenden.
#include "platform/umgebung.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class SkriptDialoge : public Dialoge {
  public:
    QList<Meldung> meldungen; // alles Gezeigte, in Reihenfolge
    QList<Eingabe> eingaben;
    QList<DateiDialog> dateidialoge;
    std::deque<Antwort> antworten;     // nächste Antworten auf Ja/Nein-Fragen
    std::deque<QString> eingabetexte;  // nächste Eingaben; leer heißt Abbrechen
    std::deque<DateiWahl> dateiwahlen; // nächste Dateiwahlen
    // Wird bei jeder Meldung aufgerufen, solange sie "offen" ist (für Blicke auf das Fenster).
    std::function<void(const Meldung&)> während_meldung;

  protected:
    Antwort meldung_zeigen(const Meldung& meldung) override;
    QString eingabe_zeigen(const Eingabe& eingabe) override;
    DateiWahl öffnen_zeigen(const DateiDialog& dialog) override;
    DateiWahl speichern_zeigen(const DateiDialog& dialog) override;
};

// Eine Uhr, die nur vorgeht, wenn man sie vorstellt (oder wenn gewartet wird). Ihre Zeitgeber
// ticken beim Vorstellen in der richtigen Reihenfolge, ohne echte Zeit zu brauchen.
class TestUhr : public Uhr {
  public:
    TestUhr();
    ~TestUhr() override;
    double sekunden() const override { return m_jetzt; }
    void warten(double sekunden) override;
    std::unique_ptr<Zeitgeber> neuer_zeitgeber() override;

    // Stellt die Uhr vor; fällige Ticks laufen dabei, auch verschachtelt.
    void vorstellen(double sekunden);
    // Wird zu Beginn jeder Wartezeit aufgerufen, mit ihrer Länge.
    std::function<void(double)> beim_warten;
    QList<double> wartezeiten; // alle begonnenen Wartezeiten

    struct Geber;

  private:
    void ticks_bis(double ziel);
    double m_jetzt = 1000.0;
    std::vector<Geber*> m_geber;
    friend struct Geber;
};

class TestKlang : public Klang {
  public:
    QStringList gespielt; // alle Pfade, die gespielt werden sollten
    int angehalten = 0;
    bool abspielen(const QString& pfad) override;
    void anhalten() override { ++angehalten; }
};

class SpeicherEinstellungen : public Einstellungen {
  public:
    QMap<QString, QString> werte; // "Anwendung/Abschnitt/Schlüssel" -> Wert
    int gesichert = 0;
    void speichern(const QString& anwendung, const QString& abschnitt, const QString& schlüssel,
                   const QString& wert) override;
    QString lesen(const QString& anwendung, const QString& abschnitt, const QString& schlüssel,
                  const QString& vorgabe) const override;
    QList<QPair<QString, QString>> alle(const QString& anwendung,
                                        const QString& abschnitt) const override;
    void abschnitt_löschen(const QString& anwendung, const QString& abschnitt) override;
    void sichern() override { ++gesichert; }
};

// Wird geworfen, wenn das Programm enden soll; der Test fängt sie.
struct ProgrammBeendet {
    int code;
};

class TestEnde : public Programmende {
  public:
    int anzahl = 0;

  protected:
    [[noreturn]] void prozess_beenden(int code) override;
};

// Alles zusammen, fertig verdrahtet wie im echten Programm.
struct TestUmgebung {
    SkriptDialoge dialoge;
    TestUhr uhr;
    TestKlang klang;
    SpeicherEinstellungen einstellungen;
    TestEnde ende;
    Umgebung umgebung{dialoge, uhr, klang, einstellungen, ende};
    TestUmgebung() {
        ende.vorher([this] { einstellungen.sichern(); });
    }
};

// Führt aus und meldet, ob das Programm dabei endete.
bool endet(const std::function<void()>& handlung);
