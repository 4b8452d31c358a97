// Beitritt am Handy: Spielcode, Namen, Plätze mit Marken, Bremse für Beitrittsversuche.
#include "handy/beitrittsbremse.h"
#include "handy/namen.h"
#include "handy/sitzplan.h"
#include "handy/spielcode.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

// Checks the building blocks of joining directly, without a server or network: game code, cleaned
// names, seats with their marks, and the brake on attempts. Tests with a _data twin run once per
// row, so a new case is usually just a new row. Sitzplan and Beitrittsbremse hold state and are
// therefore built afresh inside each test that uses them. Time is handed to the brake as a plain
// number of milliseconds, which lets a test cross a whole minute without waiting.
class tst_beitritt : public QObject {
    Q_OBJECT
  private slots:
    void spielcodeHatSechsZeichenOhneVerwechsler() {
        // The fixed seed makes the 2000 codes the same on each run, so a failure can be repeated.
        QRandomGenerator zufall(7);
        QSet<QString> codes;
        for (int i = 0; i < 2000; ++i) {
            const QString code = spielcode_erzeugen(zufall);
            QCOMPARE(code.size(), spielcode_länge);
            for (const QChar z : code)
                QVERIFY2(!QStringLiteral("0O1IL2Z5S8B").contains(z), qPrintable(code));
            // The set swallows duplicates, so its size is the number of distinct codes. 25^6 is
            // about 244 million, which makes roughly 0.008 collisions likely in 2000 draws; the
            // limit below still tolerates nine.
            codes << code;
        }
        // Jedes Spiel bekommt einen neuen Code: bei 25^6 Möglichkeiten kein Zusammenstoß.
        QVERIFY(codes.size() > 1990);
    }

