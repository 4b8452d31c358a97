// Die Fenster des Katalogwerkzeugs, wie ein Bildschirmleser sie vorliest: Listen und Felder
// sagen, was sie zeigen oder was hineingehört, Knöpfe lesen ihren Text ohne Zugriffszeichen,
// und jedes Feld des Konfigurationseditors nennt seinen Schlüssel in der quiz.ini.
#include "attrappen.h"
#include "katalogix/inidatei.h"
#include "katalogix/katalogixform.h"
#include "vorlesen.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// Drives the main window and the editor it opens, and compares the accessible name and description
// of their controls with expected texts. Before each test row init builds a fresh temporary
// folder, test environment and shown window; cleanup takes them down again and checks that no
// top-level window stayed visible. The tests fetch a control by its object name and pass it to the
// helpers that return what is read aloud. Tests of the editor open it first by clicking a button
// in the main window, so they need the window that init left in place.
class tst_zugaenglichkeit_katalogix : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    // Declared before the window because the window is constructed from it; members are destroyed
    // in reverse order, so the window also goes first if cleanup did not run.
    std::unique_ptr<TestUmgebung> umgebung;
    std::unique_ptr<KATALOGIXform> fenster;
    QString m_alt;

    // Searches all descendants by object name. A name that is not found ends the whole run through
    // qFatal, so callers can use the result without a null check.
    QWidget* element(QWidget& in, const QString& name) const {
        QWidget* w = in.findChild<QWidget*>(name);
        if (!w)
            qFatal("Steuerelement %s fehlt", qPrintable(name));
        return w;
    }
    // Opens the editor the way a user does, by a left click on Command2, and returns a reference
    // to the window's own editor. The reference must not be used after cleanup has destroyed the
    // window.
    inieditorform& editor_öffnen() const {
        QTest::mouseClick(element(*fenster, QStringLiteral("Command2")), Qt::LeftButton);
        if (!fenster->editor())
            qFatal("Editor nicht geöffnet");
        return *fenster->editor();
    }

  private slots:
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("Katalogix"));
        // Remembered once before the first test, because init changes the working directory for
        // every row and cleanup has to return to this one.
        m_alt = QDir::currentPath();
    }
    void init() {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        // Must happen before the window is built, so that any relative path resolves in the empty
        // temporary folder and not in the directory the test was started from.
        QDir::setCurrent(m_ordner->path());
        umgebung = std::make_unique<TestUmgebung>();
        fenster = std::make_unique<KATALOGIXform>(umgebung->umgebung);
        fenster->show();
    }
    // Runs after every row, including failed ones. The window goes before the environment it was
    // built from.
    void cleanup() {
        endet([&] { fenster.reset(); });
        umgebung.reset();
        // The process leaves the temporary folder before the next line deletes it; otherwise it
        // would be standing in a directory that no longer exists, and some systems refuse to
        // delete it.
        QDir::setCurrent(m_alt);
        m_ordner.reset();
        // With the window destroyed, anything still visible at top level was left behind by the
        // test; its object name goes into the message.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName() + QStringLiteral(" blieb offen")));
    }

    void noControlIsSilentInEitherWindow() {
        // The expected value is an empty list, so a failure shows an entry for a silent control
        // and not just a false condition.
        QCOMPARE(stumme_steuerelemente(*fenster), QStringList());
        QCOMPARE(stumme_steuerelemente(editor_öffnen()), QStringList());
    }

    // The name must match exactly, while "wort" only has to occur somewhere in the description.
    // The rest of the description can be reworded without touching this table.
    void listsAndBoxesOfTheMergeWindow_data() {
        QTest::addColumn<QString>("objekt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("wort");
        QTest::newRow("Dateien") << "File1"
                                 << "Dateien im Ordner"
                                 << "Auswahl";
        QTest::newRow("Ordner") << "Dir1"
                                << "Ordner"
                                << "wechselt";
        QTest::newRow("Auswahl") << "List1"
                                 << "Ausgewählte Kataloge"
                                 << "entfernt";
        QTest::newRow("Ausgabe") << "Text3"
                                 << "Name des Ausgabekataloges"
                                 << "Zusammenführen";
        QTest::newRow("Größe") << "Text1_0"
                               << "Dateiengröße in Bytes"
                               << "Summe";
        QTest::newRow("Anzahl") << "Text1_1"
                                << "Dateienanzahl"
                                << "Zahl";
    }
    void listsAndBoxesOfTheMergeWindow() {
        QFETCH(QString, objekt);
        QFETCH(QString, name);
        QFETCH(QString, wort);
        QWidget* w = element(*fenster, objekt);
        QCOMPARE(vorgelesener_name(w), name);
        const QString beschreibung = vorgelesene_beschreibung(w);
        QVERIFY2(beschreibung.contains(wort), qPrintable(beschreibung));
    }

    // The expected names contain no ampersand, which Qt uses in button texts to mark the access
    // key.
    void buttonsReadTheirTextWithoutTheAccessKeyMark_data() {
        QTest::addColumn<QString>("objekt");
        QTest::addColumn<QString>("name");
        QTest::newRow("Zusammenführen") << "Command1"
                                        << "Kataloge zusammenführen";
        QTest::newRow("Editor") << "Command2"
                                << "QUIZ - INI Editor";
        QTest::newRow("Ende") << "Command3"
                              << "Ende";
    }
    void buttonsReadTheirTextWithoutTheAccessKeyMark() {
        QFETCH(QString, objekt);
        QFETCH(QString, name);
        QCOMPARE(vorgelesener_name(element(*fenster, objekt)), name);
    }

    // Jeder der 25 Schlüssel: ein Feld mit eigenem Namen oder ein Kästchen mit seinem Text,
    // und die Beschreibung nennt den Schlüssel, wie er in der Datei steht.
    void everyFieldOfTheEditorNamesItsKey() {
        inieditorform& editor = editor_öffnen();
        // Collects the names of all fields, the phone fields further down included, so two
        // controls that read the same are caught even across the two groups.
        QStringList namen;
        for (const IniFeld& feld : ini_felder) {
            QWidget* w = element(editor, QLatin1String(feld.steuerelement));
            const QString name = vorgelesener_name(w);
            QVERIFY2(!name.isEmpty(), feld.steuerelement);
            QVERIFY2(!namen.contains(name), qPrintable(name));
            namen.append(name);
            // A check box is done once its name is non-empty and unique; the key in the
            // description is required only of the other fields.
            if (feld.schalter)
                continue;
            const QString beschreibung = vorgelesene_beschreibung(w);
            const QString schlüssel = ini_schlüsseltext(feld.schlüssel);
            QVERIFY2(beschreibung.contains(QStringLiteral("quiz.ini: ") + schlüssel),
                     qPrintable(beschreibung));
        }
        // Die drei Schlüssel für Handys ebenso.
        const std::pair<const char*, HandySchlüssel> handyfelder[] = {
            {"Combo1", HandySchlüssel::handy},
            {"Text22", HandySchlüssel::handyport},
            {"Text23", HandySchlüssel::handyadresse}};
        // Same checks as above, but the name comes from beschriftet_mit, since Combo1 as a combo
        // box would otherwise report its current entry.
        for (const auto& [objekt, schlüssel] : handyfelder) {
            QWidget* w = element(editor, QLatin1String(objekt));
            const QString name = beschriftet_mit(w);
            QVERIFY2(!name.isEmpty(), objekt);
            QVERIFY2(!namen.contains(name), qPrintable(name));
            namen.append(name);
            const QString beschreibung = vorgelesene_beschreibung(w);
            QVERIFY2(beschreibung.contains(QStringLiteral("quiz.ini: ") +
                                           handy_schlüsseltext(schlüssel)),
                     qPrintable(beschreibung));
        }
    }

    // Unter Linux ist der Name einer Auswahlliste ihr gewählter Eintrag; wofür sie steht, liest
    // der Bildschirmleser aus der Beschriftung, die mit ihr verbunden ist ("beschriftet von").
    static QString beschriftet_mit(QWidget* w) {
        QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
        // Everything but a combo box takes the ordinary route, so callers can pass line edits such
        // as Text22 here too.
        if (schnittstelle->role() != QAccessible::ComboBox)
            return vorgelesener_name(w);
        // Returns in the first pass: the name of the first related label counts, further ones are
        // ignored.
        for (const auto& [andere, beziehung] : schnittstelle->relations(QAccessible::Label))
            return andere->text(QAccessible::Name);
        // A combo box without a connected label yields an empty string, which fails the isEmpty
        // check and the name comparison in the callers.
        return {};
    }

    void phoneFieldsSayWhatTheyHold_data() {
        QTest::addColumn<QString>("objekt");
        QTest::addColumn<QString>("name");
        QTest::newRow("Handys") << "Combo1"
                                << "Spiel mit Handys";
        QTest::newRow("Handyport") << "Text22"
                                   << "Port für die Handys";
        QTest::newRow("Handyadresse") << "Text23"
                                      << "IPv4-Adresse für die Handys";
    }
    void phoneFieldsSayWhatTheyHold() {
        QFETCH(QString, objekt);
        QFETCH(QString, name);
        QCOMPARE(beschriftet_mit(element(editor_öffnen(), objekt)), name);
    }

    void editorFieldsSayWhatTheyHold_data() {
        QTest::addColumn<QString>("objekt");
        QTest::addColumn<QString>("name");
        QTest::newRow("Katalog") << "Text1"
                                 << "Fragenkatalog";
        QTest::newRow("Start-Knopf") << "Text17"
                                     << "Beschriftung des Start-Knopfs";
        QTest::newRow("Ende-Knopf") << "Text18"
                                    << "Beschriftung des Ende-Knopfs";
        QTest::newRow("Infozeile") << "Text14"
                                   << "Über-Infozeile 6";
        QTest::newRow("Antwortfeld") << "Text7"
                                     << "Starttext im Antwortfeld 4";
        QTest::newRow("Kästchen") << "Check4"
                                  << "Mehrspielermodus anbieten";
        QTest::newRow("Knopf") << "Command3"
                               << "Speichern als";
    }
    void editorFieldsSayWhatTheyHold() {
        QFETCH(QString, objekt);
        QFETCH(QString, name);
        QCOMPARE(vorgelesener_name(element(editor_öffnen(), objekt)), name);
    }
};

// Creates a full QApplication, which widgets need. The moc include below is required because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_zugaenglichkeit_katalogix)
#include "tst_zugaenglichkeit_katalogix.moc"
