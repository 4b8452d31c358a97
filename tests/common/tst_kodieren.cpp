/*
 * Checks that encoding and decoding a field undo each other and that both refuse a whole field as
 * soon as one byte would leave the byte range. Encoding adds kodieren::verschiebung to each byte
 * and decoding subtracts it, so encoding fails at the top of the range and decoding at the bottom.
 * Both return an optional, which has to be tested before its content is used.
 */
#include "common/kodieren.h"

#include <QTest>

using kodieren::zeile_dekodieren;
using kodieren::zeile_kodieren;

class tst_kodieren : public QObject {
    Q_OBJECT
  private slots:
    void jedesZeichenImBereichKommtZurueck() {
        QByteArray alle;
        // Runs from 0 to 255 - 3 = 252, the highest byte that still fits after the shift.
        for (int c = 0; c <= 255 - kodieren::verschiebung; ++c)
            alle += static_cast<char>(c);
        const auto geheim = zeile_kodieren(alle);
        QVERIFY(geheim);
        QCOMPARE(geheim->size(), alle.size());
        QCOMPARE(zeile_dekodieren(*geheim), std::optional<QByteArray>(alle));
    }

    void zufaelligeTexteKommenZurueck() {
        // Viele kurze Texte aus dem ganzen erlaubten Bereich, fest gesät.
        quint32 zustand = 12345;
        for (int runde = 0; runde < 2000; ++runde) {
            QByteArray text;
            // Lengths run from 0 to 39 and repeat 50 times, so empty texts and lengths on both
            // sides of 16 and 32 occur.
            const int länge = runde % 40;
            for (int i = 0; i < länge; ++i) {
                zustand = zustand * 1103515245u + 12345u;
                // Takes the upper half of the state, because the low bits of such a generator
                // repeat after a few steps. The remainder by 253 keeps the byte within 0 to 252.
                text += static_cast<char>((zustand >> 16) % (256 - kodieren::verschiebung));
            }
            const auto geheim = zeile_kodieren(text);
            QVERIFY(geheim);
            QCOMPARE(*zeile_dekodieren(*geheim), text);
        }
    }

    void abcWirdZuDreiAnderenZeichen() {
        const auto geheim = zeile_kodieren("abc");
        QVERIFY(geheim);
        QCOMPARE(geheim->size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(geheim->at(i) != QByteArray("abc").at(i));
    }

    void leererTextBleibtLeer() {
        // An empty field is a success with empty content, not a failure; nullopt would mean a byte
        // out of range.
        QCOMPARE(zeile_kodieren(QByteArray()), std::optional<QByteArray>(QByteArray()));
        QCOMPARE(zeile_dekodieren(QByteArray()), std::optional<QByteArray>(QByteArray()));
    }

    void ausserhalbDesBereichsScheitertDasGanzeFeld_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("verschlüsseln");
        QTest::newRow("253 beim Verschlüsseln") << QByteArray("ab\xfd") << true;
        QTest::newRow("254 beim Verschlüsseln") << QByteArray("\xfe") << true;
        QTest::newRow("255 vorn beim Verschlüsseln") << QByteArray("\xff"
                                                                   "abc")
                                                     << true;
        // The explicit length is needed, as the constructor would otherwise stop at the zero byte
        // and leave only "ab".
        QTest::newRow("0 beim Entschlüsseln") << QByteArray("ab\x00", 3) << false;
        QTest::newRow("1 beim Entschlüsseln") << QByteArray("\x01"
                                                            "x")
                                              << false;
        QTest::newRow("2 beim Entschlüsseln") << QByteArray("x\x02") << false;
    }
    void ausserhalbDesBereichsScheitertDasGanzeFeld() {
        QFETCH(QByteArray, text);
        QFETCH(bool, verschlüsseln);
        const auto ergebnis = verschlüsseln ? zeile_kodieren(text) : zeile_dekodieren(text);
        QVERIFY(!ergebnis.has_value());
    }

    // Ein einziges Zeichen außerhalb an irgendeiner Stelle lässt scheitern, auch in langen
    // Feldern, die blockweise verschoben werden, und im letzten, überlappenden Block.
    void einZeichenAusserhalbAnJederStelle() {
        // For each length the bad byte visits every position, so neither a block nor the remainder
        // can overlook it.
        for (int länge = 1; länge <= 50; ++länge)
            for (int stelle = 0; stelle < länge; ++stelle)
                for (const auto& [zeichen, verschlüsseln] :
                     {std::pair{'\x00', false}, std::pair{'\x02', false}, std::pair{'\xfd', true},
                      std::pair{'\xff', true}}) {
                    QByteArray text(länge, 'm');
                    text[stelle] = zeichen;
                    const auto ergebnis =
                        verschlüsseln ? zeile_kodieren(text) : zeile_dekodieren(text);
                    QVERIFY2(!ergebnis.has_value(),
                             qPrintable(QStringLiteral("Länge %1, Stelle %2, Zeichen %3")
                                            .arg(länge)
                                            .arg(stelle)
                                            .arg(int(uchar(zeichen)))));
                    // Moves the bad byte just far enough into the range: 253 becomes 250, 255
                    // becomes 252, 0 becomes 3 and 2 becomes 5. The same text must now pass, which
                    // shows that this byte alone caused the failure.
                    text[stelle] = char(zeichen + (verschlüsseln ? -3 : 3));
                    QVERIFY(verschlüsseln ? zeile_kodieren(text) : zeile_dekodieren(text));
                }
    }

    void umlauteBleibenImBereich() {
        // ä ö ü Ä Ö Ü ß in Windows-1252
        const QByteArray umlaute("\xe4\xf6\xfc\xc4\xd6\xdc\xdf");
        // ü is 252 and becomes 255, the last value that fits.
        const auto geheim = zeile_kodieren(umlaute);
        QVERIFY(geheim);
        QCOMPARE(*zeile_dekodieren(*geheim), umlaute);
    }
};

QTEST_APPLESS_MAIN(tst_kodieren)
#include "tst_kodieren.moc"
