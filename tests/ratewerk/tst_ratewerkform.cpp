// Das Fenster des Editors, wie der Benutzer es bedient: Fragen eingeben, einen Katalog
// bearbeiten, Bilder und Klänge wählen. Meldungen und Dateidialoge kommen aus dem Skript.
#include "../quiz/spielordner.h"
#include "attrappen.h"
#include "common/ansi.h"
#include "platform/ansager.h"
#include "platform/bild.h"
#include "quiz/spielfenster/quizform.h"
#include "ratewerk/ratewerkform.h"
#include "werkbank.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <memory>

namespace {
// Six lines joined by five CRLF pairs. The string pieces in the source don't end where the lines
// of the prompt do: the third line, for example, runs from "Diese Datei" across a break between
// two pieces to "DATEN\". The start test compares the whole text, so a changed blank or line end
// counts as a difference.
const QString prompt = QStringLiteral(
    "Geben Sie bitte einen Dateinamen ein\r\nzB.: (QUIZ.DAT)\r\nDiese Datei wird im Verzeichnis "
    "DATEN\\\r\nneu angelegt oder erweitert, wenn sie\r\nbereits vorhanden ist.\r\nKein "
    "Name=Datei bearbeiten");

// Builds the scripted answer to a file dialog: the flag in front stays false, then come the full
// path and the bare file name taken from it. For ".../bilder/grün.png" the last part is
// "grün.png", which is what the picture box is later expected to show.
DateiWahl wahl(const QString& pfad) {
    return {false, pfad, QFileInfo(pfad).fileName()};
}

// Reads the pixel in the middle, which is enough because the colour of a whole picture is what the
// tests tell apart. Without a picture the result is an invalid QColor, which equals none of the
// colours compared here, so a missing preview can't pass for a loaded one.
QColor farbe_von(const QImage& bild) {
    return bild.isNull() ? QColor() : QColor(bild.pixel(bild.width() / 2, bild.height() / 2));
}
} // namespace

// Drives the editor window from outside: starten or bearbeiten bring it up, tippen, einfügen and
// klicken operate it by object name, and text, sichtbar, fokus and the recorded dialogs show what
// came of it. Answers to dialogs must be queued before the action that opens the dialog, because
// the call returns only after the answer was taken. Folder, surroundings and window are made anew
// for each test function and data row, so no state passes from one to the next.
class tst_ratewerkform : public QObject {
    Q_OBJECT

    std::unique_ptr<Startordner> ordner;
    // Members are destroyed in reverse order of declaration, so the window goes first, then the
    // surroundings it was built with, then the folder. cleanup keeps the same order by hand; a new
    // member the window depends on belongs above fenster.
    std::unique_ptr<TestUmgebung> umgebung;
    std::unique_ptr<ratewerkform> fenster;

    // One object is both script and log: tests push answers into eingabetexte and dateiwahlen, and
    // read eingaben, dateidialoge and meldungen afterwards. The reference is valid until init or
    // cleanup replaces the surroundings, so don't hold it across a call to init.
    SkriptDialoge& dialoge() const { return umgebung->dialoge; }

    // Startet mit dem Namen aus dem Eingabefeld (leer: Abbrechen); false, wenn es dabei endete.
    bool starten(const QString& name, const QList<DateiWahl>& wahlen = {}) {
        // Name and file choices are queued before the window exists, because the start itself asks
        // for them. A file dialog that finds no choice left counts as cancelled; several tests
        // rely on that instead of queueing a cancellation.
        dialoge().eingabetexte.push_back(name);
        for (const DateiWahl& w : wahlen)
            dialoge().dateiwahlen.push_back(w);
        fenster = std::make_unique<ratewerkform>(umgebung->umgebung);
        // The window's own start may end the program, for instance when the catalogue dialog is
        // cancelled. endet catches that and reports it as true, which becomes false here.
        if (endet([&] { fenster->starten(); }))
            return false;
        fenster->activateWindow();
        // Focus checks and key presses need the active window, and window systems activate it with
        // a delay. A timeout also gives false, so a test that expects the program to end checks in
        // addition that the window isn't visible.
        return QTest::qWaitForWindowActive(fenster.get());
    }
    // Legt einen Katalog im Ordner daten an und öffnet ihn beim Start ohne Namen.
    bool bearbeiten(const QByteArray& inhalt) {
        // The result is ignored on purpose of the flow: tests with pictures have already created
        // the folder, and mkdir then returns false although everything is in place. If the folder
        // is really missing, writing the catalogue below fails and reports it.
        QDir(ordner->pfad()).mkdir(QStringLiteral("daten"));
        const QString pfad = ordner->pfad(QStringLiteral("daten/fragen.dat"));
        // The null name leads to the catalogue dialog, which the queued choice answers. If the
        // file can't be written, the window isn't started at all.
        return datei_schreiben(pfad, inhalt) && starten({}, {wahl(pfad)});
    }
    // Lower-case "daten" is the folder that bearbeiten creates. The folder the editor creates
    // itself is read as "Daten" further down; on a file system that distinguishes case these are
    // two different paths.
    QString katalogpfad() const { return ordner->pfad(QStringLiteral("daten/fragen.dat")); }

