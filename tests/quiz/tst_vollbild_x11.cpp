// Das Spiel auf Beamer und großem Bildschirm, in echten Fenstern auf einem echten X-Server
// (tests/support/mit_xvfb.sh mit einem breiten Bildschirm): die RandR-Monitore, die xrandr
// darauf legt, sieht Qt als einzelne Bildschirme, auch zwei nebeneinander und beim Ein- und
// Ausstecken. Gemessen wird an den Steuerelementen und an Bildschirmfotos, nicht an der Rechnung.
#include "bildvergleich.h"
#include "platform/dialoge.h"
#include "platform/twips.h"
#include "spielfenstertest.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QFontInfo>
#include <QMutex>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cmath>

namespace {
const QList<Testfrage> zwei_fragen{
    {"Welche Farbe hat der Himmel bei klarem Wetter?", "Grün", "Blau", "Rot", "Gelb", "2"},
    {"Wie viele Beine hat eine Spinne?", "Sechs", "Acht", "Zehn", "Vier", "2"}};

// Die Innenfläche des Fensters im Entwurf und Orte darin (Pixel bei Maßstab 1): Bild oben
// links, die Frage darunter über die ganze Breite.
constexpr int entwurfsbreite = 627, entwurfshöhe = 345;
constexpr double bild_links = 16, frage_rechts = 617, bild_oben = 16, frage_unten = 329;

// Legt die Monitore neu auf den Bildschirm von Xvfb; der erste nimmt den Ausgang "screen", so
// verschwindet dessen eigener Monitor über die ganze Fläche.
bool monitore_setzen(const QList<QRect>& orte) {
    // Jedes Mal neue Namen: einen Monitor gleichen Namens zu ersetzen meldet RandR Qt nicht.
    static QStringList namen;
    static int zähler = 0;
    QStringList befehle;
    for (const QString& name : std::as_const(namen))
        befehle << QStringLiteral("xrandr --delmonitor %1 >/dev/null 2>&1").arg(name);
    namen.clear();
    for (int i = 0; i < orte.size(); ++i) {
        const QRect& o = orte[i];
        namen << QStringLiteral("M%1").arg(++zähler);
        befehle << QStringLiteral("xrandr --setmonitor %1 %2/300x%3/200+%4+%5 %6")
                       .arg(namen.last())
                       .arg(o.width())
                       .arg(o.height())
                       .arg(o.x())
                       .arg(o.y())
                       .arg(i == 0 ? QStringLiteral("screen") : QStringLiteral("none"));
    }
    if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), befehle.join(u';')}) != 0)
        return false;
    // Qt erfährt es über RandR-Ereignisse; warten, bis seine Liste stimmt.
    for (int versuch = 0; versuch < 100; ++versuch) {
        QList<QRect> qt;
        for (QScreen* s : QGuiApplication::screens())
            qt << s->geometry();
        if (qt == orte)
            return true;
        QTest::qWait(50);
    }
    for (QScreen* s : QGuiApplication::screens())
        qWarning() << "Qt sieht" << s->name() << s->geometry();
    return false;
}

// Was von einem Text nicht in sein Feld passt, als Liste für die Fehlermeldung.
QStringList abgeschnitten(QWidget& fenster) {
    QStringList fehler;
    for (QLabel* l : fenster.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&fenster) || l->text().isEmpty())
            continue;
        const QFontMetrics m(l->font());
        const QRect platz = l->contentsRect();
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        // Ein Zeilenumbruch am Ende gibt nur eine leere Zeile, die niemand sieht.
        QString text = l->text();
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        const QRect nötig = m.boundingRect(platz, flags, text);
        if (nötig.width() > platz.width() || nötig.height() > platz.height())
            fehler << QStringLiteral("%1 (%2x%3 in %4x%5)")
                          .arg(l->objectName())
                          .arg(nötig.width())
                          .arg(nötig.height())
                          .arg(platz.width())
                          .arg(platz.height());
    }
    for (QPushButton* k : fenster.findChildren<QPushButton*>()) {
        if (!k->isVisibleTo(&fenster) || k->text().isEmpty())
            continue;
        const QFontMetrics m(k->font());
        if (m.horizontalAdvance(k->text()) > k->width() - 4 || m.height() > k->height() - 2)
            fehler << k->objectName();
    }
    return fehler;
}

