/*
 * Stores text values through QSettings, one store per application name under a fixed organisation.
 * Each method opens its own short-lived QSettings, so no state is kept between calls and the
 * object can be shared by callers using different application names.
 */
#include "platform/einstellungen.h"

#include <QSettings>

namespace {
constexpr auto organisation = "Holunderhof";

// Joins section and key with QSettings' group separator: "Fenster" and "Breite" become
// "Fenster/Breite".
QString schlüsselpfad(const QString& abschnitt, const QString& schlüssel) {
    return abschnitt + QLatin1Char('/') + schlüssel;
}
} // namespace

void QtEinstellungen::speichern(const QString& anwendung, const QString& abschnitt,
                                const QString& schlüssel, const QString& wert) {
    QSettings(QLatin1String(organisation), anwendung)
        .setValue(schlüsselpfad(abschnitt, schlüssel), wert);
}

// The default applies only when the key is missing; a stored empty text comes back empty.
QString QtEinstellungen::lesen(const QString& anwendung, const QString& abschnitt,
                               const QString& schlüssel, const QString& vorgabe) const {
    return QSettings(QLatin1String(organisation), anwendung)
        .value(schlüsselpfad(abschnitt, schlüssel), vorgabe)
        .toString();
}

QList<QPair<QString, QString>> QtEinstellungen::alle(const QString& anwendung,
                                                     const QString& abschnitt) const {
    QSettings speicher(QLatin1String(organisation), anwendung);
    speicher.beginGroup(abschnitt);
    QList<QPair<QString, QString>> paare;
    // childKeys() lists only keys directly in the section; those in nested groups are left out.
    for (const QString& schlüssel : speicher.childKeys())
        paare.append({schlüssel, speicher.value(schlüssel).toString()});
    return paare;
}

void QtEinstellungen::abschnitt_löschen(const QString& anwendung, const QString& abschnitt) {
    // Removing a group name also deletes everything nested below it.
    QSettings(QLatin1String(organisation), anwendung).remove(abschnitt);
}

void QtEinstellungen::sichern() {
    // Jeder Zugriff oben hat sein eigenes QSettings, das beim Zerstören schon auf die Platte
    // schreibt; hier bleibt also nichts mehr offen.
}
