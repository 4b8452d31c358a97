/*
 * Hands the end-of-program object a callback that saves the settings, and sets application and
 * organisation names before the language.
 */
#include "platform/anwendung.h"

#include "platform/sprache.h"

#include <QApplication>

EchteUmgebung::EchteUmgebung() {
    ende.vorher([this] { einstellungen.sichern(); });
}

bool anwendung_einrichten(QApplication& anwendung, const QString& programmname) {
    QApplication::setApplicationName(programmname);
    QApplication::setOrganizationName(QStringLiteral("Holunderhof"));
    return sprache_des_systems_einrichten(anwendung);
}