// Der Bildschirmschoner des Desktops zum Zusehen: nimmt Inhibit und UnInhibit an und merkt
// sie sich. Er lebt in einem eigenen Faden, denn beim Ende wartet das Spiel auf die Antwort.
class Schonerattrappe : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
  public:
    mutable QMutex sperre;
    QList<uint> gehalten, freigegeben;
    uint nächste = 41;
    QList<uint> gehalten_liste() const {
        QMutexLocker l(&sperre);
        return gehalten;
    }
    QList<uint> freigegeben_liste() const {
        QMutexLocker l(&sperre);
        return freigegeben;
    }
  public slots:
    uint Inhibit(const QString&, const QString&) {
        QMutexLocker l(&sperre);
        gehalten << ++nächste;
        return nächste;
    }
    void UnInhibit(uint nummer) {
        QMutexLocker l(&sperre);
        freigegeben << nummer;
    }
};
} // namespace

class tst_vollbild_x11 : public Spielfenstertest {
    Q_OBJECT

    // Startet ein Spiel und wartet, bis es auf dem Bildschirm steht.
    bool spiel_zeigen(const QByteArray& ini) {
        if (!starten(standard_ini + ini, zwei_fragen))
            return false;
        return QTest::qWaitForWindowExposed(fenster.get());
    }

