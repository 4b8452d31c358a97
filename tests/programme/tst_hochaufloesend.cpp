// Alle drei Programme auf einem Bildschirm mit doppelter Pixeldichte (QT_SCALE_FACTOR=2, wie ein
// 4K-Bildschirm mit 200 %): Texte passen in ihre Felder, Bilder kommen in voller Auflösung.
#include "attrappen.h"
#include "bildvergleich.h"
#include "katalogix/inieditorform.h"
#include "katalogix/katalogixform.h"
#include "quiz/fenster/highscoreform.h"
#include "quiz/fenster/mehrspielerform.h"
#include "quiz/spielfenster/quizform.h"
#include "quiz/spielfenster/zeichnungen.h"
#include "ratewerk/ratewerkform.h"
#include "spielordner.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {
using Fensterbau = std::function<std::unique_ptr<QWidget>(TestUmgebung&)>;
} // namespace

// Lets the window factories travel as a column of test data.
Q_DECLARE_METATYPE(Fensterbau)

class tst_hochaufloesend : public QObject {
    Q_OBJECT
  private slots:
    // If this fails, Qt Test runs none of the tests. The scale factor is read when the application
    // object is created, so it has to be set in the environment before the program starts.
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0); }
    // Runs after each row and names any window still visible, so one test cannot leave its windows
    // to the next.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName() + QStringLiteral(" blieb offen")));
    }

    // The rows hold factories instead of finished windows, so each window is built inside its own
    // test run with a fresh TestUmgebung.
    void nothingIsCut_data() {
        QTest::addColumn<Fensterbau>("bau");
        QTest::newRow("Spielfenster") << Fensterbau(
            [](TestUmgebung& u) { return std::unique_ptr<QWidget>(new quizform(u.umgebung, 1)); });
        QTest::newRow("Highscore") << Fensterbau(
            [](TestUmgebung& u) { return std::unique_ptr<QWidget>(new Highscoreform(u.dialoge)); });
        QTest::newRow("Aufstellung") << Fensterbau(
            [](TestUmgebung& u) { return std::unique_ptr<QWidget>(new mehrspielerform(u.uhr)); });
        QTest::newRow("Ratewerk") << Fensterbau(
            [](TestUmgebung& u) { return std::unique_ptr<QWidget>(new ratewerkform(u.umgebung)); });
        QTest::newRow("Katalogix") << Fensterbau([](TestUmgebung& u) {
            return std::unique_ptr<QWidget>(new KATALOGIXform(u.umgebung));
        });
        QTest::newRow("INI-Editor") << Fensterbau([](TestUmgebung& u) {
            return std::unique_ptr<QWidget>(new inieditorform(u.umgebung));
        });
    }
    void nothingIsCut() {
        QFETCH(Fensterbau, bau);
        // Declared before the window so that it is destroyed after it.
        TestUmgebung umgebung;
        std::unique_ptr<QWidget> fenster = bau(umgebung);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        QCOMPARE(fenster->devicePixelRatioF(), 2.0);
        QStringList fehler;
        for (QLabel* l : fenster->findChildren<QLabel*>()) {
            // Ampersands mark shortcuts and would add width, and trailing line breaks would add
            // empty lines to the measured height.
            QString text = l->text().remove(QLatin1Char('&'));
            while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
                text.chop(1);
            // isVisibleTo also leaves out labels inside a hidden container. Rich text is skipped
            // because the font metrics would measure its markup as text.
            if (!l->isVisibleTo(fenster.get()) || text.isEmpty() || l->textFormat() == Qt::RichText)
                continue;
            const QRect platz = l->contentsRect();
            // With word wrap the text is broken at the width of the label, so a text that is too
            // long shows up as too much height instead of too much width.
            const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect nötig = l->fontMetrics().boundingRect(platz, flags, text);
            if (nötig.width() > platz.width() || nötig.height() > platz.height())
                fehler << l->objectName() + QStringLiteral(" „") + text + QStringLiteral("“");
        }
        // 4 pixels are kept back for the border: on a button 100 wide the text may take up at most
        // 96.
        for (QPushButton* k : fenster->findChildren<QPushButton*>())
            if (k->isVisibleTo(fenster.get()) && !k->text().isEmpty() &&
                k->fontMetrics().horizontalAdvance(k->text().remove(QLatin1Char('&'))) >
                    k->width() - 4)
                fehler << k->objectName();
        // The size hint already includes the box and its gap to the text, so it can be compared
        // with the width directly.
        for (QCheckBox* k : fenster->findChildren<QCheckBox*>())
            if (k->isVisibleTo(fenster.get()) && k->sizeHint().width() > k->width())
                fehler << k->objectName();
        // Problems are collected first, so one failure lists every cut text of the window.
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral(", "))));
        fenster->hide(); // Schließen hieße beim Spielfenster: Programmende
    }

    void picturesUseEveryDevicePixel() {
        // Das Foto und die gemalte Ziffer kommen in Gerätepixeln, nicht als vergrößertes Bild
        // der logischen Größe.
        Spielordner ordner;
        // Stripes 2 pixels wide that swap colours every 30 rows: in row 0 the pixels 0 and 1 are
        // dark and 2 and 3 white, in row 30 it is the other way round. Detail this fine suffers
        // visibly when the picture passes through a smaller size.
        QImage linien(1600, 1200, QImage::Format_RGB32);
        for (int y = 0; y < linien.height(); ++y)
            for (int x = 0; x < linien.width(); ++x)
                linien.setPixel(x, y, (x / 2 + y / 30) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 60));
        // PNG keeps the pixels exactly, so the deviations measured below do not come from JPEG
        // compression. The name still ends in .jpg, so the picture has to be recognised by its
        // content.
        QVERIFY(linien.save(ordner.pfad(QStringLiteral("daten/quiz.jpg")), "PNG"));
        ordner.schreiben(QStringLiteral("quiz.ini"), "Datei=fragen.dat\r\n");
        ordner.schreiben(QStringLiteral("daten/fragen.dat"),
                         katalog({{"Frage?", "a", "b", "c", "d", "1"}}));
        TestUmgebung umgebung;
        quizform spiel(umgebung.umgebung, 1);
        spiel.starten(QString());
        QVERIFY(QTest::qWaitForWindowExposed(&spiel));

        QWidget* bild = spiel.findChild<QWidget*>(QStringLiteral("Bild"));
        const QImage gezeigt = bild->grab().toImage();
        QCOMPARE(gezeigt.size(), bild->size() * 2);
        const QImage direkt =
            linien.scaled(gezeigt.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The counterexample: reduced to the logical size and enlarged again, as a picture would
        // look without the extra pixels. For a widget 400 wide that means 1600 to 400 to 800.
        const QImage klein =
            linien.scaled(bild->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(gezeigt.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double scharf = mittlere_abweichung(gezeigt, direkt);
        const double unscharf = mittlere_abweichung(klein, direkt);
        qInfo("Foto: %.2f daneben, über die logische Größe %.2f", scharf, unscharf);
        QVERIFY(scharf < 3);
        // Shows that the comparison can tell the two apart at all: if the real picture is off by
        // 2, the detour must be off by more than 8.
        QVERIFY(unscharf > 4 * scharf);

        QWidget* ziffer = spiel.findChild<QWidget*>(QStringLiteral("Image11"));
        const QImage gemalt = ziffer->grab().toImage();
        QCOMPARE(gemalt.size(), ziffer->size() * 2);
        // The reference is drawn at the width in device pixels, so a digit painted at logical size
        // and then enlarged would deviate from it.
        QVERIFY(mittlere_abweichung(gemalt, ziffer_bild(1, gemalt.width())) < 1);
        spiel.hide();
    }
};

QTEST_MAIN(tst_hochaufloesend)
#include "tst_hochaufloesend.moc"
