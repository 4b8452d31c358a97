#include "platform/datei_ersetzen.h"

#include <QFile>
#include <QFileInfo>

namespace {
QString grund_aus(const QFileDevice& datei, const QString& ersatz) {
    const QString text = datei.errorString();
    return text.isEmpty() || text == QLatin1String("Unknown error") ? ersatz : text;
}
} // namespace

Dateiersetzung::Dateiersetzung(const QString& pfad) : m_datei(pfad) {
    if (QFileInfo(pfad).isDir()) {
        scheitern(QStringLiteral("An dieser Stelle steht ein Ordner."));
        return;
    }
    if (!m_datei.open(QIODevice::WriteOnly))
        scheitern(grund_aus(m_datei, QStringLiteral("Die Datei lässt sich nicht anlegen.")));
}

Dateiersetzung::~Dateiersetzung() {
    if (!m_fertig && m_datei.isOpen())
        m_datei.cancelWriting();
}

void Dateiersetzung::scheitern(const QString& grund) {
    if (m_grund.isEmpty())
        m_grund = grund;
    if (m_datei.isOpen())
        m_datei.cancelWriting();
}

bool Dateiersetzung::schreiben(QByteArrayView daten) {
    if (!fehlerfrei())
        return false;
    const qint64 geschrieben = m_datei.write(daten.data(), daten.size());
    if (geschrieben != daten.size())
        scheitern(grund_aus(m_datei, QStringLiteral("Es ließen sich nicht alle Bytes schreiben.")));
    return fehlerfrei();
}

Dateiergebnis Dateiersetzung::abschließen() {
    m_fertig = true;
    if (fehlerfrei() && !m_datei.flush())
        scheitern(grund_aus(m_datei, QStringLiteral("Die Daten ließen sich nicht auf die Platte "
                                                    "schreiben (ist sie voll?).")));
    if (fehlerfrei() && !m_datei.commit())
        scheitern(grund_aus(m_datei, QStringLiteral("Die neue Datei ließ sich nicht an die "
                                                    "Stelle der alten setzen.")));
    return {fehlerfrei(), m_grund};
}

Dateiergebnis datei_ersetzen(const QString& pfad, QByteArrayView inhalt) {
    Dateiersetzung ersetzung(pfad);
    ersetzung.schreiben(inhalt);
    return ersetzung.abschließen();
}

Dateiergebnis zeile_anhängen(const QString& pfad, QByteArrayView zeile) {
    if (QFileInfo(pfad).isDir())
        return {false, QStringLiteral("An dieser Stelle steht ein Ordner.")};
    QFile datei(pfad);
    // Ungepuffert: sonst versuchte resize() zuerst, den gescheiterten Rest nachzuschreiben, und
    // ließe den halben Satz stehen.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return {false, grund_aus(datei, QStringLiteral("Die Datei lässt sich nicht öffnen."))};
    const qint64 alte_länge = datei.size();
    const qint64 geschrieben = datei.write(zeile.data(), zeile.size());
    if (geschrieben == zeile.size() && datei.flush())
        return {true, {}};
    const QString grund =
        grund_aus(datei, QStringLiteral("Die Zeile ließ sich nicht ganz schreiben (ist die Platte "
                                        "voll?)."));
    // Ein halber Satz wäre beim nächsten Lesen eine kaputte Frage.
    if (!datei.resize(alte_länge))
        return {false, grund +
                           QStringLiteral(" Der angefangene Satz ließ sich nicht wieder "
                                          "entfernen: ") +
                           datei.errorString()};
    return {false, grund};
}
