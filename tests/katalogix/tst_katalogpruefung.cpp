// Die Prüfung eines Katalogs an kleinen Katalogen, die je eine Art Fehler zeigen.
#include "katalogix/katalogpruefung.h"
#include "schreibproben.h"

#include <QBuffer>
#include <QTest>

namespace {
// The macro KATALOGE must expand to a string literal, since QStringLiteral accepts nothing else,
// and it must not end in a slash, because the tests add their own.
const QString kataloge = QStringLiteral(KATALOGE);

// There is no default branch, so a compiler that checks switches over enumerations can point out a
// Befundart added later. A value outside the enumeration yields the empty string, and an entry
// such as "7:" then matches none of the expectations below.
QString art_name(Befundart art) {
    switch (art) {
    case Befundart::felderzahl:
        return QStringLiteral("felderzahl");
    case Befundart::nicht_entschlüsselt:
        return QStringLiteral("entschluesselung");
    case Befundart::richtige_nummer:
        return QStringLiteral("richtig");
    case Befundart::leeres_pflichtfeld:
        return QStringLiteral("pflichtfeld");
    case Befundart::doppelte_frage:
        return QStringLiteral("doppelt");
    case Befundart::bild_fehlt:
        return QStringLiteral("bild");
    case Befundart::ton_fehlt:
        return QStringLiteral("ton");
    }
    return {};
}

// "Zeile:Art" je Befund, damit eine Tabelle die Erwartung knapp hinschreiben kann.
QStringList kurz(const QList<Befund>& befunde) {
    // Order and repeats of the findings are kept, so comparing the lists also pins the sequence in
    // which katalog_prüfen reports several faults of one line.
    QStringList liste;
    for (const Befund& b : befunde)
        liste.append(QStringLiteral("%1:%2").arg(b.zeile).arg(art_name(b.art)));
    return liste;
}
} // namespace

class tst_katalogpruefung : public QObject {
    Q_OBJECT

  private slots:
    void findsEachKindOfFault_data() {
        QTest::addColumn<QString>("katalog");
        QTest::addColumn<QStringList>("erwartet");
        // Bild und Ton im Ordner daten, ohne Rücksicht auf die Schreibweise gefunden.
        QTest::newRow("fehlerfrei") << "gut.dat" << QStringList{};
        QTest::newRow("felderzahl") << "felderzahl.dat"
                                    << QStringList{"2:felderzahl", "3:felderzahl", "4:felderzahl",
                                                   "4:richtig", "4:pflichtfeld"};
        QTest::newRow("entschlüsselung")
            << "entschluesselung.dat" << QStringList{"2:entschluesselung"};
        QTest::newRow("richtige Antwort")
            << "richtig.dat" << QStringList{"1:richtig", "2:richtig", "3:richtig", "5:richtig"};
        QTest::newRow("Pflichtfelder")
            << "pflichtfelder.dat"
            << QStringList{"1:pflichtfeld", "2:pflichtfeld", "3:pflichtfeld"};
        // Die leere Zeile 2 zählt mit, ist aber selbst kein Fehler.
        QTest::newRow("doppelte Frage") << "doppelt.dat" << QStringList{"4:doppelt"};
        // Ein Name, der aus dem Ordner daten hinausführt, gilt als fehlend.
        QTest::newRow("Bilder und Klänge")
            << "dateien.dat" << QStringList{"2:bild", "4:ton", "5:bild"};
    }
    void findsEachKindOfFault() {
        QFETCH(QString, katalog);
        QFETCH(QStringList, erwartet);
        const QByteArray inhalt = datei_lesen(kataloge + QLatin1Char('/') + katalog);
        // datei_lesen gives "<fehlt>" for a file that does not exist. Without this check that text
        // would be examined as a catalogue and the test would fail with misleading findings.
        QVERIFY(inhalt != "<fehlt>");
        QCOMPARE(kurz(katalog_prüfen(inhalt, kataloge + QStringLiteral("/daten"))), erwartet);
    }

