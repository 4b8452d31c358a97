#include "katalogix/zusammenfuehrung.h"

#include "common/zeilen.h"
#include "platform/datei_ersetzen.h"
#include "platform/pfade.h"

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

// Der ganze Katalog, oder nichts, wenn er sich nicht lesen lässt.
QByteArray katalog_lesen(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) // eine Pipe würde beim Lesen hängen
        return {};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QByteArray inhalt = datei.readAll();
    return datei.error() == QFileDevice::NoError ? inhalt : QByteArray();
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
        const QByteArray inhalt = katalog_lesen(katalog);
        for (QByteArrayView zeile : nichtleere_zeilen(inhalt)) {
            if (!ziel.schreiben(zeile) || !ziel.schreiben("\r\n"))
                break;
            ++kopiert;
        }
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
        return QStringLiteral("Ausgabekatalog festlegen !");
    case Ausgang::keine_kataloge:
        return QStringLiteral("Keine Kataloge gewählt !");
    case Ausgang::nur_ein_katalog:
        return QStringLiteral("Es ist nur 1 Katalog gewählt.");
    case Ausgang::schreibfehler:
        return ausgabe + QStringLiteral(" konnte nicht geschrieben werden:\n") + ergebnis.grund +
               QStringLiteral("\nEine vorhandene Datei dieses Namens ist unverändert.");
    case Ausgang::fertig:
        break;
    }
    return ausgabe + QStringLiteral(" besteht aus ") + QString::number(ergebnis.kopierte_zeilen) +
           QStringLiteral(" Fragen.");
}

QString katalog_unlesbar_meldung(const QString& pfad) {
    return pfad + QStringLiteral(" lässt sich nicht lesen.");
}
