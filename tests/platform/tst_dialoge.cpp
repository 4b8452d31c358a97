/*
 * Checks default titles, the change of working directory after a file choice, and message boxes as
 * Qt really shows them. The first two run through SkriptDialoge, which records what was asked and
 * hands back choices queued beforehand, so no window has to be operated. The last runs QtDialoge,
 * whose zeigen blocks until the box closes; a timer started beforehand reads the box and presses a
 * button from inside that wait. The tests share two pieces of process state: the application name,
 * which is the expected title wherever none is given, and the working directory, which is put back
 * after every row.
 */
#include "attrappen.h"
#include "platform/dialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Lets these types serve as table columns: addColumn and QFETCH in echteMeldung carry the values
// through Qt's metatype system.
Q_DECLARE_METATYPE(Symbol)
Q_DECLARE_METATYPE(Knöpfe)
Q_DECLARE_METATYPE(Antwort)

namespace {
// Used both as the application name and as the expected title, so the rows with an empty title
// show that the name is looked up at run time.
const QString programm = QStringLiteral("Prüfquiz");

// Was an der offenen Meldung zu sehen war.
struct Gesehen {
    // Set by the first tick that finds a box. Later ticks return early on it, so one box is read
    // and clicked only once.
    bool offen = false;
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knöpfe;
    Qt::WindowModality modalität = Qt::NonModal;
    bool obenauf = false;
};
} // namespace

class tst_dialoge : public QObject {
    Q_OBJECT

    QString m_arbeitsordner;

  private slots:
    // Runs before the first data function, so the name is already set when a dialog needs its
    // default title.
    void initTestCase() {
        QCoreApplication::setApplicationName(programm);
        m_arbeitsordner = QDir::currentPath();
    }
    // Runs after every row, failed ones included. By then oeffnenSetztArbeitsordner has already
    // deleted its temporary directory, possibly while the process still stood in it; the saved
    // path is absolute, so the way back works regardless.
    void cleanup() { QDir::setCurrent(m_arbeitsordner); }

    void titelVorgabe_data() {
        QTest::addColumn<bool>("eingabe");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Meldung ohne Titel") << false << "" << programm;
        QTest::newRow("Meldung mit Titel") << false << "Hinweis"
                                           << "Hinweis";
        QTest::newRow("Eingabe ohne Titel") << true << "" << programm;
        QTest::newRow("Eingabe mit Titel") << true << "Name"
                                           << "Name";
    }
    void titelVorgabe() {
        QFETCH(bool, eingabe);
        QFETCH(QString, titel);
        QFETCH(QString, erwartet);
        SkriptDialoge dialoge;
        if (eingabe) {
            dialoge.eingabe(Eingabe{"Wie heißt du?", titel, {}});
            QCOMPARE(dialoge.eingaben.size(), 1);
            QCOMPARE(dialoge.eingaben.at(0).titel, erwartet);
        } else {
            dialoge.zeigen("Text", titel);
            QCOMPARE(dialoge.meldungen.size(), 1);
            QCOMPARE(dialoge.meldungen.at(0).titel, erwartet);
        }
    }

    void oeffnenSetztArbeitsordner_data() {
        QTest::addColumn<bool>("abbrechen");
        QTest::newRow("Datei gewählt") << false;
        QTest::newRow("abgebrochen") << true;
    }
    void oeffnenSetztArbeitsordner() {
        QFETCH(bool, abbrechen);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        // currentPath() reports the directory with links resolved. Without the canonical form the
        // comparison at the end would fail wherever the temporary directory is reached through a
        // link.
        const QString basis = QFileInfo(temp.path()).canonicalFilePath();
        QVERIFY(QDir(basis).mkpath("start"));
        QVERIFY(QDir(basis).mkpath("kataloge"));
        QFile datei(basis + "/kataloge/quiz.dat");
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        QVERIFY(QDir::setCurrent(basis + "/start"));

        SkriptDialoge dialoge;
        DateiWahl vorgabe;
        if (!abbrechen)
            vorgabe = {false, QDir::toNativeSeparators(datei.fileName()), "quiz.dat"};
        // In the cancelled row the default-constructed value goes into the queue, and the test
        // expects it to come back with abgebrochen set.
        dialoge.dateiwahlen.push_back(vorgabe);
        const DateiWahl wahl =
            dialoge.öffnen(DateiDialog{"Katalog öffnen", {}, {}, 0, false, true});
        QCOMPARE(wahl.abgebrochen, abbrechen);
        // With a chosen kataloge/quiz.dat the process moves from start to kataloge; after a cancel
        // it stays in start.
        QCOMPARE(QDir::currentPath(), basis + (abbrechen ? "/start" : "/kataloge"));
        if (!abbrechen)
            QCOMPARE(wahl.name, QStringLiteral("quiz.dat"));
    }

