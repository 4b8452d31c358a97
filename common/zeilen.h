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

// Eine Katalogzeile trägt 26 kurze Felder; selbst mit vollen Reservefeldern bleibt sie weit
// unter dieser Länge. Eine längere Zeile (etwa eine Datei ganz ohne Zeilenumbruch) ist
// beschädigt: wer Kataloge liest, hält sie nicht, sonst wüchse der Speicher mit der Datei.
inline constexpr qsizetype längste_katalogzeile = 64 * 1024;

// Liest quelle in Blöcken in denselben Puffer, nie die ganze Datei auf einmal, und gibt jeden
// Block bis zu seinem letzten Zeilenende an teil(ansicht) weiter; eine angefangene Zeile wartet
// auf den nächsten Block, der Rest kommt zuletzt. Ein CR LF über einer Blockgrenze bleibt ein
// Zeilenende. Eine Zeile, die länger als `grenze` wird, wird nicht gesammelt: ihre Bytes gehen
// stückweise an überlang(stück, zeile_zu_ende), der letzte Aufruf mit zeile_zu_ende = true
// (stück ohne das Zeilenende); danach geht es mit teil weiter. Gelesen wird höchstens `grenze`
// auf einmal, so ist kein Stück länger als zweimal grenze. Beide Handlungen geben false zurück,
// um aufzuhören. Scheitert das Lesen, kommt noch das Gelesene, dann false zurück.
template <class Handlung, class Überlang>
bool in_blöcken_lesen(QIODevice& quelle, qsizetype block, qsizetype grenze, Handlung&& teil,
                      Überlang&& überlang) {
    // Eine Zeile, die ganz in einem Block liegt, ist so nie länger als die Grenze: nur die
    // erste Zeile eines Blocks kann in früheren begonnen haben und muss gemessen werden.
    block = std::min(block, grenze);
    QByteArray puffer;
    bool gelesen_ok = true;
    bool in_überlanger = false; // die Zeile am Pufferanfang ist schon als überlang gemeldet
    bool nach_cr = false;       // der Puffer endete zuletzt mit einem CR als Zeilenende
    const auto erstes_ende = [&](qsizetype ab) -> qsizetype {
        for (qsizetype i = ab; i < puffer.size(); ++i)
            if (puffer[i] == '\n' || puffer[i] == '\r')
                return i;
        return -1;
    };
    for (;;) {
        const qsizetype alt = puffer.size();
        puffer.resize(alt + block);
        const qint64 gelesen = quelle.read(puffer.data() + alt, block);
        puffer.resize(alt + qsizetype(std::max<qint64>(gelesen, 0)));
        if (gelesen <= 0) {
            gelesen_ok = gelesen == 0;
            break;
        }
        // Das LF zu einem CR, mit dem der Puffer zuletzt aufhörte, gehört zu dessen Zeilenende.
        if (nach_cr && alt == 0 && puffer.front() == '\n')
            puffer.remove(0, 1);
        nach_cr = false;
        qsizetype ohne_ende = alt; // so weit ist bekannt, dass kein Zeilenende kommt
        if (in_überlanger || puffer.size() > grenze) {
            const qsizetype ende = erstes_ende(ohne_ende);
            if (ende < 0) {
                in_überlanger = true;
                if (!überlang(QByteArrayView(puffer), false))
                    return gelesen_ok;
                puffer.clear();
                continue;
            }
            if (in_überlanger || ende > grenze) {
                in_überlanger = false;
                if (!überlang(QByteArrayView(puffer).first(ende), true))
                    return gelesen_ok;
                const qsizetype weiter = hinter_zeilenende(puffer, ende);
                nach_cr = weiter == puffer.size() && puffer[ende] == '\r';
                puffer.remove(0, weiter);
                ohne_ende = 0;
            }
        }
        qsizetype schnitt = puffer.size();
        while (schnitt > ohne_ende && puffer[schnitt - 1] != '\n' && puffer[schnitt - 1] != '\r')
            --schnitt;
        if (schnitt > ohne_ende) {
            nach_cr = schnitt == puffer.size() && puffer[schnitt - 1] == '\r';
            if (!teil(QByteArrayView(puffer).first(schnitt)))
                return gelesen_ok;
            puffer.remove(0, schnitt);
        }
        if (puffer.size() > grenze) {
            in_überlanger = true;
            if (!überlang(QByteArrayView(puffer), false))
                return gelesen_ok;
            puffer.clear();
        }
    }
    if (in_überlanger)
        überlang(QByteArrayView(puffer), true);
    else if (!puffer.isEmpty())
        teil(QByteArrayView(puffer));
    return gelesen_ok;
}

// Zeile für Zeile aus quelle, in Blöcken gelesen: zeile(ansicht) für jede Zeile bis zur
// Grenze, überlange() einmal für jede längere (die nie ganz gehalten wird), in der Reihenfolge
// der Datei. Beide geben false zurück, um aufzuhören; sonst wie in_blöcken_lesen.
template <class Zeile, class Überlange>
bool zeilenweise_lesen(QIODevice& quelle, qsizetype grenze, Zeile&& zeile, Überlange&& überlange) {
    bool angefangen = false; // die überlange Zeile ist schon gemeldet
    return in_blöcken_lesen(
        quelle, 64 * 1024, grenze,
        [&](QByteArrayView teil) {
            bool weiter = true;
            zeilen_durchgehen(teil, [&](QByteArrayView z) { return weiter = zeile(z); });
            return weiter;
        },
        [&](QByteArrayView, bool zu_ende) {
            const bool weiter = angefangen || überlange();
            angefangen = !zu_ende;
            return weiter;
        });
}

// Die Nummern (ab 1, gezählt wie bei zeilen_teilen) der Zeilen über `grenze` Bytes, in Blöcken
// gelesen, ohne die Datei zu halten: wer einen Katalog ganz lesen muss, weist so eine beschädigte
// Datei ab, bevor sie den Speicher füllt. Mit ganz_gelesen: ob das Lesen bis zum Ende gelang.
QList<qsizetype> überlange_zeilen(QIODevice& quelle, qsizetype grenze = längste_katalogzeile,
                                  bool* ganz_gelesen = nullptr);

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