    void spielcodeEingabe_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("passt");
        QTest::newRow("genau") << "ACD347" << true;
        QTest::newRow("klein geschrieben") << "acd347" << true;
        // Blanks and the hyphen are dropped and case is ignored before comparing, so " acd-347 "
        // becomes ACD347.
        QTest::newRow("mit Leerzeichen und Bindestrich") << " acd-347 " << true;
        QTest::newRow("ein Zeichen falsch") << "ACD348" << false;
        QTest::newRow("zu kurz") << "ACD34" << false;
        // Starts with the complete right code, so a mere prefix comparison would wrongly accept
        // it.
        QTest::newRow("zu lang") << "ACD3477" << false;
        QTest::newRow("leer") << "" << false;
    }
    void spielcodeEingabe() {
        QFETCH(QString, eingabe);
        QFETCH(bool, passt);
        QCOMPARE(spielcode_passt(eingabe, QStringLiteral("ACD347")), passt);
    }

    void namen_data() {
        QTest::addColumn<QString>("roh");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fehler");
        const QString leer = QStringLiteral("Bitte einen Namen eingeben.");
        const QString lang = QStringLiteral("Der Name ist zu lang: höchstens 16 Zeichen.");
        QTest::newRow("schlicht") << "Anna"
                                  << "Anna"
                                  << "";
        QTest::newRow("gekürzt") << "  Anna \t"
                                 << "Anna"
                                 << "";
        QTest::newRow("leer") << ""
                              << "" << leer;
        QTest::newRow("nur Leerraum") << " \t\n "
                                      << "" << leer;
        QTest::newRow("nur Steuerzeichen") << QStringLiteral("\u0001\u0007") << "" << leer;
        // QStringLiteral keeps the embedded null character. A plain char literal would end there,
        // and only "An" would reach the check.
        QTest::newRow("Steuerzeichen entfernt") << QStringLiteral("An\u0000na\u001b") << "Anna"
                                                << "";
        QTest::newRow("Richtungszeichen entfernt")
            << QStringLiteral("\u202eanna\u2066x\u2069\u200f") << "annax"
            << "";
        // Unlike other control characters, a line break is replaced instead of removed, otherwise
        // the two words would run together as "AnnaLena".
        QTest::newRow("Zeilenumbruch wird Leerzeichen") << "Anna\nLena"
                                                        << "Anna Lena"
                                                        << "";
        QTest::newRow("16 Zeichen") << "abcdefghijklmnop"
                                    << "abcdefghijklmnop"
                                    << "";
        QTest::newRow("17 Zeichen") << "abcdefghijklmnopq"
                                    << "" << lang;
        // 20 characters raw, 16 after trimming: the length has to be measured on the cleaned name.
        QTest::newRow("16 Zeichen nach dem Kürzen") << "  abcdefghijklmnop  "
                                                    << "abcdefghijklmnop"
                                                    << "";
        // 15 letters and one emoji are 16 code points but 17 UTF-16 units, so counting with
        // QString::size() would reject this name.
        QTest::newRow("Emoji zählt als ein Zeichen")
            << QStringLiteral("abcdefghijklmno\U0001F600")
            << QStringLiteral("abcdefghijklmno\U0001F600") << "";
        QTest::newRow("Umlaute") << "Jürgen Größe"
                                 << "Jürgen Größe"
                                 << "";
        // name_prüfen does not escape anything. Whoever displays a name has to insert it as text,
        // not as markup.
        QTest::newRow("Markup bleibt Text") << "<b>x</b>"
                                            << "<b>x</b>"
                                            << "";
    }
    void namen() {
        QFETCH(QString, roh);
        QFETCH(QString, name);
        QFETCH(QString, fehler);
        // The list of taken names stays empty here, so a refusal can only come from the name
        // itself.
        const Namensprüfung p = name_prüfen(roh, {});
        QCOMPARE(p.name, name);
        QCOMPARE(p.fehler, fehler);
    }

    void namenSindOhneRuecksichtAufSchreibungEindeutig_data() {
        QTest::addColumn<QString>("roh");
        QTest::addColumn<bool>("angenommen");
        QTest::newRow("gleich") << "Anna" << false;
        QTest::newRow("groß") << "ANNA" << false;
        QTest::newRow("mit Leerraum") << " anna " << false;
        QTest::newRow("mit Richtungszeichen") << QStringLiteral("An\u200fna") << false;
        // Lowercasing alone would not find this clash: "straße" and "strasse" stay different. The
        // comparison has to treat ß and ss as equal.
        QTest::newRow("ß und SS") << "STRASSE" << false;
        // Begins with the taken name "anna" and is still free, because whole names are compared.
        QTest::newRow("anderer Name") << "Annabell" << true;
    }
    void namenSindOhneRuecksichtAufSchreibungEindeutig() {
        QFETCH(QString, roh);
        QFETCH(bool, angenommen);
        const Namensprüfung p =
            name_prüfen(roh, {QStringLiteral("anna"), QStringLiteral("Straße")});
        QCOMPARE(p.angenommen(), angenommen);
        if (!angenommen)
            QVERIFY2(p.fehler.contains(QStringLiteral("hat schon jemand")), qPrintable(p.fehler));
    }

    void markenSindZufaelligUndLang() {
        QSet<QString> marken;
        for (int i = 0; i < 1000; ++i) {
            const QString m = marke_erzeugen();
            QCOMPARE(m.size(), 32); // 128 Bit
            for (const QChar z : m)
                QVERIFY(QStringLiteral("0123456789abcdef").contains(z));
            marken << m;
        }
        // No seed is passed to marke_erzeugen, so the marks differ between runs. With 128 random
        // bits a single duplicate among 1000 would already point to a broken generator, hence no
        // tolerance as for the game codes.
        QCOMPARE(marken.size(), 1000);
    }

    void platzKommtMitSeinerMarkeWieder() {
        Sitzplan plan;
        const Platznahme anna = plan.platz_nehmen(QStringLiteral("Anna"));
        const Platznahme ben = plan.platz_nehmen(QStringLiteral("Ben"));
        QVERIFY(anna.angenommen() && ben.angenommen());
        QVERIFY(anna.marke != ben.marke);
        QCOMPARE(plan.platz_zur_marke(ben.marke)->name, QStringLiteral("Ben"));
        QVERIFY(!plan.platz_zur_marke(QString(32, u'0')));
        // 31 of the 32 digits are right, yet a seat is found only by its complete mark.
        QVERIFY(!plan.platz_zur_marke(anna.marke.left(31)));
        QVERIFY(!plan.platz_zur_marke(QString()));
    }

    void entfernterSpielerVerliertSeinenPlatzUndSeinenNamen() {
        Sitzplan plan;
        const Platznahme anna = plan.platz_nehmen(QStringLiteral("Anna"));
        const Platznahme ben = plan.platz_nehmen(QStringLiteral("Ben"));
        QVERIFY(plan.entfernen(anna.nummer));
        // Removing the same number twice is harmless: the second call changes nothing and reports
        // false.
        QVERIFY(!plan.entfernen(anna.nummer));
        QVERIFY(!plan.platz_zur_marke(anna.marke));
        QCOMPARE(plan.anzahl_aktive(), 1);
        // Der Platz von Ben behält seine Nummer, der Name Anna ist wieder frei.
        QCOMPARE(plan.platz_zur_marke(ben.marke)->nummer, ben.nummer);
        const Platznahme neu = plan.platz_nehmen(QStringLiteral("anna"));
        QVERIFY(neu.angenommen());
        // Seat numbers are not handed out again. Anything still holding the old number therefore
        // cannot hit the new player by mistake.
        QVERIFY(neu.nummer != anna.nummer);
    }

    void gesperrtesSpielNimmtNiemandenMehrAuf() {
        Sitzplan plan;
        QVERIFY(plan.platz_nehmen(QStringLiteral("Anna")).angenommen());
        plan.sperren(true);
        const Platznahme ben = plan.platz_nehmen(QStringLiteral("Ben"));
        QVERIFY(!ben.angenommen());
        QVERIFY(ben.fehler.contains(QStringLiteral("gesperrt")));
        plan.sperren(false);
        // Also shows that the refused attempt left nothing behind, otherwise the name Ben would
        // now be taken.
        QVERIFY(plan.platz_nehmen(QStringLiteral("Ben")).angenommen());
    }

    void bremse_data() {
        QTest::addColumn<QList<qint64>>("zeiten");
        QTest::addColumn<QString>("erwartet"); // je Versuch: j erlaubt, n abgelehnt
        // Round brackets are essential: this is ten times the value 0. With braces it would be a
        // list of the two values 10 and 0.
        QList<qint64> zehn_sofort(10, 0);
        QTest::newRow("zehn in einer Sekunde") << zehn_sofort << "jjjjjjjjjj";
        // The list is copied first because << appends in place, and the rows below need
        // zehn_sofort unchanged.
        QTest::newRow("elfter zu früh") << (QList<qint64>(zehn_sofort) << 59'999) << "jjjjjjjjjjn";
        QTest::newRow("nach einer Minute wieder")
            << (QList<qint64>(zehn_sofort) << 60'000) << "jjjjjjjjjjj";
        // Ten attempts at 0, 1000, ... 9000. At 59'999 all ten still count: n. At 60'000 the first
        // has expired: j, which fills the window again. At 60'500 nothing further has expired: n.
        // At 61'000 the second drops out: j.
        QList<qint64> gleitend;
        for (int i = 0; i < 10; ++i)
            gleitend << i * 1000;
        // Der erste Versuch fällt bei 60 s heraus, der zweite erst bei 61 s.
        QTest::newRow("gleitendes Fenster")
            << (gleitend << 59'999 << 60'000 << 60'500 << 61'000) << "jjjjjjjjjjnjnj";
        // Abgelehnte Versuche verlängern die Sperre nicht.
        QList<qint64> hartnäckig = zehn_sofort;
        // If these 50 refusals were counted, the window would still be full at 60'000 and the last
        // attempt would fail.
        for (int i = 1; i <= 50; ++i)
            hartnäckig << i * 1000;
        hartnäckig << 60'000;
        QTest::newRow("abgelehnte zählen nicht")
            << hartnäckig << QString(10, u'j') + QString(50, u'n') + "j";
    }
    void bremse() {
        QFETCH(QList<qint64>, zeiten);
        QFETCH(QString, erwartet);
        Beitrittsbremse bremse;
        QString ergebnis;
        // One letter per attempt, so a failed comparison shows at which attempt the brake decided
        // differently.
        for (const qint64 t : zeiten)
            ergebnis += bremse.versuch(QStringLiteral("192.0.2.7"), t) ? u'j' : u'n';
        QCOMPARE(ergebnis, erwartet);
    }

    void bremseGiltJeAdresse() {
        Beitrittsbremse bremse;
        for (int i = 0; i < 10; ++i)
            QVERIFY(bremse.versuch(QStringLiteral("192.0.2.7"), 0));
        QVERIFY(!bremse.versuch(QStringLiteral("192.0.2.7"), 1));
        QVERIFY(bremse.versuch(QStringLiteral("192.0.2.8"), 1));
        // Nach dem Aufräumen alter Adressen gilt die Bremse für die gebremste weiter.
        QVERIFY(bremse.versuch(QStringLiteral("192.0.2.9"), 61'000));
        // The ten counted attempts lie 61 s back, outside the window, and the refused one at 1 ms
        // never counted, so this address gets in again.
        QVERIFY(bremse.versuch(QStringLiteral("192.0.2.7"), 61'000));
    }
};

QTEST_APPLESS_MAIN(tst_beitritt)
#include "tst_beitritt.moc"