    // The search goes by object name and type together, so a control of another type counts as
    // missing too. qFatal aborts the whole run, which is why callers use the pointer without
    // checking it for null.
    template <typename T = QWidget> T* element(const QString& name) const {
        T* w = fenster->findChild<T*>(name);
        if (!w)
            qFatal("Steuerelement %s fehlt", qPrintable(name));
        return w;
    }
    // Picks the way of reading by the actual type: line edit, then plain text box, and otherwise a
    // label. For any other control the last call finds no QLabel of that name and aborts.
    QString text(const QString& name) const {
        QWidget* w = element(name);
        if (auto* zeile = qobject_cast<QLineEdit*>(w))
            return zeile->text();
        if (auto* feld = qobject_cast<QPlainTextEdit*>(w))
            return feld->toPlainText();
        return element<QLabel>(name)->text();
    }
    void klicken(const QString& name) const {
        QWidget* w = element(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // With the Tab reason a QLineEdit that gains the focus selects its content, so typing replaces
    // what was there. A QPlainTextEdit doesn't select and types at the cursor. If the control
    // already has the focus, nothing is selected anew. An empty input therefore just moves the
    // focus, which several tests use before sending single keys.
    void tippen(const QString& name, const QString& eingabe) const {
        QWidget* w = element(name);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w, eingabe);
    }
    // Wie aus der Zwischenablage: € und „“ lassen sich nicht als Tasten schicken.
    void einfügen(const QString& name, const QString& eingabe) const {
        // insert replaces a selection and keeps to the maximum length of a line edit, as pasting
        // does, but no key events are sent. A handler that listens to keys sees nothing of it.
        QWidget* w = element(name);
        w->setFocus(Qt::TabFocusReason);
        if (auto* zeile = qobject_cast<QLineEdit*>(w))
            zeile->insert(eingabe);
        else
            element<QPlainTextEdit>(name)->insertPlainText(eingabe);
    }
    // Without an active window there is no focus widget; the empty string then makes the
    // comparison fail with a readable message instead of dereferencing null.
    QString fokus() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // isVisible also takes the parents into account: in a hidden window this is false for a
    // control that was never hidden itself.
    bool sichtbar(const QString& name) const { return element(name)->isVisible(); }
    QStringList meldungstexte() const {
        QStringList texte;
        for (const Meldung& m : dialoge().meldungen)
            texte.append(m.text);
        return texte;
    }
    // Füllt die Pflichtfelder einer neuen Frage.
    void frage_eingeben(const QString& frage, const QString& a1 = QStringLiteral("Eins"),
                        const QString& a3 = QStringLiteral("Drei"),
                        const QString& richtig = QStringLiteral("3")) const {
        // Leaves answers 2 and 4 empty, since they are optional, and names answer 3 as the right
        // one, which is filled. The focus ends up in "richtig", so a test that goes on in another
        // box has to move it there first.
        tippen(QStringLiteral("frage"), frage);
        tippen(QStringLiteral("antwort1"), a1);
        tippen(QStringLiteral("antwort3"), a3);
        tippen(QStringLiteral("richtig"), richtig);
    }
    QByteArray daten_katalog(const QString& name = QStringLiteral("quiz.dat")) const {
        // Reads under "Daten", the spelling of the folder the editor creates when there is none.
        // Tests that create "DATEN" beforehand read by that spelling instead, otherwise they would
        // look at a different path where case matters.
        return datei_lesen(pfad_im_start(QStringLiteral("Daten/") + name));
    }
    QString pfad_im_start(const QString& name) const { return ordner->pfad(name); }
    QString daten_katalog_pfad(const QString& name = QStringLiteral("quiz.dat")) const {
        return pfad_im_start(QStringLiteral("Daten/") + name);
    }
    QColor vorschaufarbe() const {
        // Reads the picture held by the control, not the screen, so it also answers while the
        // preview is switched off and hidden.
        return farbe_von(element<Bildfeld>(QStringLiteral("bild"))->bild());
    }

  private slots:
    // Runs once before the first window is built. Two tests further down compare a message title
    // with this same word.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Ratewerk")); }

    // Also called by hand in the middle of one test to begin again with empty logs. That is why
    // the window is taken down first: it must not outlive the surroundings that the next line
    // replaces.
    void init() {
        fenster.reset();
        umgebung = std::make_unique<TestUmgebung>();
        ordner = std::make_unique<Startordner>();
    }

    // Runs after a failed test as well, so a window left open by an early return is removed here.
    // The loop then looks for windows nobody owns any more, such as a dialog that was never
    // closed, and names the first one it finds.
    void cleanup() {
        fenster.reset();
        umgebung.reset();
        ordner.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName() + QStringLiteral(" blieb offen")));
    }

    // --- Start, Fenster, Ende ----------------------------------------------------------------

    void startAsksForTheCatalogueNameWithItsSixLinePrompt() {
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        // Exactly one prompt, without a suggested name, and no file dialog: a given name leads
        // straight into entering new questions.
        QCOMPARE(dialoge().eingaben.size(), 1);
        QCOMPARE(dialoge().eingaben[0].titel, QStringLiteral("Dateiname"));
        QCOMPARE(dialoge().eingaben[0].aufforderung, prompt);
        QCOMPARE(dialoge().eingaben[0].vorgabe, QString());
        QVERIFY(dialoge().dateidialoge.isEmpty());
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Fragen eingeben"));
        QCOMPARE(fokus(), QStringLiteral("frage"));
        QCOMPARE(fenster->startverzeichnis(), ordner->pfad());
        // Angefasst wird der Katalog erst beim ersten Speichern.
        QVERIFY(QDir(ordner->pfad()).isEmpty());
    }

    // Each row describes the state for entering new questions. In edit mode UpDown1, löschknopf
    // and Check1 become visible and bearbeitenknopf disappears, so a change to the visible column
    // here usually has a counterpart in the tests for editing.
    void controlsShowTheirCaptionsAndLimits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("tipp");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("Label7") << "Label7"
                                << "Frage=max 100 Zeichen"
                                << "" << true;
        QTest::newRow("Label1") << "Label1"
                                << "Antwort 1=max 29 Zeichen"
                                << "" << true;
        QTest::newRow("Label4") << "Label4"
                                << "Antwort 4"
                                << "" << true;
        QTest::newRow("Label5") << "Label5"
                                << "Bilddatei (1.jpg)"
                                << "" << true;
        QTest::newRow("Label6") << "Label6"
                                << "Bildvorschau"
                                << "" << true;
        QTest::newRow("Label8") << "Label8"
                                << "Richtige Antwort"
                                << "" << true;
        QTest::newRow("Label9") << "Label9"
                                << "Sounddatei (1.wav)"
                                << "" << true;
        QTest::newRow("Command1") << "Command1"
                                  << "Speichern"
                                  << "" << true;
        QTest::newRow("Command2") << "Command2"
                                  << "Ende"
                                  << "" << true;
        QTest::newRow("bearbeitenknopf") << "bearbeitenknopf"
                                         << "Bearbeiten"
                                         << "" << true;
        QTest::newRow("löschknopf") << "löschknopf"
                                    << "Löschen"
                                    << "" << false;
        QTest::newRow("Check2") << "Check2"
                                << "Play Knopf für WAV Datei anzeigen"
                                << "In QUIZ den WAV Abspielknopf anzeigen" << true;
        QTest::newRow("Check1") << "Check1"
                                << ""
                                << "" << false;
        QTest::newRow("bildpfad") << "bildpfad"
                                  << ""
                                  << "Doppelklick oder Return" << true;
        QTest::newRow("soundpfad") << "soundpfad"
                                   << ""
                                   << "Doppelklick oder Return" << true;
        QTest::newRow("UpDown1") << "UpDown1"
                                 << ""
                                 << "" << false;
        // The counter label is visible but empty until something is saved; afterwards it holds a
        // number such as "1", and in edit mode a position such as "1/3".
        QTest::newRow("Label10") << "Label10"
                                 << ""
                                 << "" << true;
    }
    void controlsShowTheirCaptionsAndLimits() {
        QFETCH(QString, name);
        QFETCH(QString, beschriftung);
        QFETCH(QString, tipp);
        QFETCH(bool, sichtbar);
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        QWidget* w = element(name);
        // The caption is compared for buttons, check boxes and labels. For bildpfad and soundpfad
        // the caption column isn't looked at, so its empty string there says nothing about the
        // content.
        if (auto* knopf = qobject_cast<QAbstractButton*>(w))
            QCOMPARE(knopf->text(), beschriftung);
        else if (auto* label = qobject_cast<QLabel*>(w))
            QCOMPARE(label->text(), beschriftung);
        QCOMPARE(w->toolTip(), tipp);
        QCOMPARE(w->isVisible(), sichtbar);
        // geometry is relative to the parent, so this comparison is meaningful for controls placed
        // directly in the window. It covers hidden controls too, which keeps them from appearing
        // outside the window once edit mode shows them.
        QVERIFY(fenster->rect().contains(w->geometry()));
        // The preview switch is hidden at first but already on, so the first entry shows its
        // picture as soon as a catalogue is opened.
        QVERIFY(element<QCheckBox>(QStringLiteral("Check1"))->isChecked());
    }

    void visibleControlsDoNotOverlapAndAnswersStandInOrder() {
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        QList<QWidget*> sichtbare;
        // Direct children only, because a nested control naturally lies on top of its parent.
        // Nameless widgets and bildrahmen are left out of the comparison.
        for (QWidget* w : fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && !w->objectName().isEmpty() &&
                w->objectName() != QLatin1String("bildrahmen"))
                sichtbare.append(w);
        // Starting j at i + 1 compares each pair once and no control with itself. Rectangles that
        // merely touch don't intersect: one covering x 0 to 9 and its neighbour starting at x 10
        // pass.
        for (int i = 0; i < sichtbare.size(); ++i)
            for (int j = i + 1; j < sichtbare.size(); ++j)
                QVERIFY2(!sichtbare[i]->geometry().intersects(sichtbare[j]->geometry()),
                         qPrintable(sichtbare[i]->objectName() + QStringLiteral(" überdeckt ") +
                                    sichtbare[j]->objectName()));
        for (int i = 1; i < 4; ++i)
            QVERIFY(element(QStringLiteral("antwort%1").arg(i))->y() <
                    element(QStringLiteral("antwort%1").arg(i + 1))->y());
        // Das Fenster ist etwa 452 × 318 Pixel groß, ohne Rahmen entsprechend weniger.
        QVERIFY(qAbs(fenster->width() - 446) <= 2);
        // With the tolerance, heights from 287 to 291 pass. Equal minimum and maximum size in the
        // next line means that the user can't resize the window.
        QVERIFY(qAbs(fenster->height() - 289) <= 2);
        QCOMPARE(fenster->minimumSize(), fenster->maximumSize());
    }

    void tabGoesThroughTheBoxesInOrder() {
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        const QStringList reihenfolge{"frage",    "antwort1",  "antwort2", "antwort3", "antwort4",
                                      "bildpfad", "soundpfad", "Check2",   "richtig",  "Command1"};
        // The box is checked before Tab is pressed, so the first round confirms the focus right
        // after the start; where the last Tab leads isn't checked. The question is a multi-line
        // box, which by default would insert a tab character, so it has to be set to pass the key
        // on.
        for (int i = 0; i < reihenfolge.size(); ++i) {
            QCOMPARE(fokus(), reihenfolge[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    void typingStopsAtTheLimits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("grenze");
        QTest::newRow("frage") << "frage" << 100;
        QTest::newRow("antwort1") << "antwort1" << 29;
        QTest::newRow("antwort4") << "antwort4" << 29;
        // The digits typed below run into a limit of one character here, so "333333" leaves "3".
        QTest::newRow("richtig") << "richtig" << 1;
    }
    void typingStopsAtTheLimits() {
        QFETCH(QString, name);
        QFETCH(int, grenze);
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        // Types five characters too many: for the question 105 keys go in and 100 characters must
        // remain. The digit 3 is used because it is also a valid entry for "richtig", where
        // another character would be refused on leaving the box.
        tippen(name, QString(grenze + 5, QLatin1Char('3')));
        QCOMPARE(text(name), QString(grenze, QLatin1Char('3')));
    }

    void endButtonAndCloseBoxEndAtOnce_data() {
        QTest::addColumn<bool>("schließfeld");
        QTest::newRow("Ende") << false;
        QTest::newRow("Schließfeld") << true;
    }
    void endButtonAndCloseBoxEndAtOnce() {
        QFETCH(bool, schließfeld);
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        tippen(QStringLiteral("frage"), QStringLiteral("nicht gespeichert"));
        // Both ways must end the program by themselves, with an unsaved question in the box. No
        // message comes up and no folder is created, so typed text is dropped without asking.
        QVERIFY(endet([&] {
            if (schließfeld)
                fenster->close();
            else
                klicken(QStringLiteral("Command2"));
        }));
        QVERIFY(dialoge().meldungen.isEmpty());
        QVERIFY(!QFileInfo::exists(pfad_im_start(QStringLiteral("Daten"))));
        fenster->hide();
    }

    // --- Neue Fragen -------------------------------------------------------------------------

    void threeSavesAppendThreeLinesUnderTheTrimmedName() {
        // The blanks around the name are cut off at the start, not at saving: dateiname already
        // returns the trimmed form before the first question is stored.
        QVERIFY(starten(QStringLiteral("  quiz.dat  ")));
        QCOMPARE(fenster->dateiname(), QStringLiteral("quiz.dat"));
        for (int i = 1; i <= 3; ++i) {
            frage_eingeben(QStringLiteral("Frage %1").arg(i));
            tippen(QStringLiteral("soundpfad"), QStringLiteral("%1.wav").arg(i));
            // One click per round is enough only because saving resets the box. If it stayed
            // checked, the click in the second round would switch it off and the check below would
            // fail.
            klicken(QStringLiteral("Check2"));
            QVERIFY(element<QCheckBox>(QStringLiteral("Check2"))->isChecked());
            klicken(QStringLiteral("Command1"));
            // The number counts the questions saved in this session, 1, 2, 3, not the lines
            // already in the file.
            QCOMPARE(text(QStringLiteral("Label10")), QString::number(i));
        }
        // Der Ordner entsteht beim ersten Speichern, mit seiner Meldung, und nur dann.
        QCOMPARE(dialoge().meldungen.size(), 1);
        const Meldung& m = dialoge().meldungen[0];
        QCOMPARE(m.text, QStringLiteral("Neues Verzeichnis [DATEN] angelegt."));
        QCOMPARE(m.titel, QStringLiteral("[DATEN\\] nicht gefunden !"));
        QCOMPARE(m.symbol, Symbol::information);
        QCOMPARE(m.knöpfe, Knöpfe::ok);

        const QList<QByteArray> zeilen = daten_katalog().split('\n');
        // Three lines that each end in CRLF split at the line feed into four parts, the last one
        // empty. A missing line end after the last question would give three parts.
        QCOMPARE(zeilen.size(), 4);
        for (int i = 1; i <= 3; ++i) {
            // The carriage return is still attached to the line after splitting; chopped(1)
            // removes it before the record is read.
            const GeleseneZeile z = datensatz_lesen(zeilen[i - 1].chopped(1));
            QCOMPARE(z.eintrag.fragetext, "Frage " + QByteArray::number(i));
            QCOMPARE(z.eintrag.sounddatei, QByteArray::number(i) + ".wav");
            QCOMPARE(z.eintrag.playknopf_anzeigen, QByteArray("OK"));
        }
        // Saving empties the boxes filled in the loop and puts the focus back into the question,
        // ready for the next one. The folder part of the work happened once, as the single message
        // above shows.
        for (const char* name : {"frage", "antwort1", "antwort3", "richtig", "soundpfad"})
            QCOMPARE(text(QString::fromUtf8(name)), QString());
        QVERIFY(!element<QCheckBox>(QStringLiteral("Check2"))->isChecked());
        QCOMPARE(fokus(), QStringLiteral("frage"));
        QCOMPARE(fenster->gespeichert(), 3);
    }

    // Each row leaves out one required box. The rows for answers 1 and 3 fill an optional answer
    // in its place, to show that answer 2 or 4 doesn't make up for it. Both share one message, so
    // only the focus tells the user which box is missing.
    void refusedChecksShowTheirMessageAndMoveTheFocus_data() {
        QTest::addColumn<QStringList>("gefüllt");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("fokusfeld");
        const QString antworten = QStringLiteral("Antwort 1 und 3 ist das mindeste!");
        QTest::newRow("Frage leer")
            << QStringList{"antwort1", "antwort3", "richtig"} << "Frage muß schon gestellt werden."
            << "frage";
        QTest::newRow("Antwort 1 leer")
            << QStringList{"frage", "antwort2", "antwort3", "richtig"} << antworten << "antwort1";
        QTest::newRow("Antwort 3 leer")
            << QStringList{"frage", "antwort1", "antwort4", "richtig"} << antworten << "antwort3";
        QTest::newRow("richtig leer")
            << QStringList{"frage", "antwort1", "antwort3"} << "Richtig muß ausgefüllt werden !"
            << "richtig";
    }
    void refusedChecksShowTheirMessageAndMoveTheFocus() {
        QFETCH(QStringList, gefüllt);
        QFETCH(QString, meldung);
        QFETCH(QString, fokusfeld);
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        // With the folder already there, the message about creating it can't get into the list,
        // which is compared as a whole below.
        QVERIFY(QDir(ordner->pfad()).mkdir(QStringLiteral("DATEN")));
        // "richtig" gets a 2 instead of x, because a letter there would be refused as soon as the
        // box is left and bring its own message.
        for (const QString& name : gefüllt)
            tippen(name,
                   name == QLatin1String("richtig") ? QStringLiteral("2") : QStringLiteral("x"));
        klicken(QStringLiteral("Command1"));
        QCOMPARE(meldungstexte(), QStringList{meldung});
        QCOMPARE(dialoge().meldungen[0].symbol, Symbol::keins);
        QCOMPARE(dialoge().meldungen[0].titel, QStringLiteral("Ratewerk"));
        QCOMPARE(fokus(), fokusfeld);
        // Compares with empty content: after a refusal no line may have been written. The boxes
        // keep their text, so the user adds just what is missing.
        QCOMPARE(datei_lesen(pfad_im_start(QStringLiteral("DATEN/quiz.dat"))), QByteArray());
        QCOMPARE(text(QStringLiteral("Label10")), QString());
        for (const QString& name : gefüllt)
            QVERIFY(!text(name).isEmpty());
    }

    // The required boxes are tested for being empty without trimming, so a single blank counts as
    // filled in.
    void aQuestionOfBlanksOnlyIsSaved() {
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        frage_eingeben(QStringLiteral("   "), QStringLiteral(" "), QStringLiteral(" "));
        klicken(QStringLiteral("Command1"));
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("1"));
        // The file holds the texts shifted by three character codes: a blank becomes #, so three
        // blanks become ###, and the right answer 3 becomes 6. Answers left empty stay as empty
        // quotes, which keeps the right answer in seventh place.
        QVERIFY(daten_katalog().startsWith("\"###\",\"#\",\"\",\"#\",\"\",\"\",\"6\","));
    }

    // Leaving the box accepts 1 to 4 and also nothing at all. An empty box is refused later, at
    // saving, so the user can still pass through it with Tab.
    void rightAnswerBoxIsCheckedWhenItLosesTheFocus_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("abgelehnt");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("5") << "5" << true;
        QTest::newRow("Buchstabe") << "b" << true;
        QTest::newRow("4") << "4" << false;
        QTest::newRow("leer") << "" << false;
    }
    void rightAnswerBoxIsCheckedWhenItLosesTheFocus() {
        QFETCH(QString, eingabe);
        QFETCH(bool, abgelehnt);
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        tippen(QStringLiteral("richtig"), eingabe);
        // The click gives the focus to another box and so triggers the check. When the value is
        // refused, the box is emptied and gets the focus back, although the click went to
        // antwort2.
        klicken(QStringLiteral("antwort2"));
        if (!abgelehnt) {
            QVERIFY(dialoge().meldungen.isEmpty());
            QCOMPARE(text(QStringLiteral("richtig")), eingabe);
            QCOMPARE(fokus(), QStringLiteral("antwort2"));
            return;
        }
        QCOMPARE(dialoge().meldungen.size(), 1);
        const Meldung& m = dialoge().meldungen[0];
        QCOMPARE(m.text, QStringLiteral("1,2,3 oder 4 eingeben !"));
        QCOMPARE(m.titel, QStringLiteral("Falscher Wert :-("));
        QCOMPARE(m.symbol, Symbol::fehler);
        QCOMPARE(text(QStringLiteral("richtig")), QString());
        QCOMPARE(fokus(), QStringLiteral("richtig"));
    }

    void aLineBreakTypedIntoTheQuestionIsNotSaved() {
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        frage_eingeben(QStringLiteral("Erste Zeile"));
        // Filling the boxes left the focus in "richtig". The empty input brings it back to the
        // question, whose cursor still stands behind "Erste Zeile", so Return and the next word go
        // to the end of the text.
        tippen(QStringLiteral("frage"), QString());
        QTest::keyClick(element(QStringLiteral("frage")), Qt::Key_Return);
        QTest::keyClicks(element(QStringLiteral("frage")), QStringLiteral("zweite"));
        klicken(QStringLiteral("Command1"));
        QCOMPARE(dialoge().meldungen.size(), 2); // DATEN angelegt, dann der Fehler
        const Meldung& m = dialoge().meldungen[1];
        QVERIFY2(m.text.contains(QStringLiteral("„Frage“")), qPrintable(m.text));
        QVERIFY2(m.text.contains(QStringLiteral("Zeilenumbruch")), qPrintable(m.text));
        // The folder is created before the values are turned into a line, hence two messages, but
        // the refused question leaves nothing in the catalogue. The focus moves to the box at
        // fault and the texts stay.
        QCOMPARE(daten_katalog(), QByteArray());
        QCOMPARE(text(QStringLiteral("frage")), QStringLiteral("Erste Zeile\nzweite"));
        QCOMPARE(text(QStringLiteral("antwort1")), QStringLiteral("Eins"));
        QCOMPARE(text(QStringLiteral("Label10")), QString());
        QCOMPARE(fokus(), QStringLiteral("frage"));
    }

    void aNameWithAFolderPartStopsTheSave() {
        // The backslash counts as a folder separator on platforms too where it is an ordinary
        // character in file names. The name is taken at the start and refused at the first saving.
        QVERIFY(starten(QStringLiteral("alt\\quiz.dat")));
        frage_eingeben(QStringLiteral("Wohin?"));
        klicken(QStringLiteral("Command1"));
        QCOMPARE(dialoge().meldungen.size(), 1);
        QVERIFY2(dialoge().meldungen[0].text.contains(QStringLiteral("Ordner")),
                 qPrintable(dialoge().meldungen[0].text));
        QCOMPARE(text(QStringLiteral("frage")), QStringLiteral("Wohin?"));
        QCOMPARE(text(QStringLiteral("Label10")), QString());
        // The name is checked before the folder is created: there is no Daten folder and
        // accordingly no second message.
        QVERIFY(QDir(ordner->pfad()).isEmpty());
    }

    void aFullDiskIsNotASave() {
        // Needs a small file system of its own that can be filled up. Where it can't be set up,
        // the test is skipped with the reason given instead of failing.
        Kleinplatte platte(64);
        if (!platte.bereit())
            QSKIP(platte.grund.constData());
        // The old folder has to be gone before the new one is built. The assignment alone would
        // construct the new object first and destroy the old one afterwards.
        ordner.reset();
        ordner = std::make_unique<Startordner>(platte.pfad());
        QVERIFY(ordner->gültig());
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        QVERIFY(QDir(ordner->pfad()).mkdir(QStringLiteral("DATEN")));
        // Folder and empty catalogue are created while there is still room. That way the lack of
        // space hits the writing of the question, and the message about a new folder stays out of
        // the count.
        QVERIFY(datei_schreiben(pfad_im_start(QStringLiteral("DATEN/quiz.dat")), QByteArray()));
        QVERIFY(platte.füllen());
        frage_eingeben(QStringLiteral("Passt das noch?"));
        klicken(QStringLiteral("Command1"));
        QCOMPARE(dialoge().meldungen.size(), 1);
        QVERIFY2(dialoge().meldungen[0].text.contains(QStringLiteral("nicht gespeichert")),
                 qPrintable(dialoge().meldungen[0].text));
        QCOMPARE(text(QStringLiteral("frage")), QStringLiteral("Passt das noch?"));
        QCOMPARE(text(QStringLiteral("Label10")), QString());
        const QString katalog = pfad_im_start(QStringLiteral("DATEN/quiz.dat"));
        // Not even the beginning of a line may remain in the file, since the next question would
        // be appended to it.
        QCOMPARE(datei_lesen(katalog), QByteArray());

        // Removing the filler gives the space back. The same click then succeeds without typing
        // anything again, because the failed attempt kept the boxes, and it leaves exactly one
        // line.
        QVERIFY(QFile::remove(platte.pfad(QStringLiteral("füllung"))));
        klicken(QStringLiteral("Command1"));
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("1"));
        QCOMPARE(datei_lesen(katalog).count('\n'), 1);
    }

    void check2WithoutSoundStoresOK() {
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        frage_eingeben(QStringLiteral("Mit Knopf ohne Klang"));
        klicken(QStringLiteral("Check2"));
        klicken(QStringLiteral("Command1"));
        // Here two bytes are cut off, the carriage return and the line feed, because the whole
        // file consists of one line. The play button is stored as "OK" although there is no sound
        // file to go with it.
        const GeleseneZeile z = datensatz_lesen(daten_katalog().chopped(2));
        QCOMPARE(z.eintrag.sounddatei, QByteArray());
        QCOMPARE(z.eintrag.playknopf_anzeigen, QByteArray("OK"));
    }

    // --- Bearbeiten ----------------------------------------------------------------------------

    void startWithoutNameOpensTheCatalogueAtOnce() {
        QVERIFY(bearbeiten(vorlage(QStringLiteral("drei_fragen.dat"))));
        // Without a name the start goes directly to the file dialog, which has neither filter nor
        // suggested name. The counter then shows position and total, "1/3", instead of the number
        // of saved questions.
        QCOMPARE(dialoge().dateidialoge.size(), 1);
        const DateiDialog& d = dialoge().dateidialoge[0];
        QCOMPARE(d.titel, QStringLiteral("Bearbeiten eines Fragenkataloges"));
        QVERIFY(d.filter.isEmpty());
        QVERIFY(d.dateiname.isEmpty());
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("1/3"));
        QCOMPARE(text(QStringLiteral("frage")), QStringLiteral("Welcher Fluss fließt durch Köln?"));
        QCOMPARE(text(QStringLiteral("antwort4")), QStringLiteral("Main"));
        QCOMPARE(text(QStringLiteral("bildpfad")), QStringLiteral("rot.png"));
        QCOMPARE(text(QStringLiteral("soundpfad")), QStringLiteral("wasser.wav"));
        QCOMPARE(text(QStringLiteral("richtig")), QStringLiteral("1"));
        QVERIFY(element<QCheckBox>(QStringLiteral("Check2"))->isChecked());
        for (const char* name : {"UpDown1", "löschknopf", "Check1", "Command1", "Command2"})
            QVERIFY2(sichtbar(QString::fromUtf8(name)), name);
        QVERIFY(!sichtbar(QStringLiteral("bearbeitenknopf")));
        // Der Arbeitsordner folgt dem Dialog.
        QCOMPARE(QDir::currentPath(), ordner->pfad(QStringLiteral("daten")));
    }

    void damagedLinesAreShownAfterAWarning() {
        // Damaged lines don't prevent editing: the catalogue opens with a warning, not an error,
        // and the counter starts at 1 of 4 entries.
        QVERIFY(bearbeiten(vorlage(QStringLiteral("beschaedigt.dat"))));
        QCOMPARE(dialoge().meldungen.size(), 1);
        QCOMPARE(dialoge().meldungen[0].symbol, Symbol::warnung);
        QVERIFY(dialoge().meldungen[0].text.contains(QStringLiteral("beschädigt")));
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("1/4"));
    }

    void anUnreadableCatalogueFromTheButtonKeepsNewEntryMode() {
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        tippen(QStringLiteral("frage"), QStringLiteral("angefangen"));
        dialoge().dateiwahlen.push_back(wahl(ordner->pfad(QStringLiteral("fehlt.dat"))));
        klicken(QStringLiteral("bearbeitenknopf"));
        // From the button a failed opening asks just once and returns to the question in progress.
        // At the start the dialog comes again instead, because there is nothing to return to yet.
        QCOMPARE(dialoge().dateidialoge.size(), 1);
        QCOMPARE(dialoge().meldungen.size(), 1);
        QCOMPARE(dialoge().meldungen[0].symbol, Symbol::fehler);
        QVERIFY(sichtbar(QStringLiteral("bearbeitenknopf")));
        QVERIFY(!sichtbar(QStringLiteral("UpDown1")));
        QCOMPARE(text(QStringLiteral("frage")), QStringLiteral("angefangen"));
        // Das Speichern neuer Fragen geht weiter wie vorher.
        frage_eingeben(QStringLiteral("angefangen"));
        klicken(QStringLiteral("Command1"));
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("1"));
    }

    // A null name stands for Cancel in the prompt, and blanks are trimmed to nothing. Both lead to
    // the catalogue dialog, and as the script holds no choice for it, the program ends.
    void cancellingTheCatalogueDialogAtStartEnds_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("abgebrochen") << QString();
        QTest::newRow("nur Leerzeichen") << QStringLiteral("   ");
    }
    void cancellingTheCatalogueDialogAtStartEnds() {
        QFETCH(QString, name);
        QVERIFY(!starten(name));
        QCOMPARE(dialoge().dateidialoge.size(), 1);
        // starten is also false when the window merely didn't become active in time; this line
        // rules that out.
        QVERIFY(!fenster->isVisible());
    }

    void anUnreadableCatalogueAtStartIsReportedAndTheDialogComesAgain() {
        const QString fehlt = ordner->pfad(QStringLiteral("fehlt.dat"));
        // The first dialog returns the missing file and is followed by the error message. The
        // second one finds no choice left and ends the program, which gives two dialogs and one
        // message.
        QVERIFY(!starten({}, {wahl(fehlt)}));
        QCOMPARE(dialoge().dateidialoge.size(), 2);
        QCOMPARE(dialoge().meldungen.size(), 1);
        QVERIFY(dialoge().meldungen[0].text.contains(QStringLiteral("fehlt.dat")));
        QCOMPARE(dialoge().meldungen[0].symbol, Symbol::fehler);

        // Begins again with a new folder and empty logs. The path held in fehlt belongs to the old
        // folder, so the paths below are put together anew.
        init();
        QVERIFY(datei_schreiben(ordner->pfad(QStringLiteral("gut.dat")),
                                vorlage(QStringLiteral("drei_fragen.dat"))));
        QVERIFY(starten({}, {wahl(ordner->pfad(QStringLiteral("fehlt.dat"))),
                             wahl(ordner->pfad(QStringLiteral("gut.dat")))}));
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("1/3"));
    }

    // Cancelling leaves both the mode and the typed text as they were; the catalogue is not loaded
    // until a file has actually been chosen.
    void bearbeitenCancelledKeepsTheTypedBoxes() {
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        tippen(QStringLiteral("frage"), QStringLiteral("angefangen"));
        klicken(QStringLiteral("bearbeitenknopf"));
        QCOMPARE(dialoge().dateidialoge.size(), 1);
        QVERIFY(fenster->isVisible());
        QCOMPARE(text(QStringLiteral("frage")), QStringLiteral("angefangen"));
        QVERIFY(sichtbar(QStringLiteral("bearbeitenknopf")));
        QVERIFY(!sichtbar(QStringLiteral("UpDown1")));
    }

    void bearbeitenReplacesTheTypedBoxesWithTheFirstEntry() {
        QVERIFY(datei_schreiben(ordner->pfad(QStringLiteral("k.dat")),
                                vorlage(QStringLiteral("drei_fragen.dat"))));
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        tippen(QStringLiteral("antwort2"), QStringLiteral("getippt"));
        dialoge().dateiwahlen.push_back(wahl(ordner->pfad(QStringLiteral("k.dat"))));
        klicken(QStringLiteral("bearbeitenknopf"));
        // The typed text is replaced without asking, with the first entry of the catalogue in all
        // respects: "getippt" gives way to "Elbe".
        QCOMPARE(text(QStringLiteral("antwort2")), QStringLiteral("Elbe"));
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("1/3"));
        QVERIFY(!sichtbar(QStringLiteral("bearbeitenknopf")));
    }

    void pagingButtonsWrapAtBothEnds() {
        QVERIFY(bearbeiten(vorlage(QStringLiteral("drei_fragen.dat"))));
        // Three steps forward in three entries go 1, 2, 3 and back to 1. One step back from there
        // wraps to 3.
        for (int i = 0; i < 3; ++i)
            klicken(QStringLiteral("hoch"));
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("1/3"));
        klicken(QStringLiteral("runter"));
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("3/3"));
        QCOMPARE(text(QStringLiteral("frage")), QStringLiteral("Welche Farbe hat der Himmel?"));
        // The third entry has no second answer; the box must be emptied when paging and not keep
        // the text of the entry shown before.
        QCOMPARE(text(QStringLiteral("antwort2")), QString());
        QVERIFY(!element<QCheckBox>(QStringLiteral("Check2"))->isChecked());
    }

    // Beim Blättern und Speichern hat ein Knopf oder das leere Fragefeld den Fokus; was sich
    // daneben ändert, hört ein Bildschirmleser als Ansage.
    void pagingAndSavingAreAnnounced() {
        QVERIFY(bearbeiten(vorlage(QStringLiteral("drei_fragen.dat"))));
        // Pending events are processed first, because the announcement may arrive only through the
        // event loop. The announcer is looked up on each call, since the window is replaced
        // further down; without one the text is empty and the comparison fails.
        auto gesagt = [this] {
            QCoreApplication::processEvents();
            auto* ansager = fenster->findChild<Ansager*>();
            return ansager ? ansager->gesagt() : QString();
        };
        klicken(QStringLiteral("runter"));
        QCOMPARE(gesagt(), QStringLiteral("Frage 3 von 3: Welche Farbe hat der Himmel?"));
        klicken(QStringLiteral("hoch"));
        QCOMPARE(gesagt(), QStringLiteral("Frage 1 von 3: Welcher Fluss fließt durch Köln?"));

        // The old window is gone before the new one starts, and its announcer with it. From here
        // on the start uses a name, so saving new questions is what gets announced.
        fenster.reset();
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        for (int i = 1; i <= 2; ++i) {
            frage_eingeben(QStringLiteral("Frage %1").arg(i));
            klicken(QStringLiteral("Command1"));
            // The count decides between the singular "Frage" and the plural "Fragen", so both
            // forms are heard in two rounds.
            QCOMPARE(gesagt(), i == 1 ? QStringLiteral("Gespeichert, 1 Frage in dieser Sitzung.")
                                      : QStringLiteral("Gespeichert, 2 Fragen in dieser Sitzung."));
        }
    }

    void deletingTheSecondOfThreeWritesTheOthersAndFinishes() {
        const QByteArray alt = vorlage(QStringLiteral("drei_fragen.dat"));
        QVERIFY(bearbeiten(alt));
        klicken(QStringLiteral("hoch"));
        klicken(QStringLiteral("löschknopf"));
        // Deleting only marks the entry: the question box shows this notice, and the line stays in
        // the file until saving.
        QCOMPARE(text(QStringLiteral("frage")), QStringLiteral("Wird beim Speichern gelöscht"));
        klicken(QStringLiteral("hoch"));
        klicken(QStringLiteral("Command1"));
        const QList<QByteArray> z = alt.split('\n');
        // split cuts at the line feed, so a carriage return stays with its line and adding the
        // line feed restores the original bytes. Expected are lines one and three, unchanged.
        QCOMPARE(datei_lesen(katalogpfad()), z[0] + '\n' + z[2] + '\n');
        QVERIFY(dialoge().meldungen.isEmpty());
        // After writing back, editing is over and the controls for it disappear; the button for
        // opening a catalogue stays hidden too. Ende remains as the way out.
        for (const char* name : {"UpDown1", "Check1", "löschknopf", "Command1", "bearbeitenknopf"})
            QVERIFY2(!sichtbar(QString::fromUtf8(name)), name);
        QVERIFY(sichtbar(QStringLiteral("Command2")));
        QCOMPARE(text(QStringLiteral("Label10")), QString());
        // Die Felder behalten, was zuletzt zu sehen war.
        QCOMPARE(text(QStringLiteral("frage")), QStringLiteral("Welche Farbe hat der Himmel?"));
    }

    void changingRichtigIsKeptWhilePagingAndWrittenBackScrambled() {
        const QByteArray alt = vorlage(QStringLiteral("drei_fragen.dat"));
        QVERIFY(bearbeiten(alt));
        klicken(QStringLiteral("hoch"));
        QCOMPARE(text(QStringLiteral("richtig")), QStringLiteral("2"));
        // The empty input selects the old digit, Backspace removes it, and the new one can go in.
        // The box holds a single character, so typing behind the old digit would have no effect.
        tippen(QStringLiteral("richtig"), QString());
        QTest::keyClick(element(QStringLiteral("richtig")), Qt::Key_Backspace);
        QTest::keyClicks(element(QStringLiteral("richtig")), QStringLiteral("3"));
        // Forward to the third entry and back to the second: the new digit must come from the
        // entry, not from what was left in the box.
        klicken(QStringLiteral("hoch"));
        klicken(QStringLiteral("runter"));
        QCOMPARE(text(QStringLiteral("richtig")), QStringLiteral("3"));
        klicken(QStringLiteral("Command1"));
        QByteArray erwartet = alt;
        const qsizetype zweite = alt.indexOf('\n') + 1;
        // The search begins behind the first line feed, in the second entry. The hit is the comma
        // in front, so plus one is the quote and plus two the digit. Answer 2 is stored as 5 and
        // answer 3 as 6, and this one byte is the whole difference in the file.
        const qsizetype stelle = alt.indexOf(",\"5\",", zweite);
        erwartet[stelle + 2] = '6';
        QCOMPARE(datei_lesen(katalogpfad()), erwartet);
    }

    void longTextsFromTheFileAreShownAndKeptWhole() {
        // The limits of 100, 29 and 1 characters apply to typing. Texts already in the file may be
        // longer, here 150 and 40 characters and a two-digit right answer, and must not be cut
        // when shown or written back.
        Testfrage lang{QByteArray(150, 'f'), QByteArray(40, 'a'), "b", "c", "d", "12"};
        const QByteArray alt = katalog({lang, einfache_fragen(1)[0]});
        QVERIFY(bearbeiten(alt));
        QCOMPARE(text(QStringLiteral("frage")).size(), 150);
        QCOMPARE(text(QStringLiteral("antwort1")).size(), 40);
        QCOMPARE(text(QStringLiteral("richtig")), QStringLiteral("12"));
        // With two entries, two steps lead back to the first, so its long texts have gone from the
        // entry into the boxes and back before saving.
        klicken(QStringLiteral("hoch"));
        klicken(QStringLiteral("hoch"));
        QCOMPARE(text(QStringLiteral("antwort1")).size(), 40);
        klicken(QStringLiteral("Command1"));
        QCOMPARE(datei_lesen(katalogpfad()), alt);
    }

    void pagingAloneChangesNoByteOfTheCatalogue() {
        // Ein geschütztes Leerzeichen in der Frage, ein Play-Knopf-Wert außer OK und NO hinter
        // einem Eintrag mit OK: nichts davon darf sich durch bloßes Ansehen ändern.
        Testfrage erste = einfache_fragen(1)[0];
        erste.play = "OK";
        Testfrage zweite{"Gesch\xFCtztes\xA0Leerzeichen", "a", "b", "c", "d", "2"};
        zweite.play = "ja";
        const QByteArray alt = katalog({erste, zweite});
        QVERIFY(bearbeiten(alt));
        klicken(QStringLiteral("hoch"));
        // A value other than OK shows an unchecked box. Writing the state of the box back as NO
        // would lose the "ja", so an entry may take it over only if the user changed it.
        QVERIFY(!element<QCheckBox>(QStringLiteral("Check2"))->isChecked());
        auto* frage = element<QPlainTextEdit>(QStringLiteral("frage"));
        // toPlainText turns a non-breaking space into an ordinary blank and would hide the
        // difference. toRawText returns the character as it stands in the document.
        QCOMPARE(frage->document()->toRawText(), QStringLiteral("Geschütztes\u00A0Leerzeichen"));
        // Getippt und wieder gelöscht: die Frage ist wieder dieselbe, Byte für Byte.
        tippen(QStringLiteral("frage"), QString());
        QTest::keyClick(frage, Qt::Key_End);
        QTest::keyClicks(frage, QStringLiteral("!"));
        QTest::keyClick(frage, Qt::Key_Backspace);
        // From the second of two entries this wraps to the first and comes back, so the edited
        // question has been stored and shown again before the file is written.
        klicken(QStringLiteral("hoch"));
        klicken(QStringLiteral("runter"));
        klicken(QStringLiteral("Command1"));
        QCOMPARE(datei_lesen(katalogpfad()), alt);
    }

    void aValueTheFileCannotCarryShowsItsEntryAndKeepsEditing() {
        const QByteArray alt = vorlage(QStringLiteral("drei_fragen.dat"));
        QVERIFY(bearbeiten(alt));
        klicken(QStringLiteral("hoch"));
        // Eingefügt, wie aus der Zwischenablage: "→" gibt es auf keiner deutschen Tastatur.
        element<QLineEdit>(QStringLiteral("antwort4"))->insert(QStringLiteral("→ Pfeil"));
        // Moves on to the third entry, so that the jump back to the second after the refused
        // saving can be seen.
        klicken(QStringLiteral("hoch"));
        klicken(QStringLiteral("Command1"));
        QCOMPARE(dialoge().meldungen.size(), 1);
        const QString& m = dialoge().meldungen[0].text;
        QVERIFY2(m.contains(QStringLiteral("Frage 2")) && m.contains(QStringLiteral("„Antwort 4“")),
                 qPrintable(m));
        // One value that can't be stored holds back the whole catalogue; no part of it is written.
        // Editing goes on at the entry and box named in the message, with the text still in place.
        QCOMPARE(datei_lesen(katalogpfad()), alt);
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("2/3"));
        QCOMPARE(text(QStringLiteral("antwort4")), QStringLiteral("→ Pfeil"));
        QCOMPARE(fokus(), QStringLiteral("antwort4"));
        QVERIFY(sichtbar(QStringLiteral("UpDown1")));
        QVERIFY(sichtbar(QStringLiteral("Command1")));
    }

    void aFailedWriteBackKeepsEditModeAndCanBeRetried() {
        QVERIFY(bearbeiten(vorlage(QStringLiteral("drei_fragen.dat"))));
        tippen(QStringLiteral("antwort2"), QStringLiteral(" und Neckar"));
        // Eine echte Stelle, an der keine Datei entstehen kann: ein Ordner statt des Katalogs.
        QVERIFY(QFile::remove(katalogpfad()));
        // A folder with the catalogue's name blocks writing regardless of the user's rights,
        // whereas a write-protected file would be no obstacle for an administrator.
        QVERIFY(QDir().mkdir(katalogpfad()));
        klicken(QStringLiteral("Command1"));
        QCOMPARE(dialoge().meldungen.size(), 1);
        const Meldung& m = dialoge().meldungen[0];
        QVERIFY2(m.text.contains(QStringLiteral("konnte nicht gespeichert werden")) &&
                     m.text.contains(QStringLiteral("Ordner")),
                 qPrintable(m.text));
        QCOMPARE(m.symbol, Symbol::fehler);
        QVERIFY(sichtbar(QStringLiteral("UpDown1")));
        QVERIFY(sichtbar(QStringLiteral("Command1")));
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("1/3"));

        QVERIFY(QDir().rmdir(katalogpfad()));
        klicken(QStringLiteral("Command1"));
        // The count is still one: the second attempt succeeds without a message. It also writes
        // all three entries from memory, although the file had been deleted in the meantime.
        QCOMPARE(dialoge().meldungen.size(), 1);
        QVERIFY(!sichtbar(QStringLiteral("UpDown1")));
        QVERIFY(datei_lesen(katalogpfad()).startsWith("\"Zhofkhu#Iox"));
        QCOMPARE(datei_lesen(katalogpfad()).count('\n'), 3);
    }

    // --- Bilder und Klänge ---------------------------------------------------------------------

    void previewFollowsTheEntryOnlyWhileSwitchedOn() {
        // The pictures must be there before the catalogue is opened, because opening it already
        // shows the first entry with its picture.
        QVERIFY(QDir(ordner->pfad()).mkdir(QStringLiteral("daten")));
        QVERIFY(bild_speichern(ordner->pfad(QStringLiteral("daten/ROT.png")), Qt::red));
        QVERIFY(bild_speichern(ordner->pfad(QStringLiteral("daten/blau.png")), Qt::blue));
        QVERIFY(bearbeiten(vorlage(QStringLiteral("drei_fragen.dat"))));
        QCOMPARE(vorschaufarbe(), QColor(Qt::red)); // "rot.png" findet ROT.png
        klicken(QStringLiteral("hoch"));            // ohne Bild: das vorige bleibt
        QCOMPARE(vorschaufarbe(), QColor(Qt::red));
        // Switching off hides the picture but doesn't discard it: one entry further the old red is
        // still held. Switching on again loads the picture of the entry shown at that moment,
        // hence blue without any paging.
        klicken(QStringLiteral("Check1"));
        QVERIFY(!sichtbar(QStringLiteral("bild")));
        klicken(QStringLiteral("hoch")); // blau.png, aber die Vorschau ist aus
        QCOMPARE(vorschaufarbe(), QColor(Qt::red));
        klicken(QStringLiteral("Check1"));
        QVERIFY(sichtbar(QStringLiteral("bild")));
        QCOMPARE(vorschaufarbe(), QColor(Qt::blue));
        QVERIFY(dialoge().meldungen.isEmpty());
    }

    void switchingThePreviewOnForAMissingPictureSaysSo() {
        QVERIFY(QDir(ordner->pfad()).mkdir(QStringLiteral("daten")));
        QVERIFY(bild_speichern(ordner->pfad(QStringLiteral("daten/rot.png")), Qt::red));
        QVERIFY(bearbeiten(vorlage(QStringLiteral("drei_fragen.dat"))));
        klicken(QStringLiteral("runter")); // blau.png fehlt: beim Blättern ohne Meldung
        QVERIFY(dialoge().meldungen.isEmpty());
        klicken(QStringLiteral("Check1"));
        // The first click switches the preview off, the second one on again. Only this express
        // request reports the missing picture; paging stays silent so that the user isn't stopped
        // at each entry. The last picture found remains visible.
        klicken(QStringLiteral("Check1"));
        QCOMPARE(dialoge().meldungen.size(), 1);
        const Meldung& m = dialoge().meldungen[0];
        QCOMPARE(m.text, QStringLiteral("Bild nicht gefunden."));
        QCOMPARE(m.titel, QStringLiteral("FEHLER"));
        QCOMPARE(m.symbol, Symbol::fehler);
        QVERIFY(sichtbar(QStringLiteral("bild")));
        QCOMPARE(vorschaufarbe(), QColor(Qt::red));
    }

    void aPictureFromAnotherFolderGoesInByItsBareName() {
        QVERIFY(QDir(ordner->pfad()).mkdir(QStringLiteral("bilder")));
        const QString grün = ordner->pfad(QStringLiteral("bilder/grün.png"));
        QVERIFY(bild_speichern(grün, Qt::green));
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        // The choice is queued before the double click, as the dialog opens and is answered within
        // that event.
        dialoge().dateiwahlen.push_back(wahl(grün));
        QTest::mouseDClick(element(QStringLiteral("bildpfad")), Qt::LeftButton);
        QCOMPARE(dialoge().dateidialoge.size(), 1);
        const DateiDialog& d = dialoge().dateidialoge[0];
        QCOMPARE(d.titel, QStringLiteral("BMP/JPG/GIF/WMF"));
        QCOMPARE(d.filter.size(), 2);
        QVERIFY(d.filter[0].startsWith(QStringLiteral("Bilder (*.bmp *.jpg *.gif *.wmf")));
        QCOMPARE(d.filter[1], QStringLiteral("Alle (*)"));
        QCOMPARE(d.gewählter_filter, 0);
        QCOMPARE(text(QStringLiteral("bildpfad")), QStringLiteral("grün.png"));
        QCOMPARE(vorschaufarbe(), QColor(Qt::green));
        // Choosing a file makes its folder the working directory. The question saved below
        // nevertheless lands in Daten under the start folder, so the place of the catalogue
        // doesn't depend on the working directory.
        QCOMPARE(QDir::currentPath(), ordner->pfad(QStringLiteral("bilder")));

        frage_eingeben(QStringLiteral("Welche Farbe?"));
        klicken(QStringLiteral("Command1"));
        const GeleseneZeile z = datensatz_lesen(daten_katalog().chopped(2));
        // The name is stored with one byte per character, ü as FC, not as the two bytes of UTF-8.
        QCOMPARE(z.eintrag.bilddatei, QByteArray("gr\xFCn.png"));
        // Gespeichert: die Felder sind leer, das Bild bleibt in der Vorschau.
        QCOMPARE(text(QStringLiteral("bildpfad")), QString());
        QCOMPARE(vorschaufarbe(), QColor(Qt::green));
    }

    void aFileThatIsNoPictureIsRefused() {
        const QString notiz = ordner->pfad(QStringLiteral("notiz.txt"));
        QVERIFY(datei_schreiben(notiz, "kein Bild"));
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        dialoge().dateiwahlen.push_back(wahl(notiz));
        // Moves the focus into the box and leaves it empty, because Return opens the dialog only
        // for an empty box.
        tippen(QStringLiteral("bildpfad"), QString());
        QTest::keyClick(element(QStringLiteral("bildpfad")), Qt::Key_Return);
        QCOMPARE(dialoge().meldungen.size(), 1);
        const Meldung& m = dialoge().meldungen[0];
        QCOMPARE(m.text, QStringLiteral("Dateityp wird nicht unterstützt :-("));
        QCOMPARE(m.titel, QStringLiteral("Ratewerk"));
        QCOMPARE(m.symbol, Symbol::keins);
        // The refused file doesn't get into the box, so its name can't be saved with the question.
        QCOMPARE(text(QStringLiteral("bildpfad")), QString());
    }

    void pictureLookupAfterAPickFollowsThatFolder() {
        QVERIFY(QDir(ordner->pfad()).mkpath(QStringLiteral("daten")));
        QVERIFY(QDir(ordner->pfad()).mkpath(QStringLiteral("anderswo")));
        QVERIFY(bild_speichern(ordner->pfad(QStringLiteral("daten/rot.png")), Qt::red));
        QVERIFY(bild_speichern(ordner->pfad(QStringLiteral("daten/blau.png")), Qt::blue));
        // The same file name exists in both folders with different colours: red means found next
        // to the catalogue, yellow means found in the folder of the picture chosen last.
        QVERIFY(bild_speichern(ordner->pfad(QStringLiteral("anderswo/rot.png")), Qt::yellow));
        QVERIFY(bild_speichern(ordner->pfad(QStringLiteral("anderswo/grün.png")), Qt::green));
        QVERIFY(bearbeiten(vorlage(QStringLiteral("drei_fragen.dat"))));
        QCOMPARE(vorschaufarbe(), QColor(Qt::red)); // aus daten, dem Ordner des Katalogs
        // From the first of three entries one step back leads to the third, which names blau.png.
        klicken(QStringLiteral("runter"));
        QCOMPARE(vorschaufarbe(), QColor(Qt::blue));
        dialoge().dateiwahlen.push_back(wahl(ordner->pfad(QStringLiteral("anderswo/grün.png"))));
        QTest::mouseDClick(element(QStringLiteral("bildpfad")), Qt::LeftButton);
        QCOMPARE(text(QStringLiteral("bildpfad")), QStringLiteral("grün.png"));
        QCOMPARE(vorschaufarbe(), QColor(Qt::green));
        // Eintrag 1 nennt rot.png; gesucht wird jetzt im Ordner des gewählten Bildes.
        klicken(QStringLiteral("hoch"));
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("1/3"));
        QCOMPARE(vorschaufarbe(), QColor(Qt::yellow));
        // Die Wahl steht im Eintrag: zurück auf 3 zeigt grün.png.
        klicken(QStringLiteral("runter"));
        QCOMPARE(text(QStringLiteral("bildpfad")), QStringLiteral("grün.png"));
        QCOMPARE(vorschaufarbe(), QColor(Qt::green));
    }

    void returnOpensTheSoundDialogOnlyInAnEmptyBox() {
        const QString klang = ordner->pfad(QStringLiteral("tusch.wav"));
        // Four bytes are no complete sound file. The content isn't examined when choosing, and the
        // sound isn't played either, as the check further down confirms.
        QVERIFY(datei_schreiben(klang, "RIFF"));
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        tippen(QStringLiteral("soundpfad"), QStringLiteral("schon.wav"));
        QTest::keyClick(element(QStringLiteral("soundpfad")), Qt::Key_Return);
        QVERIFY(dialoge().dateidialoge.isEmpty());
        // The box has to be emptied first, since Return did nothing while a name was in it.
        element<QLineEdit>(QStringLiteral("soundpfad"))->clear();
        dialoge().dateiwahlen.push_back(wahl(klang));
        QTest::keyClick(element(QStringLiteral("soundpfad")), Qt::Key_Return);
        QCOMPARE(dialoge().dateidialoge.size(), 1);
        QCOMPARE(dialoge().dateidialoge[0].titel, QStringLiteral("WAV"));
        QCOMPARE(dialoge().dateidialoge[0].filter.size(), 2);
        QVERIFY(dialoge().dateidialoge[0].filter[0].startsWith(QStringLiteral("Sound (*.wav")));
        QCOMPARE(text(QStringLiteral("soundpfad")), QStringLiteral("tusch.wav"));
        QVERIFY(umgebung->klang.gespielt.isEmpty());
        // Abgebrochen: nichts ändert sich.
        QTest::mouseDClick(element(QStringLiteral("soundpfad")), Qt::LeftButton);
        QCOMPARE(dialoge().dateidialoge.size(), 2);
        QCOMPARE(text(QStringLiteral("soundpfad")), QStringLiteral("tusch.wav"));
    }

    // --- Zusammen mit dem Spieler ---------------------------------------------------------

    void thePlayerLoadsWhatTheEditorWrote() {
        QVERIFY(starten(QStringLiteral("quiz.dat")));
        // Plain texts as the user sees them, in the order of the boxes. The list serves as input
        // for the editor and as expectation for the player, so later changes are made to it as
        // well.
        struct Neu {
            QString frage, a1, a2, a3, a4, richtig;
        };
        QList<Neu> fragen{
            {"Wie heißt die Hauptstadt von Österreich?", "Wien", "Graz", "Linz", "Salzburg", "1"},
            {"Was kostet ein Brötchen, in €?", "0,40", "", "5 €", "", "1"},
            {"Welcher Fluss fließt durch Köln, „Rhein“ oder Main?", "Main", "Elbe", "Rhein", "",
             "3"}};
        // The texts are inserted instead of typed because of € and the quotation marks; the right
        // answer is a digit and goes in by keys. The boxes are empty in each round, since saving
        // clears them.
        for (const Neu& n : fragen) {
            einfügen(QStringLiteral("frage"), n.frage);
            einfügen(QStringLiteral("antwort1"), n.a1);
            einfügen(QStringLiteral("antwort2"), n.a2);
            einfügen(QStringLiteral("antwort3"), n.a3);
            einfügen(QStringLiteral("antwort4"), n.a4);
            tippen(QStringLiteral("richtig"), n.richtig);
            klicken(QStringLiteral("Command1"));
        }
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("3"));
        // The name is in capitals here while the editor wrote quiz.dat, so the player has to find
        // the catalogue regardless of case.
        QVERIFY(datei_schreiben(ordner->pfad(QStringLiteral("quiz.ini")),
                                "Titel=Probe\r\nDatei=QUIZ.DAT\r\n"));

        // Der Spieler startet im Startordner und lädt den Katalog aus DATEN.
        auto spieler_lädt = [&](const QList<Neu>& erwartet) {
            // The working directory belongs to the whole process. It is set to the start folder
            // for the player and put back afterwards, so that the editor window, which is still
            // open, goes on where it was.
            const QString arbeitsordner = QDir::currentPath();
            QDir::setCurrent(ordner->pfad());
            // The player gets surroundings of its own; its messages don't mix with those counted
            // for the editor.
            TestUmgebung spielumgebung;
            quizform spiel(spielumgebung.umgebung, 1);
            // Inside a lambda a failed check leaves just the lambda. The caller therefore has to
            // ask afterwards whether the test has failed.
            QVERIFY(!endet([&] { spiel.starten({}); }));
            spiel.hide();
            QDir::setCurrent(arbeitsordner);
            QCOMPARE(spiel.stand().fragenanzahl, int(erwartet.size()));
            for (int i = 0; i < erwartet.size(); ++i) {
                const SpielFrage f = spiel.stand().fragen[size_t(i)];
                const Neu& n = erwartet[i];
                // The player holds the stored bytes; converted back, they must give the typed text
                // again, including umlauts, € and the quotation marks.
                QCOMPARE(aus_ansi(f.fragetext), n.frage);
                QCOMPARE(aus_ansi(f.antworten[0]), n.a1);
                QCOMPARE(aus_ansi(f.antworten[1]), n.a2);
                QCOMPARE(aus_ansi(f.antworten[2]), n.a3);
                QCOMPARE(aus_ansi(f.antworten[3]), n.a4);
                QCOMPARE(f.richtige_nummer, n.richtig.toDouble());
                QVERIFY(!f.mit_playknopf); // gespeichert mit "NO"
            }
        };
        spieler_lädt(fragen);
        // Without this exit the test would go on editing after a failed comparison and add further
        // errors that follow from the first.
        if (QTest::currentTestFailed())
            return;

        // Derselbe Katalog bearbeitet: die zweite Frage gelöscht, die dritte geändert.
        dialoge().dateiwahlen.push_back(wahl(daten_katalog_pfad()));
        klicken(QStringLiteral("bearbeitenknopf"));
        QCOMPARE(text(QStringLiteral("Label10")), QStringLiteral("1/3"));
        // To the second entry, which is marked for deletion, then on to the third, which gets a
        // new fourth answer. One saving carries out both changes.
        klicken(QStringLiteral("hoch"));
        klicken(QStringLiteral("löschknopf"));
        klicken(QStringLiteral("hoch"));
        element<QLineEdit>(QStringLiteral("antwort4"))->setText(QStringLiteral("Neckar"));
        klicken(QStringLiteral("Command1"));
        QVERIFY(dialoge().meldungen.size() == 1); // nur "DATEN angelegt" vom ersten Speichern
        // After removing index 1, the former third question moves up to this place, so the changed
        // answer is entered there. The order must be the same as in the file.
        fragen.removeAt(1);
        fragen[1].a4 = QStringLiteral("Neckar");
        spieler_lädt(fragen);
    }
};

// Creates the QApplication that the windows need and runs the private slots. The moc output is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(tst_ratewerkform)
#include "tst_ratewerkform.moc"
