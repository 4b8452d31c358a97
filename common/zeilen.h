#pragma once
// Zeilen einer Katalogdatei und die drei Arten, ihre Datensätze zu zählen.
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>

#include <algorithm>
#include <cstring>

// Wo die nächste Zeile beginnt, wenn die Zeile an `ende` endet: hinter CR LF, CR oder LF.
inline qsizetype hinter_zeilenende(QByteArrayView text, qsizetype ende) {
    if (ende >= text.size())
        return ende;
    return ende + (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1);
}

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
        pos = hinter_zeilenende(datei, ende);
    }
}

// Liest quelle in Blöcken in denselben Puffer, nie die ganze Datei auf einmal, und gibt jeden
// Block bis zu seinem letzten Zeilenende an teil(ansicht) weiter; eine angefangene Zeile wartet
// auf den nächsten Block, der Rest kommt zuletzt. Fällt ein CR LF über eine Blockgrenze, endet
// die Zeile dort mit CR, und das LF erscheint als leere Zeile. teil gibt false zurück, um
// aufzuhören. Scheitert das Lesen, kommt noch das Gelesene, dann false zurück.
template <class Handlung>
bool in_blöcken_lesen(QIODevice& quelle, qsizetype block, Handlung&& teil) {
    QByteArray puffer;
    bool gelesen_ok = true;
    for (;;) {
        const qsizetype alt = puffer.size();
        puffer.resize(alt + block);
        const qint64 gelesen = quelle.read(puffer.data() + alt, block);
        puffer.resize(alt + qsizetype(std::max<qint64>(gelesen, 0)));
        if (gelesen <= 0) {
            gelesen_ok = gelesen == 0;
            break;
        }
        qsizetype schnitt = puffer.size();
        while (schnitt > alt && puffer[schnitt - 1] != '\n' && puffer[schnitt - 1] != '\r')
            --schnitt;
        if (schnitt == alt)
            continue;
        if (!teil(QByteArrayView(puffer).first(schnitt)))
            return gelesen_ok;
        puffer.remove(0, schnitt);
    }
    if (!puffer.isEmpty())
        teil(QByteArrayView(puffer));
    return gelesen_ok;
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
