#include "platform/anwendung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

EchteUmgebung::EchteUmgebung() {
    ende.vorher([this] { einstellungen.sichern(); });
}

bool anwendung_einrichten(QApplication& anwendung, const QString& programmname) {
    QApplication::setApplicationName(programmname);
    QApplication::setOrganizationName(QStringLiteral("Holunderhof"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* übersetzer = new QTranslator(&anwendung);
    const bool geladen =
        übersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (geladen)
        QApplication::installTranslator(übersetzer);
    return geladen;
}
