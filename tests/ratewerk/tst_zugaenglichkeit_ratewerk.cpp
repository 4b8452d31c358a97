// Das Fenster des Editors, wie ein Bildschirmleser es vorliest: jedes Eingabefeld sagt, was
// hineingehört, die Knöpfe ohne Text und die Bildvorschau haben Namen, und Knöpfe lesen ihren
// sichtbaren Text.
#include "../quiz/spielordner.h"
#include "attrappen.h"
#include "ratewerk/ratewerkform.h"
#include "vorlesen.h"
#include "werkbank.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

// Opens the editor window with prepared dialog answers and compares the name, role and description
// a screen reader gets for its controls with the expected ones. Each test first calls starten,
// which fills the answer queues, builds the window and shows it; after that, element finds
// controls by object name. The _data methods supply the rows, and init gives each row a fresh
// environment and folder. The cleanup method takes them down again and checks that no window
// stayed open.
class tst_zugaenglichkeit_ratewerk : public QObject {
    Q_OBJECT

    std::unique_ptr<Startordner> ordner;
    std::unique_ptr<TestUmgebung> umgebung;
    // Stays null after init, because only starten builds it; element dereferences it, so a test
    // has to call starten first.
    std::unique_ptr<ratewerkform> fenster;

    // Startet zum Anhängen an quiz.dat oder, mit katalog, zum Bearbeiten eines Katalogs.
    bool starten(const QByteArray& katalog_inhalt = {}) {
        // Empty content selects the mode for new questions, so the default argument is enough to
        // ask for it.
        if (katalog_inhalt.isEmpty()) {
            umgebung->dialoge.eingabetexte.push_back(QStringLiteral("quiz.dat"));
        } else {
            const QString pfad = ordner->pfad(QStringLiteral("fragen.dat"));
            // A failed write makes starten return false, and the QVERIFY around the call then
            // stops the test before any window exists.
            if (!datei_schreiben(pfad, katalog_inhalt))
                return false;
            // Here the text answer stays empty and the catalogue is handed over through the file
            // choice instead.
            umgebung->dialoge.eingabetexte.push_back({});
            umgebung->dialoge.dateiwahlen.push_back({false, pfad, QStringLiteral("fragen.dat")});
        }
        fenster = std::make_unique<ratewerkform>(umgebung->umgebung);
        // Success needs both: the start did not end the program, and the window is really on
        // screen.
        return !endet([&] { fenster->starten(); }) && fenster->isVisible();
    }
    QWidget* element(const QString& name) const {
        QWidget* w = fenster->findChild<QWidget*>(name);
        // qFatal ends the whole run, so the returned pointer is never null and callers use it
        // without a check.
        if (!w)
            qFatal("Steuerelement %s fehlt", qPrintable(name));
        return w;
    }

  private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Ratewerk")); }
    void init() {
        umgebung = std::make_unique<TestUmgebung>();
        ordner = std::make_unique<Startordner>();
    }
    void cleanup() {
        // The window goes first, while the environment it was built with still exists; the folder
        // goes last and restores the previous working directory.
        fenster.reset();
        umgebung.reset();
        ordner.reset();
        // Qt Test runs cleanup after a failed row too, so a window left open is reported by its
        // object name.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName() + QStringLiteral(" blieb offen")));
    }

    void noControlIsSilent_data() {
        QTest::addColumn<bool>("bearbeiten");
        QTest::newRow("neue Fragen") << false;
        QTest::newRow("Katalog bearbeiten") << true;
    }
    void noControlIsSilent() {
        QFETCH(bool, bearbeiten);
        QVERIFY(starten(bearbeiten ? katalog(einfache_fragen(3)) : QByteArray()));
        // The button hoch is visible only when editing, which proves that the row reached the
        // intended mode before the controls are judged.
        QCOMPARE(element(QStringLiteral("hoch"))->isVisible(), bearbeiten);
        // Comparing with an empty list instead of testing a flag lets a failure show an offending
        // entry.
        QCOMPARE(stumme_steuerelemente(*fenster), QStringList());
    }

