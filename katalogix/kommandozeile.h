#pragma once
// Katalogix ohne Fenster: Kataloge aus Tabellen und zurück, prüfen, zusammenführen.
#include <QString>
#include <QStringList>

class QTextStream;

// Was der Aufruf dem Aufrufer zurückgibt.
enum Ausgangsstatus : int { erledigt = 0, abgelehnt = 1, falscher_aufruf = 2 };

// Führt den Befehl in argumente (ohne den Programmnamen) aus. Relative Pfade gelten im
// startverzeichnis. Alle Meldungen gehen in der Sprache der Oberfläche nach meldungen.
int kommandozeile_ausführen(const QStringList& argumente, const QString& startverzeichnis,
                            QTextStream& meldungen);

// Die Angaben, die Qt selbst auswertet (-platform offscreen, -style=fusion, --reverse, unter X11
// auch -display :1), gelten vor einem Befehl und ohne einen. Zurück kommt, was ab dem ersten
// anderen Argument folgt: der Befehl mit seinen Angaben, oder nichts, dann öffnet Katalogix
// sein Fenster.
QStringList befehl_ohne_qt_angaben(const QStringList& argumente);
