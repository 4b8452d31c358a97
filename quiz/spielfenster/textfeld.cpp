/*
 * A label for plain text that passes left clicks to a callback and shrinks its font until the
 * wrapped text fits. Text and geometry must be set before schrift_einpassen measures them; later
 * changes need another call.
 */
#include "quiz/spielfenster/textfeld.h"

#include <QFontMetrics>
#include <QMouseEvent>

Textfeld::Textfeld(QWidget* eltern) : QLabel(eltern) {
    setWordWrap(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setMargin(0);
}

void Textfeld::setze_text(const QString& text) {
    // CR LF aus den Dateien wird ein einfacher Zeilenumbruch.
    QString rein = text;
    // The pair goes first: with single CRs replaced first, "a\r\nb" would end up with two line
    // breaks.
    rein.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    rein.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(rein);
}

void Textfeld::setze_farben(const QColor& schrift, const QColor& hintergrund) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, schrift);
    p.setColor(QPalette::Window, hintergrund);
    setPalette(p);
}

void Textfeld::mouseReleaseEvent(QMouseEvent* ereignis) {
    QLabel::mouseReleaseEvent(ereignis);
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()) &&
        beim_klick)
        beim_klick();
}

void Textfeld::schrift_einpassen(double größte_punkte) {
    // Kept without the scale factor, since nachbessern passes it in again after each rescaling and
    // the factor would otherwise count twice.
    m_einpassen_bis = größte_punkte;
    const QVariant maßstab = window()->property("maßstab");
    const double faktor = maßstab.isValid() ? maßstab.toDouble() : 1.0;
    QFont schrift = font();
    const QRect platz = contentsRect();
    // If no size fits, the last one tried stays: from 8 at factor 1 that is 8, 7.5, 7, 6.5.
    for (double punkte = größte_punkte * faktor; punkte > 6 * faktor; punkte -= 0.5 * faktor) {
        schrift.setPointSizeF(punkte);
        const QRect nötig =
            QFontMetrics(schrift).boundingRect(platz, int(alignment()) | Qt::TextWordWrap, text());
        if (nötig.width() <= platz.width() && nötig.height() <= platz.height())
            break;
    }
    setFont(schrift);
}
