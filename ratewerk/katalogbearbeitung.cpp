#include "ratewerk/katalogbearbeitung.h"

#include "platform/datei_ersetzen.h"
#include "ratewerk/katalogtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString anzeigename(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}
} // namespace

Katalogbearbeitung::Ergebnis Katalogbearbeitung::öffnen(const QString& pfad) {
    QFile datei(pfad);
    QByteArray inhalt;
    bool gelesen = datei.open(QIODevice::ReadOnly);
    if (gelesen) {
        inhalt = datei.readAll();
        gelesen = datei.error() == QFileDevice::NoError;
    }
    if (!gelesen)
        return {false, QStringLiteral("Der Fragenkatalog „%1“ lässt sich nicht lesen:\n%2")
                           .arg(anzeigename(pfad), datei.errorString())};
    m_pfad = pfad;
    GelesenerKatalog katalog = katalog_lesen(inhalt);
    m_einträge = std::move(katalog.einträge);
    m_zeilen = std::move(katalog.zeilen);
    m_position = 0;
    if (katalog.beschädigt.isEmpty())
        return {};
    // Geöffnet wird trotzdem: so lässt sich die Frage ansehen, berichtigen oder löschen.
    QStringList nummern;
    for (int n : katalog.beschädigt.first(std::min<qsizetype>(katalog.beschädigt.size(), 10)))
        nummern.append(QString::number(n));
    if (katalog.beschädigt.size() > 10)
        nummern.append(QStringLiteral("…"));
    return {true,
            QStringLiteral("Im Fragenkatalog „%1“ sind Zeilen beschädigt (Frage %2).\n\nSie "
                           "werden gezeigt, so gut sie sich lesen ließen. Beim Speichern werden "
                           "sie in dieser Form neu geschrieben; was sich nicht lesen ließ, geht "
                           "dabei verloren. Prüfen Sie diese Fragen, oder beenden Sie, ohne zu "
                           "speichern.")
                .arg(anzeigename(pfad), nummern.join(QStringLiteral(", ")))};
}

Katalogbearbeitung::Ergebnis Katalogbearbeitung::speichern() {
    QByteArray inhalt;
    qsizetype länge = 0;
    for (const QByteArray& zeile : m_zeilen)
        länge += zeile.size() + 2;
    inhalt.reserve(länge);
    for (size_t i = 0; i < m_einträge.size(); ++i) {
        if (markiert(m_einträge[i]))
            continue;
        // Unverändert Gelesenes geht Byte für Byte zurück: nichts wird neu gewandelt und
        // verschlüsselt, was niemand angefasst hat.
        if (i < m_zeilen.size() && !m_zeilen[i].isEmpty()) {
            inhalt += m_zeilen[i];
            inhalt += "\r\n";
            continue;
        }
        const Zeilenbau bau = zeile_bauen(m_einträge[i]);
        if (!bau.ok())
            return {false,
                    QStringLiteral("Frage %1 lässt sich so nicht speichern.\n%2\n\nEs wurde "
                                   "nichts geschrieben; der Katalog ist unverändert.")
                        .arg(i + 1)
                        .arg(bau.fehler),
                    int(i), bau.feld};
        inhalt += bau.zeile;
    }
    const Dateiergebnis geschrieben = datei_ersetzen(m_pfad, inhalt);
    if (!geschrieben)
        return {false,
                QStringLiteral("Der Fragenkatalog „%1“ konnte nicht gespeichert werden:\n%2\n\n"
                               "Die Datei ist unverändert geblieben. Ihre Änderungen sind noch "
                               "da; Sie können es erneut versuchen.")
                    .arg(anzeigename(m_pfad), geschrieben.grund)};
    m_einträge.clear();
    m_zeilen.clear();
    m_position = 0;
    return {};
}

QString Katalogbearbeitung::stellung() const {
    return QStringLiteral("%1/%2").arg(m_position + 1).arg(anzahl());
}

void Katalogbearbeitung::weiter() {
    if (offen())
        m_position = (m_position + 1) % anzahl();
}

void Katalogbearbeitung::zurück() {
    if (offen())
        m_position = (m_position + anzahl() - 1) % anzahl();
}

void Katalogbearbeitung::gehe_zu(int position) {
    if (position >= 0 && position < anzahl())
        m_position = position;
}

void Katalogbearbeitung::setze_feld(int feld, const QString& text) {
    if (!offen() || feld < 0 || feld >= feldanzahl)
        return;
    QString& wert = m_einträge[size_t(m_position)].feld[size_t(feld)];
    if (wert == text)
        return;
    wert = text;
    if (size_t(m_position) < m_zeilen.size())
        m_zeilen[size_t(m_position)].clear();
}