  private slots:
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("quiz"));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        if (QProcess::execute(QStringLiteral("sh"),
                              {QStringLiteral("-c"), QStringLiteral("command -v xrandr")}) != 0)
            QSKIP("xrandr fehlt (Paket x11-xserver-utils, scripts/einrichten.sh tests)");
    }
    void init() { vorbereiten(); }
    void cleanup() { aufräumen(); }

    void ohneVollbildBleibtDasFensterWieEsWar() {
        QVERIFY(monitore_setzen({QRect(0, 0, 1920, 1080)}));
        QVERIFY(spiel_zeigen(""));
        QVERIFY(!fenster->isFullScreen());
        QCOMPARE(fenster->size(), QSize(entwurfsbreite, entwurfshöhe));
        QCOMPARE(fenster->minimumSize(), fenster->maximumSize()); // fester Rahmen
        QCOMPARE(element(QStringLiteral("frage"))->geometry(), twips(240, 4320, 9015, 615));
        QCOMPARE(QFontInfo(element(QStringLiteral("frage"))->font()).pointSizeF(), 12.0);
    }

    void fuelltDenBildschirm_data() {
        QTest::addColumn<QSize>("schirm");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("3840x2160") << QSize(3840, 2160);
    }
    void fuelltDenBildschirm() {
        QFETCH(QSize, schirm);
        QVERIFY(monitore_setzen({QRect(QPoint(0, 0), schirm)}));

        // Erst das Fenster im Entwurf, als Maß für Schrift und Bild.
        QVERIFY(spiel_zeigen(""));
        const int frage_pixel_entwurf =
            QFontInfo(element(QStringLiteral("frage"))->font()).pixelSize();
        const QImage entwurf = fenster->grab().toImage();
        fenster.reset();
        QVERIFY(spiel_zeigen("Vollbild=1\r\n"));
        QTRY_COMPARE(fenster->geometry(), QRect(QPoint(0, 0), schirm));
        QVERIFY(fenster->isFullScreen());

        // Die Fläche des Spiels, gemessen an Bild und Frage.
        const QRect bild = element(QStringLiteral("Bild"))->geometry();
        const QRect frage = element(QStringLiteral("frage"))->geometry();
        const double sx = (frage.right() + 1 - bild.left()) / (frage_rechts - bild_links);
        const double sy = (frage.bottom() + 1 - bild.top()) / (frage_unten - bild_oben);
        const double breite = entwurfsbreite * sx, höhe = entwurfshöhe * sy;
        const double füllung = std::max(breite / schirm.width(), höhe / schirm.height());
        const double seitenfehler = std::abs(sx / sy - 1);
        qInfo("%dx%d: Maßstab %.4f x %.4f, Füllung %.1f %%, Seitenverhältnis %.3f %% daneben",
              schirm.width(), schirm.height(), sx, sy, 100 * füllung, 100 * seitenfehler);
        QVERIFY2(füllung >= 0.95, qPrintable(QString::number(füllung)));
        QVERIFY2(breite <= schirm.width() + 1 && höhe <= schirm.height() + 1,
                 "größer als der Schirm");
        QVERIFY2(seitenfehler <= 0.01, qPrintable(QString::number(seitenfehler)));
        // Mittig: links so viel Balken wie rechts, oben wie unten.
        const double links = bild.left() - bild_links * sx, oben = bild.top() - bild_oben * sy;
        QVERIFY(std::abs(links - (schirm.width() - breite) / 2) <= 2);
        QVERIFY(std::abs(oben - (schirm.height() - höhe) / 2) <= 2);

        // Die Schrift der Frage ist neu gesetzt, so groß wie der Maßstab (Pixel ganzzahlig).
        const int frage_pixel = QFontInfo(element(QStringLiteral("frage"))->font()).pixelSize();
        QVERIFY2(std::abs(frage_pixel - frage_pixel_entwurf * sx) <= 1 + 0.05 * frage_pixel,
                 qPrintable(QStringLiteral("%1 px statt %2 x %3")
                                .arg(frage_pixel)
                                .arg(frage_pixel_entwurf)
                                .arg(sx)));

        // Nichts abgeschnitten, und das Foto des Spiels ist der vergrößerte Entwurf.
        const QStringList fehler = abgeschnitten(*fenster);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral(", "))));
        const QRect fläche(int(std::lround(links)), int(std::lround(oben)), int(breite), int(höhe));
        const QImage groß = fenster->grab(fläche).toImage().scaled(
            entwurf.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double abweichung = mittlere_abweichung(groß, entwurf);
        qInfo("mittlere Abweichung vom Entwurf: %.2f von 255", abweichung);
        QVERIFY2(abweichung < 12, qPrintable(QString::number(abweichung)));
        // Die Balken sind schwarz, auch wo im Entwurf die Spielerleiste beginnt.
        const QImage ganz = fenster->grab().toImage();
        for (int y = fläche.bottom() + 2; y < schirm.height(); ++y)
            for (int x = 0; x < schirm.width(); x += 3)
                if (ganz.pixel(x, y) != qRgb(0, 0, 0))
                    QFAIL(
                        qPrintable(QStringLiteral("Balken bei %1,%2 nicht schwarz").arg(x).arg(y)));
    }

    void bildBleibtScharf_data() {
        QTest::addColumn<QSize>("schirm");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("3840x2160") << QSize(3840, 2160);
    }
    void bildBleibtScharf() {
        // Feine Linien in einem großen Bild: das Feld zeigt sie so, wie die Datei selbst glatt
        // auf seine Größe gebracht aussieht, nicht wie ein vergrößertes kleines Bild.
        QFETCH(QSize, schirm);
        QVERIFY(monitore_setzen({QRect(QPoint(0, 0), schirm)}));
        QImage linien(2400, 1800, QImage::Format_RGB32);
        for (int y = 0; y < linien.height(); ++y)
            for (int x = 0; x < linien.width(); ++x)
                linien.setPixel(x, y, (x / 2 + y / 40) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 60));
        QVERIFY(linien.save(ordner->pfad(QStringLiteral("daten/quiz.jpg")), "PNG"));
        QVERIFY(spiel_zeigen("Vollbild=1\r\n"));
        QTRY_COMPARE(fenster->geometry(), QRect(QPoint(0, 0), schirm));
        QWidget* feld = element(QStringLiteral("Bild"));
        QTRY_VERIFY(feld->width() > 1000);
        const QImage gezeigt = feld->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage direkt =
            QImage(ordner->pfad(QStringLiteral("daten/quiz.jpg")))
                .scaled(gezeigt.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        const QImage zeile_gezeigt = gezeigt.copy(0, gezeigt.height() / 3, gezeigt.width(), 1);
        const QImage zeile_direkt = direkt.copy(0, direkt.height() / 3, direkt.width(), 1);
        const double abweichung = mittlere_abweichung(zeile_gezeigt, zeile_direkt);
        // Zum Vergleich: dasselbe über das kleine Bild des Fensters vergrößert.
        const QImage klein =
            QImage(ordner->pfad(QStringLiteral("daten/quiz.jpg")))
                .scaled(px(4935), px(3735), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(gezeigt.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        const double unscharf =
            mittlere_abweichung(klein.copy(0, klein.height() / 3, klein.width(), 1), zeile_direkt);
        qInfo("Bildzeile: %.2f daneben (über das kleine Bild: %.2f)", abweichung, unscharf);
        QVERIFY2(abweichung < 4, qPrintable(QString::number(abweichung)));
        QVERIFY(unscharf > 4 * abweichung);
    }

    void bildschirmwahl_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QRect>("ort");
        const QRect a(0, 0, 1920, 1080), b(1920, 0, 1280, 720);
        QTest::newRow("ohne Angabe der letzte") << QByteArray("") << b;
        QTest::newRow("Bildschirm=1") << QByteArray("Bildschirm=1\r\n") << a;
        QTest::newRow("Bildschirm=2") << QByteArray("Bildschirm=2\r\n") << b;
        QTest::newRow("Bildschirm=3 gibt es nicht") << QByteArray("Bildschirm=3\r\n") << b;
    }
    void bildschirmwahl() {
        QFETCH(QByteArray, ini);
        QFETCH(QRect, ort);
        QVERIFY(monitore_setzen({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 720)}));
        QVERIFY(spiel_zeigen("Vollbild=1\r\n" + ini));
        QTRY_COMPARE(fenster->geometry(), ort);
        QTRY_COMPARE(fenster->screen()->geometry(), ort);
    }

    void einUndAusstecken() {
        // Der Beamer kommt mitten im Spiel dazu und geht wieder: das Spiel folgt, im Vollbild.
        const QRect a(0, 0, 1920, 1080), b(1920, 0, 1280, 720);
        QVERIFY(monitore_setzen({a}));
        QVERIFY(spiel_zeigen("Vollbild=1\r\n"));
        QTRY_COMPARE(fenster->geometry(), a);
        klicken(QStringLiteral("pauseknopf"));
        QVERIFY(monitore_setzen({a, b}));
        QTRY_COMPARE(fenster->geometry(), b);
        QVERIFY(fenster->isFullScreen());
        QTRY_VERIFY(element(QStringLiteral("frage"))->width() > 1100);
        QVERIFY(monitore_setzen({a}));
        QTRY_COMPARE(fenster->geometry(), a);
        QVERIFY(fenster->isFullScreen());
        QTRY_VERIFY(element(QStringLiteral("frage"))->width() > 1800);
        QCOMPARE(fenster->stand().fragenzähler, 1); // das Spiel ging weiter wie vorher
    }

    void f11SchaltetUm() {
        const QRect a(0, 0, 1920, 1080), b(1920, 0, 1280, 720);
        QVERIFY(monitore_setzen({a, b}));
        QVERIFY(spiel_zeigen(""));
        QVERIFY(!fenster->isFullScreen());
        klicken(QStringLiteral("pauseknopf"));
        QTRY_COMPARE(QApplication::focusWidget(), element(QStringLiteral("überknopf")));
        const int frage = fenster->stand().aktuelle_frage;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
        QTRY_COMPARE(fenster->geometry(), b);
        QVERIFY(fenster->isFullScreen());
        // F11 ist keine Antwort: dieselbe Frage, kein Punkt, keine Pause.
        QCOMPARE(fenster->stand().aktuelle_frage, frage);
        QCOMPARE(fenster->stand().fragenzähler, 1);
        QCOMPARE(fenster->stand().gewählte_antwort, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
        QTRY_VERIFY(!fenster->isFullScreen());
        QTRY_COMPARE(fenster->size(), QSize(entwurfsbreite, entwurfshöhe));
        QCOMPARE(element(QStringLiteral("frage"))->geometry(), twips(240, 4320, 9015, 615));
        QCOMPARE(QFontInfo(element(QStringLiteral("frage"))->font()).pointSizeF(), 12.0);
    }

    void nebenfensterStehenGrossAufDemSpielschirm() {
        const QRect a(0, 0, 1920, 1080), b(1920, 0, 1280, 720);
        QVERIFY(monitore_setzen({a, b}));
        QVERIFY(spiel_zeigen("Vollbild=1\r\nScore=1\r\n"));
        QTRY_COMPARE(fenster->geometry(), b);
        klicken(QStringLiteral("Score"));
        QWidget* hs = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Highscoreform") && w->isVisible())
                hs = w;
        QVERIFY(hs);
        QTRY_VERIFY(b.contains(hs->frameGeometry().center()));
        QVERIFY(std::abs(hs->frameGeometry().center().x() - b.center().x()) <= 2);
        QVERIFY(hs->width() > 2 * px(4215) - 10); // mehr als doppelt so groß wie im Fenster
        const QStringList fehler = abgeschnitten(*hs);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral(", "))));
        hs->close();
    }

    void aufstellungStehtVorDemSpielGrossAufDemSpielschirm() {
        const QRect a(0, 0, 1920, 1080), b(1920, 0, 1280, 720);
        QVERIFY(monitore_setzen({a, b}));
        QVERIFY(starten(standard_ini + "Vollbild=1\r\nMulti=1\r\n", zwei_fragen));
        QWidget* aufstellung = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("mehrspielerform") && w->isVisible())
                aufstellung = w;
        QVERIFY(aufstellung);
        QVERIFY(!fenster->isVisible());
        QTRY_VERIFY(std::abs(aufstellung->frameGeometry().center().x() - b.center().x()) <= 2);
        QVERIFY(aufstellung->width() >
                2 * px(4935 - 90)); // mehr als doppelt so breit wie im Fenster
        const QStringList fehler = abgeschnitten(*aufstellung);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral(", "))));
        aufstellung->hide();
    }

    // Die echten Meldungen und die Namensabfrage: groß wie das Spiel, mittig auf seinem
    // Bildschirm, auch die systemmodale Frage ohne Elternfenster.
    void meldungenStehenGrossAufDemSpielschirm_data() {
        QTest::addColumn<bool>("eingabe");
        QTest::addColumn<bool>("systemmodal");
        QTest::newRow("Meldung") << false << false;
        QTest::newRow("systemmodale Frage") << false << true;
        QTest::newRow("Namensabfrage") << true << false;
    }
    void meldungenStehenGrossAufDemSpielschirm() {
        QFETCH(bool, eingabe);
        QFETCH(bool, systemmodal);
        const QRect a(0, 0, 1920, 1080), b(1920, 0, 1280, 720);
        QVERIFY(monitore_setzen({a, b}));
        QVERIFY(spiel_zeigen("Vollbild=1\r\n"));
        QTRY_COMPARE(fenster->geometry(), b);
        const double maßstab = fenster->property("maßstab").toDouble();
        QVERIFY(maßstab > 1.5);
        QtDialoge dialoge;
        dialoge.setze_elternfenster(fenster.get());
        double punkte = 0;
        QPoint mitte;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget* box = QApplication::activeModalWidget();
            QTest::qWait(100); // die Box rückt nach dem Zeigen in die Mitte
            punkte = box->font().pointSizeF();
            mitte = box->frameGeometry().center();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        if (eingabe)
            dialoge.eingabe({QStringLiteral("Name?"), QString(), QString()});
        else
            dialoge.zeigen(QStringLiteral("Hallo Saal"), QString(), Symbol::information,
                           systemmodal ? Knöpfe::ja_nein : Knöpfe::ok, systemmodal);
        const double normal = QApplication::font().pointSizeF();
        QVERIFY2(std::abs(punkte - normal * maßstab) < 0.5,
                 qPrintable(QStringLiteral("%1 pt").arg(punkte)));
        QVERIFY2(std::abs(mitte.x() - b.center().x()) <= 3 &&
                     std::abs(mitte.y() - b.center().y()) <= 3,
                 qPrintable(QStringLiteral("%1,%2").arg(mitte.x()).arg(mitte.y())));
    }

    void bildschirmschonerWirdGehaltenUndFreigegeben() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("kein Sitzungsbus (der Test läuft unter dbus-run-session)");
        QVERIFY(monitore_setzen({QRect(0, 0, 1920, 1080)}));
        QThread faden;
        auto* schoner = new Schonerattrappe;
        schoner->moveToThread(&faden);
        faden.start();
        QDBusConnection dienst =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("schoner"));
        QVERIFY(dienst.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        QVERIFY(dienst.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), schoner,
                                      QDBusConnection::ExportAllSlots));

        QVERIFY(spiel_zeigen("Vollbild=1\r\n"));
        QTRY_COMPARE(schoner->gehalten_liste(), QList<uint>{42});
        // Unter Last kommt der Fokus erst nach dem Zeigen an; die Taste braucht ihn.
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11); // zurück ins Fenster: frei
        QTRY_COMPARE(schoner->freigegeben_liste(), QList<uint>{42});
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
        QTRY_COMPARE(schoner->gehalten_liste(), (QList<uint>{42, 43}));
        // Das Ende über die Ende-Frage gibt frei, bevor der Prozess geht.
        umgebung->dialoge.antworten.push_back(Antwort::ja);
        QVERIFY(endet([&] { klicken(QStringLiteral("endeknopf")); }));
        QTRY_COMPARE(schoner->freigegeben_liste(), (QList<uint>{42, 43}));
        fenster.reset();
        QCOMPARE(schoner->freigegeben_liste(), (QList<uint>{42, 43})); // nicht noch einmal

        dienst.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
        QDBusConnection::disconnectFromBus(QStringLiteral("schoner"));
        faden.quit();
        faden.wait();
        delete schoner;
    }

    void ohneBildschirmschonerGehtEsWeiter() {
        QVERIFY(monitore_setzen({QRect(0, 0, 1920, 1080)}));
        QVERIFY(spiel_zeigen("Vollbild=1\r\n"));
        QTRY_COMPARE(fenster->vorführung().schoner().zustand(), Wachhalter::Zustand::ohne_dienst);
        QVERIFY(umgebung->dialoge.meldungen.isEmpty());
        QVERIFY(fenster->isFullScreen());
    }
};

QTEST_MAIN(tst_vollbild_x11)
#include "tst_vollbild_x11.moc"
