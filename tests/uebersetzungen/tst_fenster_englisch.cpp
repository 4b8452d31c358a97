// Ratewerk, Katalogix, das Spielfenster und die Nebenfenster des Spielers auf Englisch: kein Text,
// den der Anwender sieht oder ein Bildschirmleser vorliest, ist noch der deutsche Quelltext. Mit
// der Probeübersetzung (jeder übersetzte Text in ⟦ ⟧) fällt auch ein Text auf, der an der
// Übersetzung vorbeigeht, wo Deutsch und Englisch gleich lauten. Was aus Dateien kommt (Listen,
// Felder), zählt nicht.
#include "../handy/handyclient.h"
#include "../quiz/spielordner.h"
#include "attrappen.h"
#include "handy/handyserver.h"
#include "katalogix/inieditorform.h"
#include "katalogix/katalogixform.h"
#include "platform/sprache.h"
#include "quiz/fenster/handytafel.h"
#include "quiz/fenster/highscoreform.h"
#include "quiz/fenster/mehrspielerform.h"
#include "quiz/spielfenster/quizform.h"
#include "ratewerk/ratewerkform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTranslator>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

namespace {
struct Fundstelle {
    QString wo; // Objektname und Art des Textes
    QString text;
};

// Jeder deutsche Quelltext, dessen englische Übersetzung anders lautet, als Muster: %1 bis %9
// stehen für beliebigen Text, Zeilenenden zählen nicht.
QList<QRegularExpression> deutsche_quelltexte(const QString& ts_datei) {
    QFile datei(ts_datei);
    if (!datei.open(QIODevice::ReadOnly))
        qFatal("%s fehlt", qPrintable(ts_datei));
    QXmlStreamReader xml(&datei);
    QList<QRegularExpression> muster;
    QString quelle;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            quelle = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString übersetzung =
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (übersetzung == quelle || quelle.isEmpty())
                continue;
            QString ausdruck = QRegularExpression::escape(QString(quelle).remove(u'\r'));
            ausdruck.replace(QRegularExpression(QStringLiteral("%[1-9n]")), QStringLiteral(".*"));
            muster.append(QRegularExpression(QRegularExpression::anchoredPattern(ausdruck),
                                             QRegularExpression::DotMatchesEverythingOption));
        }
    }
    if (xml.hasError() || muster.size() < 100)
        qFatal("%s ließ sich nicht lesen: %s", qPrintable(ts_datei), qPrintable(xml.errorString()));
    return muster;
}

// Alle Texte eines Fensters, die nicht aus Dateien stammen: Titel, Beschriftungen, Knöpfe,
// Auswahlen, Tipps, Namen und Beschreibungen für Bildschirmleser, auch verborgener Elemente.
QList<Fundstelle> texte(QWidget& fenster) {
    QList<Fundstelle> funde;
    auto merken = [&](QWidget* w, const char* art, const QString& text) {
        if (!text.isEmpty())
            funde.append({w->objectName() + QLatin1Char(' ') + QLatin1String(art), text});
    };
    QList<QWidget*> alle = fenster.findChildren<QWidget*>();
    alle.prepend(&fenster);
    for (QWidget* w : alle) {
        if (w->isWindow())
            merken(w, "Titel", w->windowTitle());
        if (auto* l = qobject_cast<QLabel*>(w))
            merken(w, "Beschriftung", l->text());
        if (auto* k = qobject_cast<QAbstractButton*>(w))
            merken(w, "Knopf", k->text());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                merken(w, "Auswahl", c->itemText(i));
        if (auto* e = qobject_cast<QLineEdit*>(w))
            merken(w, "Platzhalter", e->placeholderText());
        if (auto* e = qobject_cast<QPlainTextEdit*>(w))
            merken(w, "Platzhalter", e->placeholderText());
        merken(w, "Tipp", w->toolTip());
        merken(w, "Name", w->accessibleName());
        merken(w, "Beschreibung", w->accessibleDescription());
    }
    return funde;
}

