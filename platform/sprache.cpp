/*
 * Picks German or English from the user's language list, then sets the default locale and installs
 * two translators, one for the programs' own texts and one for Qt's. The installed translators are
 * remembered in file-wide pointers, so a repeated call swaps them instead of stacking them.
 */
#include "platform/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {
// Die zuletzt eingerichteten Übersetzer; ein neuer Aufruf ersetzt sie, statt sich dazuzulegen.
QPointer<QTranslator> eigene_übersetzung;
QPointer<QTranslator> qt_übersetzung;

// The translators are children of the application, which may delete them first; QPointer then
// reads as null and nothing is deleted twice. A null neu just removes the old one.
void ersetzen(QPointer<QTranslator>& alt, QTranslator* neu) {
    if (alt) {
        QCoreApplication::removeTranslator(alt);
        delete alt;
    }
    alt = neu;
    if (neu)
        QCoreApplication::installTranslator(neu);
}

// "de-DE", "de_AT", "en", "C": die Sprache vor dem ersten Bindestrich oder Unterstrich.
QString sprachteil(const QString& angabe) {
    return angabe.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}
} // namespace

Sprache sprache_wählen(const QStringList& oberflächensprachen) {
    // The first German or English entry decides and others are skipped: "fr", "en-GB", "de" gives
    // English.
    for (const QString& angabe : oberflächensprachen) {
        const QString sprache = sprachteil(angabe);
        if (sprache == QLatin1String("de"))
            return Sprache::deutsch;
        if (sprache == QLatin1String("en"))
            return Sprache::englisch;
    }
    return Sprache::englisch;
}

QLocale gebietsschema(Sprache sprache, const QStringList& oberflächensprachen) {
    if (sprache == Sprache::deutsch)
        return QLocale(QLocale::German, QLocale::Germany);
    for (const QString& angabe : oberflächensprachen)
        if (sprachteil(angabe) == QLatin1String("en")) {
            const QLocale ort(angabe);
            // A name QLocale cannot interpret becomes the C locale, which the language check
            // rejects.
            if (ort.language() == QLocale::English && ort.territory() != QLocale::AnyTerritory)
                return ort;
        }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

bool sprache_einrichten(QCoreApplication& anwendung, Sprache sprache,
                        const QStringList& oberflächensprachen) {
    const QLocale ort = gebietsschema(sprache, oberflächensprachen);
    // Affects only QLocale objects default-constructed from here on.
    QLocale::setDefault(ort);
    const QString kürzel =
        sprache == Sprache::deutsch ? QStringLiteral("de") : QStringLiteral("en");
    // Die eigenen Texte: Englisch ganz, Deutsch nur die Einzahl- und Mehrzahlformen.
    auto* eigene = new QTranslator(&anwendung);
    if (!eigene->load(QStringLiteral(":/uebersetzungen/quizsuite_") + kürzel)) {
        // Passing null on still removes the translator of the previous language.
        delete eigene;
        eigene = nullptr;
    }
    ersetzen(eigene_übersetzung, eigene);
    // Qts Knöpfe und Dialoge sind im Quelltext englisch; qtbase_en trägt nur Mehrzahlformen.
    auto* qt = new QTranslator(&anwendung);
    const bool geladen = qt->load(QStringLiteral("qtbase_") + kürzel,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!geladen) {
        delete qt;
        qt = nullptr;
    }
    // Installed last, so Qt searches this one before the programs' own.
    ersetzen(qt_übersetzung, qt);
    // Reports only on Qt's translation; a failed load of the own texts does not show here.
    return geladen;
}

bool sprache_des_systems_einrichten(QCoreApplication& anwendung) {
    const QStringList sprachen = QLocale::system().uiLanguages();
    return sprache_einrichten(anwendung, sprache_wählen(sprachen), sprachen);
}
