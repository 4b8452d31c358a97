#include "platform/zugaenglichkeit.h"

#include "platform/bild.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
// Ein Bildfeld ist für Qt eine namenlose Fläche; Bildschirmleser überspringen die. Als Bild
// gemeldet, liest er seinen Namen vor.
QAccessibleInterface* bildfeld_als_bild(const QString&, QObject* objekt) {
    if (auto* feld = dynamic_cast<Bildfeld*>(objekt))
        return new QAccessibleWidget(feld, QAccessible::Graphic);
    return nullptr;
}
} // namespace

void vorlesen_als(QWidget* element, const QString& name, const QString& beschreibung) {
    static const bool angemeldet = [] {
        QAccessible::installFactory(bildfeld_als_bild);
        return true;
    }();
    Q_UNUSED(angemeldet);
    if (!name.isEmpty())
        element->setAccessibleName(name);
    if (!beschreibung.isEmpty())
        element->setAccessibleDescription(beschreibung);
}

void vorlesen_als(QWidget& fenster, const QString& objektname, const QString& name,
                  const QString& beschreibung) {
    auto* element = fenster.findChild<QWidget*>(objektname);
    Q_ASSERT_X(element, "vorlesen_als", qPrintable(objektname));
    vorlesen_als(element, name, beschreibung);
}
