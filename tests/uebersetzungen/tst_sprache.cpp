// Welche Sprache die Programme sprechen, und was mit ihr geladen wird: die eigenen Texte, Qts
// Knöpfe, Zahlformen und Zahlformat.
#include "platform/sprache.h"

#include <QCoreApplication>
#include <QTest>

// QTest carries the values of a data row as QVariant. This registration lets the Sprache enum be
// used as a column type in addColumn and QFETCH below.
Q_DECLARE_METATYPE(Sprache)

class tst_sprache : public QObject {
    Q_OBJECT
  private slots:
    void cleanupTestCase() { sprache_einrichten(*QCoreApplication::instance(), Sprache::deutsch); }

    // Each row gives a list of interface languages in order of preference and the language
    // expected from it. The first entry that is German or English decides, other languages are
    // skipped, and English is the fallback when neither occurs.
    void germanOnlyWhenItComesBeforeEnglish_data() {
        QTest::addColumn<QStringList>("oberflächensprachen");
        QTest::addColumn<Sprache>("erwartet");
        QTest::newRow("deutscher Desktop")
            << QStringList{"de-DE", "de", "en-US"} << Sprache::deutsch;
        QTest::newRow("englischer Desktop mit Deutsch dahinter")
            << QStringList{"en-US", "en", "de-DE"} << Sprache::englisch;
        // "fr-FR" and "fr" are passed over, and "de-DE" is reached before "en", so German wins
        // although it is only third.
        QTest::newRow("Französisch zuerst, dann Deutsch")
            << QStringList{"fr-FR", "fr", "de-DE", "en"} << Sprache::deutsch;
        QTest::newRow("Französisch zuerst, dann Englisch")
            << QStringList{"fr-FR", "en-GB", "de"} << Sprache::englisch;
        QTest::newRow("weder Deutsch noch Englisch")
            << QStringList{"fr-FR", "fr"} << Sprache::englisch;
        QTest::newRow("C-Gebietsschema") << QStringList{"C"} << Sprache::englisch;
        // An empty list must yield a result too, the same fallback as for a list without a match.
        QTest::newRow("nichts angegeben") << QStringList{} << Sprache::englisch;
        // This row and the next fix that the separator may be an underscore and that upper or
        // lower case makes no difference.
        QTest::newRow("Österreich mit Unterstrich") << QStringList{"de_AT"} << Sprache::deutsch;
        QTest::newRow("Schweiz, groß geschrieben") << QStringList{"DE-ch"} << Sprache::deutsch;
        // Sprachen, deren Kürzel nur mit de oder en beginnen, sind weder das eine noch das andere.
        QTest::newRow("dsb, Niedersorbisch") << QStringList{"dsb-DE", "en"} << Sprache::englisch;
        QTest::newRow("Esperanto ist kein Englisch") << QStringList{"eo", "de"} << Sprache::deutsch;
    }
    void germanOnlyWhenItComesBeforeEnglish() {
        QFETCH(QStringList, oberflächensprachen);
        QFETCH(Sprache, erwartet);
        QCOMPARE(sprache_wählen(oberflächensprachen), erwartet);
    }

    // The language alone does not settle the formats: the two English rows differ only in their
    // lists, and so in the date they expect.
    void numbersAndDatesFollowTheChosenLanguage_data() {
        QTest::addColumn<Sprache>("sprache");
        QTest::addColumn<QStringList>("oberflächensprachen");
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<QString>("datum");
        QTest::newRow("Deutsch, auch aus Österreich")
            << Sprache::deutsch << QStringList{"de-AT"} << "1.234,5"
            << "24.12.26";
        QTest::newRow("Englisch wie in Großbritannien")
            << Sprache::englisch << QStringList{"fr", "en-GB"} << "1,234.5"
            << "24/12/2026";
        // "C" names no English-speaking country, so the month comes first and the year has two
        // digits, unlike the British row.
        QTest::newRow("Englisch ohne Land: wie in den USA")
            << Sprache::englisch << QStringList{"C"} << "1,234.5"
            << "12/24/26";
    }
    void numbersAndDatesFollowTheChosenLanguage() {
        QFETCH(Sprache, sprache);
        QFETCH(QStringList, oberflächensprachen);
        QFETCH(QString, zahl);
        QFETCH(QString, datum);
        // A default-constructed QLocale takes the application-wide default, so this call must come
        // before both comparisons.
        sprache_einrichten(*QCoreApplication::instance(), sprache, oberflächensprachen);
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), zahl);
        QCOMPARE(QLocale().toString(QDate(2026, 12, 24), QLocale::ShortFormat), datum);
    }

    // Die Texte der Programme, Qts Knöpfe und die Zahlformen kommen in der gewählten Sprache;
    // ein zweiter Aufruf ersetzt die erste Wahl ganz.
    void translationsFollowTheChosenLanguage_data() {
        QTest::addColumn<Sprache>("sprache");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("ja");
        QTest::addColumn<QString>("eine_frage");
        QTest::addColumn<QString>("drei_fragen");
        QTest::newRow("Deutsch") << Sprache::deutsch << "Speichern"
                                 << "&Ja"
                                 << "1 Frage nach X geschrieben"
                                 << "3 Fragen nach X geschrieben";
        QTest::newRow("Englisch") << Sprache::englisch << "Save"
                                  << "&Yes"
                                  << "1 question written to X"
                                  << "3 questions written to X";
        // The repeated German row relies on running after the English one in the same process: it
        // would fail if English texts stayed in force.
        QTest::newRow("wieder Deutsch") << Sprache::deutsch << "Speichern"
                                        << "&Ja"
                                        << "1 Frage nach X geschrieben"
                                        << "3 Fragen nach X geschrieben";
    }
    void translationsFollowTheChosenLanguage() {
        QFETCH(Sprache, sprache);
        QFETCH(QString, knopf);
        QFETCH(QString, ja);
        QFETCH(QString, eine_frage);
        QFETCH(QString, drei_fragen);
        QVERIFY2(sprache_einrichten(*QCoreApplication::instance(), sprache),
                 "Qts Übersetzung fehlt (qt6-translations-l10n)");
        // The source text is itself German, so only the English row proves that the programs' own
        // translation was loaded.
        QCOMPARE(QCoreApplication::translate("Ratewerk", "Speichern"), knopf);
        // Here the source text is English, so it is the German rows that prove Qt's own catalogue
        // is active.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), ja);
        // translate() fills in %n from its count argument, while %1 stays for arg(). Even German
        // needs a loaded catalogue here: untranslated, a count of 1 would give "1 Fragen" instead
        // of "1 Frage".
        const char* text = "%n Fragen nach %1 geschrieben";
        QCOMPARE(QCoreApplication::translate("Kommandozeile", text, nullptr, 1).arg('X'),
                 eine_frage);
        QCOMPARE(QCoreApplication::translate("Kommandozeile", text, nullptr, 3).arg('X'),
                 drei_fragen);
    }
};

// The generated main creates the application object that QCoreApplication::instance() returns in
// the tests.
QTEST_MAIN(tst_sprache)
#include "tst_sprache.moc"
