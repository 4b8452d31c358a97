#include "common/katalogzeile.h"
#include "common/kodieren.h"
#include "common/zeilen.h"

#include <QTest>

namespace {
FrageEintrag beispiel() {
    FrageEintrag e;
    e.fragetext = "Wie hei\xdf"
                  "t die Hauptstadt von \xd6sterreich?";
    e.antwort_1 = "Wien";
    e.antwort_3 = "Graz";
    e.bilddatei = "wien.jpg";
    e.richtige_nummer = "1";
    e.playknopf_anzeigen = "NO";
    return e;
}

// Zählt die Felder einer geschriebenen Zeile über ihre Anführungszeichen.
int anführungszeichen(const QByteArray& zeile) {
    return int(zeile.count('"'));
}
} // namespace

Q_DECLARE_METATYPE(Zeilenzustand)

class tst_katalogzeile : public QObject {
    Q_OBJECT
  private slots:
    void leereAntwortenWerdenLeereFelder() {
        const auto ergebnis = datensatz_schreiben(beispiel());
        QVERIFY(!ergebnis.fehler);
        const QByteArray& zeile = ergebnis.zeile;
        QVERIFY(zeile.endsWith("\r\n"));
        QCOMPARE(zeile.count("\r\n"), 1);
        QCOMPARE(anführungszeichen(zeile), 52);
        // Felder 3 und 5 (Antwort 2 und 4) sind "".
        Zeilenzustand zustand;
        const auto felder = felder_lesen(zeile.chopped(2), &zustand);
        QCOMPARE(zustand, Zeilenzustand::vollständig);
        QCOMPARE(felder[2], QByteArray());
        QCOMPARE(felder[4], QByteArray());
        QVERIFY(zeile.endsWith(QByteArray(",\"\"").repeated(17) + "\r\n"));
    }

    void geschriebenUndGelesenIstDasselbe() {
        FrageEintrag e = beispiel();
        e.reserve[0] = "frei, mit Komma";
        e.reserve[16] = "\xe4\xf6\xfc\xff";
        const auto ergebnis = datensatz_schreiben(e);
        QVERIFY(!ergebnis.fehler);
        const GeleseneZeile gelesen = datensatz_lesen(ergebnis.zeile.chopped(2));
        QCOMPARE(gelesen.zustand, Zeilenzustand::vollständig);
        QCOMPARE(gelesen.nicht_entschlüsselt, 0);
        QVERIFY(gelesen.eintrag == e);
        // Reservefelder stehen unverschlüsselt in der Zeile.
        QVERIFY(ergebnis.zeile.contains("\"frei, mit Komma\""));
    }

    void zeichenDasZumKommaWirdKommtGanzZurueck() {
        FrageEintrag e = beispiel();
        const char zumKomma = char(',' - kodieren::verschiebung);
        e.fragetext = QByteArray("a") + zumKomma + "b" + zumKomma;
        const auto ergebnis = datensatz_schreiben(e);
        QVERIFY(!ergebnis.fehler);
        QVERIFY(ergebnis.zeile.left(10).contains(','));
        QCOMPARE(datensatz_lesen(ergebnis.zeile).eintrag.fragetext, e.fragetext);
        QCOMPARE(datensatz_lesen(ergebnis.zeile).eintrag.antwort_1, QByteArray("Wien"));
    }

    void unschreibbareZeichenWerdenAbgelehnt_data() {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<int>("zeichen");
        QTest::addColumn<int>("grund");
        const int bereich = int(Schreibfehlergrund::außerhalb_des_bereichs);
        const int bricht = int(Schreibfehlergrund::bricht_die_zeile);
        QTest::newRow("253 in der Frage") << 1 << QByteArray("ok\xfd") << 253 << bereich;
        QTest::newRow("255 in Antwort 4") << 5 << QByteArray("\xff") << 255 << bereich;
        QTest::newRow("wird zum Anführungszeichen") << 2 << QByteArray("a\x1f") << 31 << bricht;
        QTest::newRow("LF wird CR") << 1 << QByteArray("eins\nzwei") << 10 << bricht;
        QTest::newRow("7 wird LF") << 8 << QByteArray("\x07") << 7 << bricht;
        QTest::newRow("Anführungszeichen im Reservefeld")
            << 12 << QByteArray("a\"b") << 34 << bricht;
        QTest::newRow("CR im Reservefeld") << 26 << QByteArray("a\rb") << 13 << bricht;
    }
    void unschreibbareZeichenWerdenAbgelehnt() {
        QFETCH(int, feld);
        QFETCH(QByteArray, wert);
        QFETCH(int, zeichen);
        QFETCH(int, grund);
        FrageEintrag e = beispiel();
        e.feld(feld) = wert;
        const auto ergebnis = datensatz_schreiben(e);
        QVERIFY(ergebnis.fehler);
        QVERIFY(ergebnis.zeile.isEmpty());
        QCOMPARE(ergebnis.fehler->feld, feld);
        QCOMPARE(int(ergebnis.fehler->zeichen), zeichen);
        QCOMPARE(int(ergebnis.fehler->grund), grund);
    }