// Was ein Fenster zeigt, hat Platz: jede Beschriftung, jeder Knopf, jedes Kästchen und jede
// Auswahl fasst ihren Text. Gibt die Stellen zurück, an denen er nicht passt.
QStringList zu_eng(QWidget& fenster) {
    QStringList fehler;
    QList<QWidget*> alle = fenster.findChildren<QWidget*>();
    for (QWidget* w : alle) {
        if (!w->isVisible())
            continue;
        const QString wo = w->objectName() + QStringLiteral(": ");
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            const QRect nötig = l->fontMetrics().boundingRect(
                l->contentsRect(), Qt::TextWordWrap | int(l->alignment()),
                // Eine leere Zeile am Ende zeigt nichts ("Wieviele Mitspieler ?!\n").
                QString(l->text()).remove(QLatin1Char('&')).trimmed());
            if (!l->contentsRect().contains(nötig))
                fehler << wo + l->text();
        }
        if (auto* k = qobject_cast<QCheckBox*>(w); k && !k->text().isEmpty())
            if (k->sizeHint().width() > k->width())
                fehler << wo + k->text();
        // Ein Knopf braucht seinen Text und etwas Rand; Qts Mindestbreite für Knöpfe gilt hier
        // nicht, die Knöpfe haben feste Maße.
        if (auto* k = qobject_cast<QPushButton*>(w); k && !k->text().isEmpty())
            if (k->fontMetrics().horizontalAdvance(QString(k->text()).remove(QLatin1Char('&'))) +
                    8 >
                k->width())
                fehler << wo + k->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            if (c->sizeHint().width() > c->width())
                fehler << wo + c->currentText();
        // Die Highscore zeigt alle ihre Zeilen ganz, ohne Rollbalken, die letzte noch über dem
        // unteren Rand.
        if (auto* t = qobject_cast<QPlainTextEdit*>(w);
            t && fenster.objectName() == QLatin1String("Highscoreform")) {
            QTextCursor ende(t->document());
            ende.movePosition(QTextCursor::End);
            const QRect letzte = t->cursorRect(ende);
            if (letzte.bottom() > t->viewport()->rect().bottom() ||
                t->verticalScrollBar()->maximum() > 0 || t->horizontalScrollBar()->maximum() > 0)
                fehler << wo + t->toPlainText() +
                              QStringLiteral(" (letzte Zeile bis %1 von %2)")
                                  .arg(letzte.bottom())
                                  .arg(t->viewport()->height());
        }
    }
    return fehler;
}

// Die Zeilen der Highscore heißen wie die Schlüssel, unter denen sie gespeichert sind; was
// hinter " = " steht, sind Namen, Katalog und Zahlen aus dem Spiel, nur der Vermerk einer
// verlängerten Antwortzeit in Klammern nicht.
QList<Fundstelle> highscore_beschriftungen(const QString& text) {
    QList<Fundstelle> funde;
    for (const QString& zeile : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        funde.append({QStringLiteral("Text1 Zeile"), zeile.section(QStringLiteral(" = "), 0, 0)});
        // Der Vermerk einer verlängerten Antwortzeit hinter dem Katalog.
        const QString wert = zeile.section(QStringLiteral(" = "), 1);
        if (wert.contains(u'('))
            funde.append({QStringLiteral("Text1 Vermerk"), wert});
    }
    return funde;
}

// Wartet, bis die Bedingung gilt, wie QTRY_VERIFY; das aber wartet nicht mehr, sobald im Test
// schon etwas fehlschlug, und hier gehen die Prüfungen nach einem Fehler weiter.
bool warten_bis(const std::function<bool()>& bedingung) {
    return QTest::qWaitFor(bedingung, 10000);
}

