#pragma once
// Tabellen im CSV-Format, wie Tabellenkalkulationen sie schreiben: lesen mit Erkennung von
// Zeichensatz und Trennzeichen, schreiben in UTF-8. Das Zerlegen in Zellen und das Setzen der
// Anführungszeichen übernimmt libcsv, auch für Zellen mit Kommas und Zeilenumbrüchen.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

struct Tabellenzeile {
    int zeile = 0;     // Zeile der Datei, in der sie beginnt (ab 1)
    int bis_zeile = 0; // Zeile, in der sie endet; größer bei Zeilenumbrüchen in einer Zelle
    QStringList zellen;
};

struct Tabelle {
    QString zeichensatz;         // "UTF-8", "UTF-16" oder "Windows-1252"
    char trennzeichen = ',';     // Komma, Semikolon oder Tabulator
    QList<Tabellenzeile> zeilen; // ohne Zeilen, deren Zellen alle leer sind
    QString fehler;              // deutsch, mit Zeilennummer; leer, wenn gelesen
};

// Eine Datei mit der Kennung (BOM) von UTF-16 gilt als UTF-16, wie Tabellenkalkulationen ihren
// "Unicode"-Text schreiben; eine, die als UTF-8 gültig ist, als UTF-8 (ein BOM wird übergangen);
// jede andere als Windows-1252. Trennzeichen ist, was in der ersten Zeile außerhalb von
// Anführungszeichen am häufigsten steht: Komma, Semikolon oder Tabulator. Leerzeichen am Rand
// einer Zelle gehören zu ihr, mit und ohne Anführungszeichen.
Tabelle tabelle_lesen(QByteArrayView inhalt);

// "Komma", "Semikolon" oder "Tabulator", für Meldungen.
QString trennzeichen_name(char trennzeichen);

// UTF-8 mit BOM (damit Tabellenkalkulationen die Umlaute erkennen), Komma, jede Zelle in
// Anführungszeichen, CR LF nach jeder Zeile.
QByteArray tabelle_schreiben(const QList<QStringList>& zeilen);
