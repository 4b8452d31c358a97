#pragma once
// Maße und Schriften der Fenster des Spielers.
#include "platform/twips.h"

#include <QFont>
#include <QFrame>

// Außenmaße im Entwurf zählen Titelleiste und Rahmen mit (etwa 435 Twips hoch, 90 breit).
constexpr int rahmen_höhe = 435;
constexpr int rahmen_breite = 90;

inline QFont fett(double punkte) {
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(punkte);
    schrift.setBold(true);
    return schrift;
}

template <typename T> T* benannt(T* element, const QString& name) {
    element->setObjectName(name);
    return element;
}

// Ein grauer Rahmen zur Gliederung, hinter allem, was danach angelegt wird.
inline QFrame* rahmen_anlegen(QWidget* eltern, const QString& name, const QRect& ort) {
    auto* r = benannt(new QFrame(eltern), name);
    r->setFrameShape(QFrame::Box);
    r->setStyleSheet(
        QStringLiteral("QFrame { border: 1px solid #707070; background: transparent; }"));
    r->setGeometry(ort);
    return r;
}

// Stellt ein Fenster mit seinem Rahmen mittig auf eine Fläche (Bildschirm oder Besitzer).
inline void mittig_setzen(QWidget* fenster, const QRect& fläche) {
    QRect ort = fenster->frameGeometry();
    ort.moveCenter(fläche.center());
    fenster->move(ort.topLeft());
}
