#pragma once
// Zeilen einer Katalogdatei und die drei Arten, ihre Datensätze zu zählen.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// CR LF, ein einzelnes CR und ein einzelnes LF beenden je eine Zeile.
// Eine letzte Zeile ohne Zeilenende zählt mit, ein Zeilenende am Dateiende öffnet keine neue.
QList<QByteArrayView> zeilen_teilen(QByteArrayView datei);

// Entfernt die Leerzeichen an beiden Enden (nur das Leerzeichen, wie beim Einlesen üblich).
QByteArrayView leerzeichen_entfernen(QByteArrayView zeile);

// Die Zeilen, die ohne Randleerzeichen nicht leer sind, unverändert.
QList<QByteArrayView> nichtleere_zeilen(QByteArrayView datei);

// Spieler: alle Zeilen, die ohne Randleerzeichen nicht leer sind, bis zum Dateiende.
qsizetype fragen_zählen_spieler(QByteArrayView datei);

// Editor: Zeilen bis einschließlich der ersten leeren Zeile, sonst bis zum Dateiende.
qsizetype fragen_zählen_editor(QByteArrayView datei);

// Katalogwerkzeug: jede nicht leere Zeile, unverändert und weiter verschlüsselt.
QList<QByteArray> zeilen_zum_kopieren(QByteArrayView datei);
