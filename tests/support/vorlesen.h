#pragma once
// Was ein Bildschirmleser von einem Fenster erfährt, über dieselbe Schnittstelle, aus der auch
// die Brücke zum Barrierefreiheitsbus liest (QAccessible).
#include "platform/bild.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QStringList>
#include <QWidget>

inline QAccessibleInterface* vorleseschnittstelle(QWidget* w) {
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
    if (!schnittstelle)
        qFatal("%s hat keine Schnittstelle für Bildschirmleser", qPrintable(w->objectName()));
    return schnittstelle;
}
inline QString vorgelesener_name(QWidget* w) {
    return vorleseschnittstelle(w)->text(QAccessible::Name);
}
inline QString vorgelesene_beschreibung(QWidget* w) {
    return vorleseschnittstelle(w)->text(QAccessible::Description);
}
inline QAccessible::Role vorgelesene_rolle(QWidget* w) {
    return vorleseschnittstelle(w)->role();
}

// Zeigt das Steuerelement nur ein Bild: ein Bildfeld, ein Knopf oder Kästchen ohne Text.
inline bool nur_bild(QWidget* w) {
    if (dynamic_cast<Bildfeld*>(w))
        return true;
    const auto* knopf = qobject_cast<QAbstractButton*>(w);
    return knopf && knopf->text().isEmpty();
}

// Die sichtbaren Steuerelemente des Fensters, die ein Bildschirmleser ansagt und die ohne Namen
// stumm blieben oder nur ihren inneren Namen hätten: alles, was den Fokus nehmen kann, und alles,
// was nur ein Bild zeigt. Die Innereien von Listen und Textfeldern (Rollbalken, Ansichtsfläche)
// sagt er als Teil ihres Feldes an.
inline QStringList stumme_steuerelemente(QWidget& fenster) {
    QStringList stumm;
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&fenster))
            continue;
        bool innerei = false;
        for (QWidget* e = w->parentWidget(); e && e != &fenster; e = e->parentWidget())
            innerei = innerei || qobject_cast<QAbstractScrollArea*>(e);
        if (innerei)
            continue;
        const bool fokussierbar = w->focusPolicy() != Qt::NoFocus && w->isEnabled();
        if (!fokussierbar && !nur_bild(w))
            continue;
        const QString name = vorgelesener_name(w).trimmed();
        if (name.isEmpty() || name == w->objectName())
            stumm.append(w->objectName());
    }
    return stumm;
}
