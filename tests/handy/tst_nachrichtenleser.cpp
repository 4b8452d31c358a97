// Was ein Handy schickt: gültige Nachrichten, übergangene, und solche, die seine Verbindung
// schließen.
#include "handy/nachrichtenleser.h"

#include <QTest>

using Urteil = Leseergebnis::Urteil;
using Art = Handynachricht::Art;
// The enum needs a meta type so that formen_data can declare a column of it and QFETCH can fetch
// it back by type.
Q_DECLARE_METATYPE(Urteil)

class tst_nachrichtenleser : public QObject {
    Q_OBJECT
  private slots:
    // A row pairs one raw message with its verdict. Neighbouring rows differ in a single detail,
    // so a failing row points straight at the rule that broke.
    void formen_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Urteil>("urteil");
        const auto n = Urteil::nachricht, ü = Urteil::übergehen, s = Urteil::schließen;
        QTest::newRow("beitreten")
            << QByteArray(R"({"typ":"beitreten","code":"ACD347","name":"Anna"})") << n;
        QTest::newRow("beitreten ohne Namen")
            << QByteArray(R"({"typ":"beitreten","code":"ACD347"})") << s;
        QTest::newRow("Name als Zahl")
            << QByteArray(R"({"typ":"beitreten","code":"A","name":5})") << s;
        QTest::newRow("wiederkommen") << QByteArray(R"({"typ":"wiederkommen","marke":"ab"})") << n;
        QTest::newRow("pong") << QByteArray(R"({"typ":"pong","s":12.5,"h":1e12})") << n;
        // The phone's own time h is required in a pong. The reception time e may be missing, as in
        // the row before, but if present it must be a number.
        QTest::newRow("pong ohne Handyzeit") << QByteArray(R"({"typ":"pong","s":12.5})") << s;
        QTest::newRow("pong mit Empfangszeit")
            << QByteArray(R"({"typ":"pong","s":12.5,"e":98.5,"h":99})") << n;
        QTest::newRow("pong mit Text als Empfangszeit")
            << QByteArray(R"({"typ":"pong","s":12.5,"e":"eben","h":99})") << s;
        QTest::newRow("buzz") << QByteArray(R"({"typ":"buzz","h":1700000000000.25})") << n;
        QTest::newRow("buzz mit Text als Zeit") << QByteArray(R"({"typ":"buzz","h":"jetzt"})") << s;
        // With the three rows below this fixes the range of wahl: whole numbers from 1 to 4. 4
        // still passes, while 0, 5 and 2.5 close the connection.
        QTest::newRow("antwort") << QByteArray(R"({"typ":"antwort","frage":3,"wahl":4})") << n;
        QTest::newRow("antwort 0") << QByteArray(R"({"typ":"antwort","frage":3,"wahl":0})") << s;
        QTest::newRow("antwort 5") << QByteArray(R"({"typ":"antwort","frage":3,"wahl":5})") << s;
        QTest::newRow("antwort 2.5")
            << QByteArray(R"({"typ":"antwort","frage":3,"wahl":2.5})") << s;
        QTest::newRow("Frage negativ")
            << QByteArray(R"({"typ":"antwort","frage":-1,"wahl":1})") << s;
        // 1e300 is a valid JSON number but fits no integer, so the range has to be checked on the
        // floating-point value before it is converted.
        QTest::newRow("Frage riesig")
            << QByteArray(R"({"typ":"antwort","frage":1e300,"wahl":1})") << s;
        // An unknown typ is skipped instead of closing the connection, whatever its other fields
        // hold. A missing or non-text typ closes it, as two rows further down show.
        QTest::newRow("unbekannte Art") << QByteArray(R"({"typ":"emoji","x":[1,2]})") << ü;
        QTest::newRow("weitere Felder stören nicht")
            << QByteArray(R"({"typ":"buzz","h":1,"neu":true})") << n;
        QTest::newRow("kein JSON") << QByteArray("hallo") << s;
        QTest::newRow("abgeschnitten") << QByteArray(R"({"typ":"buzz","h":1)") << s;
        QTest::newRow("Feld") << QByteArray(R"(["typ","buzz"])") << s;
        QTest::newRow("Zahl") << QByteArray("42") << s;
        QTest::newRow("leer") << QByteArray("") << s;
        QTest::newRow("ohne typ") << QByteArray(R"({"h":1})") << s;
        QTest::newRow("typ als Zahl") << QByteArray(R"({"typ":1})") << s;
        // The byte 0xFF occurs nowhere in valid UTF-8. An ordinary literal is needed here, because
        // a raw one would keep the backslash as text.
        QTest::newRow("ungültiges UTF-8")
            << QByteArray("{\"typ\":\"beitreten\",\"code\":\"\xff\",\"name\":\"x\"}") << s;
        const QByteArray kern = R"({"typ":"buzz","h":1})";
        // The core has 20 bytes, so 1004 spaces fill it up to 1024. Trailing spaces are valid
        // JSON, which leaves the length as the sole difference between the two rows below.
        const QByteArray genau = kern + QByteArray(1024 - kern.size(), ' ');
        QTest::newRow("genau 1 KiB") << genau << n;
        QTest::newRow("1 KiB und ein Byte") << (genau + ' ') << s;
    }
    void formen() {
        QFETCH(QByteArray, text);
        QFETCH(Urteil, urteil);
        const Leseergebnis e = nachricht_deuten(text);
        QCOMPARE(e.urteil, urteil);
        // A reason is given exactly when the connection is to be closed. Accepted and skipped
        // messages must leave it empty.
        QCOMPARE(e.grund.isEmpty(), urteil != Urteil::schließen);
    }

    // Field values arrive as sent: the code keeps its lower case and its space, the name its outer
    // spaces and its markup. Whoever uses them has to normalise or escape them.
    void felderKommenAn() {
        Leseergebnis e =
            nachricht_deuten(R"({"typ":"beitreten","code":"acd 347","name":" <b>A</b> "})");
        QCOMPARE(e.nachricht.art, Art::beitreten);
        QCOMPARE(e.nachricht.code, QStringLiteral("acd 347"));
        QCOMPARE(e.nachricht.name, QStringLiteral(" <b>A</b> "));
        e = nachricht_deuten(R"({"typ":"pong","s":12.5,"h":99})");
        QCOMPARE(e.nachricht.art, Art::pong);
        QCOMPARE(e.nachricht.server_ms, 12.5);
        QCOMPARE(e.nachricht.handy_ms, 99.0);
        QCOMPARE(e.nachricht.empfangen_ms, 99.0); // eine ältere Seite nennt nur einen Zeitpunkt
        // Different numbers for e and h show that the two times are not swapped, and that h no
        // longer stands in for e.
        e = nachricht_deuten(R"({"typ":"pong","s":12.5,"e":97.25,"h":99})");
        QCOMPARE(e.nachricht.empfangen_ms, 97.25);
        QCOMPARE(e.nachricht.handy_ms, 99.0);
        e = nachricht_deuten(R"({"typ":"antwort","frage":7,"wahl":2})");
        QCOMPARE(e.nachricht.art, Art::antwort);
        QCOMPARE(e.nachricht.frage, 7);
        QCOMPARE(e.nachricht.wahl, 2);
    }

    void flut_data() {
        QTest::addColumn<QList<qint64>>("zeiten");
        QTest::addColumn<int>("geschlossen_bei"); // Index der ersten geschlossenen, -1: keine
        QList<qint64> zwanzig(20, 500);
        QTest::newRow("zwanzig auf einmal") << zwanzig << -1;
        // The extra QList makes a copy, so the append leaves zwanzig at twenty entries for the
        // rows that follow. Index 20 is the twenty-first message.
        QTest::newRow("einundzwanzig auf einmal") << (QList<qint64>(zwanzig) << 500) << 20;
        // The first twenty came at 500, so at 1500 they are 1000 ms old and no longer count. At
        // 1499, one row further, they are 999 ms old and still do.
        QTest::newRow("einundzwanzigste eine Sekunde später")
            << (QList<qint64>(zwanzig) << 1500) << -1;
        QTest::newRow("einundzwanzigste knapp davor") << (QList<qint64>(zwanzig) << 1499) << 20;
        QList<qint64> gleichmäßig;
        for (int i = 0; i < 200; ++i)
            gleichmäßig << i * 50; // 20 je Sekunde, zehn Sekunden lang
        // Message 20 comes at 20 * 50 = 1000 ms, exactly one second after message 0, so the limit
        // is touched but not exceeded.
        QTest::newRow("gleichmäßig 20 je Sekunde") << gleichmäßig << -1;
        QList<qint64> schneller;
        for (int i = 0; i < 200; ++i)
            schneller << i * 49;
        // At 49 ms spacing message 20 comes at 980 ms, while message 0 still counts: twenty-one
        // within one second.
        QTest::newRow("etwas schneller") << schneller << 20;
    }
    void flut() {
        QFETCH(QList<qint64>, zeiten);
        QFETCH(int, geschlossen_bei);
        // One reader serves the whole series because it carries the count from message to message.
        // The time is passed in as a number, so nothing here waits.
        Nachrichtenleser leser;
        int erste = -1;
        for (int i = 0; i < zeiten.size(); ++i)
            if (leser.lesen(R"({"typ":"buzz","h":1})", zeiten[i]).urteil == Urteil::schließen) {
                erste = i;
                break;
            }
        QCOMPARE(erste, geschlossen_bei);
    }

    // A skipped message uses up the allowance like a valid one: twenty at time 0 are skipped, the
    // twenty-first closes the connection.
    void unbekannteZaehlenZurFlut() {
        Nachrichtenleser leser;
        for (int i = 0; i < 20; ++i)
            QCOMPARE(leser.lesen(R"({"typ":"neu"})", 0).urteil, Urteil::übergehen);
        QCOMPARE(leser.lesen(R"({"typ":"neu"})", 0).urteil, Urteil::schließen);
    }
};

QTEST_APPLESS_MAIN(tst_nachrichtenleser)
#include "tst_nachrichtenleser.moc"
