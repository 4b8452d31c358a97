// Der Konfigurationseditor, wie ihn der Anwender bedient: öffnen, ändern, speichern, und was
// der Spieler dann aus der gespeicherten Datei macht.
#include "attrappen.h"
#include "common/ansi.h"
#include "katalogix/inieditorform.h"
#include "katalogix/katalogixform.h"
#include "quiz/spielfenster/quizform.h"
#include "schreibproben.h"
#include "spielordner.h"

#include "handy/handyserver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Die 25 Zeilen, die ein frisch geöffneter Editor schreibt (Windows-1252, CR LF).
const QByteArray vorgabedatei = "Datei=\r\n"
                                "Ende=\r\n"
                                "Titel=QUIZ \xA9 Holunderhof\r\n"
                                "Button1=Ende\r\n"
                                "Button2=Start\r\n"
                                "Button3=\xDC"
                                "ber\r\n"
                                "Timer=3500\r\n"
                                "Pause=1\r\n"
                                "Starttext=Herzlich willkommen zu QUIZ. Klicken Sie auf START um "
                                "zu beginnen.\r\n"
                                "Info1=Dieses Quiz\r\n"
                                "Info2=wird Ihnen\r\n"
                                "Info3=pr\xE4sentiert\r\n"
                                "Info4=von\r\n"
                                "Info5=Holunderhof\r\n"
                                "Info6=holunderhof.example\r\n"
                                "Text1=Punkte\r\n"
                                "Text2=Frage\r\n"
                                "Frage1=Klicken Sie nach dem Starten\r\n"
                                "Frage2=auf das Feld mit der\r\n"
                                "Frage3=richtigen Antwort.\r\n"
                                "Frage4=(Tasten 1-4) oder Maus.\r\n"
                                "Sound=1\r\n"
                                "Hilfe=1\r\n"
                                "Score=1\r\n"
                                "Multi=1\r\n";

// Takes the file by value, so vorgabedatei itself stays as it is. Every occurrence of alt is
// replaced, and if there is none the text comes back unchanged, so alt has to match the line
// exactly.
QByteArray mit_zeile(QByteArray datei, const QByteArray& alt, const QByteArray& neu) {
    return datei.replace(alt, neu);
}
} // namespace

