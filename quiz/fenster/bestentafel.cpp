/*
 * Shows the leaderboard as a fixed grid of labels that are created once and afterwards only change
 * their text. zeigen fills them in the order of the entries it is given, without sorting, and
 * zeile reads the text back from the label itself.
 */
#include "quiz/fenster/bestentafel.h"
#include "quiz/twips.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

Bestentafel::Bestentafel(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("bestenliste"));
    setAccessibleName(QCoreApplication::translate("Quiz", "Bestenliste"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::WindowText, QColor(0xFF, 0xC0, 0xFF));
    setPalette(p);
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(4, 0, 4, 0);
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(0);
    const QFont schrift = fett(9.75);
    for (int i = 0; i < Bestenliste::zeilen; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("bestenzeile%1").arg(i + 1));
        // Namen schreiben die Spieler selbst: immer als Text, nie als Markup.
        l->setTextFormat(Qt::PlainText);
        l->setFont(schrift);
        l->setPalette(p);
        // Four per row, filled from left to right: index 5 lands in row 1, column 1.
        raster->addWidget(l, i / 4, i % 4);
        raster->setColumnStretch(i % 4, 1);
        // Qt deletes the label along with this widget; the array only refers to it.
        m_zeilen[std::size_t(i)] = l;
    }
}

void Bestentafel::zeigen(const std::vector<Bestenzeile>& zeilen) {
    // The loop runs over the labels, so surplus entries are dropped and labels without an entry
    // lose their old text.
    for (std::size_t i = 0; i < m_zeilen.size(); ++i) {
        if (i >= zeilen.size()) {
            m_zeilen[i]->clear();
            continue;
        }
        const Bestenzeile& z = zeilen[i];
        // In einem Durchgang ersetzt: ein Name wie "%4" bleibt, wie er ist.
        m_zeilen[i]->setText(
            QStringLiteral("%1. %2 %3  %4")
                .arg(QString::number(z.rang),
                     z.spieler.verbunden ? QStringLiteral("●") : QStringLiteral("○"),
                     z.spieler.name, QString::number(z.spieler.punkte)));
    }
}

QString Bestentafel::zeile(int i) const {
    return i >= 0 && i < int(m_zeilen.size()) ? m_zeilen[std::size_t(i)]->text() : QString();
}
