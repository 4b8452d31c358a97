#pragma once
// Fragen zwischen Tabelle und Katalog: jede Zeile der Tabelle wird geprüft wie eine neue Frage
// im Editor, und ein Katalog wird so zur Tabelle, dass sie wieder genau ihn ergibt.
#include "katalogix/tabelle.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Die Spalten in ihrer Reihenfolge: Frage, Antwort 1 bis 4, Richtig, Bild, Ton, Abspielknopf,
// dann "Reserve 10" bis "Reserve 26" für Reservefelder, die Text tragen. Eine Kopfzeile darf die
// ersten neun auch englisch nennen: Question, Answer 1 bis 4, Correct, Picture, Sound,
// Play button; geschrieben werden sie deutsch.
QStringList spaltennamen();

struct Absage {
    int zeile = 0;     // Zeile der Tabelle, in der die Frage beginnt
    int bis_zeile = 0; // und endet
    QString grund;     // deutsch
};

struct Tabellenimport {
    bool kopfzeile = false; // die erste Zeile ist eine Kopfzeile oder sieht wie eine aus
    QByteArray katalog;     // die Zeilen der angenommenen Fragen, je mit CR LF
    int angenommen = 0;     // Fragen in katalog
    QList<Absage> absagen;  // abgelehnte Zeilen in Dateireihenfolge
    // Deutsch; gesetzt, wenn die erste Zeile eine unbrauchbare Kopfzeile ist oder weder eine
    // Kopfzeile noch eine gültige Frage. Dann wird nichts übernommen.
    QString kopfzeilenfehler;
    int erste_zeile = 1; // die Zeile der Datei, in der die erste Zeile der Tabelle steht
};

// Eine erste Zeile, deren Zellen Spaltennamen sind (in beliebiger Reihenfolge, leere Zellen
// erlaubt), ist die Kopfzeile; ihre Namen legen die Spalten fest. Ohne Kopfzeile gilt die
// Reihenfolge von spaltennamen(), und die erste Zeile muss eine gültige Frage sein.
Tabellenimport tabelle_einlesen(const Tabelle& tabelle);

struct Tabellenexport {
    QList<QStringList> zeilen; // mit Kopfzeile
    int fragen = 0;
    int leere_zeilen = 0;     // übergangen, wie der Spieler sie übergeht
    QList<Absage> beschädigt; // Zeilen, die keine vollständige Frage sind
};

// Die Zeilen des Katalogs als Tabelle; Reservespalten nur so weit, wie ein Reservefeld Text hat.
Tabellenexport katalog_als_tabelle(QByteArrayView katalog);
