/*
 * Builds the game window and takes it from start-up to the first playable view. The constructor
 * creates and connects the controls; starten then reads configuration and catalogue into m_stand
 * and chooses phones, the keyboard line-up or single play. These routes meet in fenster_zeigen,
 * and a failed phone start leads back to the keyboard. Positions are given in twips; the window's
 * own size goes through m_vorführung, which must therefore exist before the first size is set.
 * Closing the window and ende_des_programms both finish through m_umgebung.ende.
 */
#include "quiz/spielfenster/quizform.h"

#include "handy/handyserver.h"
#include "platform/pfade.h"
#include "quiz/fenster/handytafel.h"
#include "quiz/fenster/highscoreform.h"
#include "quiz/fenster/mehrspielerform.h"
#include "quiz/spielfenster/ansagen.h"
#include "quiz/spielfenster/textfeld.h"
#include "quiz/spielfenster/zeichnungen.h"
#include "quiz/spielfenster/zugaenglichkeit.h"
#include "quiz/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int entwurfsbreite = 9495;
constexpr int starthöhe = 5610;
// handybetrieb.cpp repeats this height as the base of handyhöhe, and the width as a bare 9495;
// changes here have to be carried over.
constexpr int mehrspielerhöhe = 6585;

// handybetrieb.cpp holds the same two colours to restore an answer field after marking it; if they
// differ, the field looks different after the first such question.
const QColor antwortgrün(0xC0, 0xFF, 0xC0);
const QColor antwortgrund(0x40, 0x40, 0x40);
const QColor fragegelb(0xFF, 0xFF, 0xA0);
const QColor fragegrund(0x50, 0x50, 0x50);

} // namespace

// With samen given, the generator starts from that value and the draws can be repeated; otherwise
// two 32-bit values from random_device are joined into a 64-bit seed, the second shifted into the
// upper half. The controls must be created before they are made readable for screen readers.
quizform::quizform(Umgebung& umgebung, std::optional<quint64> samen, QWidget* eltern)
    : QWidget(eltern), m_umgebung(umgebung),
      m_zufall(samen ? *samen : std::random_device{}() ^ (quint64(std::random_device{}()) << 32)),
      m_highscore(umgebung.einstellungen) {
    setObjectName(QStringLiteral("quizform"));
    setWindowTitle(QCoreApplication::translate("Quiz", "Quiz"));
    // Fester Rahmen, nur das Schließfeld in der Titelleiste.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The window itself must be able to take the focus: fokus_zum_fenster falls back on it when
    // neither Start nor Über is visible.
    setFocusPolicy(Qt::StrongFocus);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    m_vorführung = std::make_unique<Vorfuehrung>(*this, m_umgebung.ende);
    m_vorführung->entwurfsgröße_setzen(
        QSize(px(entwurfsbreite - rahmen_breite), px(starthöhe - rahmen_höhe)));

    Timer1 = m_umgebung.uhr.neuer_zeitgeber();
    Timer1->setze_intervall(0);
    Timer1->setze_aktiv(true);
    Timer1->beim_tick = [this] { zeitgeber_tick(); };
    m_fokus_zurück = m_umgebung.uhr.neuer_zeitgeber();
    m_fokus_zurück->setze_intervall(0);
    m_fokus_zurück->beim_tick = [this] { fokus_zurückholen(); };

    steuerelemente_anlegen();
    spielfenster_vorlesbar_machen(*this);
    ansagen_einrichten();
}

// Defined here, where the headers of Handyserver and mehrspielerform are included: the unique_ptr
// members delete their objects and need the complete types for that.
quizform::~quizform() = default;

