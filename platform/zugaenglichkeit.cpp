#include "platform/zugaenglichkeit.h"

#include "platform/bild.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
// Rollen, die Qt von sich aus falsch meldet. Ein Bildfeld ist für Qt eine namenlose Fläche, die
// Bildschirmleser überspringen; als Bild liest er seinen Namen vor. Ein Fenster aus einem
// schlichten QWidget hieße "Füllfläche"; als Fenster sagt er beim Wechsel dorthin den Titel an.
// Ein schlichter QFrame ist bei uns ein Schmuckrahmen, den Qt als "Rahmen" meldet, die Rolle
// der Fenster; als Gruppe ohne Namen bleibt er stumm.
QAccessibleInterface* eigene_rolle(const QString& klasse, QObject* objekt) {
    if (auto* feld = dynamic_cast<Bildfeld*>(objekt))
        return new QAccessibleWidget(feld, QAccessible::Graphic);
    auto* w = qobject_cast<QWidget*>(objekt);
    if (!w || klasse != QLatin1String(w->metaObject()->className()))
        return nullptr;
    if (klasse == QLatin1String("QWidget") && w->isWindow())
        return new QAccessibleWidget(w, QAccessible::Window);
    if (klasse == QLatin1String("QFrame"))
        return new QAccessibleWidget(w, QAccessible::Grouping);
    return nullptr;
}
} // namespace

void vorlesen_als(QWidget* element, const QString& name, const QString& beschreibung) {
    static const bool angemeldet = [] {
        QAccessible::installFactory(eigene_rolle);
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
