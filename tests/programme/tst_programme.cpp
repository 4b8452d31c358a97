// Der gemeinsame Start der drei Programme: deutsche Qt-Texte und die Hauptfenster.
#include "attrappen.h"
#include "katalogix/katalogixform.h"
#include "platform/anwendung.h"
#include "quiz/spielfenster/quizform.h"
#include "ratewerk/ratewerkform.h"

#include <QApplication>
#include <QTest>

// Checks what all three programs share at start-up, within the one QApplication that QTEST_MAIN
// creates. The first test hands that application to the common setup and reads the result back
// through Qt's global state: names and translated button texts. The second builds the three main
// windows side by side on one test environment and compares their titles without showing them.
class tst_programme : public QObject {
    Q_OBJECT
  private slots:
    void germanQtTextsAreLoaded() {
        auto* anwendung = qobject_cast<QApplication*>(QCoreApplication::instance());
        QVERIFY(anwendung_einrichten(*anwendung, QStringLiteral("Ratewerk")));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Ratewerk"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Holunderhof"));
        // Die Knöpfe der Meldungen und Dateidialoge sprechen Deutsch.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
        // translate() hands back its source text when no translation is found, so without the
        // German texts this would yield "Cancel".
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
    }

    void mainWindowsCarryTheirCaptions() {
        // Declared before the windows so that it is destroyed after them, since they are built on
        // it.
        TestUmgebung umgebung;
        quizform spiel(umgebung.umgebung, 1);
        ratewerkform editor(umgebung.umgebung);
        KATALOGIXform werkzeug(umgebung.umgebung);
        QCOMPARE(spiel.windowTitle(), QStringLiteral("Quiz"));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Fragen eingeben"));
        QCOMPARE(werkzeug.windowTitle(), QStringLiteral("QUIZ Kataloge zusammenführen"));
    }
};

QTEST_MAIN(tst_programme)
#include "tst_programme.moc"
