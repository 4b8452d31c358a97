// Der Einstellungsspeicher über QSettings: Werte überdauern das Objekt, Abschnitte lassen
// sich ganz lesen und ganz löschen. Der Test schreibt in sein eigenes XDG_CONFIG_HOME.
#include "platform/einstellungen.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

// The two tests build on each other: the second deletes one of the sections the first has written.
// Qt Test runs them in the order of declaration, so that order must stay.
class tst_einstellungen : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // Set before the first store is created, so that paths from QStandardPaths already point
        // to the test locations.
        QStandardPaths::setTestModeEnabled(true);
        // Stored values outlive the process. A leftover key in Quiz from an earlier run would
        // break the exact comparison of all pairs below.
        QtEinstellungen().abschnitt_löschen(QStringLiteral("Testspiel"), QStringLiteral("Quiz"));
        QtEinstellungen().abschnitt_löschen(QStringLiteral("Testspiel"), QStringLiteral("Andere"));
    }

    void valuesSurviveTheObject() {
        {
            // The inner block destroys the writing object before neu is created, so neu cannot
            // draw on anything that object held.
            QtEinstellungen speicher;
            speicher.speichern(QStringLiteral("Testspiel"), QStringLiteral("Quiz"),
                               QStringLiteral("Name"), QStringLiteral("Jürgen Weiß"));
            speicher.speichern(QStringLiteral("Testspiel"), QStringLiteral("Quiz"),
                               QStringLiteral("Punkte"), QStringLiteral("17"));
            speicher.speichern(QStringLiteral("Testspiel"), QStringLiteral("Andere"),
                               QStringLiteral("Punkte"), QStringLiteral("3"));
            speicher.sichern();
        }
        const QtEinstellungen neu;
        QCOMPARE(neu.lesen(QStringLiteral("Testspiel"), QStringLiteral("Quiz"),
                           QStringLiteral("Name"), {}),
                 QStringLiteral("Jürgen Weiß"));
        QCOMPARE(neu.lesen(QStringLiteral("Testspiel"), QStringLiteral("Quiz"),
                           QStringLiteral("Fehlt"), QStringLiteral("vorgabe")),
                 QStringLiteral("vorgabe"));
        auto paare = neu.alle(QStringLiteral("Testspiel"), QStringLiteral("Quiz"));
        // Sorting frees the comparison from the order in which alle returns the pairs; Name then
        // comes before Punkte.
        std::sort(paare.begin(), paare.end());
        QCOMPARE(paare, (QList<QPair<QString, QString>>{
                            {QStringLiteral("Name"), QStringLiteral("Jürgen Weiß")},
                            {QStringLiteral("Punkte"), QStringLiteral("17")}}));
    }

    void deletingASectionLeavesTheOthers() {
        QtEinstellungen speicher;
        speicher.abschnitt_löschen(QStringLiteral("Testspiel"), QStringLiteral("Quiz"));
        QVERIFY(speicher.alle(QStringLiteral("Testspiel"), QStringLiteral("Quiz")).isEmpty());
        // Punkte existed in both sections, so the surviving 3 shows that deletion goes by section
        // and not by key.
        QCOMPARE(speicher.lesen(QStringLiteral("Testspiel"), QStringLiteral("Andere"),
                                QStringLiteral("Punkte"), {}),
                 QStringLiteral("3"));
    }
};

QTEST_APPLESS_MAIN(tst_einstellungen)
#include "tst_einstellungen.moc"