    // Die echte Meldung unter Qt: ein Zeitgeber sucht das offene Fenster und drückt einen Knopf.
    void echteMeldung_data() {
        QTest::addColumn<Symbol>("symbol");
        QTest::addColumn<Knöpfe>("knöpfe");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("systemmodal");
        // The Qt button, icon and button set travel as int, so they need no metatype declaration
        // and are cast at the point of use.
        QTest::addColumn<int>("drücken");
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<int>("qt_symbol");
        QTest::addColumn<int>("qt_knöpfe");
        const int ja_nein = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("Frage, Ja")
            << Symbol::frage << Knöpfe::ja_nein << "" << false << int(QMessageBox::Yes)
            << Antwort::ja << int(QMessageBox::Question) << ja_nein;
        QTest::newRow("Warnung, Nein")
            << Symbol::warnung << Knöpfe::ja_nein << "Achtung" << false << int(QMessageBox::No)
            << Antwort::nein << int(QMessageBox::Warning) << ja_nein;
        QTest::newRow("Fehler, OK")
            << Symbol::fehler << Knöpfe::ok << "" << false << int(QMessageBox::Ok) << Antwort::ok
            << int(QMessageBox::Critical) << int(QMessageBox::Ok);
        QTest::newRow("Information, systemmodal")
            << Symbol::information << Knöpfe::ok << "" << true << int(QMessageBox::Ok)
            << Antwort::ok << int(QMessageBox::Information) << int(QMessageBox::Ok);
        QTest::newRow("ohne Symbol")
            << Symbol::keins << Knöpfe::ja_nein << "" << false << int(QMessageBox::Yes)
            << Antwort::ja << int(QMessageBox::NoIcon) << ja_nein;
    }
    void echteMeldung() {
        QFETCH(Symbol, symbol);
        QFETCH(Knöpfe, knöpfe);
        QFETCH(QString, titel);
        QFETCH(bool, systemmodal);
        QFETCH(int, drücken);
        QFETCH(Antwort, antwort);
        QFETCH(int, qt_symbol);
        QFETCH(int, qt_knöpfe);

        Gesehen gesehen;
        QTimer suchen;
        suchen.setInterval(20);
        // Fires inside the event loop that zeigen runs while the box is open. Ticks before the box
        // appears find no modal widget and simply wait for the next one, 20 ms later.
        QObject::connect(&suchen, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || gesehen.offen)
                return;
            // Copied before the click, because the click closes the box. The values must stand in
            // the order of the fields in Gesehen.
            gesehen = {true,
                       box->windowTitle(),
                       box->text(),
                       box->icon(),
                       box->standardButtons(),
                       box->windowModality(),
                       box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
            // If the box lacks the wanted button, reject() closes it so that zeigen returns; the
            // row then fails at the comparison of the button sets instead of hanging.
            QAbstractButton* knopf = box->button(QMessageBox::StandardButton(drücken));
            if (knopf)
                knopf->click();
            else
                box->reject();
        });
        suchen.start();
        // Falls nie eine Meldung erscheint oder der Knopf nicht wirkt: nicht bis zur
        // Zeitgrenze des Testlaufs hängen.
        QTimer::singleShot(10000, [] {
            // This timer is not cancelled when the row ends, so the callback captures nothing: a
            // reference to a local of this row could dangle by the time it fires.
            if (QWidget* offen = QApplication::activeModalWidget())
                offen->close();
        });

        QtDialoge dialoge;
        const Antwort erhalten =
            dialoge.zeigen("Weiter spielen?", titel, symbol, knöpfe, systemmodal);
        // Has to come first: in the row without a symbol, NoIcon is also the initial value in
        // Gesehen, so that comparison would pass even if no box had been seen.
        QVERIFY2(gesehen.offen, "keine Meldung gefunden");
        QCOMPARE(erhalten, antwort);
        QCOMPARE(gesehen.titel, titel.isEmpty() ? programm : titel);
        QCOMPARE(gesehen.text, QStringLiteral("Weiter spielen?"));
        QCOMPARE(int(gesehen.symbol), qt_symbol);
        QCOMPARE(int(gesehen.knöpfe), qt_knöpfe);
        if (systemmodal) {
            QCOMPARE(gesehen.modalität, Qt::ApplicationModal);
            QVERIFY(gesehen.obenauf);
        }
    }
};

QTEST_MAIN(tst_dialoge)
#include "tst_dialoge.moc"