// Qt stacks sibling widgets in the order they are created, later ones on top, so the order of the
// blocks decides what covers what. The controls get the window as parent, which deletes them.
void quizform::steuerelemente_anlegen() {
    // Die Rahmen zuerst, damit sie hinter allem liegen.
    const std::array<QRect, 7> rahmenorte{
        twips(180, 180, 5055, 3855),   // um das Bild
        twips(180, 4260, 9135, 735),   // um die Frage
        twips(5220, 2100, 4095, 2040), // um die Antworten
        twips(5400, 960, 1455, 1035),  // um die Knöpfe
        twips(7080, 960, 2235, 1035),  // um die Punkte und den Zähler
        twips(5640, 120, 3675, 780),   // um die Zeitanzeige
        twips(180, 5220, 9135, 780)};  // um die Spielerleiste
    for (int i = 0; i < 7; ++i)
        rahmen[size_t(i)] =
            rahmen_anlegen(this, QStringLiteral("Shape%1").arg(i + 1), rahmenorte[size_t(i)]);

    Bild = benannt(new Bildfeld(this), QStringLiteral("Bild"));
    Bild->setGeometry(twips(240, 240, 4935, 3735));

    frage = benannt(new Textfeld(this), QStringLiteral("frage"));
    frage->setGeometry(twips(240, 4320, 9015, 615));
    frage->setFont(fett(12));
    frage->setze_farben(fragegelb, fragegrund);
    frage->beim_klick = [this] { fokus_zum_fenster(); };

    const int antwortoben[4] = {2280, 2760, 3240, 3720};
    for (int i = 0; i < 4; ++i) {
        k[i] = benannt(new Textfeld(this), QStringLiteral("k%1").arg(i + 1));
        k[i]->setGeometry(twips(5640, antwortoben[i], 3615, 255));
        k[i]->setFont(fett(9.75));
        k[i]->setze_farben(antwortgrün, antwortgrund);
        // Passes the field number 1 to 4, the same numbering that handy_antwort gets from
        // feld_in_zeile for a phone's row. i is captured by value, because the loop is long over
        // when a click comes.
        k[i]->beim_klick = [this, i] { antwortfeld_geklickt(i + 1); };
        k[i]->setCursor(Qt::PointingHandCursor);

        ziffernbilder[i] = benannt(new Bildfeld(this), QStringLiteral("Image%1").arg(11 + i));
        ziffernbilder[i]->setGeometry(twips(5280, antwortoben[i] - 60, 300, 300));
        ziffernbilder[i]->setze_zeichnung([i](QSize g) { return ziffer_bild(i + 1, g.width()); });
    }

    auto knopf = [this](const QString& name, const QString& text, int oben) {
        auto* b = benannt(new QPushButton(text, this), name);
        b->setGeometry(twips(5520, oben, 1215, 375));
        b->setFont(fett(8.25));
        b->setAutoDefault(
            true); // Eingabetaste wie Leertaste: der Knopf mit dem Fokus wird gedrückt
        return b;
    };
    pauseknopf =
        knopf(QStringLiteral("pauseknopf"), QCoreApplication::translate("Quiz", "Start"), 1080);
    überknopf =
        knopf(QStringLiteral("überknopf"), QCoreApplication::translate("Quiz", "Über"), 1080);
    // Start and Über share the same spot, so only one of them may be visible, at first Start.
    // fokus_zum_fenster tells the phases of the game apart by their visibility.
    überknopf->hide();
    endeknopf =
        knopf(QStringLiteral("endeknopf"), QCoreApplication::translate("Quiz", "Ende"), 1560);
    connect(pauseknopf, &QPushButton::clicked, this, [this] { start_geklickt(); });
    connect(endeknopf, &QPushButton::clicked, this, [this] { endefrage(); });
    connect(überknopf, &QPushButton::clicked, this, [this] { überknopf_geklickt(); });
    // During the game this button holds the focus and so receives the key presses; the filter lets
    // the window see them first.
    überknopf->installEventFilter(this);

    Score = benannt(new Textfeld(this), QStringLiteral("Score"));
    Score->setGeometry(twips(7200, 1440, 975, 495));
    Score->setFont(fett(18));
    Score->setze_farben(Qt::black, Qt::white);
    Score->setze_text(QStringLiteral("0\r\n"));
    Score->setCursor(Qt::WhatsThisCursor);
    Score->beim_klick = [this] { score_geklickt(); };

    auto beschriftung = [this](const QString& name, const QString& text, int links) {
        auto* l = benannt(new QLabel(text, this), name);
        l->move(px(links), px(1080));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        l->adjustSize();
        return l;
    };
    Label1 =
        beschriftung(QStringLiteral("Label1"), QCoreApplication::translate("Quiz", "Punkte"), 7200);
    Label2 =
        beschriftung(QStringLiteral("Label2"), QCoreApplication::translate("Quiz", "Frage"), 8400);

    Text1 = benannt(new Textfeld(this), QStringLiteral("Text1"));
    Text1->setGeometry(twips(8400, 1440, 855, 285));
    Text1->setze_farben(Qt::black, Qt::white);
    Text1->setze_text(QStringLiteral("0/0"));
    Text1->beim_klick = [this] { fokus_zum_fenster(); };

    const int zeitlinks[5] = {5760, 6480, 7200, 7920, 8640};
    for (int i = 0; i < 5; ++i) {
        zeitbilder_aus[i] = benannt(new Bildfeld(this), QStringLiteral("Image%1").arg(6 + i));
        zeitbilder_aus[i]->setGeometry(twips(zeitlinks[i] + 75, 360, 255, 255));
        zeitbilder_aus[i]->setze_zeichnung([](QSize g) {
            return fragezeichen_bild(QColor(0x90, 0x90, 0x90), Qt::black, g.width() / 2 + 1,
                                     g.height() / 2 + 1);
        });
    }
    // The coloured pictures are created after the grey ones and are larger, so each covers its
    // grey partner: the first spans 5760 to 6165, the grey one 5835 to 6090. Hiding it brings the
    // grey one into view.
    for (int i = 0; i < 5; ++i) {
        zeitbilder_an[i] = benannt(new Bildfeld(this), QStringLiteral("Image%1").arg(1 + i));
        zeitbilder_an[i]->setGeometry(twips(zeitlinks[i], 240, 405, 540));
        // Von Grün über Gelb nach Rot: je später, desto dringender.
        const QColor farbe = QColor::fromHsv(120 - i * 30, 255, 255);
        // farbe is captured by value, since the drawing can run after the loop. The hue falls by
        // 30 per picture: 120, 90, 60, 30, 0, so the third is yellow and the last red.
        zeitbilder_an[i]->setze_zeichnung([farbe](QSize g) {
            return fragezeichen_bild(farbe, QColor(0x20, 0x20, 0x20), g.width() / 2 + 1,
                                     g.height() / 2 + 1);
        });
        zeitbilder_an[i]->setStyleSheet(QStringLiteral("border: 1px solid #a0a0a0;"));
    }

    playknopf = benannt(new QPushButton(this), QStringLiteral("playknopf"));
    playknopf->setGeometry(twips(4440, 3240, 615, 615));
    playknopf->setIcon(QIcon(QPixmap::fromImage(play_bild(px(615)))));
    playknopf->setIconSize(playknopf->size() - QSize(6, 6));
    // A click must not take the keyboard focus from the Über button, which handles the keys during
    // play.
    playknopf->setFocusPolicy(Qt::NoFocus);
    playknopf->hide();
    connect(playknopf, &QPushButton::clicked, this, [this] { playknopf_geklickt(); });

    übertext = benannt(new Textfeld(this), QStringLiteral("übertext"));
    // As large as the picture and created after Bild and playknopf, so it lies above both while it
    // is shown.
    übertext->setGeometry(Bild->geometry());
    übertext->setFont(fett(24));
    übertext->setze_farben(QColor(0x00, 0x00, 0x80), QColor(0xC0, 0xFF, 0xFF));
    übertext->hide();
    übertext->beim_klick = [this] { über_schließen(); };

    // Spieler 1 ganz links, dann 3, 4 und 2 ganz rechts.
    const QString tasten[4] = {QStringLiteral("Q"), QStringLiteral("P"), QStringLiteral("C"),
                               QStringLiteral("M")};
    // Indexed by player, not by position: player 2 has 7440 and sits at the far right.
    // feld_des_rangs in handybetrieb.cpp relies on this order and has to change with it.
    const int spalte[4] = {240, 7440, 2640, 5040};
    const QColor rosa(0xFF, 0xC0, 0xFF);
    for (int i = 0; i < 4; ++i) {
        const int links = spalte[i];
        spielertext[i] = benannt(new Textfeld(this), QStringLiteral("spieler%1text").arg(i + 1));
        spielertext[i]->setGeometry(twips(links, 5400, 1815, 285));
        spielertext[i]->setFont(fett(9.75));
        spielertext[i]->setze_farben(rosa, antwortgrund);
        tastenlabel[i] = benannt(
            new QLabel(QCoreApplication::translate("Quiz", "Antworttaste= %1").arg(tasten[i]),
                       this),
            QStringLiteral("Label%1").arg(3 + i));
        tastenlabel[i]->setGeometry(twips(links, 5745, 1500, 255));
        // Die Punkte rechtsbündig unter dem Ende des Namens, über dem Tastenhinweis.
        spielerpunkte[i] =
            benannt(new QLabel(QStringLiteral("0"), this), QStringLiteral("p%1").arg(i + 1));
        spielerpunkte[i]->setGeometry(twips(links + 1815 - 495, 5700, 495, 255));
        spielerpunkte[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel* l : {spielerpunkte[i], tastenlabel[i]}) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, Qt::white);
            l->setPalette(p);
            l->setFont(fett(7.5));
        }
        // Replaces the bold 7.5 point font set in the loop above, so it has to come after it.
        tastenlabel[i]->setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
    }
}

