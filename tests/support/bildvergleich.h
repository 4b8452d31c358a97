#pragma once
// Wie weit zwei gleich große Bilder auseinanderliegen: mittlerer Abstand je Farbkanal (0–255).
// Damit zeigt ein Test, ob ein Bild aus der Datei skaliert ist oder aus einer kleinen Kopie.
#include <QImage>
#include <cstdlib>

inline double mittlere_abweichung(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double summe = 0;
    for (int zeile = 0; zeile < x.height(); ++zeile)
        for (int spalte = 0; spalte < x.width(); ++spalte) {
            const QRgb p = x.pixel(spalte, zeile), q = y.pixel(spalte, zeile);
            summe += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    return summe / (3.0 * x.width() * x.height());
}
