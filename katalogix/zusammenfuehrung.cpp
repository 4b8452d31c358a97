#include "katalogix/zusammenfuehrung.h"

#include "common/zeilen.h"
#include "platform/datei_ersetzen.h"
#include "platform/pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
bool ist_trenner(QChar z) {
    return z == QLatin1Char('/') || z == QLatin1Char('\\');
}

// Länge einer gewöhnlichen Datei; was sich nicht messen lässt, zählt nichts.
qint64 länge(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.isFile() ? info.size() : 0;
}

// Der Name aus dem Feld als Pfad im Dateisystem; leer, wenn er keine Datei benennen kann.
QString ausgabepfad(const QString& text, const QString& startverzeichnis) {
    if (text.trimmed().isEmpty() || ist_trenner(text.back()))
        return {};
    const bool absolut = ist_trenner(text.front());
    return QDir::cleanPath(pfad_auflösen(absolut ? QStringLiteral("/") : startverzeichnis, text));
}

// Überträgt die nicht leeren Zeilen eines geöffneten Katalogs mit CR LF nach ziel und gibt ihre
// Zahl zurück; -1, wenn der Katalog sich nicht bis zum Ende lesen ließ.
qint64 katalog_übertragen(QIODevice& katalog, Dateiersetzung& ziel) {
    // Zeilen, die schon mit CR LF enden und aufeinander folgen, stehen in der Ausgabe genau so
    // wie im Katalog: sie gehen als ein Stück hinaus. Nur eine leere Zeile oder ein anderes
    // Zeilenende unterbricht das Stück. Gelesen wird in Blöcken in denselben Puffer, nie der
    // ganze Katalog auf einmal.
    qint64 zeilen = 0;
    bool stück_begonnen = false; // eine überlange Zeile ist angefangen
    const char* stück = nullptr; // Anfang des Stücks, das noch hinaus muss
    const char* stück_ende = nullptr;
    const auto stück_schreiben = [&] {
        if (stück && stück_ende > stück)
            ziel.schreiben(QByteArrayView(stück, stück_ende - stück));
        stück = nullptr;
    };
    const auto übertragen = [&](QByteArrayView block) {
        const char* const block_ende = block.data() + block.size();
        zeilen_durchgehen(block, [&](QByteArrayView zeile) {
            if (leerzeichen_entfernen(zeile).isEmpty()) {
                stück_schreiben();
                return ziel.fehlerfrei();
            }
            ++zeilen;
            const char* const ende = zeile.data() + zeile.size();
            if (!stück)
                stück = zeile.data();
            if (block_ende - ende >= 2 && ende[0] == '\r' && ende[1] == '\n') {
                stück_ende = ende + 2;
                return true;
            }
            stück_ende = ende;
            stück_schreiben();
            ziel.schreiben("\r\n");
            return ziel.fehlerfrei();
        });
        stück_schreiben();
    };
    // Zusammenführen prüft keine Zeilen: auch eine beschädigte, überlange Zeile wird übernommen,
    // nur eben Stück für Stück, ohne sie ganz zu halten. Die Grenze ist darum die Blockgröße.
    const auto überlang = [&](QByteArrayView stück, bool zu_ende) {
        if (!stück_begonnen) {
            ++zeilen;
            stück_begonnen = true;
        }
        ziel.schreiben(stück);
        if (zu_ende) {
            ziel.schreiben("\r\n");
            stück_begonnen = false;
        }
        return ziel.fehlerfrei();
    };
    const bool ganz_gelesen = in_blöcken_lesen(
        katalog, 1024 * 1024, 1024 * 1024,
        [&](QByteArrayView teil) {
            übertragen(teil);
            return ziel.fehlerfrei();
        },
        überlang);
    if (!ganz_gelesen)
        return -1;
    return zeilen;
}
} // namespace

QString ordner_mit_trenner(const QString& ordner) {
    if (!ordner.isEmpty() && ist_trenner(ordner.back()))
        return ordner;
    return ordner + QLatin1Char('/');
}

bool Katalogauswahl::hinzufügen(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.isFile() || !info.isReadable())
        return false;
    m_einträge.append(pfad);
    neu_messen();
    return true;
}

