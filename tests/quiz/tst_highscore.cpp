// Der Highscore-Eintrag ohne Fenster: Lesen in der Reihenfolge des Schreibens, die Messlatte
// aus dem Text, die Regel für ein Angebot, und der echte Einstellungsspeicher.
#include "attrappen.h"
#include "platform/sprache.h"
#include "quiz/regeln/highscore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Application and section together with a key name address one value in the store. With the real
// store the application name also becomes folder and file name.
const QString anwendung = QStringLiteral("Holunderhof");
const QString abschnitt = QStringLiteral("Quiz");

// The sample entry used by several tests. Their expected texts repeat these values, so a change
// here must be made there too. The umlauts test the encoding, and the minute 05 tests the leading
// zero.
Highscoreergebnis beispiel() {
    return {7, QStringLiteral("Jürgen Weiß"), QStringLiteral("erdkunde.dat"), 20,
            QDateTime(QDate(2026, 3, 4), QTime(17, 5))};
}
} // namespace

// The tests put values into a store, either through speichern() or directly as if edited by hand,
// then call lesen() and check what the entry makes of them: text() for the screen and punkte() as
// the bar that verdient() compares a new result with. Most use an in-memory store; the last two
// use real settings files in a temporary folder.
class tst_highscore : public QObject {
    Q_OBJECT

  private slots:
    // The language belongs to the whole process. Resetting it after every test, even a failed one,
    // keeps the English test from changing the texts in the ones that follow.
    void cleanup() { sprache_einrichten(*QCoreApplication::instance(), Sprache::deutsch); }

    void pointsAreReadFromTheStoredText_data() {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("punkte");
        QTest::newRow("Zahl") << QStringLiteral("12") << 12;
        QTest::newRow("negativ") << QStringLiteral("-4") << -4;
        QTest::newRow("von Hand zu Text") << QStringLiteral("zwölf") << 0;
        // Leading spaces are skipped, reading stops at the first character that no longer belongs
        // to the number, and the result is rounded: " 7.6 Punkte" gives 7.6 and then 8.
        QTest::newRow("Zahl am Anfang") << QStringLiteral(" 7.6 Punkte") << 8;
        QTest::newRow("leer") << QString() << 0;
        // The bar covers 16 bits with a sign. 40000 lies above 32767 and is rejected, not cut
        // down; a fresh entry therefore stays at 0.
        QTest::newRow("zu groß für 16 Bit") << QStringLiteral("40000") << 0;
        QTest::newRow("größte") << QStringLiteral("32767") << 32767;
    }
    void pointsAreReadFromTheStoredText() {
        QFETCH(QString, gespeichert);
        QFETCH(int, punkte);
        SpeicherEinstellungen speicher;
        speicher.speichern(anwendung, abschnitt, QStringLiteral("Punkte"), gespeichert);
        // Every row gets a new entry whose bar starts at 0, so no value from an earlier row can
        // show through.
        Highscoreeintrag eintrag(speicher);
        eintrag.lesen();
        QCOMPARE(int(eintrag.punkte()), punkte);
    }

    // Shows what a rejected value does when a bar already exists: 9 stays in force, while the text
    // still displays the stored 99999. Text and bar may therefore differ.
    void tooLargeValueKeepsThePreviousBar() {
        SpeicherEinstellungen speicher;
        Highscoreeintrag eintrag(speicher);
        speicher.speichern(anwendung, abschnitt, QStringLiteral("Punkte"), QStringLiteral("9"));
        eintrag.lesen();
        speicher.speichern(anwendung, abschnitt, QStringLiteral("Punkte"), QStringLiteral("99999"));
        eintrag.lesen();
        QCOMPARE(int(eintrag.punkte()), 9);
        QVERIFY(eintrag.text().startsWith(QStringLiteral("Punkte = 99999\r\n")));
    }

    void textListsTheKeysInTheOrderOfWriting() {
        SpeicherEinstellungen speicher; // ordnet alphabetisch, wie QSettings
        Highscoreeintrag eintrag(speicher);
        eintrag.speichern(beispiel());
        // A key the game does not write itself. Alphabetically it would come first; in the text it
        // must follow the six known keys.
        speicher.speichern(anwendung, abschnitt, QStringLiteral("Anmerkung"),
                           QStringLiteral("von Hand"));
        eintrag.lesen();
        // Date and time appear in the system's short format, so the expected text is computed at
        // run time and not written out.
        const QLocale system = QLocale::system();
        const QString datum = system.toString(QDate(2026, 3, 4), QLocale::ShortFormat);
        const QString zeit = system.toString(QTime(17, 5), QLocale::ShortFormat);
        QCOMPARE(eintrag.text(),
                 QStringLiteral("Punkte = 7\r\nName = Jürgen Weiß\r\nFragen = erdkunde.dat\r\n"
                                "Fragenanzahl = 20\r\nDatum = ") +
                     datum + QStringLiteral("\r\nZeit = ") + zeit +
                     QStringLiteral("\r\nAnmerkung = von Hand\r\n"));
        QCOMPARE(int(eintrag.punkte()), 7);
        // Checks the expected strings themselves: if the system's format left out the year or the
        // minute, the comparison above would prove less than it seems to.
        QVERIFY(datum.contains(QLatin1String("26")));
        QVERIFY(zeit.contains(QLatin1String("05")));
    }

