// Die Regeln der Vorführung: Schlüssel der quiz.ini, Wahl des Bildschirms, Einpassen des
// Entwurfs und das Aufhalten des Bildschirmschoners.
#include "quiz/regeln/vorfuehrung.h"

#include <QTest>

// Checks the rules as plain functions and as a state object, with no window involved. A slot
// ending in _data fills a table, and the slot of the same name runs once per row and fetches its
// columns by name. A row builds its own Vollbildeinstellung, Einpassung or Wachhalter, so nothing
// carries over between rows. The metatype declaration lets an enum value travel through such a
// table; Zustand does so in the column "ende".
Q_DECLARE_METATYPE(Wachhalter::Zustand)
Q_DECLARE_METATYPE(Wachhalter::Auftrag)

namespace {
// Die Innenfläche des Spielfensters im Entwurf: ohne und mit Spielerleiste.
const QSize einzeln(627, 345);
// Same width as einzeln but 65 pixels taller, which changes the limiting side: 627/345 is about
// 1.82 and wider than 16:9, 627/410 is about 1.53 and narrower. On a 16:9 screen the first leaves
// bars above and below, the second left and right.
const QSize mehrspieler(627, 410);
} // namespace

class tst_vorfuehrung : public QObject {
    Q_OBJECT
  private slots:
    // "erkannt" says whether a line belonged to these settings at all, independent of whether its
    // value was usable. A bad value therefore still counts as recognised but leaves the defaults,
    // off and screen 0.
    void iniSchluessel_data() {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<bool>("erkannt");
        QTest::addColumn<bool>("an");
        QTest::addColumn<int>("bildschirm");
        QTest::newRow("nichts") << QStringList{"Multi=1"} << false << false << 0;
        QTest::newRow("an") << QStringList{"Vollbild=1"} << true << true << 0;
        QTest::newRow("aus") << QStringList{"Vollbild=0"} << true << false << 0;
        // The key matches regardless of case, and blanks around key and value are dropped: "
        // vollbild= 1 " switches on just as "Vollbild=1" does.
        QTest::newRow("klein, mit Leerzeichen")
            << QStringList{"  vollbild= 1 ", "BILDSCHIRM=2"} << true << true << 2;
        QTest::newRow("2 ist nicht an") << QStringList{"Vollbild=2"} << true << false << 0;
        QTest::newRow("Text ist nicht an") << QStringList{"Vollbild=ja"} << true << false << 0;
        QTest::newRow("später aus gewinnt")
            << QStringList{"Vollbild=1", "Vollbild=0"} << true << false << 0;
        // Naming a screen does not switch full screen on; that takes the key Vollbild with the
        // value 1.
        QTest::newRow("Bildschirm 0 ist die Vorgabe")
            << QStringList{"Bildschirm=0"} << true << false << 0;
        QTest::newRow("Bildschirm negativ") << QStringList{"Bildschirm=-1"} << true << false << 0;
        QTest::newRow("Bildschirm gebrochen")
            << QStringList{"Bildschirm=1.5"} << true << false << 0;
        QTest::newRow("Bildschirm Text") << QStringList{"Bildschirm=Beamer"} << true << false << 0;
    }
    void iniSchluessel() {
        QFETCH(QStringList, zeilen);
        QFETCH(bool, erkannt);
        QFETCH(bool, an);
        QFETCH(int, bildschirm);
        Vollbildeinstellung e;
        bool irgendeine = false;
        // The call stands to the left of || on purpose. The other way round, evaluation would stop
        // after the first recognised line, and for "Vollbild=1", "Vollbild=0" the second line
        // would never reach e.
        for (const QString& z : zeilen)
            irgendeine = vollbild_ini_auswerten(z, e) || irgendeine;
        QCOMPARE(irgendeine, erkannt);
        QCOMPARE(e.an, an);
        QCOMPARE(e.bildschirm, bildschirm);
    }

    // The wish counts from 1, with 0 meaning no preference, while the result is an index from 0.
    // Wish 2 of 3 screens therefore gives 1, and wish 0 of 3 gives the last one, 2.
    void bildschirmwahl_data() {
        QTest::addColumn<int>("gewuenscht");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("gewaehlt");
        QTest::newRow("einer, Vorgabe") << 0 << 1 << 0;
        QTest::newRow("zwei, Vorgabe: der letzte") << 0 << 2 << 1;
        QTest::newRow("drei, Vorgabe: der letzte") << 0 << 3 << 2;
        QTest::newRow("der erste von zweien") << 1 << 2 << 0;
        QTest::newRow("der zweite von dreien") << 2 << 3 << 1;
        // A wish beyond the last screen falls back to the last one present: 2 of 1 gives 0, 4 of 3
        // gives 2.
        QTest::newRow("zweiter gewünscht, nur einer da") << 2 << 1 << 0;
        QTest::newRow("vierter gewünscht, drei da") << 4 << 3 << 2;
        // Without any screen there is no valid index, and -1 says so; a caller has to check for it
        // before indexing.
        QTest::newRow("keiner da") << 1 << 0 << -1;
    }
    void bildschirmwahl() {
        QFETCH(int, gewuenscht);
        QFETCH(int, anzahl);
        QFETCH(int, gewaehlt);
        QCOMPARE(bildschirm_wählen(gewuenscht, anzahl), gewaehlt);
    }