    void textBoxesSayWhatToType_data() {
        QTest::addColumn<QString>("objekt");
        QTest::addColumn<QString>("name");
        // Only a fragment the description must contain, so the rest of the sentence can be
        // reworded without touching the table.
        QTest::addColumn<QString>("wort");
        QTest::newRow("Frage") << "frage"
                               << "Frage"
                               << "100 Zeichen";
        QTest::newRow("Antwort 1") << "antwort1"
                                   << "Antwort 1"
                                   << "muss ausgefüllt";
        QTest::newRow("Antwort 2") << "antwort2"
                                   << "Antwort 2"
                                   << "darf leer";
        QTest::newRow("Antwort 4") << "antwort4"
                                   << "Antwort 4"
                                   << "darf leer";
        QTest::newRow("Bild") << "bildpfad"
                              << "Bilddatei"
                              << "Doppelklick";
        QTest::newRow("Ton") << "soundpfad"
                             << "Sounddatei"
                             << "WAV";
        QTest::newRow("richtige Nummer") << "richtig"
                                         << "Richtige Antwort"
                                         << "1, 2, 3 oder 4";
    }
    void textBoxesSayWhatToType() {
        QFETCH(QString, objekt);
        QFETCH(QString, name);
        QFETCH(QString, wort);
        QVERIFY(starten(katalog(einfache_fragen(2))));
        // Auch mit Inhalt: der Name sagt, was hineingehört, nicht was darin steht.
        QCOMPARE(vorgelesener_name(element(objekt)), name);
        QCOMPARE(int(vorgelesene_rolle(element(objekt))), int(QAccessible::EditableText));
        const QString beschreibung = vorgelesene_beschreibung(element(objekt));
        // The full description is the failure message, so a missing fragment can be seen in its
        // context.
        QVERIFY2(beschreibung.contains(wort), qPrintable(beschreibung));
    }

    void buttonsReadTheirTextAndPictureControlsHaveNames_data() {
        QTest::addColumn<QString>("objekt");
        QTest::addColumn<QString>("name");
        // The role travels as int, hence the casts of the enum values in the rows and of the role
        // that is read back.
        QTest::addColumn<int>("rolle");
        const int knopf = QAccessible::Button;
        QTest::newRow("Speichern") << "Command1"
                                   << "Speichern" << knopf;
        QTest::newRow("Ende") << "Command2"
                              << "Ende" << knopf;
        QTest::newRow("Löschen") << "löschknopf"
                                 << "Löschen" << knopf;
        QTest::newRow("Play-Kästchen")
            << "Check2"
            << "Play Knopf für WAV Datei anzeigen" << int(QAccessible::CheckBox);
        QTest::newRow("Vorschau-Kästchen") << "Check1"
                                           << "Bildvorschau zeigen" << int(QAccessible::CheckBox);
        // The object names give directions, the names read aloud say what happens: hoch leads to
        // the next question, runter to the previous one.
        QTest::newRow("weiter") << "hoch"
                                << "Nächste Frage" << knopf;
        QTest::newRow("zurück") << "runter"
                                << "Vorige Frage" << knopf;
        QTest::newRow("Vorschau") << "bild"
                                  << "Bildvorschau" << int(QAccessible::Graphic);
    }
    void buttonsReadTheirTextAndPictureControlsHaveNames() {
        QFETCH(QString, objekt);
        QFETCH(QString, name);
        QFETCH(int, rolle);
        // A catalogue is opened because hoch is hidden in the mode for new questions.
        QVERIFY(starten(katalog(einfache_fragen(2))));
        QCOMPARE(vorgelesener_name(element(objekt)), name);
        QCOMPARE(int(vorgelesene_rolle(element(objekt))), rolle);
    }

    void thePositionIsReadAsItChanges() {
        QVERIFY(starten(katalog(einfache_fragen(3))));
        // The same label is kept across the click, so its own text has to change from 1/3 to 2/3;
        // the description explains what the bare numbers mean.
        QWidget* stellung = element(QStringLiteral("Label10"));
        QCOMPARE(vorgelesener_name(stellung), QStringLiteral("1/3"));
        QVERIFY(vorgelesene_beschreibung(stellung).contains(QStringLiteral("Stellung")));
        QTest::mouseClick(element(QStringLiteral("hoch")), Qt::LeftButton);
        QCOMPARE(vorgelesener_name(stellung), QStringLiteral("2/3"));
    }
};

// Supplies main with a QApplication, which widgets need; the moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_zugaenglichkeit_ratewerk)
#include "tst_zugaenglichkeit_ratewerk.moc"
