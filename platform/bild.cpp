#include "platform/bild.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

Bildfeld::Bildfeld(QWidget* eltern) : QWidget(eltern) {}

Bildladen Bildfeld::laden(const QString& pfad) {
    QImage neu;
    const Bildladen ergebnis = bild_lesen(pfad, neu);
    if (ergebnis == Bildladen::erfolg)
        setze_bild(neu);
    return ergebnis;
}

void Bildfeld::setze_bild(const QImage& bild) {
    m_bild = bild;
    update();
}

void Bildfeld::leeren() {
    m_bild = QImage();
    update();
}

void Bildfeld::paintEvent(QPaintEvent*) {
    if (m_bild.isNull())
        return;
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(rect(), m_bild);
}

Bildladen bild_lesen(const QString& pfad, QImage& bild) {
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists())
        return Bildladen::datei_fehlt;
    if (!info.isFile() || !info.isReadable())
        return Bildladen::anderer_fehler;
    QImageReader leser(pfad);
    leser.setDecideFormatFromContent(true);
    QImage gelesen = leser.read();
    if (gelesen.isNull())
        return leser.error() == QImageReader::DeviceError ? Bildladen::anderer_fehler
                                                          : Bildladen::kein_bild;
    bild = gelesen;
    return Bildladen::erfolg;
}
