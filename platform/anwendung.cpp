#include "platform/anwendung.h"

#include "platform/sprache.h"

#include <QApplication>
#include <QLocale>

EchteUmgebung::EchteUmgebung() {
    ende.vorher([this] { einstellungen.sichern(); });
}

bool anwendung_einrichten(QApplication& anwendung, const QString& programmname) {
    QApplication::setApplicationName(programmname);
    QApplication::setOrganizationName(QStringLiteral("Holunderhof"));
    const QStringList sprachen = QLocale::system().uiLanguages();
    return sprache_einrichten(anwendung, sprache_wählen(sprachen), sprachen);
}