// The order is binding: startverzeichnis must be set before inidatei_laden resolves its path, the
// ini file names the catalogue that fragen_zählen reads, and fragen_laden takes over the number of
// questions kept. Phones have priority over multi_schalter; if they cannot be started, the test
// for the line-up still follows. An empty argument makes inidatei_laden fall back to quiz.ini.
void quizform::starten(const QString& argument) {
    m_stand.ini_datei = argument;
    readhiscore();
    m_stand.startverzeichnis = QDir::currentPath();
    inidatei_laden();
    fragen_zählen();
    fragen_laden();
    m_vorführung->entwurfsgröße_setzen(
        QSize(px(entwurfsbreite - rahmen_breite), px(starthöhe - rahmen_höhe)));
    if (m_stand.score_schalter != 1)
        Score->setCursor(Qt::ArrowCursor);
    Bild->laden(pfad_im_start(QStringLiteral("daten\\quiz.jpg")));

    // Mit Handys ersetzt die Tafel zum Beitreten die Aufstellung an der Tastatur; kann der
    // Server nicht lauschen, wird mit der Tastatur gespielt.
    if (m_handy_einstellung.modus > 0 && handy_starten()) {
        fenster_zeigen();
        return;
    }
    if (m_stand.multi_schalter == 1) {
        // Erst die Aufstellung, das Spielfenster erscheint, wenn sie sich schließt.
        aufstellung_zeigen();
        return;
    }
    fenster_zeigen();
}

