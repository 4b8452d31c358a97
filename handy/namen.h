#pragma once
// Regeln für die Namen der Mitspieler am Handy: um Leerraum gekürzt, ohne Steuer- und
// Richtungszeichen, 1 bis 16 Zeichen, ohne Rücksicht auf Groß- und Kleinschreibung eindeutig.
#include <QString>
#include <QStringList>

inline constexpr int name_höchstlänge = 16;

struct Namensprüfung {
    QString name;   // bereinigt; leer, wenn abgelehnt
    QString fehler; // deutsche Meldung für das Handy; leer, wenn angenommen
    bool angenommen() const { return fehler.isEmpty(); }
};

QString name_bereinigen(const QString& roh);
// Zeichen zählen wie ein Mensch: ein Emoji außerhalb der Grundebene ist eins, nicht zwei.
int name_zeichenzahl(const QString& name);
bool namen_gleich(const QString& a, const QString& b);
Namensprüfung name_prüfen(const QString& roh, const QStringList& vergeben);