quint16 freier_port() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Mit Handys zeigt das Fenster vor dem Start die Tafel zum Beitreten; ihr Server lauscht nur
// auf 127.0.0.1. Modus 1 sind Buzzer, 2 heißt: alle antworten.
QByteArray handy_ini(int modus) {
    return "Handy=" + QByteArray::number(modus) +
           "\r\nHandyadresse=127.0.0.1\r\nHandyport=" + QByteArray::number(freier_port()) + "\r\n";
}

// Ein Spiel, dessen quiz.ini nur die Kataloge nennt: Knöpfe, Beschriftungen und Titel sind die
// des Programms. Die Fragen, das Schlussbild und die Namen der Spieler tragen keine Wörter, denn
// was aus Dateien oder von den Spielern kommt, zählt nicht.
struct Testspiel {
    Spielordner ordner;
    TestUmgebung umgebung;
    std::unique_ptr<quizform> fenster;
    std::vector<std::unique_ptr<Handyclient>> handys;

    explicit Testspiel(const QByteArray& weitere_zeilen = {}) {
        ordner.schreiben(QStringLiteral("quiz.ini"),
                         "Datei=fragen.dat\r\nEnde=ende.dat\r\n" + weitere_zeilen);
        ordner.schreiben(QStringLiteral("daten/fragen.dat"),
                         katalog({{"6 * 7", "42", "41", "40", "43", "1"},
                                  {"9 * 9", "18", "81", "99", "72", "2"}}));
        ordner.schreiben(
            QStringLiteral("daten/ende.dat"),
            katalog({{"1 / 2", "1", "2", "3", "4", "1"}, {"2 / 2", "1", "2", "3", "4", "1"}}));
        fenster = std::make_unique<quizform>(umgebung.umgebung, 7);
        if (endet([&] { fenster->starten({}); }))
            qFatal("Das Spielfenster endete beim Start");
    }
    ~Testspiel() {
        handys.clear();
        endet([&] { fenster->hide(); });
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("mehrspielerform"))
                w->hide();
    }
    template <typename T = QWidget> T* element(const QString& name) const {
        T* w = fenster->findChild<T*>(name);
        if (!w)
            qFatal("Steuerelement %s fehlt", qPrintable(name));
        return w;
    }
    void klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // Die erste Frage steht auf dem Schirm.
    void anfangen() { klicken(element(QStringLiteral("pauseknopf"))); }
    // Die richtige Antwort der Frage auf dem Schirm ist "42" oder "81".
    int richtige_nummer() const {
        return element<QLabel>(QStringLiteral("frage"))->text() == QLatin1String("6 * 7") ? 1 : 2;
    }
    void antworten(int nummer) { klicken(element(QStringLiteral("k%1").arg(nummer))); }
    // Ein Handy tritt mit seinem Namen bei; nullptr, wenn es nicht gelingt.
    Handyclient* beitreten(const QString& name) {
        return handy_beitreten(handys, fenster->handyserver()->port(),
                               fenster->handyserver()->spielcode(), name);
    }
    // Was Meldungen und Eingaben des Spiels bisher zeigten.
    QList<Fundstelle> dialogtexte() const {
        QList<Fundstelle> funde;
        for (const Meldung& m : umgebung.dialoge.meldungen) {
            funde.append({QStringLiteral("Meldung Text"), m.text});
            funde.append({QStringLiteral("Meldung Titel"), m.titel});
        }
        for (const Eingabe& e : umgebung.dialoge.eingaben) {
            funde.append({QStringLiteral("Eingabe Titel"), e.titel});
            funde.append({QStringLiteral("Eingabe Aufforderung"), e.aufforderung});
        }
        return funde;
    }
};
} // namespace

