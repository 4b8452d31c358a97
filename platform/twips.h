#pragma once
// Entwurfsmaße der Fenster sind Twips: 15 Twips sind ein logisches Pixel, den Rest erledigt die
// Skalierung von Qt.
#include <QRect>

constexpr int px(int twips) {
    return (twips + 7) / 15;
}

inline QRect twips(int links, int oben, int breite, int höhe) {
    return QRect(px(links), px(oben), px(breite), px(höhe));
}
