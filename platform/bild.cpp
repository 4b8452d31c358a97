/*
 * Reads image files and paints an image stretched over the whole widget. The field holds either a
 * fixed image or a drawing function, and each setter drops the cached display copy before
 * requesting a repaint. Painting rebuilds that copy only when the widget's size in device pixels
 * has changed. Loading tells metafiles from other formats by their first bytes and reports
 * failures as a Bildladen value.
 */
#include "platform/bild.h"

#include "platform/metafile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <cmath>

Bildfeld::Bildfeld(QWidget* eltern) : QWidget(eltern) {}

Bildladen Bildfeld::laden(const QString& pfad) {
    QImage neu;
    // Read into a local image first, so a failure cannot touch the one on display.
    const Bildladen ergebnis = bild_lesen(pfad, neu);
    if (ergebnis == Bildladen::erfolg)
        setze_bild(neu);
    return ergebnis;
}

void Bildfeld::setze_bild(const QImage& bild) {
    m_bild = bild;
    m_zeichnung = nullptr;
    m_anzeige = QImage();
    update();
}

void Bildfeld::setze_zeichnung(std::function<QImage(QSize)> zeichnung) {
    m_zeichnung = std::move(zeichnung);
    // Drawn once right away so that bild() and ist_leer() have an answer before the first paint.
    // The function must be callable; an empty std::function would throw here.
    m_bild = m_zeichnung(size());
    m_anzeige = QImage();
    update();
}

void Bildfeld::leeren() {
    m_bild = QImage();
    m_zeichnung = nullptr;
    m_anzeige = QImage();
    update();
}

void Bildfeld::paintEvent(QPaintEvent*) {
    if (m_bild.isNull() || width() <= 0 || height() <= 0)
        return;
    const qreal dichte = devicePixelRatioF();
    // Rounded up so the copy covers a fractional last pixel: width 101 at ratio 1.5 gives 151.5,
    // hence 152.
    const QSize pixel(int(std::ceil(width() * dichte)), int(std::ceil(height() * dichte)));
    if (m_anzeige.size() != pixel) {
        m_anzeige = m_zeichnung ? m_zeichnung(pixel) : m_bild;
        // A fixed image, or a drawing that came back in another size, is stretched without keeping
        // its proportions.
        if (m_anzeige.size() != pixel)
            m_anzeige = m_anzeige.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Changes only the logical size; size() still counts raw pixels, so the comparison above
        // keeps working on the next paint.
        m_anzeige.setDevicePixelRatio(dichte);
    }
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(rect(), m_anzeige);
}

QString bildladen_text(Bildladen ergebnis) {
    switch (ergebnis) {
    case Bildladen::erfolg:
        return QCoreApplication::translate("Fenstersystem", "Bild gelesen.");
    case Bildladen::datei_fehlt:
        return QCoreApplication::translate("Fenstersystem", "Bilddatei nicht gefunden.");
    case Bildladen::kein_bild:
        return QCoreApplication::translate("Fenstersystem", "Die Datei ist kein lesbares Bild.");
    case Bildladen::anderer_fehler:
        return QCoreApplication::translate("Fenstersystem",
                                           "Die Bilddatei lässt sich nicht lesen.");
    case Bildladen::schriften_fehlen:
        return QCoreApplication::translate(
            "Fenstersystem", "WMF-Bilder lassen sich nicht zeichnen: libwmf findet keine seiner "
                             "Schriften (Paket fonts-urw-base35 fehlt).");
    }
    return {};
}

Bildladen bild_lesen(const QString& pfad, QImage& bild) {
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists())
        return Bildladen::datei_fehlt;
    if (!info.isFile() || !info.isReadable())
        return Bildladen::anderer_fehler;

    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return Bildladen::anderer_fehler;
    // peek() leaves the read position at the start, so either reader below still gets the whole
    // file.
    if (ist_metafile(datei.peek(metafile_kennungslänge))) {
        const QByteArray daten = datei.readAll();
        if (datei.error() != QFileDevice::NoError)
            return Bildladen::anderer_fehler;
        return metafile_lesen(daten, bild, Metafileweg::bildpunkte);
    }

    QImageReader leser(&datei);
    // The content decides the format, so a JPG named .bmp still loads.
    leser.setDecideFormatFromContent(true);
    QImage gelesen = leser.read();
    if (gelesen.isNull())
        return leser.error() == QImageReader::DeviceError ? Bildladen::anderer_fehler
                                                          : Bildladen::kein_bild;
    bild = gelesen;
    return Bildladen::erfolg;
}
