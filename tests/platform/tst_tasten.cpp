// Die Tastentabelle des Spiels: virtuelle Tastencodes aus Qt-Ereignissen, wie ein Programm sie
// erzeugt (ohne Tastennummer) und wie ein X-Server sie unter verschiedenen Belegungen schickt.
#include "platform/tasten.h"
#include "x11_tasten.h"

#include <QKeyEvent>
#include <QTest>

// Each test builds its QKeyEvent by hand and compares the code from virtueller_tastencode, so
// neither a window nor an X server is needed. The second argument says how the event's scan code
// is to be understood.
class tst_tasten : public QObject {
    Q_OBJECT
  private slots:
    void tastencode_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<Qt::KeyboardModifiers>("zusatz");
        QTest::addColumn<int>("code");
        const Qt::KeyboardModifiers ohne;
        // Function keys are numbered in sequence from 112: F4 is 112 + 3 = 115, F12 is 112 + 11 =
        // 123.
        QTest::newRow("F1") << int(Qt::Key_F1) << ohne << 112;
        QTest::newRow("F4") << int(Qt::Key_F4) << ohne << 115;
        QTest::newRow("F12") << int(Qt::Key_F12) << ohne << 123;
        // Digits and letters of the main block use their ASCII value, letters as capitals: "1" is
        // 49, "Q" is 81.
        QTest::newRow("Ziffer 1") << int(Qt::Key_1) << ohne << 49;
        QTest::newRow("Ziffer 0") << int(Qt::Key_0) << ohne << 48;
        // Same Qt key as "Ziffer 1"; KeypadModifier alone turns 49 into 97. The block counts from
        // 96, so 9 gives 96 + 9 = 105.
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
        // Unlike the digits, Enter on the keypad has no code of its own and shares 13 with Return.
        QTest::newRow("Enter am Ziffernblock")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 13;
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << ohne << 32;
        // 0 stands for a key the table does not know.
        QTest::newRow("unbekannte Taste") << int(Qt::Key_Launch0) << ohne << 0;
        // Ohne Num meldet Qt die zweite Belegung des Ziffernblocks, mit KeypadModifier.
        QTest::newRow("Ziffernblock 1 ohne Num")
            << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 97;
        // Without Num the middle key arrives as Key_Clear and must still give 96 + 5 = 101.
        QTest::newRow("Ziffernblock 5 ohne Num")
            << int(Qt::Key_Clear) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 101;
        // The counterpart to "Ziffernblock 1 ohne Num": the same Key_End, but without
        // KeypadModifier it must not become 97.
        QTest::newRow("Ende außerhalb des Blocks") << int(Qt::Key_End) << ohne << 0;
        QTest::newRow("Pfeil hoch außerhalb des Blocks") << int(Qt::Key_Up) << ohne << 38;
    }
    void tastencode() {
        QFETCH(int, taste);
        QFETCH(Qt::KeyboardModifiers, zusatz);
        QFETCH(int, code);
        const QKeyEvent ereignis(QEvent::KeyPress, taste, zusatz);
        // Ohne Tastennummer zählt Qts Taste, auf jeder Plattform.
        QCOMPARE(virtueller_tastencode(ereignis, Tastennummern::unbekannt), code);
        // This constructor leaves the scan code at 0, so even the xkb reading has to fall back on
        // Qt's key.
        QCOMPARE(virtueller_tastencode(ereignis, Tastennummern::xkb), code);
    }

    void keysAsTheXServerSendsThem_data() {
        QTest::addColumn<int>("zeile");
        // The rows come from the table that tst_tasten_x11 compares with a real server, so a new
        // entry there extends both tests. Just the index is stored, and the test fetches the entry
        // itself.
        for (int i = 0; i < int(x11::tasten.size()); ++i)
            QTest::newRow(x11::tasten[size_t(i)].name) << i;
    }
    void keysAsTheXServerSendsThem() {
        QFETCH(int, zeile);
        const X11Taste& t = x11::tasten[size_t(zeile)];
        // Scan code, keysym and modifier state are three plain numbers in a row; swapped, they
        // would still compile.
        const QKeyEvent ereignis(QEvent::KeyPress, t.qt_taste, t.zusatz, t.nummer, t.keysym,
                                 t.zustand, QString::fromUtf8(t.text));
        QCOMPARE(virtueller_tastencode(ereignis, Tastennummern::xkb), t.code);
    }

    // Eine Tastennummer liest nur, wer weiß, was sie bedeutet: unter Windows ist 10 die Taste 9.
    void foreignScanCodesAreNotRead_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<quint32>("nummer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        // Under X, keycode 10 is the key 1 of the top row. Read that way the result would be 49
        // instead of 57.
        QTest::newRow("9 mit Nummer 10") << int(Qt::Key_9) << 10u << QStringLiteral("9") << 57;
        // On a French layout "&" sits on that same key, so an xkb reading would give 49. With the
        // number ignored, Key_Ampersand alone yields no code.
        QTest::newRow("& mit Nummer 10")
            << int(Qt::Key_Ampersand) << 10u << QStringLiteral("&") << 0;
        QTest::newRow("1 mit Nummer 2") << int(Qt::Key_1) << 2u << QStringLiteral("1") << 49;
    }
    void foreignScanCodesAreNotRead() {
        QFETCH(int, taste);
        QFETCH(quint32, nummer);
        QFETCH(QString, text);
        QFETCH(int, code);
        // Keysym and modifier state stay 0, so the scan code is the one native value that could
        // mislead the lookup.
        const QKeyEvent ereignis(QEvent::KeyPress, taste, {}, nummer, 0, 0, text);
        QCOMPARE(virtueller_tastencode(ereignis, Tastennummern::unbekannt), code);
    }
};

QTEST_APPLESS_MAIN(tst_tasten)
#include "tst_tasten.moc"