    void findingsNameTheFieldAndTheFirstLine_data() {
        QTest::addColumn<QString>("katalog");
        QTest::addColumn<QString>("text");
        QTest::newRow("Feld") << "entschluesselung.dat"
                              << "Feld „Antwort 1“ lässt sich nicht entschlüsseln.";
        QTest::newRow("Nummer") << "richtig.dat"
                                << "die richtige Antwort ist „5“, nicht 1 bis 4.";
        QTest::newRow("Pflichtfeld") << "pflichtfelder.dat"
                                     << "„Frage“ ist leer.";
        QTest::newRow("doppelt") << "doppelt.dat"
                                 << "dieselbe Frage wie in Zeile 1.";
        QTest::newRow("Bild")
            << "dateien.dat" << QStringLiteral("Bild „fehlt.jpg“ fehlt in %1/daten.").arg(kataloge);
    }
    void findingsNameTheFieldAndTheFirstLine() {
        QFETCH(QString, katalog);
        QFETCH(QString, text);
        const QList<Befund> befunde =
            katalog_prüfen(datei_lesen(kataloge + QLatin1Char('/') + katalog),
                           kataloge + QStringLiteral("/daten"));
        // front() on an empty list is undefined, so the test has to leave here when nothing was
        // found.
        QVERIFY(!befunde.isEmpty());
        QCOMPARE(befunde.front().text, text);
    }

    // Eine Zeile ohne Ende (etwa eine Datei ganz ohne Zeilenumbruch) wird gemeldet, nicht
    // gehalten; die Zeilen danach werden weiter geprüft und richtig gezählt.
    void overlongLineIsReportedAndCheckingGoesOn_data() {
        QTest::addColumn<QByteArray>("mitte");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QString>("text");
        // 301 letters are one more than the limit passed below. The line is reported once and its
        // fields are not examined; with exactly 300 letters the same content yields the field
        // count, the right answer and two required fields.
        QTest::newRow("überlang") << QByteArray(301, 'x')
                                  << QStringList{"2:felderzahl", "4:doppelt"}
                                  << "länger als 300 Zeichen; so lang wird keine Katalogzeile, "
                                     "sie ist beschädigt.";
        // Genau an der Grenze wird die Zeile gelesen und zeigt die Fehler einer kurzen Zeile.
        QTest::newRow("genau an der Grenze")
            << QByteArray(300, 'x')
            << QStringList{"2:felderzahl", "2:richtig", "2:pflichtfeld", "2:pflichtfeld",
                           "4:doppelt"}
            << "weniger als 26 Felder.";
    }
    void overlongLineIsReportedAndCheckingGoesOn() {
        QFETCH(QByteArray, mitte);
        QFETCH(QStringList, erwartet);
        QFETCH(QString, text);
        const QByteArray gut = datei_lesen(kataloge + QStringLiteral("/gut.dat"));
        // Adding 2 keeps the CR LF with the line. The file must contain at least one CR LF,
        // otherwise indexOf gives -1 and only one byte remains.
        const QByteArray erste = gut.left(gut.indexOf("\r\n") + 2);
        QByteArray katalog = erste + mitte + "\r\n\r\n" + erste;
        // QBuffer works on the array itself and does not own it, so katalog has to outlive quelle.
        QBuffer quelle(&katalog);
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        // Starting with false means the check below can only pass if katalog_prüfen sets the flag.
        bool ganz = false;
        const QList<Befund> befunde = katalog_prüfen(quelle, QString(), 300, &ganz);
        QVERIFY(ganz);
        QCOMPARE(kurz(befunde), erwartet);
        QCOMPARE(befunde.front().text, text);
    }

    void withoutDataFolderPicturesAreNotLookedFor() {
        // The same catalogue yields three findings when a folder is given; the empty folder name
        // must silence all of them.
        const QList<Befund> befunde =
            katalog_prüfen(datei_lesen(kataloge + QStringLiteral("/dateien.dat")), QString());
        QVERIFY2(befunde.isEmpty(), qPrintable(kurz(befunde).join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(tst_katalogpruefung)
#include "tst_katalogpruefung.moc"