    // The smaller of the two side ratios sets the scale and the rest is split into two bars. For
    // 1920x1080: 1920/627 = 3.062 is below 1080/345 = 3.130, so the height becomes 345 * 3.062 =
    // 1056 and the top bar (1080 - 1056) / 2 = 12.
    void einpassen_data() {
        QTest::addColumn<QSize>("entwurf");
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<QRect>("spielflaeche");
        // Breiter als der Entwurf: Balken rechts und links; höher: oben und unten.
        QTest::newRow("1920x1080") << einzeln << QSize(1920, 1080) << QRect(0, 12, 1920, 1056);
        QTest::newRow("1280x720") << einzeln << QSize(1280, 720) << QRect(0, 8, 1280, 704);
        // An odd remainder goes to the lower bar: 768 - 563 = 205 gives 102 above and 103 below.
        QTest::newRow("1024x768") << einzeln << QSize(1024, 768) << QRect(0, 102, 1024, 563);
        // The height is rounded, not cut off: 345 * 3840/627 = 2112.9 becomes 2113.
        QTest::newRow("3840x2160") << einzeln << QSize(3840, 2160) << QRect(0, 23, 3840, 2113);
        // Here the height limits: 1080/410 = 2.634, so the width is 627 * 2.634 = 1652 and (1920 -
        // 1652) / 2 = 134 remains on the left.
        QTest::newRow("mit Spielerleiste, 1920x1080")
            << mehrspieler << QSize(1920, 1080) << QRect(134, 0, 1652, 1080);
        QTest::newRow("Hochformat") << einzeln << QSize(1080, 1920) << QRect(0, 663, 1080, 594);
        QTest::newRow("genau der Entwurf") << einzeln << einzeln << QRect(QPoint(0, 0), einzeln);
        // An empty area would give scale 0; instead the design comes back unscaled at the origin.
        QTest::newRow("keine Fläche") << einzeln << QSize(0, 0) << QRect(QPoint(0, 0), einzeln);
    }
    void einpassen() {
        QFETCH(QSize, entwurf);
        QFETCH(QSize, flaeche);
        QFETCH(QRect, spielflaeche);
        // The leading :: is needed because the test slot of the same name hides the free function
        // inside this class.
        const Einpassung e = ::einpassen(entwurf, flaeche);
        QCOMPARE(e.spielfläche, spielflaeche);
        // Gleichmäßig: Breite und Höhe wachsen um denselben Faktor (auf ein Pixel genau).
        QVERIFY(std::abs(entwurf.width() * e.maßstab - spielflaeche.width()) <= 1);
        QVERIFY(std::abs(entwurf.height() * e.maßstab - spielflaeche.height()) <= 1);
        // Das ganze Spielfeld liegt auf der Fläche.
        if (!flaeche.isEmpty())
            QVERIFY(QRect(QPoint(0, 0), flaeche).contains(e.spielfläche));
    }

    void nachbarnSchliessenLueckenlosAn_data() {
        QTest::addColumn<double>("massstab");
        QTest::newRow("1,65") << 1.649;
        QTest::newRow("3,09") << 3.0918;
        QTest::newRow("6,18") << 6.1836;
    }
    void nachbarnSchliessenLueckenlosAn() {
        // Zwei Felder, die im Entwurf aneinanderstoßen, tun es vergrößert auch: keine Lücke,
        // kein Überlappen, auch wenn der Maßstab krumm ist.
        QFETCH(double, massstab);
        // Filled by hand so that any scale can be tried; the area's size does not have to fit it.
        // The origin (7, 13) is not zero, so a forgotten offset shows up.
        Einpassung e;
        e.maßstab = massstab;
        e.spielfläche = QRect(7, 13, 2000, 1000);
        for (int x = 0; x < 600; x += 37) {
            // Both edges have to come from their design position, not from a rounded width. At
            // scale 3.0918 and x = 74, the rounded left edge 229 plus the rounded width 53 would
            // end at 282, while the neighbour at 91 starts at 281, an overlap of one pixel.
            const QRect links = ::einpassen(QRect(x, 5, 17, 10), e);
            const QRect rechts = ::einpassen(QRect(x + 17, 5, 23, 10), e);
            // QRect::right() is the last column inside the rectangle, left + width - 1, hence the
            // + 1.
            QCOMPARE(links.right() + 1, rechts.left());
        }
        QCOMPARE(::einpassen(QRect(0, 0, 10, 10), e).topLeft(), QPoint(7, 13));
    }