void Katalogauswahl::entfernen(qsizetype index) {
    if (index < 0 || index >= m_einträge.size())
        return;
    m_einträge.removeAt(index);
    neu_messen();
}

void Katalogauswahl::leeren() {
    m_einträge.clear();
    m_gesamt_bytes = 0;
}

void Katalogauswahl::neu_messen() {
    // Dateien wachsen, schrumpfen oder verschwinden, während sie in der Liste stehen. Neu
    // gemessen bleibt die Summe die der aufgeführten Dateien, nie negativ und nie veraltet.
    m_gesamt_bytes = 0;
    for (const QString& pfad : m_einträge)
        m_gesamt_bytes += länge(pfad);
}

Zusammenführung kataloge_zusammenführen(const QString& ausgabe, const QStringList& kataloge,
                                        const QString& startverzeichnis) {
    using Ausgang = Zusammenführung::Ausgang;
    const QString pfad = ausgabepfad(ausgabe, startverzeichnis);
    if (pfad.isEmpty())
        return {Ausgang::ausgabe_ungültig, 0, {}};
    // Erst beim Abschließen tritt die neue Datei an die Stelle der alten; eine Absage ohne
    // Abschluss lässt eine vorhandene Datei unberührt.
    Dateiersetzung ziel(pfad);
    if (!ziel.fehlerfrei())
        return {Ausgang::ausgabe_ungültig, 0, {}};
    if (kataloge.isEmpty())
        return {Ausgang::keine_kataloge, 0, {}};
    if (kataloge.size() == 1)
        return {Ausgang::nur_ein_katalog, 0, {}};

    qint64 kopiert = 0;
    for (const QString& katalog : kataloge) {
        // Was sich nicht öffnen lässt, trägt nichts bei; eine Pipe würde beim Lesen hängen.
        QFile datei(katalog);
        if (!QFileInfo(katalog).isFile() || !datei.open(QIODevice::ReadOnly))
            continue;
        const qint64 zeilen = katalog_übertragen(datei, ziel);
        if (zeilen < 0)
            // Ein halb gelesener Katalog ergäbe eine Ausgabe, der Fragen fehlen: dann lieber
            // keine, und die vorhandene bleibt.
            return {Ausgang::schreibfehler, kopiert,
                    QCoreApplication::translate("Katalogix",
                                                "%1 ließ sich nicht bis zum Ende lesen (%2).")
                        .arg(katalog, datei.errorString())};
        kopiert += zeilen;
        if (!ziel.fehlerfrei())
            break;
    }
    const Dateiergebnis ergebnis = ziel.abschließen();
    if (!ergebnis)
        return {Ausgang::schreibfehler, kopiert, ergebnis.grund};
    return {Ausgang::fertig, kopiert, {}};
}

QString zusammenführung_meldung(const Zusammenführung& ergebnis, const QString& ausgabe) {
    using Ausgang = Zusammenführung::Ausgang;
    switch (ergebnis.ausgang) {
    case Ausgang::ausgabe_ungültig:
        return QCoreApplication::translate("Katalogix", "Ausgabekatalog festlegen !");
    case Ausgang::keine_kataloge:
        return QCoreApplication::translate("Katalogix", "Keine Kataloge gewählt !");
    case Ausgang::nur_ein_katalog:
        return QCoreApplication::translate("Katalogix", "Es ist nur 1 Katalog gewählt.");
    case Ausgang::schreibfehler:
        return QCoreApplication::translate("Katalogix", "%1 konnte nicht geschrieben werden:\n%2\n"
                                                        "Eine vorhandene Datei dieses Namens ist "
                                                        "unverändert.")
            .arg(ausgabe, ergebnis.grund);
    case Ausgang::fertig:
        break;
    }
    // Deutsch in beiden Zahlformen "Fragen", wie es das Werkzeug immer gemeldet hat.
    return QCoreApplication::translate("Katalogix", "%1 besteht aus %n Fragen.", nullptr,
                                       int(ergebnis.kopierte_zeilen))
        .arg(ausgabe);
}

QString katalog_unlesbar_meldung(const QString& pfad) {
    return QCoreApplication::translate("Katalogix", "%1 lässt sich nicht lesen.").arg(pfad);
}