class tst_fenster_englisch : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    QString m_alt;
    std::unique_ptr<QTranslator> m_probe;

    // Ein Blick auf ein Fenster, wie der Anwender es gerade sieht: sein Name im Test, das
    // Fenster selbst (oder nullptr, wenn nur Meldungen zu prüfen sind) und Texte, die es nicht
    // selbst trägt (Meldungen, Eingaben, die Zeilen der Highscore).
    using Blick = std::function<void(const QString&, QWidget*, const QList<Fundstelle>&)>;

    // Öffnet jedes Fenster wie der Anwender und führt das Spielfenster durch eine Partie:
    // vor dem Start, bei einer Frage, in der Pause nach abgelaufener Zeit, bei der Frage nach
    // dem Ende, auf dem Schlussbild, mit vier Spielern an der Tastatur und mit Handys.
    void alle_fenster(const Blick& blick) {
        {
            TestUmgebung umgebung;
            umgebung.dialoge.eingabetexte.push_back(QStringLiteral("quiz.dat"));
            ratewerkform editor(umgebung.umgebung);
            editor.starten();
            QList<Fundstelle> eingaben;
            for (const Eingabe& e : std::as_const(umgebung.dialoge.eingaben)) {
                eingaben.append({QStringLiteral("Eingabe Titel"), e.titel});
                eingaben.append({QStringLiteral("Eingabe Aufforderung"), e.aufforderung});
            }
            blick(QStringLiteral("Ratewerk"), &editor, eingaben);
            editor.hide();
        }
        {
            TestUmgebung umgebung;
            KATALOGIXform werkzeug(umgebung.umgebung);
            werkzeug.show();
            blick(QStringLiteral("Katalogix"), &werkzeug, {});
            inieditorform editor(umgebung.umgebung);
            editor.show();
            blick(QStringLiteral("INI-Editor"), &editor, {});
            editor.hide();
            endet([&] { werkzeug.hide(); });
        }
        {
            // Die Highscore mit einem gespeicherten Ergebnis, samt der Frage, ob sie gelöscht
            // werden soll.
            TestUmgebung umgebung;
            const Highscoreergebnis ergebnis{12, QStringLiteral("X1"), QStringLiteral("fragen.dat"),
                                             20, QDateTime(QDate(2026, 3, 4), QTime(17, 5))};
            Highscoreeintrag eintrag(umgebung.einstellungen);
            eintrag.speichern(ergebnis);
            eintrag.lesen();
            Highscoreform highscore(umgebung.dialoge);
            highscore.zeigen(eintrag.text(), nullptr);
            QCOMPARE(highscore.text().count(QLatin1Char('\n')), 5); // sechs Zeilen
            blick(QStringLiteral("Highscore"), &highscore,
                  highscore_beschriftungen(highscore.text()));
            // Mit verlängerter Antwortzeit steht ein Vermerk beim Katalog. Er bricht die Zeile
            // um (auch auf Deutsch), deshalb zählen hier nur seine Wörter.
            eintrag.zeitfaktor_benutzt(2);
            eintrag.speichern(ergebnis);
            eintrag.lesen();
            QVERIFY(eintrag.text().contains(u'('));
            blick(QStringLiteral("Highscore mit Vermerk"), nullptr,
                  highscore_beschriftungen(eintrag.text()));
            umgebung.dialoge.antworten.push_back(Antwort::nein);
            QTest::mouseClick(highscore.findChild<QPushButton*>(QStringLiteral("Hideleteknopf")),
                              Qt::LeftButton);
            QList<Fundstelle> frage;
            for (const Meldung& m : std::as_const(umgebung.dialoge.meldungen)) {
                frage.append({QStringLiteral("Meldung Text"), m.text});
                frage.append({QStringLiteral("Meldung Titel"), m.titel});
            }
            QCOMPARE(umgebung.dialoge.meldungen.size(), 1);
            blick(QStringLiteral("Highscore löschen"), nullptr, frage);
        }
        {
            // Die Aufstellung vor und nach der Wahl der Spielerzahl: die Zeile darüber fragt
            // dann nach dem Namen.
            TestUmgebung umgebung;
            mehrspielerform aufstellung(umgebung.uhr);
            aufstellung.zeigen();
            blick(QStringLiteral("Mehrspieler"), &aufstellung, {});
            QTest::keyClick(aufstellung.findChild<QLineEdit*>(QStringLiteral("Text2")), Qt::Key_4);
            QVERIFY(aufstellung.findChild<QLabel*>(QStringLiteral("Text1"))->text().contains(u'1'));
            blick(QStringLiteral("Mehrspieler, Namen"), &aufstellung, {});
            aufstellung.hide();
        }
        {
            Testspiel spiel;
            blick(QStringLiteral("Spielfenster vor dem Start"), spiel.fenster.get(), {});
            spiel.anfangen();
            QVERIFY(!spiel.element<QLabel>(QStringLiteral("frage"))->text().isEmpty());
            blick(QStringLiteral("Spielfenster bei einer Frage"), spiel.fenster.get(), {});
            // Esc fragt, ob das Spiel enden soll; Nein spielt weiter.
            spiel.umgebung.dialoge.antworten.push_back(Antwort::nein);
            QTest::keyClick(spiel.element(QStringLiteral("überknopf")), Qt::Key_Escape);
            QCOMPARE(spiel.umgebung.dialoge.meldungen.size(), 1);
            blick(QStringLiteral("Spielfenster, Frage nach dem Ende"), nullptr,
                  spiel.dialogtexte());
        }
        {
            // Die Antwortzeit läuft ab: in der Pause danach steht das Fenster ohne Antwort da.
            Testspiel spiel("Timer=1000\r\n");
            spiel.anfangen();
            bool gesehen = false;
            spiel.umgebung.uhr.beim_warten = [&](double) {
                if (!gesehen)
                    blick(QStringLiteral("Spielfenster, Zeit abgelaufen"), spiel.fenster.get(), {});
                gesehen = true;
            };
            spiel.umgebung.uhr.vorstellen(6.5);
            spiel.umgebung.uhr.beim_warten = nullptr;
            QVERIFY(gesehen);
            QCOMPARE(spiel.fenster->stand().fragenzähler, 2);
        }
        {
            // Zu Ende gespielt, alles richtig: die Highscore fragt nach dem Namen, dann zählt
            // das Schlussbild im Titel die Sekunden bis zum Ende herunter.
            Testspiel spiel("Score=1\r\n");
            spiel.umgebung.dialoge.eingabetexte.push_back(QStringLiteral("X1"));
            spiel.anfangen();
            spiel.antworten(spiel.richtige_nummer());
            bool gesehen = false;
            spiel.umgebung.uhr.beim_warten = [&](double) {
                const bool zählt = spiel.fenster->windowTitle().contains(
                    QRegularExpression(QStringLiteral("-\\d+$")));
                if (spiel.fenster->stand().spiel_aus && zählt && !gesehen)
                    blick(QStringLiteral("Spielfenster, Schlussbild"), spiel.fenster.get(),
                          spiel.dialogtexte());
                gesehen = gesehen || zählt;
            };
            QVERIFY(endet([&] { spiel.antworten(spiel.richtige_nummer()); }));
            spiel.umgebung.uhr.beim_warten = nullptr;
            QVERIFY(gesehen);
            QCOMPARE(spiel.umgebung.dialoge.eingaben.size(), 1);
        }
        {
            // Zu Ende gespielt ohne einen Punkt.
            Testspiel spiel;
            spiel.anfangen();
            spiel.antworten(spiel.richtige_nummer() % 4 + 1);
            QVERIFY(endet([&] { spiel.antworten(spiel.richtige_nummer() % 4 + 1); }));
            QCOMPARE(spiel.umgebung.dialoge.meldungen.size(), 1);
            blick(QStringLiteral("Spielfenster, Ende ohne Punkte"), nullptr, spiel.dialogtexte());
        }
        {
            // Vier Spieler an der Tastatur; Spieler 1 nimmt mit Q den Zug.
            Testspiel spiel("Multi=1\r\n");
            QWidget* aufstellung = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("mehrspielerform") && w->isVisible())
                    aufstellung = w;
            QVERIFY(aufstellung);
            auto* namensfeld = aufstellung->findChild<QLineEdit*>(QStringLiteral("Text2"));
            QTest::keyClick(namensfeld, Qt::Key_4);
            for (const char* name : {"X1", "X2", "X3", "X4"}) {
                QTest::keyClicks(namensfeld, QLatin1String(name));
                QTest::keyClick(namensfeld, Qt::Key_Return);
            }
            QVERIFY(spiel.fenster->isVisible());
            blick(QStringLiteral("Spielfenster mit vier Spielern vor dem Start"),
                  spiel.fenster.get(), {});
            spiel.anfangen();
            QVERIFY(spiel.fenster->stand().mehrspielermodus);
            blick(QStringLiteral("Spielfenster mit vier Spielern bei einer Frage"),
                  spiel.fenster.get(), {});
            spiel.umgebung.uhr.vorstellen(0.25);
            QTest::keyClick(spiel.element(QStringLiteral("überknopf")), Qt::Key_Q);
            QCOMPARE(spiel.fenster->runde().am_zug(), 1);
            blick(QStringLiteral("Spielfenster, Spieler 1 am Zug"), spiel.fenster.get(), {});
        }
        {
            // Handys mit Buzzern: die Tafel zum Beitreten, dann die Frage, und wer zuerst
            // drückt, ist am Zug.
            Testspiel spiel(handy_ini(1));
            QVERIFY(spiel.fenster->findChild<Handytafel*>());
            blick(QStringLiteral("Spielfenster mit Handys"), spiel.fenster.get(), {});
            Handyclient* handy = spiel.beitreten(QStringLiteral("X1"));
            QVERIFY(handy && spiel.beitreten(QStringLiteral("X2")));
            blick(QStringLiteral("Spielfenster mit zwei Handys"), spiel.fenster.get(), {});
            spiel.anfangen();
            QVERIFY(warten_bis([&] { return handy->hat("frage"); }));
            blick(QStringLiteral("Spielfenster, Buzzer, Frage"), spiel.fenster.get(), {});
            spiel.umgebung.uhr.vorstellen(0.25); // die Spielertasten wären jetzt scharf
            QTest::qWait(300);                   // und die Buzzer offen
            QVERIFY(warten_bis([&] { return handy->hat("offen"); }));
            handy->senden({{"typ", "buzz"}, {"h", handy->uhr()}});
            QVERIFY(warten_bis([&] { return spiel.fenster->runde().am_zug() == 1; }));
            QVERIFY(warten_bis([&] {
                return !spiel.element<QLabel>(QStringLiteral("handystatus"))->text().isEmpty();
            }));
            blick(QStringLiteral("Spielfenster, Buzzer, am Zug"), spiel.fenster.get(), {});
        }
        {
            // Handys, auf denen alle antworten: der Stand vor und nach der Antwort.
            Testspiel spiel(handy_ini(2));
            Handyclient* handy = spiel.beitreten(QStringLiteral("X1"));
            QVERIFY(handy);
            spiel.anfangen();
            QVERIFY(warten_bis([&] { return handy->hat("frage"); }));
            blick(QStringLiteral("Spielfenster, alle antworten, Frage"), spiel.fenster.get(), {});
            bool gesehen = false;
            spiel.umgebung.uhr.beim_warten = [&](double) {
                if (!gesehen)
                    blick(QStringLiteral("Spielfenster, alle antworten, Urteil"),
                          spiel.fenster.get(), {});
                gesehen = true;
            };
            handy->senden({{"typ", "antwort"},
                           {"frage", handy->letzte("frage").value("frage")},
                           {"wahl", 1}});
            QVERIFY(warten_bis([&] { return gesehen; }));
            spiel.umgebung.uhr.beim_warten = nullptr;
        }
    }

    // Alle Texte eines Blicks: die des Fensters und die dazugegebenen.
    static QList<Fundstelle> alle_texte(QWidget* fenster, const QList<Fundstelle>& dazu) {
        QList<Fundstelle> funde = fenster ? texte(*fenster) : QList<Fundstelle>();
        funde.append(dazu);
        return funde;
    }

  private slots:
    void initTestCase() {
        m_alt = QDir::currentPath();
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        QDir::setCurrent(m_ordner->path());
    }

    void cleanup() {
        if (m_probe) {
            QCoreApplication::removeTranslator(m_probe.get());
            m_probe.reset();
        }
        sprache_einrichten(*QCoreApplication::instance(), Sprache::deutsch);
    }

    void cleanupTestCase() { QDir::setCurrent(m_alt); }

    void noGermanSourceTextIsLeftInEnglish() {
        const QList<QRegularExpression> deutsch = deutsche_quelltexte(QStringLiteral(EN_TS));
        sprache_einrichten(*QCoreApplication::instance(), Sprache::englisch);
        int geprüft = 0;
        QStringList blicke;
        alle_fenster([&](const QString& name, QWidget* fenster, const QList<Fundstelle>& dazu) {
            blicke << name;
            for (const Fundstelle& f : alle_texte(fenster, dazu)) {
                const QString text = QString(f.text).remove(u'\r');
                for (const QRegularExpression& muster : deutsch)
                    QVERIFY2(!muster.match(text).hasMatch(),
                             qPrintable(name + QStringLiteral(", ") + f.wo +
                                        QStringLiteral(": noch deutsch: ") + f.text));
                ++geprüft;
            }
        });
        QVERIFY(geprüft > 50); // die Fenster wurden wirklich gelesen
        QVERIFY2(blicke.size() >= 20, qPrintable(blicke.join(QStringLiteral(" | "))));
    }

    void everyTextGoesThroughTheTranslation() {
        sprache_einrichten(*QCoreApplication::instance(), Sprache::deutsch);
        m_probe = std::make_unique<QTranslator>();
        QVERIFY2(m_probe->load(QStringLiteral(PROBE_QM)), PROBE_QM);
        QCoreApplication::installTranslator(m_probe.get());
        // Zahlen, Namen von Tasten und Dateien tragen keinen Buchstaben eines Satzes; der Link
        // zum Beitreten ist eine Adresse, kein Text.
        static const QRegularExpression satzartig(
            QStringLiteral("^(?!http://)(?=.*[A-Za-zÄÖÜäöüß]{2,})"),
            QRegularExpression::DotMatchesEverythingOption);
        alle_fenster([&](const QString& name, QWidget* fenster, const QList<Fundstelle>& dazu) {
            for (const Fundstelle& f : alle_texte(fenster, dazu))
                if (satzartig.match(f.text).hasMatch())
                    QVERIFY2(f.text.contains(QStringLiteral("⟦")),
                             qPrintable(name + QStringLiteral(", ") + f.wo +
                                        QStringLiteral(": nicht übersetzt: ") + f.text));
        });
    }

    // Jede Beschriftung, jeder Knopf und jedes Kästchen hat Platz für seinen englischen Text.
    void englishTextsFitTheirControls() {
        sprache_einrichten(*QCoreApplication::instance(), Sprache::englisch);
        alle_fenster([](const QString& name, QWidget* fenster, const QList<Fundstelle>&) {
            if (fenster) {
                const QStringList fehler = zu_eng(*fenster);
                QVERIFY2(fehler.isEmpty(), qPrintable(name + QStringLiteral(": ") +
                                                      fehler.join(QStringLiteral(" | "))));
            }
        });
    }
};

QTEST_MAIN(tst_fenster_englisch)
#include "tst_fenster_englisch.moc"
