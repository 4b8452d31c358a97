// Was der Konfigurationseditor aus einer quiz.ini übernimmt, was er schreibt und welchen
// Zeithinweis er gibt, ohne Fenster.
#include "katalogix/inidatei.h"
#include "platform/sprache.h"

#include <QFile>
#include <QTest>

// Gelesene Zusatzschlüssel als Liste, "-" für einen fehlenden.
template <typename Werte> QStringList als_liste(const Werte& werte) {
    QStringList liste;
    // Serves both HandyWerte and VollbildWerte. A key that is present with an empty value gives ""
    // and so stays distinct from a missing one, which gives "-".
    for (const auto& wert : werte)
        liste << (wert ? *wert : QStringLiteral("-"));
    return liste;
}

// Checks the conversion between values and file bytes in both directions. ini_datei_bauen turns an
// array of 25 values, plus optional phone and presentation values, into the bytes of a file or an
// error text. Three readers take bytes apart again, one for the 25 keys, one for the phone keys
// and one for the presentation keys, and each must leave the lines of the others alone. Most tests
// start from vorgaben() and change a single value.
class tst_inidatei : public QObject {
    Q_OBJECT

    static std::array<QString, ini_schlüsselanzahl> vorgaben() {
        // Takes the text straight from the table and not from ini_vorgabe, whose result follows
        // the language that presetsSpeakTheUsersLanguage switches. Index i is the position in
        // ini_felder, so 2 is the title.
        std::array<QString, ini_schlüsselanzahl> werte;
        for (size_t i = 0; i < werte.size(); ++i)
            werte[i] = QString::fromUtf8(ini_felder[i].vorgabe);
        return werte;
    }

  private slots:
    // Sechs Schritte der eingestellten Länge, wie sie der Spieler abwartet, abgerundet.
    void hintTellsTheRealTimeLimit_data() {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("sekunden");
        QTest::newRow("3500") << "3500"
                              << "21";
        QTest::newRow("7000") << "7000"
                              << "42";
        // 6 * 999 = 5994 ms, which is 5.994 seconds and is shown as 5.
        QTest::newRow("999") << "999"
                             << "5";
        // Text that does not begin with a number counts as 0, and so does an empty box.
        QTest::newRow("abc") << "abc"
                             << "0";
        QTest::newRow("leer") << ""
                              << "0";
        QTest::newRow("Leerzeichen davor") << "  2000"
                                           << "12";
        // The number at the start counts and the rest is ignored: 6 * 1500 = 9000 ms gives 9.
        QTest::newRow("Text dahinter") << "1500 ms"
                                       << "9";
        // The fraction takes part in the calculation: 6 * 1234.5 = 7407 ms, shown as 7.
        QTest::newRow("Bruchteil") << "1234.5"
                                   << "7";
        // 6 * -100 = -600 ms is -0.6 seconds. Rounding down gives -1, where merely cutting off the
        // fraction would give 0.
        QTest::newRow("negativ rundet nach unten") << "-100"
                                                   << "-1";
    }
    void hintTellsTheRealTimeLimit() {
        QFETCH(QString, timer);
        QFETCH(QString, sekunden);
        QCOMPARE(zeitlimit_hinweis(timer),
                 QStringLiteral("Zeitlimit=6*Millisekunden Entspricht ca. ") + sekunden +
                     QStringLiteral(" Sekunden"));
    }

    void characterOutsideWindows1252IsRefused() {
        auto werte = vorgaben();
        werte[2] = QStringLiteral("Quiz \u263A"); // Titel mit Smiley
        const IniDateiInhalt inhalt = ini_datei_bauen(werte);
        // One unwritable character rejects the whole file: no bytes come back at all. The error
        // names both the character and the key, so that the user can find the box.
        QVERIFY(inhalt.bytes.isEmpty());
        QVERIFY2(inhalt.fehler.contains(QStringLiteral("\u263A")), qPrintable(inhalt.fehler));
        QVERIFY2(inhalt.fehler.contains(QStringLiteral("Titel=")), qPrintable(inhalt.fehler));
    }

    void umlautsAreWrittenInWindows1252() {
        auto werte = vorgaben();
        werte[2] = QStringLiteral("Größtes Rätsel – €");
        const QByteArray bytes = ini_datei_bauen(werte).bytes;
        // The dash (0x96) and the euro sign (0x80) lie in the range where Windows-1252 differs
        // from Latin-1, so an encoder for Latin-1 would fail here although the umlauts came out
        // right.
        QVERIFY(bytes.contains("Titel=Gr\xF6\xDFtes R\xE4tsel \x96 \x80\r\n"));
    }

