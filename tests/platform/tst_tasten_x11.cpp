// Tasten über einen echten X-Server (unter tests/support/mit_xvfb.sh): xdotool drückt sie unter
// den Belegungen us, de und fr, ein Fenster fängt sie. Geprüft wird zweierlei: dass der Server
// genau die Ereignisse liefert, aus denen tst_tasten seine Fälle baut, und dass die Tastentabelle
// aus ihnen den richtigen Code macht.
#include "platform/tasten.h"
#include "x11_tasten.h"
#include "xtastatur.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

struct Gefangen {
    quint32 nummer, keysym, zustand;
    int taste;
    Qt::KeyboardModifiers zusatz;
    QString text;
    int code;
};

class Tastenfang : public QWidget {
  public:
    QList<Gefangen> gefangen;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Umschalt, Strg und Num selbst sind keine Tasten der Tabelle.
        switch (e->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_NumLock:
            return;
        }
        gefangen.append({e->nativeScanCode(), e->nativeVirtualKey(), e->nativeModifiers(), e->key(),
                         e->modifiers(), e->text(), virtueller_tastencode(*e)});
    }
};

} // namespace

class tst_tasten_x11 : public QObject {
    Q_OBJECT
    Tastenfang fang;
    XTastatur tastatur;

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(tastennummern_der_plattform(), Tastennummern::xkb);
        fang.setWindowTitle(QStringLiteral("Tastenfang"));
        fang.resize(200, 100);
        fang.show();
        fang.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fang));
    }

    void xServerSendsTheRecordedKeys_data() {
        QTest::addColumn<int>("zeile");
        for (int i = 0; i < int(x11::tasten.size()); ++i)
            QTest::newRow(x11::tasten[size_t(i)].name) << i;
    }
    void xServerSendsTheRecordedKeys() {
        QFETCH(int, zeile);
        const X11Taste& t = x11::tasten[size_t(zeile)];
        QVERIFY2(tastatur.belegung(t.belegung), qPrintable(tastatur.fehler));
        QVERIFY2(tastatur.num(t.num), qPrintable(tastatur.fehler));
        fang.gefangen.clear();
        QVERIFY2(tastatur.drücken(t.xdotool), qPrintable(tastatur.fehler));
        QTRY_COMPARE(fang.gefangen.size(), 1);
        const Gefangen& g = fang.gefangen[0];
        QCOMPARE(g.nummer, t.nummer);
        QCOMPARE(g.keysym, t.keysym);
        QCOMPARE(g.zustand, t.zustand);
        QCOMPARE(g.taste, t.qt_taste);
        QCOMPARE(g.zusatz, t.zusatz);
        QCOMPARE(g.text, QString::fromUtf8(t.text));
        QCOMPARE(g.code, t.code);
    }
};

QTEST_MAIN(tst_tasten_x11)
#include "tst_tasten_x11.moc"
