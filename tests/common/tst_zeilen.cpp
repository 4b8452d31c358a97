/*
 * Checks that reading a device in blocks yields the same lines as walking through the whole
 * content at once, wherever a block ends. Lines longer than the limit arrive in pieces through a
 * second callback; the helper adds up their lengths and records them as one entry in the same
 * list. It also keeps the largest piece seen, which lets the tests prove that memory use stays
 * bounded.
 */
#include "common/zeilen.h"

#include <QBuffer>
#include <QTest>

namespace {
struct Gelesen {
    QStringList zeilen;          // "ab" für eine Zeile, "überlang 20" für eine überlange
    qsizetype größtes_stück = 0; // das längste Stück, das auf einmal im Speicher lag
};

Gelesen lesen(const QByteArray& inhalt, qsizetype block, qsizetype grenze) {
    // QBuffer wants a pointer to a non-const array, hence the copy; it must live as long as the
    // buffer.
    QByteArray kopie = inhalt;
    QBuffer quelle(&kopie);
    quelle.open(QIODevice::ReadOnly);
    Gelesen g;
    // Length of the current overlong line so far, carried across calls of the second callback.
    qsizetype überlang = 0;
    in_blöcken_lesen(
        quelle, block, grenze,
        [&](QByteArrayView teil) {
            g.größtes_stück = std::max(g.größtes_stück, teil.size());
            zeilen_durchgehen(teil, [&](QByteArrayView zeile) {
                g.zeilen << QString::fromLatin1(zeile);
                return true;
            });
            return true;
        },
        [&](QByteArrayView stück, bool zu_ende) {
            g.größtes_stück = std::max(g.größtes_stück, stück.size());
            überlang += stück.size();
            // Only the last piece makes an entry. Without the reset, two overlong lines of 20 in a
            // row would be listed as 20 and 40.
            if (zu_ende) {
                g.zeilen << QStringLiteral("überlang %1").arg(überlang);
                überlang = 0;
            }
            return true;
        });
    return g;
}
} // namespace

class tst_zeilen : public QObject {
    Q_OBJECT

  private slots:
    void blockweiseWieAufEinmal_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("erwartet");
        const QByteArray x20(20, 'x');
        QTest::newRow("CR LF über Blockgrenzen")
            << QByteArray("abc\r\ndefg\r\nh\r\n") << QStringList{"abc", "defg", "h"};
        // The CR after "c" ends that line, and the CR LF behind it ends an empty one.
        QTest::newRow("CR und LF allein, leere Zeilen")
            << QByteArray("a\rb\n\nc\r\r\nd") << QStringList{"a", "b", "", "c", "", "d"};
        // The limit of 8 is inclusive: eight characters are still a normal line, nine in the next
        // row are overlong. The line ending does not count.
        QTest::newRow("genau an der Grenze")
            << QByteArray("12345678\r\nz") << QStringList{"12345678", "z"};
        QTest::newRow("eins über der Grenze")
            << QByteArray("123456789\r\nz") << QStringList{"überlang 9", "z"};
        QTest::newRow("überlang in der Mitte")
            << QByteArray("ab\r\n" + x20 + "\r\ncd\r\n") << QStringList{"ab", "überlang 20", "cd"};
        QTest::newRow("überlang am Ende ohne Zeilenende")
            << QByteArray("ab\n" + x20) << QStringList{"ab", "überlang 20"};
        // With reads of four bytes the CR is the twelfth byte and ends the third block; the LF
        // opening the next must not produce an empty line.
        QTest::newRow("überlang endet mit CR am Blockende, LF im nächsten")
            << QByteArray("xxxxxxxxxxx\r\nq") << QStringList{"überlang 11", "q"};
        QTest::newRow("zwei überlange hintereinander")
            << QByteArray(x20 + "\n" + x20 + "\r\n") << QStringList{"überlang 20", "überlang 20"};
        QTest::newRow("nur eine überlange, CR am Ende")
            << QByteArray(x20 + "\r") << QStringList{"überlang 20"};
    }

    // Mit Blöcken von 1 bis 64 Bytes und einer Grenze von 8 fällt jede Art von Zeilenende
    // einmal auf eine Blockgrenze. Die Zeilen sind dieselben wie beim Durchgehen der ganzen
    // Datei, nur die überlangen kommen nie ganz, sondern in Stücken, nie länger als 2 × Grenze.
    void blockweiseWieAufEinmal() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, erwartet);
        for (qsizetype block : {1, 3, 4, 7, 64}) {
            const Gelesen g = lesen(inhalt, block, 8);
            QVERIFY2(g.zeilen == erwartet,
                     qPrintable(QStringLiteral("Block %1: %2").arg(block).arg(g.zeilen.join('|'))));
            // 16 is twice the limit of 8.
            QVERIFY2(g.größtes_stück <= 16,
                     qPrintable(QStringLiteral("Block %1: %2").arg(block).arg(g.größtes_stück)));
        }
    }

    void ueberlangeZeilenTragenIhreNummer() {
        const QByteArray x20(20, 'x');
        QByteArray inhalt = "a\r\n" + x20 + "\r\nb\n\n" + x20 + "\rc";
        QBuffer quelle(&inhalt);
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        bool ganz = false;
        // Overlong lines are counted from 1 along with all the others: "a", x20, "b", an empty
        // line, x20, "c" gives 2 and 5.
        QCOMPARE(überlange_zeilen(quelle, 8, &ganz), (QList<qsizetype>{2, 5}));
        QVERIFY(ganz);
        // The first call has used up the device, so it must be rewound. With a limit of 20 the
        // lines of 20 are no longer overlong.
        quelle.seek(0);
        QCOMPARE(überlange_zeilen(quelle, 20), QList<qsizetype>{});
    }

    // Eine große Datei aus einer einzigen Zeile liegt nie ganz im Puffer.
    void eineRiesigeZeileBleibtInStuecken() {
        // The line is 64 times as long as a block, so a reader that collected it whole would
        // exceed the bound checked below.
        const Gelesen g =
            lesen(QByteArray(4 * 1024 * 1024, 'a') + "\r\nletzte", 64 * 1024, längste_katalogzeile);
        QCOMPARE(g.zeilen,
                 (QStringList{QStringLiteral("überlang %1").arg(4 * 1024 * 1024), "letzte"}));
        QVERIFY(g.größtes_stück <= 2 * längste_katalogzeile);
    }
};

QTEST_MAIN(tst_zeilen)
#include "tst_zeilen.moc"
