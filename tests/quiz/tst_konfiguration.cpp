// Die Zeilen der Konfigurationsdatei und was sie im Spielfenster einstellen.
#include "attrappen.h"
#include "quiz/spielfenster/quizform.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class tst_konfiguration : public QObject {
    Q_OBJECT

    QString beschriftung(quizform& f, const QString& name) {
        if (auto* knopf = f.findChild<QPushButton*>(name))
            return knopf->text();
        return f.findChild<QLabel*>(name)->text();
    }

  private slots:
    void linesSetTheirKeys_data() {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("element"); // Fenstertitel: "quizform"
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<int>("erkannt"); // Einträge in den erkannten Zeilen
        QTest::newRow("klein geschrieben") << QStringList{"titel=Mein Quiz"} << "quizform"
                                           << "Mein Quiz" << 1;
        QTest::newRow("Leerzeichen außen") << QStringList{"   titel=Mein Quiz  "} << "quizform"
                                           << "Mein Quiz" << 1;
        QTest::newRow("Schlüssel mitten in der Zeile") << QStringList{"MeinTitel=X"} << "quizform"
                                                       << "tel=X" << 1;
        QTest::newRow("später gewinnt") << QStringList{"Titel=A", "Titel=B"} << "quizform"
                                        << "B" << 2;
        QTest::newRow("Leerzeichen nach =") << QStringList{"Button1= Stopp"} << "endeknopf"
                                            << " Stopp" << 1;
        QTest::newRow("Start-Knopf") << QStringList{"BUTTON2=Los"} << "pauseknopf"
                                     << "Los" << 1;
        QTest::newRow("Über-Knopf") << QStringList{"Button3=Info"} << "überknopf"
                                    << "Info" << 1;
        QTest::newRow("Punkte-Beschriftung") << QStringList{"Text1=Treffer"} << "Label1"
                                             << "Treffer" << 1;
        QTest::newRow("Zähler-Beschriftung") << QStringList{"Text2=Nr."} << "Label2"
                                             << "Nr." << 1;
        QTest::newRow("Zeile ohne Schlüssel")
            << QStringList{"; Kommentar", "Titel ohne Gleich"} << "quizform"
            << "Quiz" << 0;
        QTest::newRow("Umlaute im Wert") << QStringList{QStringLiteral("Titel=Großes Rätsel")}
                                         << "quizform" << QStringLiteral("Großes Rätsel") << 1;
    }
    void linesSetTheirKeys() {
        QFETCH(QStringList, zeilen);
        QFETCH(QString, element);
        QFETCH(QString, erwartet);
        QFETCH(int, erkannt);
        TestUmgebung umgebung;
        quizform f(umgebung.umgebung, 1);
        for (const QString& zeile : zeilen)
            f.ini_auswertung(zeile);
        const QString ist =
            element == QLatin1String("quizform") ? f.windowTitle() : beschriftung(f, element);
        QCOMPARE(ist, erwartet);
        QCOMPARE(f.stand().erkannte_zeilen.count(QStringLiteral("\r\n")), erkannt);
    }

    void lineContainingTwoKeysSetsBoth() {
        TestUmgebung umgebung;
        quizform f(umgebung.umgebung, 1);
        f.ini_auswertung(QStringLiteral("Starttext=Drücke Ende=Schluss"));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("frage"))->text(),
                 QStringLiteral("Drücke Ende=Schluss"));
        QCOMPARE(f.stand().endedatei, QStringLiteral("text=Drücke Ende=Schluss"));
        QCOMPARE(
            f.stand().erkannte_zeilen,
            QStringLiteral("Starttext=Drücke Ende=Schluss\r\nStarttext=Drücke Ende=Schluss\r\n"));
    }

    void numbersAndSwitches_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<double>("timer");
        QTest::addColumn<double>("pause");
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("multi");
        QTest::newRow("Timer=3500") << "Timer=3500" << 3500.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("Timer=abc") << "Timer=abc" << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("Pause=0.5") << "Pause=0.5" << 0.0 << 0.5 << 0.0 << 0.0;
        QTest::newRow("Pause=-2") << "Pause=-2" << 0.0 << -2.0 << 0.0 << 0.0;
        QTest::newRow("Score=1.0") << "Score=1.0" << 0.0 << 0.0 << 1.0 << 0.0;
        QTest::newRow("Score=1x") << "Score=1x" << 0.0 << 0.0 << 1.0 << 0.0;
        QTest::newRow("Score=x") << "Score=x" << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("Multi= 1") << "Multi= 1" << 0.0 << 0.0 << 0.0 << 1.0;
    }
    void numbersAndSwitches() {
        QFETCH(QString, zeile);
        QFETCH(double, timer);
        QFETCH(double, pause);
        QFETCH(double, score);
        QFETCH(double, multi);
        TestUmgebung umgebung;
        quizform f(umgebung.umgebung, 1);
        f.ini_auswertung(zeile);
        QCOMPARE(f.stand().timer_intervall, timer);
        QCOMPARE(f.stand().pausendauer, pause);
        QCOMPARE(f.stand().score_schalter, score);
        QCOMPARE(f.stand().multi_schalter, multi);
    }

    void pauseOfZeroOrLessIsOneSecond_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<double>("sekunden");
        QTest::newRow("Pause=0") << "Pause=0" << 1.0;
        QTest::newRow("Pause=-2") << "Pause=-2" << 1.0;
        QTest::newRow("keine Zeile") << "" << 1.0;
        QTest::newRow("Pause=0.5") << "Pause=0.5" << 0.5;
        QTest::newRow("Pause=2") << "Pause=2" << 2.0;
    }
    void pauseOfZeroOrLessIsOneSecond() {
        QFETCH(QString, zeile);
        QFETCH(double, sekunden);
        TestUmgebung umgebung;
        quizform f(umgebung.umgebung, 1);
        f.ini_auswertung(zeile);
        f.kurze_pause_anwendergesteuert();
        QCOMPARE(umgebung.uhr.wartezeiten, QList<double>{sekunden});
    }
};

QTEST_MAIN(tst_konfiguration)
#include "tst_konfiguration.moc"
