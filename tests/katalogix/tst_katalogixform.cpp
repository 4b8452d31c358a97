// Das Fenster zum Zusammenführen, wie es der Anwender bedient: Dateien per Doppelklick wählen
// und entfernen, die Summen ablesen, zusammenführen und die Meldungen sehen.
#include "attrappen.h"
#include "katalogix/katalogixform.h"
#include "platform/ansager.h"
#include "platform/listen.h"
#include "schreibproben.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Drives a real KATALOGIXform with simulated mouse clicks and checks what the user would see: list
// entries, totals, messages and the merged file. Each test writes its catalogues into a fresh
// temporary folder, then opens the window with that folder as the current directory, and from
// there works through widgets looked up by object name. Messages and the program end are read back
// from the shared TestUmgebung that was handed to the window. Setup and teardown run around each
// test, so no selection, message or file carries over.
class tst_katalogixform : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    // Declared before fenster because members are destroyed in reverse order: the window goes
    // before the environment it was built with, the same order cleanup() uses.
    std::unique_ptr<TestUmgebung> umgebung;
    std::unique_ptr<KATALOGIXform> fenster;
    QString m_alt;

    QString pfad(const QString& name) const { return m_ordner->filePath(name); }
    // QVERIFY returns from this helper alone; after a failed write the calling test is marked as
    // failed but keeps running.
    void anlegen(const QString& name, const QByteArray& inhalt) const {
        QVERIFY(datei_schreiben(pfad(name), inhalt));
    }
    // The current directory must be set before the window is constructed, since the window takes
    // its start folder from there. Activating the window matters for the focus check in
    // refusalsInOrder().
    void starten(const QString& startordner) {
        QDir::setCurrent(startordner);
        fenster = std::make_unique<KATALOGIXform>(umgebung->umgebung);
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
    }
    // Aborts the whole run on an unknown name: QVERIFY cannot be used in a function that returns a
    // value, and a null pointer would crash the callers.
    template <typename T = QWidget> T* element(const QString& name) const {
        T* w = fenster->findChild<T*>(name);
        if (!w)
            qFatal("Steuerelement %s fehlt", qPrintable(name));
        return w;
    }
    QString text(const QString& name) const { return element<QLineEdit>(name)->text(); }
    void klicken(const QString& name) const {
        QWidget* w = element(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // File1 shows bare file names and List1 full paths, so the entry must be given in the matching
    // form. If an entry occurs twice, the first one is hit.
    void doppelklick(const QString& liste, const QString& eintrag) const {
        auto* l = element<QListWidget>(liste);
        const QList<QListWidgetItem*> treffer = l->findItems(eintrag, Qt::MatchExactly);
        QVERIFY2(!treffer.isEmpty(), qPrintable(eintrag));
        // An entry outside the visible area would have a rectangle the mouse events cannot reach.
        l->scrollToItem(treffer.constFirst());
        const QPoint stelle = l->visualItemRect(treffer.constFirst()).center();
        // The item view acts on a double click if the same entry was pressed before; this single
        // click provides that press. Item views take mouse events on their viewport, not on the
        // list widget itself.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, stelle);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, stelle);
    }
    QStringList gewählt() const {
        QStringList einträge;
        auto* l = element<QListWidget>("List1");
        for (int i = 0; i < l->count(); ++i)
            einträge.append(l->item(i)->text());
        return einträge;
    }
    // Total bytes first, then the number of chosen files. With nothing chosen both fields are
    // empty, not "0".
    QStringList summen() const { return {text("Text1_0"), text("Text1_1")}; }
    QString letzte_meldung() const {
        return umgebung->dialoge.meldungen.isEmpty() ? QString()
                                                     : umgebung->dialoge.meldungen.constLast().text;
    }

  private slots:
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("Katalogix"));
        m_alt = QDir::currentPath();
    }

    void init() {
        m_ordner = std::make_unique<QTemporaryDir>();
        umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_ordner->isValid());
    }

    // Runs after failed tests too, so fenster may still be null. The window is closed while its
    // environment exists, and the old directory is restored before the temporary folder is
    // deleted, because some systems refuse to remove the current directory.
    void cleanup() {
        if (fenster)
            endet([&] { fenster.reset(); });
        umgebung.reset();
        QDir::setCurrent(m_alt);
        m_ordner.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName() + QStringLiteral(" blieb offen")));
    }

    void outputNameDefaultsToTheFolder() {
        starten(m_ordner->path());
        QCOMPARE(text("Text3"), m_ordner->path() + QStringLiteral("/"));
        QCOMPARE(element<Ordnerliste>("Dir1")->ordner(), m_ordner->path());
        QCOMPARE(summen(), QStringList({QString(), QString()}));
    }

    // The root path already ends in a separator; blindly appending one would give "//".
    void outputNameAtTheRootGetsNoSecondSeparator() {
        starten(QStringLiteral("/"));
        QCOMPARE(text("Text3"), QStringLiteral("/"));
    }

    void changingTheFolderReplacesTheTypedName() {
        QVERIFY(QDir(m_ordner->path()).mkdir("unter"));
        starten(m_ordner->path());
        element<QLineEdit>("Text3")->setText(QStringLiteral("/irgendwo/alle.dat"));
        QVERIFY(element<Ordnerliste>("Dir1")->setze_ordner(pfad("unter")));
        QCOMPARE(text("Text3"), pfad("unter") + QStringLiteral("/"));
    }

    void addingAndRemovingShowTheTotals() {
        anlegen("a.dat", QByteArray(100, 'a'));
        anlegen(".versteckt.dat", QByteArray(250, 'b'));
        starten(m_ordner->path());
        doppelklick("File1", "a.dat");
        doppelklick("File1", ".versteckt.dat"); // versteckte Dateien stehen auch in der Liste
        QCOMPARE(gewählt(), QStringList({pfad("a.dat"), pfad(".versteckt.dat")}));
        QCOMPARE(summen(), QStringList({"350", "2"}));
        doppelklick("List1", pfad(".versteckt.dat"));
        QCOMPARE(gewählt(), QStringList{pfad("a.dat")});
        QCOMPARE(summen(), QStringList({"100", "1"}));
    }

    // Der Fokus bleibt in der Liste; die Summen daneben hört ein Bildschirmleser als Ansage.
    void changedTotalsAreAnnounced() {
        anlegen("a.dat", QByteArray(100, 'a'));
        anlegen("b.dat", QByteArray(250, 'b'));
        starten(m_ordner->path());
        // Pending events are processed first so that an announcement delivered through the event
        // loop is counted. Without an Ansager the result is an empty string, which fails the
        // comparison instead of crashing.
        auto gesagt = [this] {
            QCoreApplication::processEvents();
            auto* ansager = fenster->findChild<Ansager*>();
            return ansager ? ansager->gesagt() : QString();
        };
        doppelklick("File1", "a.dat");
        QCOMPARE(gesagt(), QStringLiteral("1 Katalog ausgewählt, zusammen 100 Bytes."));
        doppelklick("File1", "b.dat");
        QCOMPARE(gesagt(), QStringLiteral("2 Kataloge ausgewählt, zusammen 350 Bytes."));
        doppelklick("List1", pfad("a.dat"));
        QCOMPARE(gesagt(), QStringLiteral("1 Katalog ausgewählt, zusammen 250 Bytes."));
    }

    void vanishedFileIsNotAddedAndTheListIsRefreshed() {
        anlegen("weg.dat", "Q\r\n");
        starten(m_ordner->path());
        // Deleted after the window has filled File1, so the stale entry can still be
        // double-clicked.
        QVERIFY(QFile::remove(pfad("weg.dat")));
        doppelklick("File1", "weg.dat");
        QVERIFY(gewählt().isEmpty());
        QCOMPARE(summen(), QStringList({QString(), QString()}));
        QCOMPARE(letzte_meldung(), pfad("weg.dat") + QStringLiteral(" lässt sich nicht lesen."));
        QVERIFY(element<Dateiliste>("File1")->dateien().isEmpty());
    }

    // Die drei Absagen in ihrer Reihenfolge; nach der ersten steht die Einfügemarke am Ende
    // des Namensfeldes. Auswahl und Summen bleiben.
    void refusalsInOrder() {
        anlegen("a.dat", "A\r\n");
        starten(m_ordner->path());
        // Text3 still holds just the folder and its "/", which does not count as an output name.
        klicken("Command1");
        QCOMPARE(letzte_meldung(), QStringLiteral("Ausgabekatalog festlegen !"));
        QCOMPARE(umgebung->dialoge.meldungen.constLast().titel, QStringLiteral("Fehler"));
        QCOMPARE(umgebung->dialoge.meldungen.constLast().symbol, Symbol::information);
        QLineEdit* name = element<QLineEdit>("Text3");
        // Waits with a timeout, as focus may arrive only after further events have been processed.
        QTRY_VERIFY(name->hasFocus());
        QCOMPARE(name->cursorPosition(), name->text().size());
        QVERIFY(!name->hasSelectedText());

        name->setText(pfad("alle.dat"));
        klicken("Command1");
        QCOMPARE(letzte_meldung(), QStringLiteral("Keine Kataloge gewählt !"));
        doppelklick("File1", "a.dat");
        klicken("Command1");
        QCOMPARE(letzte_meldung(), QStringLiteral("Es ist nur 1 Katalog gewählt."));
        // One message per refused click; adding a.dat in between must not produce a fourth.
        QCOMPARE(umgebung->dialoge.meldungen.size(), 3);
        QCOMPARE(gewählt(), QStringList{pfad("a.dat")});
        QCOMPARE(summen(), QStringList({"3", "1"}));
        QVERIFY(!QFileInfo::exists(pfad("alle.dat")));
    }

    // Output follows the order of selection, not of names, and a file chosen twice is merged
    // twice: 4 + 3 + 3 = 10 questions. Empty lines and lines of blanks are dropped, and G4, which
    // lacks a line end, gets one so that F1 does not run into it.
    void mergeReportsTheQuestionsAndClearsTheChoice() {
        anlegen("drei.dat", "F1\r\n\r\nF2\r\n   \r\nF3\r\n");
        anlegen("vier.dat", "G1\r\nG2\r\nG3\r\nG4");
        starten(m_ordner->path());
        doppelklick("File1", "vier.dat");
        doppelklick("File1", "drei.dat");
        doppelklick("File1", "drei.dat");
        const QString ausgabe = pfad("alle.dat");
        element<QLineEdit>("Text3")->setText(ausgabe);
        klicken("Command1");
        QCOMPARE(letzte_meldung(), ausgabe + QStringLiteral(" besteht aus 10 Fragen."));
        QCOMPARE(umgebung->dialoge.meldungen.constLast().titel, QStringLiteral("Hinweis"));
        QCOMPARE(umgebung->dialoge.meldungen.constLast().symbol, Symbol::information);
        QCOMPARE(datei_lesen(ausgabe),
                 QByteArray("G1\r\nG2\r\nG3\r\nG4\r\nF1\r\nF2\r\nF3\r\nF1\r\nF2\r\nF3\r\n"));
        QVERIFY(gewählt().isEmpty());
        QCOMPARE(summen(), QStringList({QString(), QString()}));
        QCOMPARE(text("Text3"), ausgabe);
        QVERIFY(element<Dateiliste>("File1")->dateien().contains(QStringLiteral("alle.dat")));
    }

    // Blank lines do not count: a.dat has five lines but three questions, and b.dat adds four.
    void sevenQuestionsFromThreeAndFour() {
        anlegen("a.dat", "A1\r\n\r\n  \r\nA2\r\nA3\r\n");
        anlegen("b.dat", "B1\r\nB2\r\nB3\r\nB4\r\n");
        starten(m_ordner->path());
        doppelklick("File1", "a.dat");
        doppelklick("File1", "b.dat");
        element<QLineEdit>("Text3")->setText(pfad("sieben.dat"));
        klicken("Command1");
        QCOMPARE(letzte_meldung(), pfad("sieben.dat") + QStringLiteral(" besteht aus 7 Fragen."));
    }

    // Scheitert das Schreiben, steht der Grund in der Meldung, nicht die Zahl der Fragen; die
    // alte Ausgabe und die Auswahl bleiben.
    void writeFailureIsReportedNotAnnounced() {
        // 2000 lines come to 22890 bytes per file, so the merged output of about twice that far
        // exceeds the 4096-byte limit set below.
        QByteArray viele;
        for (int i = 0; i < 2000; ++i)
            viele += "Frage " + QByteArray::number(i) + "\r\n";
        anlegen("a.dat", viele);
        anlegen("b.dat", viele);
        anlegen("alle.dat", "ALT\r\n");
        starten(m_ordner->path());
        doppelklick("File1", "a.dat");
        doppelklick("File1", "b.dat");
        element<QLineEdit>("Text3")->setText(pfad("alle.dat"));
        // The lambda returns a description of the first deviation, or an empty string on success,
        // because QVERIFY cannot be used where a value is returned. value(0) yields a default
        // Meldung if no message appeared, so that case is reported as well.
        const QString bericht = mit_dateigrößengrenze(4096, [&]() -> QString {
            klicken("Command1");
            const Meldung m = umgebung->dialoge.meldungen.value(0);
            if (!m.text.startsWith(pfad("alle.dat") +
                                   QStringLiteral(" konnte nicht geschrieben werden:\n")) ||
                m.titel != QLatin1String("Fehler") || m.symbol != Symbol::fehler)
                return QStringLiteral("Meldung: ") + m.text;
            if (gewählt().size() != 2 ||
                summen() != QStringList({QString::number(2 * viele.size()), "2"}))
                return QStringLiteral("Auswahl verändert: ") + summen().join(',');
            return QString();
        });
        QVERIFY2(bericht.isEmpty(), qPrintable(bericht));
        QCOMPARE(datei_lesen(pfad("alle.dat")), QByteArray("ALT\r\n"));
    }

    // The editor does not exist until the first click, and then stands beside the main window
    // without blocking it.
    void editorButtonShowsTheEditorBeside() {
        starten(m_ordner->path());
        QVERIFY(!fenster->editor());
        klicken("Command2");
        QVERIFY(fenster->editor());
        QVERIFY(fenster->editor()->isVisible());
        QVERIFY(!fenster->editor()->isModal());
        QVERIFY(fenster->isVisible());
    }

    // false ends the program through Command3, true through closing the window.
    void endButtonAndCloseBoxEndTheProgramWithTheEditor_data() {
        QTest::addColumn<bool>("schließfeld");
        QTest::newRow("Ende") << false;
        QTest::newRow("Schließfeld") << true;
    }
    void endButtonAndCloseBoxEndTheProgramWithTheEditor() {
        QFETCH(bool, schließfeld);
        starten(m_ordner->path());
        klicken("Command2");
        // QPointer turns null when the editor is destroyed, which shows that it was deleted and
        // not merely hidden. It must be taken before the program ends.
        QPointer<QWidget> editor = fenster->editor();
        // Both branches of the conditional need the same type: klicken() returns void, so the bool
        // from close() is cast away.
        QVERIFY(endet([&] { schließfeld ? (void)fenster->close() : klicken("Command3"); }));
        QCOMPARE(umgebung->ende.anzahl, 1);
        QVERIFY(!editor);
        QVERIFY(!fenster->isVisible());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included here
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(tst_katalogixform)
#include "tst_katalogixform.moc"
