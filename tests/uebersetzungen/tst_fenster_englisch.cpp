// Ratewerk, Katalogix, das Spielfenster und die Nebenfenster des Spielers auf Englisch: kein Text,
// den der Anwender sieht oder ein Bildschirmleser vorliest, ist noch der deutsche Quelltext. Mit
// der Probeübersetzung (jeder übersetzte Text in ⟦ ⟧) fällt auch ein Text auf, der an der
// Übersetzung vorbeigeht, wo Deutsch und Englisch gleich lauten. Was aus Dateien kommt (Listen,
// Felder), zählt nicht.
#include "../quiz/spielordner.h"
#include "attrappen.h"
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
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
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

// Ein Spiel, dessen quiz.ini nur die Kataloge nennt: Knöpfe, Beschriftungen und Titel sind die
// des Programms. Die Fragen tragen keine Wörter, denn was aus dem Katalog kommt, zählt nicht.
struct Testspiel {
    Spielordner ordner;
    TestUmgebung umgebung;
    std::unique_ptr<quizform> fenster;

    // Mit Handys zeigt das Fenster vor dem Start die Tafel zum Beitreten; ihr Server lauscht
    // nur auf 127.0.0.1.
    explicit Testspiel(bool mit_handys = false) {
        QByteArray ini = "Datei=fragen.dat\r\nEnde=ende.dat\r\n";
        if (mit_handys) {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            ini += "Handy=1\r\nHandyadresse=127.0.0.1\r\nHandyport=" +
                   QByteArray::number(probe.serverPort()) + "\r\n";
        }
        ordner.schreiben(QStringLiteral("quiz.ini"), ini);
        ordner.schreiben(QStringLiteral("daten/fragen.dat"),
                         katalog({{"6 * 7", "42", "41", "40", "43", "1"},
                                  {"9 * 9", "18", "81", "99", "72", "2"}}));
        fenster = std::make_unique<quizform>(umgebung.umgebung, 7);
        if (endet([&] { fenster->starten({}); }))
            qFatal("Das Spielfenster endete beim Start");
    }
    // Die erste Frage steht auf dem Schirm.
    void anfangen() {
        QPushButton* start = fenster->findChild<QPushButton*>(QStringLiteral("pauseknopf"));
        QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
    }
    ~Testspiel() {
        endet([&] { fenster->hide(); });
    }
};
} // namespace