    void schriftgroesse_data() {
        QTest::addColumn<double>("entwurf");
        QTest::addColumn<double>("massstab");
        QTest::addColumn<double>("punkte");
        QTest::newRow("Fenster") << 12.0 << 1.0 << 12.0;
        QTest::newRow("Beamer") << 12.0 << 3.0 << 36.0;
        // The size never drops below one point: 7.5 * 0.05 = 0.375 is raised to 1.
        QTest::newRow("winzige Fläche") << 7.5 << 0.05 << 1.0;
    }
    void schriftgroesse() {
        QFETCH(double, entwurf);
        QFETCH(double, massstab);
        QFETCH(double, punkte);
        QCOMPARE(schrift_im_maßstab(entwurf, massstab), punkte);
    }

    void wachhalter_data() {
        // Schritte: h halten, f freigeben, a Antwort mit Nummer 7, e Fehler.
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QString>("auftraege"); // je Schritt: - nichts, A anfragen, F freigeben
        QTest::addColumn<Wachhalter::Zustand>("ende");
        using Z = Wachhalter::Zustand;
        QTest::newRow("halten, Antwort, freigeben") << "haf"
                                                    << "A-F" << Z::frei;
        QTest::newRow("zweimal halten fragt einmal") << "hha"
                                                     << "A--" << Z::gehalten;
        // A release cannot be sent while the number is still unknown. So f yields nothing, and the
        // late answer itself yields the order to release.
        QTest::newRow("freigegeben, bevor die Antwort kam") << "hfa"
                                                            << "A-F" << Z::frei;
        // The second h takes back the pending release without asking again, since the first
        // request is still open. Its answer then counts as held.
        QTest::newRow("freigegeben und wieder gehalten, bevor die Antwort kam")
            << "hfha"
            << "A---" << Z::gehalten;
        // After an error the object stays in ohne_dienst, and further calls yield no orders.
        QTest::newRow("kein Dienst: kein Fehler, keine neue Anfrage") << "hefh"
                                                                      << "A---" << Z::ohne_dienst;
        QTest::newRow("freigeben ohne halten") << "f"
                                               << "-" << Z::frei;
        QTest::newRow("zweimal freigeben gibt einmal frei") << "haff"
                                                            << "A-F-" << Z::frei;
        // An answer nobody asked for changes nothing: no release is ordered and the state stays
        // frei.
        QTest::newRow("verirrte Antwort") << "a"
                                          << "-" << Z::frei;
        QTest::newRow("nach dem Freigeben wieder halten") << "hafha"
                                                          << "A-FA-" << Z::gehalten;
    }
    void wachhalter() {
        QFETCH(QString, schritte);
        QFETCH(QString, auftraege);
        QFETCH(Wachhalter::Zustand, ende);
        Wachhalter w;
        QString ergebnis;
        for (const QChar s : schritte) {
            Wachhalter::Auftrag a = Wachhalter::Auftrag::nichts;
            if (s == QLatin1Char('h'))
                a = w.halten();
            else if (s == QLatin1Char('f'))
                a = w.freigeben();
            else if (s == QLatin1Char('a'))
                a = w.antwort(7);
            else
                a = w.fehler();
            // One letter per step is collected, so a failing row shows the whole sequence next to
            // the expected one.
            ergebnis += a == Wachhalter::Auftrag::anfragen    ? QLatin1Char('A')
                        : a == Wachhalter::Auftrag::freigeben ? QLatin1Char('F')
                                                              : QLatin1Char('-');
            // The order may come from freigeben() or, as in "hfa", from antwort(). In both cases
            // nummer() must still return the number afterwards, because the caller needs it to
            // carry out the release.
            if (a == Wachhalter::Auftrag::freigeben)
                QCOMPARE(w.nummer(), 7u); // zurück geht die Nummer, die der Dienst gab
        }
        QCOMPARE(ergebnis, auftraege);
        QCOMPARE(w.zustand(), ende);
    }
};

// No application object is created; what is tested here needs neither event loop nor widgets.
QTEST_APPLESS_MAIN(tst_vorfuehrung)
#include "tst_vorfuehrung.moc"
