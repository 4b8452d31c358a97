#pragma once
// Zeilen einer Katalogdatei und die drei Arten, ihre Datensätze zu zählen.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstring>

// Geht die Zeilen der Datei der Reihe nach durch, ohne eine Liste anzulegen; zeile(ansicht)
// gibt false zurück, um aufzuhören. Es gelten dieselben Zeilenenden wie bei zeilen_teilen.
template <class Handlung> void zeilen_durchgehen(QByteArrayView datei, Handlung&& zeile) {
    const char* const anfang = datei.data();
    const qsizetype n = datei.size();
    // Die nächsten CR und LF sucht memchr; jede Position wird erst neu gesucht, wenn die
    // Zeile sie hinter sich gelassen hat. So wird jedes Byte nur einmal angesehen.
    auto suchen = [&](char zeichen, qsizetype ab) -> qsizetype {
        if (ab >= n)
            return n;
        const void* fund = std::memchr(anfang + ab, zeichen, size_t(n - ab));
        return fund ? static_cast<const char*>(fund) - anfang : n;
    };
    qsizetype cr = suchen('\r', 0);
    qsizetype lf = suchen('\n', 0);
    qsizetype pos = 0;
    while (pos < n) {
        if (cr < pos)
            cr = suchen('\r', pos);
        if (lf < pos)
            lf = suchen('\n', pos);
        const qsizetype ende = cr < lf ? cr : lf;
        if (!zeile(datei.sliced(pos, ende - pos)))
            return;
        pos = ende + (ende == cr && lf == cr + 1 ? 2 : 1);
    }
}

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