    // Die Handy-Schlüssel wie beim Spieler: irgendwo in der Zeile, Wert ohne Randleerzeichen,
    // der letzte gilt; ein Modus, den der Spieler nicht kennt, spielt ohne Handys.
    void phoneKeysAreReadAsThePlayerReadsThem_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("erwartet"); // "-": Schlüssel fehlt
        QTest::newRow("ohne Handys")
            << QByteArray("Titel=Quiz\r\nMulti=1\r\n") << QStringList{"-", "-", "-"};
        QTest::newRow("alle drei") << QByteArray("Handy=2\r\nHandyport=9000\r\n"
                                                 "Handyadresse=192.0.2.20\r\n")
                                   << QStringList{"2", "9000", "192.0.2.20"};
        // Upper and lower case make no difference, spaces around key and value are dropped, and a
        // bare LF ends a line as well as CR LF does.
        QTest::newRow("klein, Leerzeichen")
            << QByteArray("  handy= 1 \r\nHANDYPORT=  8471\n") << QStringList{"1", "8471", "-"};
        // A mode outside 0 to 2 is reported as "0" and not as missing, because the key does stand
        // in the file. The line also counts without a line end.
        QTest::newRow("unbekannter Modus") << QByteArray("Handy=7") << QStringList{"0", "-", "-"};
        QTest::newRow("Modus kein Wert") << QByteArray("Handy=ja") << QStringList{"0", "-", "-"};
        QTest::newRow("später gewinnt")
            << QByteArray("Handy=1\r\nHandy=2\r\nHandy=0\r\n") << QStringList{"0", "-", "-"};
        // The key is there but has no value, so an empty text is expected and not "-".
        QTest::newRow("leere Adresse")
            << QByteArray("Handyadresse=\r\n") << QStringList{"-", "-", ""};
        // "Handyport=" und "Handyadresse=" enthalten "Handy=" nicht.
        QTest::newRow("nur Port") << QByteArray("Handyport=1") << QStringList{"-", "1", "-"};
    }
    void phoneKeysAreReadAsThePlayerReadsThem() {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, erwartet);
        const HandyWerte werte = handy_datei_lesen(datei);
        QCOMPARE(als_liste(werte), erwartet);
        // Die 25 übrigen Schlüssel sehen von den Handy-Zeilen nichts.
        if (!datei.contains("Titel"))
            QVERIFY(ini_datei_lesen(datei).isEmpty());
    }

    void phoneKeysAreWrittenOnlyWhereTheyHaveAValue() {
        const QByteArray ohne = ini_datei_bauen(vorgaben()).bytes;
        QVERIFY(!ohne.contains("Handy"));
        QCOMPARE(ohne.count("\r\n"), 25);
        // Passing no phone values must give the same bytes as leaving the argument out.
        QCOMPARE(ini_datei_bauen(vorgaben(), {}).bytes, ohne);

        // nullopt means no line at all, while an empty QString writes the key with nothing after
        // the equals sign. That is why the port is absent below and the address is not.
        const QByteArray mit =
            ini_datei_bauen(vorgaben(), {QStringLiteral("1"), std::nullopt, QString()}).bytes;
        QCOMPARE(mit, ohne + "Handy=1\r\nHandyadresse=\r\n");
        const QByteArray alle =
            ini_datei_bauen(vorgaben(), {QStringLiteral("2"), QStringLiteral("9000"),
                                         QStringLiteral("203.0.113.5")})
                .bytes;
        // The optional lines follow the 25 fixed ones in the order mode, port, address.
        QCOMPARE(alle, ohne + "Handy=2\r\nHandyport=9000\r\nHandyadresse=203.0.113.5\r\n");
        // Gelesen ergibt sich wieder dasselbe.
        const HandyWerte zurück = handy_datei_lesen(alle);
        // value_or turns a missing address into a failed comparison instead of reading an empty
        // optional.
        QCOMPARE(zurück[2].value_or(QString()), QStringLiteral("203.0.113.5"));

        // The refusal covers the optional keys too: a character that cannot be written in the
        // address leaves the whole file unwritten.
        const IniDateiInhalt fremd =
            ini_datei_bauen(vorgaben(), {std::nullopt, std::nullopt, QStringLiteral("\u263A")});
        QVERIFY(fremd.bytes.isEmpty());
        QVERIFY2(fremd.fehler.contains(QStringLiteral("Handyadresse=")), qPrintable(fremd.fehler));
    }

    // Vollbild= und Bildschirm= ebenso; was der Spieler nicht als 1 oder als Nummer liest, steht
    // da, wie er es versteht: Vollbild 0, Bildschirm 0 (der letzte).
    void presentationKeysAreReadAsThePlayerReadsThem_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("erwartet"); // "-": Schlüssel fehlt
        QTest::newRow("ohne") << QByteArray("Titel=Quiz\r\nHandy=1\r\n") << QStringList{"-", "-"};
        QTest::newRow("beide") << QByteArray("Vollbild=1\r\nBildschirm=2\r\n")
                               << QStringList{"1", "2"};
        // The last line ends without a line break and still counts.
        QTest::newRow("klein, Leerzeichen")
            << QByteArray(" vollbild= 1 \nBILDSCHIRM= 3") << QStringList{"1", "3"};
        // Only 1 switches full screen on. A 2 or an empty value is reported as "0", because the
        // key is present.
        QTest::newRow("Vollbild=2 ist aus") << QByteArray("Vollbild=2") << QStringList{"0", "-"};
        QTest::newRow("Vollbild ohne Wert") << QByteArray("Vollbild=") << QStringList{"0", "-"};
        QTest::newRow("Bildschirm kein Wert")
            << QByteArray("Bildschirm=Beamer") << QStringList{"-", "0"};
        QTest::newRow("später gewinnt")
            << QByteArray("Vollbild=1\r\nVollbild=0\r\n") << QStringList{"0", "-"};
    }
    void presentationKeysAreReadAsThePlayerReadsThem() {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, erwartet);
        const VollbildWerte werte = vollbild_datei_lesen(datei);
        QCOMPARE(als_liste(werte), erwartet);
        // Where there is no title line, the reader for the 25 keys must find nothing. Rows with a
        // title are left out because that line is a genuine hit.
        if (!datei.contains("Titel"))
            QVERIFY(ini_datei_lesen(datei).isEmpty());
    }

    void presentationKeysFollowThePhoneKeys() {
        const QByteArray ohne = ini_datei_bauen(vorgaben()).bytes;
        QVERIFY(!ohne.contains("Vollbild") && !ohne.contains("Bildschirm"));
        const QByteArray mit =
            ini_datei_bauen(vorgaben(), {QStringLiteral("1"), std::nullopt, std::nullopt},
                            {QStringLiteral("1"), QStringLiteral("2")})
                .bytes;
        // The presentation keys come after the phone keys, and the port left out between them
        // leaves no empty line behind.
        QCOMPARE(mit, ohne + "Handy=1\r\nVollbild=1\r\nBildschirm=2\r\n");
        const VollbildWerte zurück = vollbild_datei_lesen(mit);
        QCOMPARE(zurück[0].value_or(QString()), QStringLiteral("1"));
        QCOMPARE(zurück[1].value_or(QString()), QStringLiteral("2"));
    }

    // Mehr als 101 Zeilen: alle gelten, wie beim Spieler; der letzte Wert eines Schlüssels
    // gewinnt.
    void longFileAppliesEveryLine() {
        QByteArray datei;
        for (int i = 0; i < 150; ++i)
            datei += "Titel=Zeile " + QByteArray::number(i) + "\r\n\r\n";
        datei += "Multi=0";
        const QList<IniTreffer> zuweisungen = ini_datei_lesen(datei);
        // 150 title lines and the final Multi line make 151 hits. The blank lines between them
        // give none, and repeated keys are kept in file order, so the last value wins when a
        // caller applies the hits one after another.
        QCOMPARE(zuweisungen.size(), 151);
        QCOMPARE(zuweisungen.at(149).wert, QStringLiteral("Zeile 149"));
        // The casts let a failed comparison print both keys as numbers. Multi stands in the last
        // line and has no line end.
        QCOMPARE(int(zuweisungen.last().schlüssel), int(IniSchlüssel::multi));
    }

    // Ein neues Spiel bekommt Knöpfe, Beschriftungen und Hinweise für die Spieler in der Sprache
    // des Benutzers; was nicht Sprache ist (Titel, Zeiten, Schalter), bleibt. Jeder Text passt
    // in sein Feld und in die Datei und kommt beim Spieler ganz an.
    void presetsSpeakTheUsersLanguage_data() {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QStringList>("erwartet"); // Ende, Über, Punkte, Frage1, Info1, Titel
        QTest::newRow("deutsch") << false
                                 << QStringList{"Ende",        "Über",
                                                "Punkte",      "Klicken Sie nach dem Starten",
                                                "Dieses Quiz", "QUIZ © Holunderhof"};
        QTest::newRow("englisch") << true << QStringList{"End",       "About",
                                                         "Score",     "After starting, click",
                                                         "This quiz", "QUIZ © Holunderhof"};
    }
    void presetsSpeakTheUsersLanguage() {
        QFETCH(bool, englisch);
        QFETCH(QStringList, erwartet);
        // Switches the language of the running application, so the object must already exist.
        // ini_vorgabe is asked only after this, otherwise it would still answer in the previous
        // language.
        QVERIFY(sprache_einrichten(*QCoreApplication::instance(),
                                   englisch ? Sprache::englisch : Sprache::deutsch));
        std::array<QString, ini_schlüsselanzahl> werte;
        for (size_t i = 0; i < werte.size(); ++i) {
            werte[i] = ini_vorgabe(ini_felder[i]);
            // A höchstlänge of 0 means that the field has no limit. The length is counted in
            // QString units, not in bytes of the file.
            if (ini_felder[i].höchstlänge > 0)
                QVERIFY2(werte[i].size() <= ini_felder[i].höchstlänge, qPrintable(werte[i]));
        }
        // Die Werte stehen in der Reihenfolge der Felder, nicht der Schlüssel.
        auto wert = [&](IniSchlüssel schlüssel) {
            // The position comes from the distance between two addresses. That holds only as long
            // as ini_feld returns a reference into ini_felder itself and not to a copy.
            return werte[size_t(&ini_feld(schlüssel) - ini_felder.data())];
        };
        const QStringList gesehen{wert(IniSchlüssel::button1), wert(IniSchlüssel::button3),
                                  wert(IniSchlüssel::text1),   wert(IniSchlüssel::frage1),
                                  wert(IniSchlüssel::info1),   wert(IniSchlüssel::titel)};
        QCOMPARE(gesehen, erwartet);
        const IniDateiInhalt datei = ini_datei_bauen(werte);
        QVERIFY2(datei.fehler.isEmpty(), qPrintable(datei.fehler));
        const QList<IniTreffer> gelesen = ini_datei_lesen(datei.bytes);
        // Writing and reading must give as many hits as there are keys, so no text may be lost or
        // taken for a second key.
        QCOMPARE(gelesen.size(), qsizetype(werte.size()));
        for (const IniTreffer& t : gelesen)
            QCOMPARE(t.wert, wert(t.schlüssel));
    }

    // Die Beschriftungen verweisen auf Quiz.txt neben quiz.ini: sie beschreibt jeden Schlüssel
    // und ist geschrieben wie die anderen Dateien des Spiels, im deutschen und im englischen
    // Demo-Spiel.
    void helpFileDescribesEveryKey_data() {
        QTest::addColumn<QString>("ordner");
        QTest::newRow("deutsch") << QStringLiteral(DEMO_ORDNER);
        QTest::newRow("englisch") << QStringLiteral(DEMO_EN_ORDNER);
    }
    void helpFileDescribesEveryKey() {
        QFETCH(QString, ordner);
        QFile datei(ordner + QStringLiteral("/Quiz.txt"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        QStringList schlüssel;
        // The cast from a counter relies on the keys being numbered from 0 without gaps. The two
        // loops below rely on the same for their own keys.
        for (int i = 0; i < ini_schlüsselanzahl; ++i)
            schlüssel << ini_schlüsseltext(IniSchlüssel(i));
        for (int i = 0; i < handy_schlüsselanzahl; ++i)
            schlüssel << handy_schlüsseltext(HandySchlüssel(i));
        for (int i = 0; i < vollbild_schlüsselanzahl; ++i)
            schlüssel << vollbild_schlüsseltext(VollbildSchlüssel(i));
        for (const QString& s : schlüssel) {
            const QByteArray text = s.toLatin1();
            // A key counts at the start of a line or after a space, so one buried in a longer word
            // does not. Text at the very start of the file has no CR LF before it and would not be
            // found.
            QVERIFY2(inhalt.contains("\r\n" + text) || inhalt.contains(" " + text),
                     text.constData());
        }
        // Equal counts mean that no LF stands without its CR. The next line checks the opposite, a
        // CR without its LF.
        QCOMPARE(inhalt.count('\n'), inhalt.count("\r\n"));
        QCOMPARE(inhalt.count('\r'), inhalt.count("\r\n"));
        // The literal is split because the hex escape would otherwise swallow the letters b and e,
        // which are hex digits too.
        QVERIFY(inhalt.contains("\xDC"
                                "ber")); // Windows-1252, nicht UTF-8
        // In UTF-8 the German umlauts begin with the byte 0xC3, so its absence shows that the text
        // was not saved that way.
        QVERIFY(!inhalt.contains("\xC3"));
    }
};

// sprache_einrichten needs an application object, but nothing here needs a window system.
QTEST_GUILESS_MAIN(tst_inidatei)
#include "tst_inidatei.moc"
