#pragma once
// Feste Größe, nur Titelleiste und Schließfeld, mitten auf dem Bildschirm.
#include <QSize>

class QWidget;

void feste_fenstergröße(QWidget& fenster, QSize innengröße);
