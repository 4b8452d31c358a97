#pragma once
// Liest, was ein Handy über seine Verbindung schickt. Jede Nachricht ist ein JSON-Objekt mit dem
// Feld "typ". Über 1 KiB, mehr als 20 in einer Sekunde oder kaputt: diese Verbindung wird
// geschlossen, das Spiel geht weiter. Eine unbekannte Art wird übergangen, damit eine neuere
// Seite mit einem älteren Spiel reden kann.
#include <QByteArray>
#include <QString>
#include <deque>

struct Handynachricht {
    enum class Art { beitreten, wiederkommen, pong, buzz, antwort };
    Art art = Art::beitreten;
    QString code;            // beitreten
    QString name;            // beitreten
    QString marke;           // wiederkommen
    double server_ms = 0;    // pong: die Zeit des Servers aus dem ping, zurückgeschickt
    double handy_ms = 0;     // pong: Uhr des Handys beim Antworten; buzz: beim Drücken
    double empfangen_ms = 0; // pong: Uhr des Handys, als der Ping ankam (ohne: wie handy_ms)
    int frage = 0;           // antwort: laufende Nummer der Frage
    int wahl = 0;            // antwort: 1 bis 4
};

struct Leseergebnis {
    enum class Urteil { nachricht, übergehen, schließen };
    Urteil urteil = Urteil::übergehen;
    Handynachricht nachricht;
    QString grund; // warum geschlossen wird, fürs Protokoll
};

class Nachrichtenleser {
  public:
    static constexpr qsizetype höchstgröße = 1024;
    static constexpr int höchstens_je_sekunde = 20;

    Leseergebnis lesen(const QByteArray& utf8, qint64 jetzt_ms);

  private:
    std::deque<qint64> m_zeiten;
};

// Ohne Zustand, für das Fuzz-Ziel und die Tabelle der Formen.
Leseergebnis nachricht_deuten(const QByteArray& utf8);