// Assigning the new form destroys the previous one, so this must not be called directly from one
// of its callbacks. Two of the callbacks lead to the game window, the third to handys_gewählt.
void quizform::aufstellung_zeigen() {
    m_aufstellung = std::make_unique<mehrspielerform>(m_umgebung.uhr);
    m_aufstellung->bei_einzelspiel = [this] { fenster_zeigen(); };
    m_aufstellung->bei_ende = [this](const std::array<QString, 4>& namen, int teilnehmer) {
        aufstellung_beendet(namen, teilnehmer);
    };
    m_aufstellung->bei_handys = [this](int modus) { handys_gewählt(modus); };
    m_aufstellung->zeigen();
    m_vorführung->nebenfenster(m_aufstellung.get());
}

void quizform::handys_gewählt(int modus) {
    // Wie Handy=1 oder Handy=2 in der quiz.ini, mit Port und Adresse von dort.
    m_handy_einstellung.modus = modus;
    if (handy_starten()) {
        fenster_zeigen();
        return;
    }
    // Die Meldung nannte den Grund; gespielt wird mit der Tastatur, also wieder die Aufstellung.
    // Erst nach diesem Rückruf: er gehört noch der alten.
    m_handy_einstellung.modus = 0;
    // With this as context object, Qt drops the pending call if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { aufstellung_zeigen(); });
}

void quizform::fenster_zeigen() {
    m_vorführung->zeigen();
    activateWindow();
    pauseknopf->setFocus();
}

// The points field now shows a word instead of a number; the font is fitted after setze_text,
// because the fit depends on the new text.
void quizform::mehrspieler_anzeigen() {
    Score->setze_text(QCoreApplication::translate("Quiz", "Multi"));
    Score->schrift_einpassen(18);
    m_mehrspieler_angezeigt = true;
}

// The names are kept in the player fields: spielername reads them back from there, also for the
// highscore, so these texts are data and not just display.
void quizform::aufstellung_beendet(const std::array<QString, 4>& namen, int teilnehmer) {
    // Höher, damit die Spielerleiste zu sehen ist.
    m_vorführung->entwurfsgröße_setzen(
        QSize(px(entwurfsbreite - rahmen_breite), px(mehrspielerhöhe - rahmen_höhe)));
    mehrspieler_anzeigen();
    for (int i = 0; i < 4; ++i)
        spielertext[size_t(i)]->setze_text(namen[size_t(i)]);
    m_runde.setze_teilnehmer(teilnehmer);
    fenster_zeigen();
}

void quizform::fokus_zum_fenster() {
    // Textfelder behalten den Fokus nie. Solange Start zu drücken ist, bekommt er die Tasten,
    // im Spiel der Über-Knopf, der sie auswertet; sonst das Fenster.
    if (pauseknopf->isVisible())
        pauseknopf->setFocus();
    else if (überknopf->isVisible())
        überknopf->setFocus();
    else
        setFocus();
}

void quizform::closeEvent(QCloseEvent* ereignis) {
    // Das Schließfeld beendet sofort, ohne Rückfrage und ohne Highscore.
    ereignis->accept();
    m_umgebung.ende.beenden(0);
}

// fragen_zählen also comes here when the catalogue cannot be opened; the exit code is 0 then too.
void quizform::ende_des_programms() {
    hide();
    m_umgebung.ende.beenden(0);
}

// Resolves against the directory remembered by starten, so a later change of the working directory
// does not shift the paths.
QString quizform::pfad_im_start(const QString& name) const {
    return pfad_auflösen(m_stand.startverzeichnis, name);
}

QString quizform::daten_ordner() const {
    return pfad_im_start(QStringLiteral("daten"));
}
