#pragma once
// Der Highscore-Eintrag: eine beste Leistung je Benutzer im Einstellungsspeicher.
// Lesen, entscheiden, ob ein Ergebnis ihn verdient, schreiben und löschen; ohne Fenster.
#include "platform/einstellungen.h"

#include <QDateTime>
#include <QString>

struct Highscoreergebnis {
    qint32 punkte = 0;
    QString name;
    QString fragen; // der Katalog, auf dem gespielt wurde
    int fragenanzahl = 0;
    QDateTime zeitpunkt;
};

class Highscoreeintrag {
  public:
    // Ort des Eintrags im Speicher und seine Schlüssel in der Reihenfolge des Schreibens.
    static const QString anwendung;
    static const QString abschnitt;
    static const QStringList schlüssel;

    explicit Highscoreeintrag(Einstellungen& speicher) : m_speicher(speicher) {}

    // Liest den Eintrag: Text für das Highscore-Fenster (die Schlüssel als Beschriftung in der
    // Sprache des Programms) und Punkte als Messlatte.
    // Ein beschädigter oder fehlender Eintrag gibt leeren Text und 0 Punkte.
    void lesen();
    const QString& text() const { return m_text; }
    qint16 punkte() const { return m_punkte; }

    // Ob ein Ergebnis angeboten wird: Highscore eingeschaltet, mehr als 0 Punkte und
    // mindestens so viele wie der gespeicherte Eintrag (Gleichstand ersetzt ihn).
    bool verdient(double score_schalter, qint32 punkte) const;

    // Die Antwortzeit war in diesem Spiel um diesen Faktor verlängert (für Bildschirmleser).
    // Der größte zählt; speichern vermerkt ihn hinter dem Katalog.
    void zeitfaktor_benutzt(double faktor);
    void speichern(const Highscoreergebnis& ergebnis);
    void löschen();

  private:
    Einstellungen& m_speicher;
    QString m_text;
    qint16 m_punkte = 0;
    double m_zeitfaktor = 1;
};
