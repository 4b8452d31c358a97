#pragma once
// Grundlage der Tests am Spielfenster: Startordner, Attrappen, das Fenster und Griffe an
// seine Steuerelemente, wie ein Benutzer sie sieht.
#include "attrappen.h"
#include "quiz/spielfenster/quizform.h"
#include "spielordner.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

// Was an der Lage der sichtbaren Steuerelemente eines Fensters nicht stimmt: eines ragt aus
// dem Fenster, zwei überdecken sich (Beschriftungen ohne Grund mit ihrem Text), oder ein Text passt
// nicht in sein Feld. Die Rahmen liegen mit Absicht hinter allem, und über dem Bild stehen der
// Ton-Knopf, die Über-Tafel und die Tafel für die Handys; die leuchtenden Fragezeichen decken die
// dunklen zu.
inline QStringList lagefehler(QWidget& fenster) {
    auto darf_überdecken = [](const QString& a, const QString& b) {
        static const QRegularExpression fragezeichen(QStringLiteral("^Image([1-9]|10)$"));
        return a == QLatin1String("Bild") || b == QLatin1String("Bild") ||
               (fragezeichen.match(a).hasMatch() && fragezeichen.match(b).hasMatch());
    };
    // Eine Beschriftung ohne eigenen Grund zeigt nur ihren Text; so stehen die Punkte eines
    // Spielers rechts in derselben Zeile wie der Hinweis auf seine Taste.
    auto sichtbarer_teil = [](QWidget* w) {
        auto* l = qobject_cast<QLabel*>(w);
        if (!l || l->autoFillBackground())
            return w->geometry();
        if (l->text().isEmpty())
            return QRect();
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        return l->fontMetrics()
            .boundingRect(l->contentsRect(), flags, l->text().trimmed())
            .translated(l->pos());
    };
    QStringList fehler;
    QList<QWidget*> sichtbare;
    for (QWidget* w : fenster.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(&fenster) && !w->objectName().startsWith(QLatin1String("Shape")))
            sichtbare.append(w);
    for (qsizetype i = 0; i < sichtbare.size(); ++i) {
        QWidget* w = sichtbare[i];
        if (!fenster.rect().contains(w->geometry()))
            fehler << w->objectName() + QStringLiteral(" ragt hinaus");
        for (qsizetype j = i + 1; j < sichtbare.size(); ++j)
            if (sichtbarer_teil(w).intersects(sichtbarer_teil(sichtbare[j])) &&
                !darf_überdecken(w->objectName(), sichtbare[j]->objectName()))
                fehler << w->objectName() + QStringLiteral(" überdeckt ") +
                              sichtbare[j]->objectName();
    }
    for (QLabel* l : fenster.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&fenster) || l->text().isEmpty())
            continue;
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        // Ein Zeilenumbruch am Ende gibt nur eine leere Zeile, die niemand sieht.
        const QRect nötig =
            l->fontMetrics().boundingRect(l->contentsRect(), flags, l->text().trimmed());
        if (nötig.width() > l->contentsRect().width() ||
            nötig.height() > l->contentsRect().height())
            fehler << l->objectName() + QStringLiteral(" schneidet ab: ") + l->text();
    }
    for (QPushButton* k : fenster.findChildren<QPushButton*>())
        if (k->isVisibleTo(&fenster) && !k->text().isEmpty() &&
            k->fontMetrics().horizontalAdvance(QString(k->text()).remove(QLatin1Char('&'))) + 8 >
                k->width())
            fehler << k->objectName() + QStringLiteral(" schneidet ab: ") + k->text();
    return fehler;
}

inline const QByteArray standard_ini = "Titel=Testquiz\r\nDatei=fragen.dat\r\nEnde=ende.dat\r\n";

class Spielfenstertest : public QObject {
  protected:
    std::unique_ptr<Spielordner> ordner;
    std::unique_ptr<TestUmgebung> umgebung;
    std::unique_ptr<quizform> fenster;
    QList<Testfrage> fragen;

    void vorbereiten() {
        fenster.reset();
        umgebung.reset();
        ordner.reset();
        ordner = std::make_unique<Spielordner>();
        umgebung = std::make_unique<TestUmgebung>();
    }

    void aufräumen() {
        fenster.reset();
        umgebung.reset();
        ordner.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName() + QStringLiteral(" blieb offen")));
    }

    // Legt Konfiguration und Katalog an und startet das Fenster; false, wenn es dabei endete.
    bool starten(const QByteArray& ini, const QList<Testfrage>& katalogfragen,
                 const QString& argument = {}, quint64 samen = 7) {
        fragen = katalogfragen;
        ordner->schreiben(QStringLiteral("quiz.ini"), ini);
        ordner->schreiben(QStringLiteral("daten/fragen.dat"), katalog(fragen));
        fenster = std::make_unique<quizform>(umgebung->umgebung, samen);
        return !endet([&] { fenster->starten(argument); });
    }

    template <typename T = QWidget> T* element(const QString& name) const {
        T* w = fenster->findChild<T*>(name);
        if (!w)
            qFatal("Steuerelement %s fehlt", qPrintable(name));
        return w;
    }
    QString text(const QString& name) const { return element<QLabel>(name)->text(); }
    void klicken(QWidget* w) const { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void klicken(const QString& name) const { klicken(element(name)); }
    // Die richtige Nummer der Frage, die gerade auf dem Schirm steht.
    int richtige_nummer() const {
        const QString frage = text(QStringLiteral("frage"));
        for (const Testfrage& t : fragen)
            if (QString::fromLatin1(t.text) == frage)
                return t.richtig.toInt();
        qFatal("Frage %s nicht im Katalog", qPrintable(frage));
    }
    int falsche_nummer() const { return richtige_nummer() % 4 + 1; }
    void antworten(int nummer) const { klicken(QStringLiteral("k%1").arg(nummer)); }
    QColor schriftfarbe(int nummer) const {
        return element<QLabel>(QStringLiteral("k%1").arg(nummer))
            ->palette()
            .color(QPalette::WindowText);
    }
    int leuchtende_fragezeichen() const {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            n += element(QStringLiteral("Image%1").arg(i))->isVisibleTo(fenster.get()) ? 1 : 0;
        return n;
    }
    // Die Bildschirmzeile (1 oben bis 4 unten), in der ein Antwortfeld gerade steht.
    int zeile_von(int feld) const {
        const int y = element(QStringLiteral("k%1").arg(feld))->y();
        int zeile = 1;
        for (int n = 1; n <= 4; ++n)
            if (element(QStringLiteral("k%1").arg(n))->y() < y)
                ++zeile;
        return zeile;
    }
    // Das Feld, das in einer Bildschirmzeile steht.
    int feld_in_zeile(int zeile) const {
        for (int n = 1; n <= 4; ++n)
            if (zeile_von(n) == zeile)
                return n;
        qFatal("keine Zeile %d", zeile);
    }
};