    void beschaedigteZeilen_data() {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<Zeilenzustand>("zustand");
        QTest::addColumn<QByteArray>("feld1");
        QTest::addColumn<QByteArray>("feld26");
        const QByteArray voll = QByteArray("\"a\"") + QByteArray(",\"x\"").repeated(24) + ",\"z\"";
        QTest::newRow("vollständig")
            << voll << Zeilenzustand::vollständig << QByteArray("a") << QByteArray("z");
        QTest::newRow("leer") << QByteArray() << Zeilenzustand::zu_wenige_felder << QByteArray()
                              << QByteArray();
        QTest::newRow("drei Felder")
            << QByteArray("\"a\",\"b\",\"c\"") << Zeilenzustand::zu_wenige_felder << QByteArray("a")
            << QByteArray();
        QTest::newRow("27 Felder") << voll + ",\"zu viel\"" << Zeilenzustand::zu_viele_felder
                                   << QByteArray("a") << QByteArray("z");
        QTest::newRow("Komma am Ende")
            << voll + "," << Zeilenzustand::zu_viele_felder << QByteArray("a") << QByteArray("z");
        QTest::newRow("offenes Anführungszeichen")
            << QByteArray("\"a\",\"bis zum Ende, ohne Schluss")
            << Zeilenzustand::offenes_anführungszeichen << QByteArray("a") << QByteArray();
        QTest::newRow("ohne Anführungszeichen")
            << QByteArray("a , b") << Zeilenzustand::zu_wenige_felder << QByteArray("a")
            << QByteArray();
        QTest::newRow("nur ein Anführungszeichen")
            << QByteArray("\"") << Zeilenzustand::offenes_anführungszeichen << QByteArray()
            << QByteArray();
    }
    void beschaedigteZeilen() {
        QFETCH(QByteArray, zeile);
        QFETCH(Zeilenzustand, zustand);
        QFETCH(QByteArray, feld1);
        QFETCH(QByteArray, feld26);
        // Auf einer Kopie ohne Reserve dahinter: der Leser darf nicht über sein Ende lesen.
        QByteArray genau(zeile.constData(), zeile.size());
        Zeilenzustand gelesen;
        const auto felder = felder_lesen(QByteArrayView(genau), &gelesen);
        QCOMPARE(gelesen, zustand);
        QCOMPARE(felder[0], feld1);
        QCOMPARE(felder[25], feld26);
    }

    void zeilenenden_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << 2;
        QTest::newRow("nur CR") << QByteArray("a\rb\r") << 2;
        QTest::newRow("nur LF") << QByteArray("a\nb") << 2;
        QTest::newRow("gemischt") << QByteArray("a\r\n\rb\n") << 3;
        QTest::newRow("leer") << QByteArray() << 0;
    }
    void zeilenenden() {
        QFETCH(QByteArray, datei);
        QFETCH(int, zeilen);
        QCOMPARE(zeilen_teilen(datei).size(), zeilen);
    }

    void dreiArtenZuZaehlen_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("spieler");
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("werkzeug");
        QTest::newRow("sauber") << QByteArray("\"1\"\r\n\"2\"\r\n\"3\"\r\n") << 3 << 3 << 3;
        QTest::newRow("Leerzeile dazwischen und zwei am Ende")
            << QByteArray("\"1\"\r\n\r\n\"2\"\r\n\"3\"\r\n\r\n\r\n") << 3 << 2 << 3;
        QTest::newRow("nur Leerzeichen") << QByteArray("   \r\n\"1\"\r\n") << 1 << 1 << 1;
        QTest::newRow("leere Datei") << QByteArray() << 0 << 0 << 0;
        QTest::newRow("ohne letztes Zeilenende") << QByteArray("\"1\"\r\n\"2\"") << 2 << 2 << 2;
    }
    void dreiArtenZuZaehlen() {
        QFETCH(QByteArray, datei);
        QFETCH(int, spieler);
        QFETCH(int, editor);
        QFETCH(int, werkzeug);
        QCOMPARE(fragen_zählen_spieler(datei), spieler);
        QCOMPARE(fragen_zählen_editor(datei), editor);
        QCOMPARE(zeilen_zum_kopieren(datei).size(), werkzeug);
    }

    void werkzeugKopiertZeilenUnveraendert() {
        const QByteArray datei("  \"ab\" , \"c\"  \r\n\r\n\"x\"");
        const auto zeilen = zeilen_zum_kopieren(datei);
        QCOMPARE(zeilen, (QList<QByteArray>{"  \"ab\" , \"c\"  ", "\"x\""}));
    }
};

QTEST_APPLESS_MAIN(tst_katalogzeile)
#include "tst_katalogzeile.moc"
