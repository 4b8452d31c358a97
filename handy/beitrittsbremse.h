#pragma once
// Höchstens zehn Beitrittsversuche je Minute von einer Adresse: wer den Spielcode raten will,
// braucht bei 25^6 Möglichkeiten Jahrhunderte.
#include <QHash>
#include <QString>
#include <deque>

class Beitrittsbremse {
  public:
    static constexpr int vorgabe = 10;
    // Messungen mit hundert Handys von einer Adresse heben die Grenze an.
    explicit Beitrittsbremse(int höchstens = vorgabe) : m_höchstens(höchstens) {}
    static constexpr qint64 zeitraum_ms = 60'000;

    // Zählt den Versuch mit und sagt, ob er erlaubt ist. Abgelehnte Versuche zählen nicht,
    // sonst sperrte sich ein ungeduldiges Handy immer weiter aus.
    bool versuch(const QString& adresse, qint64 jetzt_ms);

  private:
    int m_höchstens;
    QHash<QString, std::deque<qint64>> m_versuche;
    qint64 m_zuletzt_aufgeräumt = 0;
};
