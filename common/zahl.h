#pragma once
#include <QByteArrayView>

// Die Zahl am Anfang eines Textes: führende Leerzeichen übersprungen, "." als Dezimalpunkt,
// Ende beim ersten Zeichen, das nicht mehr zur Zahl gehört; ohne Zahl am Anfang 0.
double zahl_lesen(QByteArrayView text);
