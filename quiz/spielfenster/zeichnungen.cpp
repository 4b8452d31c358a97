/*
 * Each function paints into a fresh QImage and fills it first, because a new QImage holds
 * undefined pixels. The question mark and the speaker come back with twice the requested edge
 * length, the digit with exactly the requested one, so a caller has to allow for the difference.
 */
#include "quiz/spielfenster/zeichnungen.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

QImage fragezeichen_bild(const QColor& farbe, const QColor& hintergrund, int breite, int höhe) {
    // Doppelt so groß malen und beim Strecken glätten lassen.
    QImage bild(breite * 2, höhe * 2, QImage::Format_ARGB32);
    bild.fill(hintergrund);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setBold(true);
    // Measured against the doubled canvas: for höhe 20 the image is 40 pixels high and the letter
    // size 34.
    schrift.setPixelSize(int(höhe * 2 * 0.85));
    maler.setFont(schrift);
    maler.setPen(farbe);
    maler.drawText(bild.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return bild;
}

QImage ziffer_bild(int ziffer, int größe) {
    QImage bild(größe, größe, QImage::Format_ARGB32);
    bild.fill(Qt::black);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.scale(größe / 40.0, größe / 40.0); // gemalt wird im Maß von 40 Pixeln
    maler.setPen(QPen(QColor(0xC0, 0xFF, 0xC0), 3));
    maler.setBrush(QColor(0x20, 0x50, 0x20));
    // The pen is 3 wide and straddles the outline, so the ring reaches from 0.5 to 39.5 and is not
    // cut off at the edge.
    maler.drawEllipse(QRectF(2, 2, 36, 36));
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setBold(true);
    schrift.setPixelSize(26);
    maler.setFont(schrift);
    maler.setPen(Qt::white);
    maler.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, QString::number(ziffer));
    return bild;
}

QImage play_bild(int größe) {
    QImage bild(größe * 2, größe * 2, QImage::Format_ARGB32);
    bild.fill(QColor(0x30, 0x30, 0x30));
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const qreal s = größe * 2;
    // Lautsprecher
    QPainterPath lautsprecher;
    lautsprecher.moveTo(0.15 * s, 0.38 * s);
    lautsprecher.lineTo(0.32 * s, 0.38 * s);
    lautsprecher.lineTo(0.52 * s, 0.2 * s);
    lautsprecher.lineTo(0.52 * s, 0.8 * s);
    lautsprecher.lineTo(0.32 * s, 0.62 * s);
    lautsprecher.lineTo(0.15 * s, 0.62 * s);
    lautsprecher.closeSubpath();
    maler.fillPath(lautsprecher, QColor(0xFF, 0xE0, 0x60));
    // Schallwellen
    maler.setPen(QPen(QColor(0xFF, 0xE0, 0x60), s * 0.05, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree from three o'clock, so each wave runs from
    // -50 to +50 degrees and opens to the right, away from the speaker.
    maler.drawArc(QRectF(0.40 * s, 0.32 * s, 0.28 * s, 0.36 * s), -50 * 16, 100 * 16);
    maler.drawArc(QRectF(0.40 * s, 0.2 * s, 0.44 * s, 0.6 * s), -50 * 16, 100 * 16);
    return bild;
}