class tst_fenster_englisch : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    QString m_alt;
    std::unique_ptr<QTranslator> m_probe;

    // Öffnet jedes Fenster wie der Anwender und gibt seine Texte samt den Fragen, die es
    // dabei stellte, an prüfe weiter.
    void alle_fenster(const std::function<void(const QString&, QList<Fundstelle>)>& prüfe) {
        {
            TestUmgebung umgebung;
            umgebung.dialoge.eingabetexte.push_back(QStringLiteral("quiz.dat"));
            ratewerkform editor(umgebung.umgebung);
            editor.starten();
            QList<Fundstelle> funde = texte(editor);
            for (const Eingabe& e : std::as_const(umgebung.dialoge.eingaben)) {
                funde.append({QStringLiteral("Eingabe Titel"), e.titel});
                funde.append({QStringLiteral("Eingabe Aufforderung"), e.aufforderung});
            }
            prüfe(QStringLiteral("Ratewerk"), funde);
            editor.hide();
        }
        {
            TestUmgebung umgebung;
            KATALOGIXform werkzeug(umgebung.umgebung);
            werkzeug.show();
            prüfe(QStringLiteral("Katalogix"), texte(werkzeug));
            inieditorform editor(umgebung.umgebung);
            editor.show();
            prüfe(QStringLiteral("INI-Editor"), texte(editor));
            editor.hide();
            endet([&] { werkzeug.hide(); });
        }
        {
            // Die Highscore samt der Frage, ob sie gelöscht werden soll.
            TestUmgebung umgebung;
            Highscoreform highscore(umgebung.dialoge);
            highscore.zeigen(QStringLiteral("Anna\r\n12\r\n"), nullptr);
            QList<Fundstelle> funde = texte(highscore);
            umgebung.dialoge.antworten.push_back(Antwort::nein);
            QTest::mouseClick(highscore.findChild<QPushButton*>(QStringLiteral("Hideleteknopf")),
                              Qt::LeftButton);
            for (const Meldung& m : std::as_const(umgebung.dialoge.meldungen)) {
                funde.append({QStringLiteral("Meldung Text"), m.text});
                funde.append({QStringLiteral("Meldung Titel"), m.titel});
            }
            QCOMPARE(umgebung.dialoge.meldungen.size(), 1);
            prüfe(QStringLiteral("Highscore"), funde);
        }
        {
            // Die Aufstellung vor und nach der Wahl der Spielerzahl: die Zeile darüber fragt
            // dann nach dem Namen.
            TestUmgebung umgebung;
            mehrspielerform aufstellung(umgebung.uhr);
            aufstellung.zeigen();
            QList<Fundstelle> funde = texte(aufstellung);
            QTest::keyClick(aufstellung.findChild<QLineEdit*>(QStringLiteral("Text2")), Qt::Key_2);
            funde.append(texte(aufstellung));
            QVERIFY(aufstellung.findChild<QLabel*>(QStringLiteral("Text1"))->text().contains(u'1'));
            prüfe(QStringLiteral("Mehrspieler"), funde);
            aufstellung.hide();
        }
        {
            Testspiel spiel;
            prüfe(QStringLiteral("Spielfenster vor dem Start"), texte(*spiel.fenster));
            spiel.anfangen();
            QCOMPARE(spiel.fenster->findChild<QLabel*>(QStringLiteral("frage"))->text().isEmpty(),
                     false);
            prüfe(QStringLiteral("Spielfenster bei einer Frage"), texte(*spiel.fenster));
        }
        {
            Testspiel spiel(true);
            QVERIFY(spiel.fenster->findChild<Handytafel*>());
            prüfe(QStringLiteral("Spielfenster mit Handys"), texte(*spiel.fenster));
        }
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
        alle_fenster([&](const QString& fenster, const QList<Fundstelle>& funde) {
            for (const Fundstelle& f : funde) {
                const QString text = QString(f.text).remove(u'\r');
                for (const QRegularExpression& muster : deutsch)
                    QVERIFY2(!muster.match(text).hasMatch(),
                             qPrintable(fenster + QStringLiteral(", ") + f.wo +
                                        QStringLiteral(": noch deutsch: ") + f.text));
                ++geprüft;
            }
        });
        QVERIFY(geprüft > 50); // die Fenster wurden wirklich gelesen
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
        alle_fenster([&](const QString& fenster, const QList<Fundstelle>& funde) {
            for (const Fundstelle& f : funde)
                if (satzartig.match(f.text).hasMatch())
                    QVERIFY2(f.text.contains(QStringLiteral("⟦")),
                             qPrintable(fenster + QStringLiteral(", ") + f.wo +
                                        QStringLiteral(": nicht übersetzt: ") + f.text));
        });
    }

    // Jede Beschriftung, jeder Knopf und jedes Kästchen hat Platz für seinen englischen Text.
    void englishTextsFitTheirControls() {
        sprache_einrichten(*QCoreApplication::instance(), Sprache::englisch);
        auto prüfen = [](QWidget& fenster) {
            for (QWidget* w : fenster.findChildren<QWidget*>()) {
                if (!w->isVisible())
                    continue;
                if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
                    const QRect nötig = l->fontMetrics().boundingRect(
                        l->contentsRect(), Qt::TextWordWrap | int(l->alignment()),
                        // Eine leere Zeile am Ende zeigt nichts ("Wieviele Mitspieler ?!\n").
                        QString(l->text()).remove(QLatin1Char('&')).trimmed());
                    QVERIFY2(l->contentsRect().contains(nötig),
                             qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
                }
                if (auto* k = qobject_cast<QCheckBox*>(w); k && !k->text().isEmpty())
                    QVERIFY2(k->sizeHint().width() <= k->width(),
                             qPrintable(k->objectName() + QStringLiteral(": ") + k->text()));
                // Ein Knopf braucht seinen Text und etwas Rand; Qts Mindestbreite für Knöpfe
                // gilt hier nicht, die Knöpfe haben feste Maße.
                if (auto* k = qobject_cast<QPushButton*>(w); k && !k->text().isEmpty())
                    QVERIFY2(k->fontMetrics().horizontalAdvance(
                                 QString(k->text()).remove(QLatin1Char('&'))) +
                                     8 <=
                                 k->width(),
                             qPrintable(k->objectName() + QStringLiteral(": ") + k->text()));
                if (auto* c = qobject_cast<QComboBox*>(w))
                    QVERIFY2(c->sizeHint().width() <= c->width(), qPrintable(c->objectName()));
            }
        };
        TestUmgebung umgebung;
        umgebung.dialoge.eingabetexte.push_back(QStringLiteral("quiz.dat"));
        ratewerkform editor(umgebung.umgebung);
        editor.starten();
        prüfen(editor);
        editor.hide();
        KATALOGIXform werkzeug(umgebung.umgebung);
        werkzeug.show();
        prüfen(werkzeug);
        inieditorform ini(umgebung.umgebung);
        ini.show();
        prüfen(ini);
        ini.hide();
        endet([&] { werkzeug.hide(); });
        Highscoreform highscore(umgebung.dialoge);
        highscore.zeigen(QStringLiteral("Anna\r\n12\r\n"), nullptr);
        prüfen(highscore);
        highscore.hide();
        mehrspielerform aufstellung(umgebung.uhr);
        aufstellung.zeigen();
        prüfen(aufstellung);
        QTest::keyClick(aufstellung.findChild<QLineEdit*>(QStringLiteral("Text2")), Qt::Key_4);
        prüfen(aufstellung); // "Name Spieler 1" statt der Frage nach der Zahl
        aufstellung.hide();
        Testspiel spiel;
        prüfen(*spiel.fenster);
        spiel.anfangen();
        prüfen(*spiel.fenster);
        Testspiel mit_handys(true);
        prüfen(*mit_handys.fenster);
    }
};

QTEST_MAIN(tst_fenster_englisch)
#include "tst_fenster_englisch.moc"
