#include "platform/tasten.h"

#include <QKeyEvent>
#include <QTest>

class tst_tasten : public QObject {
    Q_OBJECT
  private slots:
    void tastencode_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<Qt::KeyboardModifiers>("zusatz");
        QTest::addColumn<int>("code");
        const Qt::KeyboardModifiers ohne;
        QTest::newRow("F1") << int(Qt::Key_F1) << ohne << 112;
        QTest::newRow("F4") << int(Qt::Key_F4) << ohne << 115;
        QTest::newRow("F12") << int(Qt::Key_F12) << ohne << 123;
        QTest::newRow("Ziffer 1") << int(Qt::Key_1) << ohne << 49;
        QTest::newRow("Ziffer 0") << int(Qt::Key_0) << ohne << 48;
        QTest::newRow("Ziffernblock 1")
            << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 97;
        QTest::newRow("Ziffernblock 0")
            << int(Qt::Key_0) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 96;
        QTest::newRow("Ziffernblock 9")
            << int(Qt::Key_9) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 105;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << ohne << 27;
        QTest::newRow("Q") << int(Qt::Key_Q) << ohne << 81;
        QTest::newRow("P") << int(Qt::Key_P) << ohne << 80;
        QTest::newRow("C") << int(Qt::Key_C) << ohne << 67;
        QTest::newRow("M") << int(Qt::Key_M) << ohne << 77;
        QTest::newRow("A") << int(Qt::Key_A) << ohne << 65;
        QTest::newRow("Z") << int(Qt::Key_Z) << ohne << 90;
        QTest::newRow("Umschalt+Q bleibt Q")
            << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 81;
        QTest::newRow("Return") << int(Qt::Key_Return) << ohne << 13;
        QTest::newRow("Enter am Ziffernblock")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 13;
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << ohne << 32;
        QTest::newRow("unbekannte Taste") << int(Qt::Key_Launch0) << ohne << 0;
    }
    void tastencode() {
        QFETCH(int, taste);
        QFETCH(Qt::KeyboardModifiers, zusatz);
        QFETCH(int, code);
        const QKeyEvent ereignis(QEvent::KeyPress, taste, zusatz);
        QCOMPARE(virtueller_tastencode(ereignis), code);
    }
};

QTEST_APPLESS_MAIN(tst_tasten)
#include "tst_tasten.moc"