// Drives the editor through its real controls. Command1 opens a file, Command3 saves, Command4
// hides the window. No real dialog appears: a test puts the answer into dialoge.dateiwahlen before
// the click, and afterwards reads dialogs and messages from dateidialoge and meldungen. Results
// are judged by the boxes and by the bytes on disk. init gives each test row a fresh folder,
// surroundings and window. The last tests hand the saved file to the player itself.
class tst_inieditorform : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    // The editor is built on the surroundings held in here, so this object has to outlive the
    // window.
    std::unique_ptr<TestUmgebung> umgebung;
    // Becomes null by itself when the window is destroyed, which the test of the close box relies
    // on. Deleting it in cleanup is then harmless.
    QPointer<inieditorform> fenster;

    QString pfad(const QString& name) const { return m_ordner->filePath(name); }
    // A missing control ends the run with its name instead of handing out a null pointer that
    // would crash later. The default type finds a control of whatever kind, which is enough for
    // clicking.
    template <typename T = QWidget> T* element(const QString& name) const {
        T* w = fenster->findChild<T*>(name);
        if (!w)
            qFatal("Steuerelement %s fehlt", qPrintable(name));
        return w;
    }
    QString text(const QString& name) const { return element<QLineEdit>(name)->text(); }
    // The three states carry the numbers that stand in the file: 0 off, 1 on, 2 grey.
    int zustand(const QString& name) const { return element<Schalterkästchen>(name)->zustand(); }
    void klicken(QWidget* w) const { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void klicken(const QString& name) const { klicken(element(name)); }
    // Has to run before the click that opens the dialog, because the answer is taken while the
    // click is being handled. A test that wants a cancelled dialog queues nothing.
    void wähle(const QString& datei) const {
        umgebung->dialoge.dateiwahlen.push_back(
            DateiWahl{false, datei, QFileInfo(datei).fileName()});
    }
    // Goes the whole way of the user: a file on disk, a chosen name and a click. The boxes keep
    // whatever the file does not mention, so a short file changes only its own keys.
    void öffnen(const QByteArray& inhalt) const {
        QVERIFY(datei_schreiben(pfad("offen.ini"), inhalt));
        wähle(pfad("offen.ini"));
        klicken(QStringLiteral("Command1"));
    }
    // Returns what is on disk after the click and not what the editor believes it has written, so
    // that encoding and line ends are checked as well.
    QByteArray speichern(const QString& name = QStringLiteral("gespeichert.ini")) const {
        wähle(pfad(name));
        klicken(QStringLiteral("Command3"));
        return datei_lesen(pfad(name));
    }

  private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Katalogix")); }

    void init() {
        m_ordner = std::make_unique<QTemporaryDir>();
        umgebung = std::make_unique<TestUmgebung>();
        fenster = new inieditorform(umgebung->umgebung);
        fenster->show();
    }

    // The window goes first, because it was built on the surroundings, and the folder goes last.
    void cleanup() {
        delete fenster;
        umgebung.reset();
        m_ordner.reset();
        // A window that is still visible would disturb the focus and input of the next test, so it
        // is reported here, with its name.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName() + QStringLiteral(" blieb offen")));
    }

    void savingAtOnceWritesTheDefaults() {
        QCOMPARE(speichern(), vorgabedatei);
        QCOMPARE(umgebung->dialoge.meldungen.size(), 0);
        const DateiDialog dialog = umgebung->dialoge.dateidialoge.constLast();
        QCOMPARE(dialog.titel, QStringLiteral("QUIZ INI Datei speichern unter..."));
        // The dialog proposes neither a name nor a filter, and it is asked to enquire before
        // creating a new file.
        QVERIFY(dialog.dateiname.isEmpty());
        QVERIFY(dialog.filter.isEmpty());
        QVERIFY(dialog.nachfragen_vor_neuanlage);
        // Eine vorhandene Datei wird ohne Rückfrage ganz ersetzt.
        QVERIFY(datei_schreiben(pfad("alt.ini"), QByteArray(5000, 'x')));
        // The old content was 5000 bytes long, far more than the defaults. If the file were
        // overwritten without being cut, a tail of x would remain and the comparison would fail.
        QCOMPARE(speichern(QStringLiteral("alt.ini")), vorgabedatei);
    }

    // The column element names the box. Names beginning with Check are compared by state and the
    // others by text, so one test function serves both kinds.
    void openingSetsTheBoxesOfTheKeysFound_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("erwartet"); // Text, bei Kästchen der Zustand
        QTest::newRow("klein geschrieben") << QByteArray("titel=Mein Quiz") << "Text3"
                                           << "Mein Quiz";
        QTest::newRow("Leerzeichen außen") << QByteArray("   titel=Mein Quiz   \r\n") << "Text3"
                                           << "Mein Quiz";
        // Spaces at the ends of the line are dropped, but one directly after the equals sign
        // belongs to the value. The phone keys differ: they lose it.
        QTest::newRow("Leerzeichen nach =") << QByteArray("Datei= erdkunde.dat") << "Text1"
                                            << " erdkunde.dat";
        // Text2 is the box for Ende=, which is found in the middle of this line. The expected text
        // is the line without its first five characters, as many as Ende= has: "Start" falls away
        // and "text=Drücke Ende=Schluss" remains.
        QTest::newRow("zweiter Schlüssel im Wert")
            << QByteArray("Starttext=Dr\xFC"
                          "cke Ende=Schluss")
            << "Text2" << QStringLiteral("text=Drücke Ende=Schluss");
        QTest::newRow("Windows-1252") << QByteArray("Button3=\xDC"
                                                    "ber uns")
                                      << "Text19" << QStringLiteral("Über uns");
        QTest::newRow("später gewinnt") << QByteArray("Pause=2\r\n\r\nPause=3\r\n") << "Text16"
                                        << "3";
        // 30 characters go in and 22 arrive. The limit belongs to the box: the two rows below
        // expect 29 for Frage1 and 99 for Starttext.
        QTest::newRow("Info1 auf 22 gekürzt")
            << "Info1=" + QByteArray(30, 'i') << "Text9" << QString(22, u'i');
        QTest::newRow("Frage1 auf 29 gekürzt")
            << "Frage1=" + QByteArray(40, 'f') << "Text4" << QString(29, u'f');
        QTest::newRow("Starttext auf 99 gekürzt")
            << "Starttext=" + QByteArray(120, 's') << "Text8" << QString(99, u's');
        QTest::newRow("Score=2 grau") << QByteArray("Score=2") << "Check3"
                                      << "2";
        QTest::newRow("Score=0") << QByteArray("Score=0") << "Check3"
                                 << "0";
        // The box knows 0, 1 and 2. A 5 or a word leaves it as it was, here at the preset 1.
        QTest::newRow("Score=5 bleibt") << QByteArray("Score=5") << "Check3"
                                        << "1";
        QTest::newRow("Score=ja bleibt") << QByteArray("Score=ja") << "Check3"
                                         << "1";
        QTest::newRow("Hilfe=0") << QByteArray("Hilfe=0") << "Check1"
                                 << "0";
        QTest::newRow("Sound=0") << QByteArray("SOUND=0") << "Check2"
                                 << "0";
    }
    void openingSetsTheBoxesOfTheKeysFound() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, element);
        QFETCH(QString, erwartet);
        öffnen(datei);
        const QString ist = element.startsWith(QLatin1String("Check"))
                                ? QString::number(zustand(element))
                                : text(element);
        QCOMPARE(ist, erwartet);
        // Odd values are taken or passed over silently. No message may appear for a file that
        // could be read.
        QCOMPARE(umgebung->dialoge.meldungen.size(), 0);
        QCOMPARE(umgebung->dialoge.dateidialoge.constLast().titel,
                 QStringLiteral("Fragenkatalog öffnen"));
    }

    // Ein Spielordner ohne Handys bleibt beim Öffnen und unveränderten Speichern Byte für Byte,
    // was er war: keine Handy-Zeilen kommen hinzu. Trug die Datei sie, bleiben sie stehen.
    void fileIsWrittenBackUnchanged_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::newRow("Vorgaben") << vorgabedatei;
        // Three replacements nested in one another, the innermost applied first. The title literal
        // is split because the hex escape would otherwise swallow the following e.
        QTest::newRow("eigene Werte") << mit_zeile(
            mit_zeile(mit_zeile(vorgabedatei, "Multi=1", "Multi=0"), "Score=1", "Score=2"),
            "Titel=QUIZ \xA9 Holunderhof",
            "Titel=Gro\xDF"
            "es R\xE4tsel");
        QTest::newRow("Buzzer") << vorgabedatei + "Handy=1\r\n";
        // Handy=0 means the same to the player as no line at all. It still has to survive, so the
        // editor must remember which keys the file carried and not look at the values alone.
        QTest::newRow("aus, aber genannt") << vorgabedatei + "Handy=0\r\n";
        QTest::newRow("alle drei")
            << vorgabedatei + "Handy=2\r\nHandyport=9000\r\nHandyadresse=203.0.113.3\r\n";
        QTest::newRow("leere Adresse") << vorgabedatei + "Handyport=8470\r\nHandyadresse=\r\n";
        QTest::newRow("Vollbild") << vorgabedatei + "Vollbild=1\r\n";
        // Here both keys hold the value that the controls show anyway, 0 and the last screen. They
        // stay because the file named them.
        QTest::newRow("Vollbild aus, aber genannt")
            << vorgabedatei + "Vollbild=0\r\nBildschirm=0\r\n";
        QTest::newRow("Handy und Vollbild auf Bildschirm 2")
            << vorgabedatei + "Handy=2\r\nVollbild=1\r\nBildschirm=2\r\n";
    }
    void fileIsWrittenBackUnchanged() {
        QFETCH(QByteArray, datei);
        öffnen(datei);
        QCOMPARE(speichern(), datei);
        QCOMPARE(umgebung->dialoge.meldungen.size(), 0);
    }

    // Die Beispieldatei steht in anderer Reihenfolge; einmal gespeichert, bleibt sie danach
    // gleich, und Handys kommen nicht hinein.
    void demoFolderGainsNoPhoneKeys() {
        // DEMO_ORDNER has to be a string literal, since the path is joined to it by the compiler.
        const QByteArray demo = datei_lesen(QStringLiteral(DEMO_ORDNER "/quiz.ini"));
        QVERIFY(!demo.isEmpty());
        QVERIFY(!demo.contains("Handy"));
        öffnen(demo);
        // The first save already brings the lines into the editor's own order, which is why the
        // demo file itself is not used for the comparison.
        const QByteArray einmal = speichern();
        QVERIFY(!einmal.contains("Handy"));
        QCOMPARE(einmal.count("\r\n"), 25);
        // A new window starts from the presets again. With the old one, values left in the boxes
        // could hide a line that was lost on reading.
        delete fenster;
        fenster = new inieditorform(umgebung->umgebung);
        fenster->show();
        öffnen(einmal);
        QCOMPARE(speichern(QStringLiteral("zweimal.ini")), einmal);
    }

    void phoneKeysFillTheirBoxes_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("adresse");
        QTest::newRow("ohne") << QByteArray("Titel=x") << 0 << ""
                              << "";
        QTest::newRow("Buzzer") << QByteArray("Handy=1") << 1 << ""
                                << "";
        // The port loses its spaces on both sides and the keys are accepted in lower case, as the
        // player does it.
        QTest::newRow("alle antworten, klein")
            << QByteArray("handy=2\r\nhandyport= 9001 \r\nhandyadresse=127.0.0.1") << 2 << "9001"
            << "127.0.0.1";
        // A mode the combo box does not offer shows as "Aus", in line with the value "0" that
        // handy_datei_lesen gives for it.
        QTest::newRow("unbekannter Modus spielt ohne") << QByteArray("Handy=5") << 0 << ""
                                                       << "";
    }
    void phoneKeysFillTheirBoxes() {
        QFETCH(QByteArray, datei);
        QFETCH(int, modus);
        QFETCH(QString, port);
        QFETCH(QString, adresse);
        öffnen(datei);
        // The position in the list is the number written to the file, so the order of the three
        // entries must not change.
        QCOMPARE(element<QComboBox>("Combo1")->currentIndex(), modus);
        QCOMPARE(text("Text22"), port);
        QCOMPARE(text("Text23"), adresse);
    }

    // Was der Anwender einstellt, steht danach in der Datei; zurück auf "Aus" gestellt, bleibt
    // eine Datei ohne Handys ohne sie.
    void choosingAPhoneModeWritesItsKeys() {
        auto* modus = element<QComboBox>("Combo1");
        QCOMPARE(modus->count(), 3);
        QCOMPARE(modus->itemText(0), QStringLiteral("Aus"));
        QCOMPARE(modus->itemText(1), QStringLiteral("Buzzer"));
        QCOMPARE(modus->itemText(2), QStringLiteral("Alle antworten"));
        // Key presses reach a control only in an active window, so the window is activated before
        // the focus is set.
        QApplication::setActiveWindow(fenster);
        modus->setFocus();
        QTest::keyClick(modus, Qt::Key_Down);
        QCOMPARE(modus->currentIndex(), 1);
        // The port and address boxes are still empty and the opened file never named them, so only
        // the mode is written.
        QCOMPARE(speichern(), vorgabedatei + "Handy=1\r\n");
        QTest::keyClicks(element<QLineEdit>("Text22"), QStringLiteral("9000"));
        QCOMPARE(speichern(), vorgabedatei + "Handy=1\r\nHandyport=9000\r\n");
        modus->setCurrentIndex(0);
        // With the mode back at 0 and the port empty, nothing differs from the presets any more.
        // No phone line may remain, although two were saved just before.
        element<QLineEdit>("Text22")->clear();
        QCOMPARE(speichern(), vorgabedatei);
        QTest::keyClicks(element<QLineEdit>("Text23"), QStringLiteral("192.0.2.20"));
        // The address is written although the mode is off. Each phone key is decided on its own,
        // and for the mode that means no line here.
        QCOMPARE(speichern(), vorgabedatei + "Handyadresse=192.0.2.20\r\n");
    }

    // Wie bei den Handys: eingestellt steht es in der Datei, zurückgestellt verschwindet es aus
    // einer Datei, die es nicht trug.
    void presentationModeWritesItsKeys() {
        auto* vollbild = element<QCheckBox>("Check5");
        auto* bildschirm = element<QSpinBox>("Spin1");
        // The value 0 is displayed as words. In the file it stands as Bildschirm=0, and only if
        // the key was there before.
        QCOMPARE(bildschirm->text(), QStringLiteral("der letzte"));
        // Clicks 8 pixels from the left edge, on the box itself. The centre of a wide control can
        // lie beyond its text, where a click has no effect.
        QTest::mouseClick(vollbild, Qt::LeftButton, {}, QPoint(8, vollbild->height() / 2));
        QVERIFY(vollbild->isChecked());
        QCOMPARE(speichern(), vorgabedatei + "Vollbild=1\r\n");
        bildschirm->setValue(2);
        QCOMPARE(speichern(), vorgabedatei + "Vollbild=1\r\nBildschirm=2\r\n");
        vollbild->setChecked(false);
        bildschirm->setValue(0);
        // No file was opened so far, so no key counts as carried and both lines disappear again.
        QCOMPARE(speichern(), vorgabedatei);
        öffnen(vorgabedatei + "vollbild=1\r\nBildschirm=3\r\n");
        QVERIFY(vollbild->isChecked());
        QCOMPARE(bildschirm->value(), 3);
    }

    // Nichts überdeckt ein anderes Steuerelement, nichts ragt aus dem Fenster, und jede
    // Beschriftung hat Platz für ihren Text.
    void layoutHasNoOverlapAndNothingCut() {
        QList<QWidget*> elemente;
        // Only direct children are compared. Controls inside another control, such as the line
        // edit in the spin box, necessarily lie on top of it.
        for (QWidget* w : fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                elemente << w;
        // A lower bound, so that the loops below cannot succeed merely because hardly anything was
        // found.
        QVERIFY(elemente.size() >= 25 + 3 + 3);
        for (QWidget* w : elemente) {
            QVERIFY2(fenster->rect().contains(w->geometry()), qPrintable(w->objectName()));
            // A control always intersects itself, hence the comparison that leaves it out.
            for (QWidget* v : elemente)
                if (v != w)
                    QVERIFY2(!w->geometry().intersects(v->geometry()),
                             qPrintable(w->objectName() + QStringLiteral(" / ") + v->objectName()));
            if (auto* l = qobject_cast<QLabel*>(w)) {
                // Measures the text as the label would wrap it at its present width. The & only
                // marks the shortcut and is not drawn, so it is removed first. text() returns a
                // copy, and the label keeps its own.
                const QRect nötig = l->fontMetrics().boundingRect(
                    l->contentsRect(), Qt::TextWordWrap | int(l->alignment()),
                    l->text().remove(QLatin1Char('&')));
                // Wrapping limits the width, so text that is too long mostly shows up as too much
                // height, which this check catches as well.
                QVERIFY2(l->contentsRect().contains(nötig),
                         qPrintable(l->objectName() + QStringLiteral(" ") + l->text()));
            }
            if (auto* k = qobject_cast<QCheckBox*>(w))
                QVERIFY2(k->sizeHint().width() <= k->width(), qPrintable(k->text()));
            if (auto* c = qobject_cast<QComboBox*>(w))
                QVERIFY2(c->sizeHint().width() <= c->width(), qPrintable(c->objectName()));
        }
    }

    // Was der Editor für Handys schreibt, startet den Spieler mit Handys an dieser Adresse.
    void savedPhoneKeysStartThePlayersServer() {
        quint16 port = 0;
        {
            // Port 0 lets the system pick a free port. The braces matter: the probe has to be
            // closed again before the player can listen on the same number.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        element<QLineEdit>("Text1")->setText(QStringLiteral("fragen.dat"));
        element<QComboBox>("Combo1")->setCurrentIndex(2);
        element<QLineEdit>("Text22")->setText(QString::number(port));
        element<QLineEdit>("Text23")->setText(QStringLiteral("127.0.0.1"));
        // Saves straight into a game folder, so the player reads exactly the bytes the editor has
        // written.
        Spielordner ordner;
        wähle(ordner.pfad(QStringLiteral("quiz.ini")));
        klicken(QStringLiteral("Command3"));
        QCOMPARE(umgebung->dialoge.meldungen.size(), 0);
        ordner.schreiben(QStringLiteral("daten/fragen.dat"), katalog(einfache_fragen(3)));

        // The player gets surroundings of its own. Its messages are then not mixed up with those
        // of the editor.
        TestUmgebung spielumgebung;
        quizform spieler(spielumgebung.umgebung, 7);
        // Starting must leave the player running. A missing catalogue would be noticed here or in
        // the check for messages below.
        QVERIFY(!endet([&] { spieler.starten(QString()); }));
        QVERIFY(spielumgebung.dialoge.meldungen.isEmpty());
        QVERIFY(spieler.handyserver());
        QCOMPARE(spieler.handyserver()->port(), port);
        QCOMPARE(spieler.handyserver()->link(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
        // 25 fixed lines and three phone lines make 28. The player must have recognised every line
        // the editor wrote.
        QCOMPARE(spieler.stand().erkannte_zeilen.count(QStringLiteral("\r\n")), 28);
        spieler.hide();
    }

    void multiAloneClearsOnlyItsBox() {
        öffnen("Multi=0\r\n");
        // The file names a single key, so the other 24 lines must come out with their presets.
        QCOMPARE(speichern(), mit_zeile(vorgabedatei, "Multi=1", "Multi=0"));
    }

    void greyScoreIsWrittenBackAsTwo() {
        // 2 is the grey state. It has to be written back as 2, because turning it into 1 would
        // change the file without the user having touched the box.
        öffnen("Score=2\r\n");
        QCOMPARE(element<Schalterkästchen>("Check3")->checkState(), Qt::PartiallyChecked);
        QCOMPARE(speichern(), mit_zeile(vorgabedatei, "Score=1", "Score=2"));
        // Ein Klick führt aus dem Grau heraus, nicht wieder hinein.
        klicken(QStringLiteral("Check3"));
        QCOMPARE(zustand("Check3"), 1);
        klicken(QStringLiteral("Check3"));
        QCOMPARE(zustand("Check3"), 0);
        klicken(QStringLiteral("Check3"));
        QCOMPARE(zustand("Check3"), 1);
    }

    void hintFollowsTheTimerBox_data() {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("7000") << "7000"
                              << "Zeitlimit=6*Millisekunden Entspricht ca. 42 Sekunden";
        QTest::newRow("abc") << "abc"
                             << "Zeitlimit=6*Millisekunden Entspricht ca. 0 Sekunden";
        QTest::newRow("999") << "999"
                             << "Zeitlimit=6*Millisekunden Entspricht ca. 5 Sekunden";
    }
    void hintFollowsTheTimerBox() {
        QFETCH(QString, timer);
        QFETCH(QString, hinweis);
        // The preset 3500 gives 6 * 3500 = 21000 ms, so the hint must be right before the first
        // key press.
        QCOMPARE(element<QLabel>("Label8")->text(),
                 QStringLiteral("Zeitlimit=6*Millisekunden Entspricht ca. 21 Sekunden"));
        QLineEdit* box = element<QLineEdit>("Text15");
        // Selecting the text first makes the typed characters replace the preset instead of being
        // appended to it.
        box->selectAll();
        QTest::keyClicks(box, timer);
        QCOMPARE(element<QLabel>("Label8")->text(), hinweis);
        // Puts the box back so that the hint says 21 again. Otherwise opening the file would leave
        // the typed value in place, and the check below would succeed even if opening never
        // updated the hint.
        element<QLineEdit>("Text15")->setText(QStringLiteral("3500"));
        öffnen("Timer=" + timer.toLatin1());
        QCOMPARE(element<QLabel>("Label8")->text(), hinweis);
    }

    // Mehr als 101 Zeilen: das Öffnen endet, jede Zeile gilt wie beim Spieler, und das Fenster
    // bleibt bedienbar.
    void longFileIsReadToItsEnd() {
        // 300 title lines, each overriding the one before, so "Fassung 299" must remain. The Pause
        // line at the very end shows that reading did not stop earlier.
        QByteArray datei;
        for (int i = 0; i < 300; ++i)
            datei += "Titel=Fassung " + QByteArray::number(i) + "\r\n";
        datei += "Pause=4\r\n";
        öffnen(datei);
        QCOMPARE(text("Text3"), QStringLiteral("Fassung 299"));
        QCOMPARE(text("Text16"), QStringLiteral("4"));
        QCOMPARE(speichern(), mit_zeile(mit_zeile(vorgabedatei, "Pause=1", "Pause=4"),
                                        "Titel=QUIZ \xA9 Holunderhof", "Titel=Fassung 299"));
    }

    void fileThatCannotBeReadLeavesTheBoxes() {
        element<QLineEdit>("Text3")->setText(QStringLiteral("Getippt"));
        // A folder under the chosen name cannot be opened as a file, which makes reading fail
        // without changing any access rights.
        QVERIFY(QDir(m_ordner->path()).mkdir("ordner"));
        wähle(pfad("ordner"));
        klicken(QStringLiteral("Command1"));
        QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
        const Meldung m = umgebung->dialoge.meldungen.constFirst();
        QCOMPARE(m.text, QStringLiteral("Fehler beim öffnen"));
        QCOMPARE(m.titel, QStringLiteral("Fehler"));
        QCOMPARE(m.symbol, Symbol::fehler);
        // Text typed by the user must survive a failed opening, so the boxes may be filled only
        // after the file has been read.
        QCOMPARE(text("Text3"), QStringLiteral("Getippt"));
        // Abbrechen ändert nichts und meldet nichts.
        klicken(QStringLiteral("Command1"));
        // No answer was queued for this second click, which counts as cancelling. The count
        // therefore stays at the one message from before.
        QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
        QCOMPARE(text("Text3"), QStringLiteral("Getippt"));
    }

    void doubleClickChoosesTheCatalogueByName_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Fragenkatalog") << "Text1"
                                       << "Fragenkatalog öffnen";
        QTest::newRow("Endekatalog") << "Text2"
                                     << "Endekatalog öffnen";
    }
    void doubleClickChoosesTheCatalogueByName() {
        QFETCH(QString, feld);
        QFETCH(QString, titel);
        QVERIFY(QDir(m_ordner->path()).mkdir("irgendwo"));
        // The file is never created: the box takes over the name and does not look inside. It lies
        // in a subfolder so that the check below can tell the bare name from a path.
        wähle(pfad("irgendwo/erdkunde.dat"));
        QTest::mouseDClick(element(feld), Qt::LeftButton);
        QCOMPARE(text(feld), QStringLiteral("erdkunde.dat"));
        QCOMPARE(umgebung->dialoge.dateidialoge.constLast().titel, titel);
        // The box keeps the name chosen before and is not emptied when the second dialog brings no
        // answer.
        QTest::mouseDClick(element(feld), Qt::LeftButton); // abgebrochen: bleibt
        QCOMPARE(text(feld), QStringLiteral("erdkunde.dat"));
    }

    // Titel bis Pausezeit markieren beim Betreten ihren ganzen Text, damit Tippen ihn ersetzt;
    // Kataloge und Knopfbeschriftungen nicht.
    void focusSelectsTheWholeText_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("markiert");
        // Text1 to Text21 each get a row, and Text3 to Text16 are expected to select their text.
        // The phone boxes Text22 and Text23 are not covered here.
        for (int i = 1; i <= 21; ++i)
            QTest::newRow(qPrintable(QStringLiteral("Text%1").arg(i)))
                << QStringLiteral("Text%1").arg(i) << (i >= 3 && i <= 16);
    }
    void focusSelectsTheWholeText() {
        QFETCH(QString, feld);
        QFETCH(bool, markiert);
        QApplication::setActiveWindow(fenster);
        QLineEdit* box = element<QLineEdit>(feld);
        box->setText(QStringLiteral("alter Text"));
        // Setting the cursor makes sure that nothing is selected beforehand, so a selection found
        // later can only come from entering the box.
        box->setCursorPosition(3);
        klicken(box);
        QTRY_VERIFY(box->hasFocus());
        // A mouse press in a line edit places the cursor and drops the selection. The short wait
        // makes sure the click has been dealt with completely, so what is compared is the state
        // the user is left with.
        QTest::qWait(20);
        QCOMPARE(box->selectedText(), markiert ? QStringLiteral("alter Text") : QString());
        if (markiert) {
            QTest::keyClicks(box, QStringLiteral("neu"));
            QCOMPARE(box->text(), QStringLiteral("neu"));
        }
    }

    void saveFailuresAreReported() {
        QVERIFY(QDir(m_ordner->path()).mkdir("ordner"));
        wähle(pfad("ordner"));
        klicken(QStringLiteral("Command3"));
        QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
        QCOMPARE(umgebung->dialoge.meldungen.constFirst().text,
                 QStringLiteral("Kann Datei nicht erstellen"));
        QCOMPARE(umgebung->dialoge.meldungen.constFirst().titel, QStringLiteral("Fehler"));
        // The failed save must leave the folder standing and not replace it with a file.
        QVERIFY(QFileInfo(pfad("ordner")).isDir());

        // Die Platte läuft mitten im Schreiben voll: gemeldet, die alte Datei bleibt.
        QVERIFY(datei_schreiben(pfad("quiz.ini"), "Titel=Alt\r\n"));
        // The settings are longer than 200 bytes, so the write breaks off part of the way. The
        // result is handed out as text and judged outside, because QVERIFY returns without a value
        // and cannot be used in a function that returns a QString.
        const QString bericht = mit_dateigrößengrenze(200, [&]() -> QString {
            wähle(pfad("quiz.ini"));
            klicken(QStringLiteral("Command3"));
            const auto& meldungen = umgebung->dialoge.meldungen;
            // The message about the folder still stands in the list, so exactly one more makes
            // two.
            if (meldungen.size() != 2)
                return QStringLiteral("%1 Meldungen statt 2").arg(meldungen.size());
            // Only the beginning is compared, the remainder of the message is left open.
            if (!meldungen.constLast().text.startsWith(
                    QStringLiteral("Die Einstellungen wurden nicht gespeichert")))
                return meldungen.constLast().text;
            return QString();
        });
        QVERIFY2(bericht.isEmpty(), qPrintable(bericht));
        // The old content has to survive completely. The new text may therefore take the place of
        // the file only once it has been written in full.
        QCOMPARE(datei_lesen(pfad("quiz.ini")), QByteArray("Titel=Alt\r\n"));
    }

    void characterOutsideWindows1252IsRefusedBeforeAsking() {
        element<QLineEdit>("Text3")->setText(QStringLiteral("Quiz \u263A"));
        klicken(QStringLiteral("Command3"));
        QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
        QVERIFY(umgebung->dialoge.meldungen.constFirst().text.contains(QStringLiteral("\u263A")));
        // The values are checked before the dialog is shown, so nobody picks a name for a file
        // that cannot be written.
        QVERIFY(umgebung->dialoge.dateidialoge.isEmpty());
    }

    void endKeepsTheBoxesAndTheCloseBoxStartsOver() {
        // The main window creates an editor of its own, so the one from init has to go first. Two
        // would confuse the search for controls and the final check in cleanup.
        delete fenster;
        QTemporaryDir start;
        const QString alt = QDir::currentPath();
        // Runs in an empty folder so that files lying in the current one have no influence. The
        // old path is restored at the end, before the temporary folder is removed.
        QDir::setCurrent(start.path());
        {
            KATALOGIXform haupt(umgebung->umgebung);
            haupt.show();
            QTest::mouseClick(haupt.findChild<QPushButton*>("Command2"), Qt::LeftButton);
            // From here on the helper methods work on the main window's editor, because they go
            // through fenster.
            fenster = haupt.editor();
            QVERIFY(fenster && fenster->isVisible());
            QVERIFY(haupt.isVisible()); // nicht modal: beide bleiben bedienbar
            element<QLineEdit>("Text3")->setText(QStringLiteral("Mein Titel"));
            element<Schalterkästchen>("Check4")->setze_zustand(0);
            klicken(QStringLiteral("Command4"));
            // Command4 only hides the window. The object stays alive and keeps its boxes, which
            // the next click on the main window relies on.
            QVERIFY(!fenster->isVisible());

            QTest::mouseClick(haupt.findChild<QPushButton*>("Command2"), Qt::LeftButton);
            // The same object appears again and no second one is created, so typed text is still
            // there.
            QCOMPARE(haupt.editor(), fenster.data());
            QVERIFY(fenster->isVisible());
            QCOMPARE(text("Text3"), QStringLiteral("Mein Titel"));
            QCOMPARE(zustand("Check4"), 0);

            fenster->close();
            // Closing schedules the deletion for later, and no event loop runs at this point to
            // carry it out. The event is therefore sent by hand, after which the QPointer must be
            // null.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!fenster);
            QTest::mouseClick(haupt.findChild<QPushButton*>("Command2"), Qt::LeftButton);
            // A new editor has to be fetched here, and it starts from the presets: the changed
            // title is gone and Check4 is on again.
            fenster = haupt.editor();
            QVERIFY(fenster);
            QCOMPARE(text("Text3"), QStringLiteral("QUIZ © Holunderhof"));
            QCOMPARE(zustand("Check4"), 1);
            // Closing the main window ends the program although the editor is still open, and the
            // editor is destroyed along with it.
            QVERIFY(endet([&] { haupt.close(); }));
            QVERIFY(!fenster);
        }
        QDir::setCurrent(alt);
    }

    // Was der Editor schreibt, stellt den Spieler so ein, wie es im Editor stand.
    void savedFileConfiguresThePlayer() {
        // The name is given without a folder, while the catalogue itself is put into daten below.
        element<QLineEdit>("Text1")->setText(QStringLiteral("fragen.dat"));
        element<QLineEdit>("Text3")->setText(QStringLiteral("Großes Rätsel"));
        element<QLineEdit>("Text17")->setText(QStringLiteral("Los"));
        element<QLineEdit>("Text20")->setText(QStringLiteral("Treffer"));
        element<QLineEdit>("Text15")->setText(QStringLiteral("2000"));
        element<QLineEdit>("Text16")->setText(QStringLiteral("0.5"));
        element<QLineEdit>("Text9")->setText(QStringLiteral("Erste Zeile"));
        element<QLineEdit>("Text4")->setText(QStringLiteral("Antwort A"));
        // Two switches go off and two stay on, so a mix-up between the four keys would be noticed
        // in the player.
        element<Schalterkästchen>("Check1")->setze_zustand(0); // Hilfe aus
        element<Schalterkästchen>("Check4")->setze_zustand(0); // ohne Mehrspieler
        Spielordner ordner;
        wähle(ordner.pfad(QStringLiteral("quiz.ini")));
        klicken(QStringLiteral("Command3"));
        QCOMPARE(umgebung->dialoge.meldungen.size(), 0);
        ordner.schreiben(QStringLiteral("daten/fragen.dat"), katalog(einfache_fragen(3)));

        TestUmgebung spielumgebung;
        quizform spieler(spielumgebung.umgebung, 7);
        QVERIFY(!endet([&] { spieler.starten(QString()); }));
        QCOMPARE(spieler.windowTitle(), QStringLiteral("Großes Rätsel"));
        QCOMPARE(spieler.findChild<QPushButton*>("pauseknopf")->text(), QStringLiteral("Los"));
        // This button was not touched, so the preset has to arrive, including its umlaut after the
        // trip through Windows-1252.
        QCOMPARE(spieler.findChild<QPushButton*>("überknopf")->text(), QStringLiteral("Über"));
        QCOMPARE(spieler.findChild<QLabel*>("Label1")->text(), QStringLiteral("Treffer"));
        QCOMPARE(spieler.findChild<QLabel*>("k1")->text(), QStringLiteral("Antwort A"));
        const Spielstand& stand = spieler.stand();
        QCOMPARE(stand.katalogdatei, QStringLiteral("fragen.dat"));
        QCOMPARE(stand.fragenanzahl, 3);
        // The texts from the boxes have become numbers here: "2000" is 2000.0 and "0.5" is 0.5,
        // with a point as the decimal sign.
        QCOMPARE(stand.timer_intervall, 2000.0);
        QCOMPARE(stand.pausendauer, 0.5);
        QCOMPARE(stand.hilfe_schalter, QStringLiteral("0"));
        QCOMPARE(stand.sound_schalter, QStringLiteral("1"));
        QCOMPARE(stand.score_schalter, 1.0);
        QCOMPARE(stand.multi_schalter, 0.0);
        // The array counts from 0, so info[0] is Info1 and info[5] is Info6, which kept its
        // preset.
        QCOMPARE(stand.info[0], QStringLiteral("Erste Zeile"));
        QCOMPARE(stand.info[5], QStringLiteral("holunderhof.example"));
        // With the phones and the full screen untouched there are just the 25 fixed lines, and the
        // player recognises each of them.
        QCOMPARE(stand.erkannte_zeilen.count(QStringLiteral("\r\n")), 25);
        QVERIFY(spielumgebung.dialoge.meldungen.isEmpty());
        spieler.hide();
    }
};

// Widgets need a full QApplication, unlike the tests of the file functions, which manage without a
// window system.
QTEST_MAIN(tst_inieditorform)
#include "tst_inieditorform.moc"