    // Auf Englisch heißen die Zeilen englisch, auch der Vermerk einer längeren Antwortzeit;
    // gespeichert wird wie auf Deutsch unter den deutschen Schlüsseln, die ältere Spiele lesen,
    // und ein Eintrag von ihnen (auch klein geschrieben) liest sich auf Englisch ebenso.
    void englishLabelsOnScreenGermanKeysInTheStore() {
        sprache_einrichten(*QCoreApplication::instance(), Sprache::englisch);
        SpeicherEinstellungen speicher;
        Highscoreeintrag eintrag(speicher);
        // The factor must be set before saving, because speichern() appends it as a note to the
        // catalogue name.
        eintrag.zeitfaktor_benutzt(1.5);
        eintrag.speichern(beispiel());
        speicher.speichern(anwendung, abschnitt, QStringLiteral("Anmerkung"),
                           QStringLiteral("von Hand"));
        // The stored note is German, with a decimal comma, although the language is English at
        // this point.
        QCOMPARE(speicher.lesen(anwendung, abschnitt, QStringLiteral("Fragen"), {}),
                 QStringLiteral("erdkunde.dat (Antwortzeit 1,5-fach)"));
        QStringList gespeichert;
        for (const auto& [schlüssel, wert] : speicher.alle(anwendung, abschnitt))
            gespeichert << schlüssel;
        // The store returns its keys alphabetically; the order on the screen is made later, when
        // reading.
        QCOMPARE(gespeichert, (QStringList{"Anmerkung", "Datum", "Fragen", "Fragenanzahl", "Name",
                                           "Punkte", "Zeit"}));
        eintrag.lesen();
        QStringList beschriftungen;
        for (const QString& zeile :
             eintrag.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            beschriftungen << zeile.section(QStringLiteral(" = "), 0, 0);
        // Known keys are translated, while a key added by hand keeps its own name and still comes
        // last.
        QCOMPARE(beschriftungen, (QStringList{"Score", "Name", "Catalogue", "Questions", "Date",
                                              "Time", "Anmerkung"}));
        // The note is translated as well when read: "Antwortzeit 1,5-fach" becomes "answer time
        // 1.5 times".
        QVERIFY(eintrag.text().startsWith(
            QStringLiteral("Score = 7\r\nName = Jürgen Weiß\r\n"
                           "Catalogue = erdkunde.dat (answer time 1.5 times)\r\n")));

        // Keys are recognised regardless of case. Missing keys produce no line, so two stored
        // values give two lines.
        SpeicherEinstellungen alt;
        alt.speichern(anwendung, abschnitt, QStringLiteral("punkte"), QStringLiteral("5"));
        alt.speichern(anwendung, abschnitt, QStringLiteral("DATUM"), QStringLiteral("heute"));
        Highscoreeintrag älter(alt);
        älter.lesen();
        QCOMPARE(älter.text(), QStringLiteral("Score = 5\r\nDate = heute\r\n"));
        QCOMPARE(int(älter.punkte()), 5);
        sprache_einrichten(*QCoreApplication::instance(), Sprache::deutsch);
        // In German the keys appear as they were stored, "punkte" and "DATUM" included; only
        // English replaces them with labels of its own. After the change of language the entry is
        // read again before its text is checked.
        älter.lesen();
        QCOMPARE(älter.text(), QStringLiteral("punkte = 5\r\nDATUM = heute\r\n"));
        eintrag.lesen();
        QVERIFY(eintrag.text().contains(
            QStringLiteral("\r\nFragen = erdkunde.dat (Antwortzeit 1,5-fach)\r\n")));
    }

    void withoutEntryTheTextIsEmpty() {
        SpeicherEinstellungen speicher;
        // The same application and the same key, but another section: its 5 points must affect
        // neither text nor bar.
        speicher.speichern(anwendung, QStringLiteral("Andere"), QStringLiteral("Punkte"),
                           QStringLiteral("5"));
        Highscoreeintrag eintrag(speicher);
        eintrag.lesen();
        QCOMPARE(eintrag.text(), QString());
        QCOMPARE(int(eintrag.punkte()), 0);
    }

    void clearingRemovesTheWholeEntry() {
        SpeicherEinstellungen speicher;
        Highscoreeintrag eintrag(speicher);
        eintrag.speichern(beispiel());
        eintrag.lesen();
        // The bar is 7 after reading, so 6 points are not enough.
        QVERIFY(!eintrag.verdient(1, 6));
        eintrag.löschen();
        // Ohne erneutes Lesen gilt die alte Messlatte nicht mehr.
        QCOMPARE(int(eintrag.punkte()), 0);
        QVERIFY(eintrag.verdient(1, 1));
        eintrag.lesen();
        QCOMPARE(eintrag.text(), QString());
        // The whole section must be gone from the store, not just the points.
        QVERIFY(speicher.werte.isEmpty());
        eintrag.löschen(); // ein fehlender Abschnitt stört nicht
    }

    void whenAResultIsOffered_data() {
        // The switch is a number, and 1 is the value that turns the offers on; the row with 2
        // shows that other non-zero values do not.
        QTest::addColumn<double>("schalter");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<bool>("angeboten");
        QTest::newRow("erstes Ergebnis") << 1.0 << QString() << 1 << true;
        // Reaching the bar is enough: 5 against 5 is offered.
        QTest::newRow("gleich ersetzt") << 1.0 << QStringLiteral("5") << 5 << true;
        QTest::newRow("besser") << 1.0 << QStringLiteral("5") << 6 << true;
        QTest::newRow("schlechter") << 1.0 << QStringLiteral("5") << 4 << false;
        QTest::newRow("null Punkte") << 1.0 << QString() << 0 << false;
        // -2 is better than the stored -8, yet a result must also be above zero to be offered.
        QTest::newRow("unter null") << 1.0 << QStringLiteral("-8") << -2 << false;
        QTest::newRow("Highscore aus") << 0.0 << QString() << 9 << false;
        QTest::newRow("Score=2") << 2.0 << QString() << 9 << false;
        QTest::newRow("Text zählt 0") << 1.0 << QStringLiteral("sehr viele") << 1 << true;
    }
    void whenAResultIsOffered() {
        QFETCH(double, schalter);
        QFETCH(QString, gespeichert);
        QFETCH(int, punkte);
        QFETCH(bool, angeboten);
        SpeicherEinstellungen speicher;
        // A null string stands for "nothing stored", so the key is then left out entirely instead
        // of being written empty.
        if (!gespeichert.isNull())
            speicher.speichern(anwendung, abschnitt, QStringLiteral("Punkte"), gespeichert);
        Highscoreeintrag eintrag(speicher);
        eintrag.lesen();
        QCOMPARE(eintrag.verdient(schalter, punkte), angeboten);
    }

    void realStoreKeepsTheEntryAcrossObjects() {
        QTemporaryDir ort;
        QVERIFY(ort.isValid());
        // The path must be redirected before the first store is created, because a QSettings
        // object takes its location when it is constructed.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ort.path());
        {
            // The inner block ends the life of the first store, so the second one has to get the
            // entry from the file.
            QtEinstellungen speicher;
            Highscoreeintrag(speicher).speichern(beispiel());
        }
        QtEinstellungen neu;
        Highscoreeintrag eintrag(neu);
        eintrag.lesen();
        const QStringList zeilen = eintrag.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 6);
        QStringList schlüssel;
        for (const QString& z : zeilen)
            schlüssel.append(z.section(QStringLiteral(" = "), 0, 0));
        // The lines must follow the entry's own key list, although the file behind QSettings does
        // not keep that order.
        QCOMPARE(schlüssel, Highscoreeintrag::schlüssel);
        QCOMPARE(zeilen[1], QStringLiteral("Name = Jürgen Weiß"));
        QCOMPARE(int(eintrag.punkte()), 7);
        // Geschrieben wurde in den vorgegebenen Ordner, nicht in die Einstellungen des Benutzers.
        QVERIFY(QFile::exists(ort.filePath(QStringLiteral("Holunderhof/Holunderhof.conf"))));
    }

    void damagedSettingsFileDoesNotStopReading() {
        QTemporaryDir ort;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ort.path());
        // QFile creates no folders, so the one for the settings file has to exist before opening.
        QDir(ort.path()).mkpath(QStringLiteral("Holunderhof"));
        QFile datei(ort.filePath(QStringLiteral("Holunderhof/Holunderhof.conf")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // The length is given explicitly because the third byte is zero; without it QByteArray
        // would end the text there.
        datei.write(QByteArray("\xff\xfe\x00[Quiz\n=\n[Quiz]\nPunkte=@Variant(\\0\\0\\x7f)\n"
                               "Name=\"offen\n\x01\x02",
                               56));
        datei.close();
        QtEinstellungen speicher;
        Highscoreeintrag eintrag(speicher);
        eintrag.lesen();
        // Unreadable points count as 0, so the game goes on and even a result of 1 point can be
        // offered.
        QCOMPARE(int(eintrag.punkte()), 0);
        QVERIFY(eintrag.verdient(1, 1));
    }
};

// No window is needed here, but an application object is: cleanup() dereferences
// QCoreApplication::instance().
QTEST_GUILESS_MAIN(tst_highscore)
#include "tst_highscore.moc"
