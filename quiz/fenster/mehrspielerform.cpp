/*
 * Asks before a game who plays: a number of players and then their names at the keyboard, phones
 * in one of two modes, or a single player. Key presses caught at Text2, clicks on the digits and
 * the phone buttons lead to the same few methods. spielerzahl is 0 until a number has been chosen
 * and separates the two phases. Every way out goes through schließen, which succeeds once, so at
 * most one of the callbacks bei_ende, bei_einzelspiel and bei_handys is called.
 */
#include "quiz/fenster/mehrspielerform.h"

#include "platform/bild.h"
#include "platform/tasten.h"
#include "platform/uhr.h"
#include "quiz/fenster/zugaenglichkeit.h"
#include "quiz/spielfenster/zeichnungen.h"
#include "quiz/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {
// Outer width in twips; the constructor takes rahmen_breite off before converting to pixels.
constexpr int breite = 4935;
// 1695 Twips außen, abzüglich der Titelleiste; darunter eine Zeile für die Handys.
constexpr int innenhöhe = 1260 + 960;

// Eine Ziffer zum Anklicken.
class Ziffernbild : public Bildfeld {
  public:
    using Bildfeld::Bildfeld;
    std::function<void()> beim_klick;

  protected:
    // Counts on release and only inside the image, so a press can be cancelled by dragging away,
    // as with a button.
    void mouseReleaseEvent(QMouseEvent* ereignis) override {
        if (ereignis->button() == Qt::LeftButton &&
            rect().contains(ereignis->position().toPoint()) && beim_klick)
            beim_klick();
    }
};

// The roles are parameters because a label paints with WindowText and Window, a line edit with
// Text and Base. Without autoFillBackground a plain widget or label wouldn't paint its ground.
void farben(QWidget* w, QPalette::ColorRole schrift, const QColor& s, QPalette::ColorRole grund,
            const QColor& g) {
    QPalette p = w->palette();
    p.setColor(schrift, s);
    p.setColor(grund, g);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
} // namespace

mehrspielerform::mehrspielerform(Uhr& uhr) {
    setObjectName(QStringLiteral("mehrspielerform"));
    setWindowTitle(QCoreApplication::translate("Quiz", "QUIZ-Multiplayer"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    farben(this, QPalette::WindowText, Qt::white, QPalette::Window, Qt::black);
    setFixedSize(px(breite - rahmen_breite), px(innenhöhe));

    const std::array<QRect, 4> rahmenorte{twips(60, 45, 4695, 555), twips(60, 660, 2235, 540),
                                          twips(2400, 660, 2355, 540), twips(60, 1260, 4695, 900)};
    for (int i = 0; i < 4; ++i)
        rahmen_anlegen(this, QStringLiteral("Shape%1").arg(i + 1), rahmenorte[size_t(i)]);

    Text1 =
        benannt(new QLabel(QCoreApplication::translate("Quiz", "Wieviele Mitspieler ?!\n"), this),
                QStringLiteral("Text1"));
    Text1->setGeometry(twips(120, 90, 4575, 465));
    Text1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Text1->setFont(fett(18));
    Text1->setFocusPolicy(Qt::NoFocus);
    farben(Text1, QPalette::WindowText, QColor(0xC0, 0xFF, 0xC0), QPalette::Window,
           QColor(0x40, 0x40, 0x40));

    Text2 = benannt(new QLineEdit(this), QStringLiteral("Text2"));
    Text2->setGeometry(twips(2520, 735, 2115, 390));
    Text2->setMaxLength(11);
    Text2->setReadOnly(true); // erst nach der Wahl der Spielerzahl werden Namen getippt
    Text2->setFrame(false);
    Text2->setFont(fett(13.5));
    farben(Text2, QPalette::Text, QColor(0xFF, 0xFF, 0xC0), QPalette::Base,
           QColor(0x40, 0x40, 0x40));
    // Keys reach eventFilter before the field itself, even while it is read-only. The keyboard
    // control therefore depends on Text2 having the focus.
    Text2->installEventFilter(this);

    for (int i = 0; i < 4; ++i) {
        // The digits stand 525 twips apart: the 3 has i = 2 and begins at 180 + 1050 = 1230.
        auto* z = benannt(new Ziffernbild(this), QStringLiteral("Image%1").arg(11 + i));
        z->setGeometry(twips(180 + i * 525, 735, 390, 390));
        z->setze_bild(ziffer_bild(i + 1));
        z->setCursor(Qt::PointingHandCursor);
        // i is captured by value; a reference would dangle once the loop is over.
        z->beim_klick = [this, i] { zahl_gewählt(i + 1); };
        ziffern[size_t(i)] = z;
    }

    // Statt der Tastatur die Handys: dasselbe wie Handy=1 oder Handy=2 in der quiz.ini. Die
    // Knöpfe nehmen den Fokus nicht, die Tasten B und A gehen wie die Ziffern ins Namensfeld.
    const std::array<QString, 2> handytexte{
        QCoreApplication::translate("Quiz", "Handys: Buzzer (B)"),
        QCoreApplication::translate("Quiz", "Handys: alle antworten (A)")};
    for (int i = 0; i < 2; ++i) {
        auto* k = benannt(new QPushButton(handytexte[size_t(i)], this),
                          QStringLiteral("Handy%1").arg(i + 1));
        k->setGeometry(twips(180, 1335 + i * 420, 4455, 360));
        k->setFocusPolicy(Qt::NoFocus);
        k->setFont(fett(10));
        connect(k, &QPushButton::clicked, this, [this, i] { handys(i + 1); });
        handyknöpfe[size_t(i)] = k;
    }

    // Die Ziffer, mit der die Spielerzahl gewählt wurde, gehört nicht in den Namen.
    Timer1 = uhr.neuer_zeitgeber();
    // Only a text that is exactly one of these digits is cleared; "Tom2" stays. The 1 is absent
    // because that choice leaves the window at once.
    Timer1->beim_tick = [this] {
        const QString t = Text2->text();
        if (t == QLatin1String("2") || t == QLatin1String("3") || t == QLatin1String("4"))
            Text2->clear();
    };
    Timer1->setze_intervall(250);
    aufstellung_vorlesbar_machen(*this);
}

mehrspielerform::~mehrspielerform() = default;

// Shown before centring, because the size of the frame is known only once the window is visible.
// The focus at the end is what makes the keys work.
void mehrspielerform::zeigen() {
    show();
    if (QScreen* schirm = QGuiApplication::primaryScreen())
        mittig_setzen(this, schirm->availableGeometry());
    activateWindow();
    Text2->setFocus();
}

void mehrspielerform::zahl_gewählt(int anzahl) {
    if (anzahl == 1) {
        einzelspiel();
        return;
    }
    // The chosen digit stays visible and clickable; a second click must not start the entry of
    // names over.
    if (spielerzahl > 1)
        return;
    // Leaves just the chosen digit standing as a display of the number.
    for (int i = 0; i < 4; ++i)
        ziffern[size_t(i)]->setVisible(i + 1 == anzahl);
    for (QWidget* k : handyknöpfe) // mit Namen an der Tastatur gespielt
        k->setEnabled(false);
    Text1->setText(QCoreApplication::translate("Quiz", "Name Spieler %1").arg(1));
    Text2->setReadOnly(false);
    spielerzahl = anzahl;
    Text2->setFocus();
}

// Returns true if the key is used up, false if the field should treat it as ordinary typing.
bool mehrspielerform::taste(int code) {
    // Both rows of digits count: 51 - 48 and 99 - 96 both give 3. The phone keys are the codes 65
    // for A and 66 for B.
    if (spielerzahl == 0) {
        if (code > taste::ziffer_0 && code <= taste::ziffer_0 + 4)
            zahl_gewählt(code - taste::ziffer_0);
        else if (code > taste::ziffernblock_0 && code <= taste::ziffernblock_0 + 4)
            zahl_gewählt(code - taste::ziffernblock_0);
        else if (code == taste::a + ('B' - 'A'))
            handys(1);
        else if (code == taste::a)
            handys(2);
        else if (code == taste::escape)
            ende();
        return true; // vor der Wahl landet nichts im Namensfeld
    }
    if (code == taste::escape) {
        ende();
        return true;
    }
    // Enter stores the current name, even an empty one, and moves on. With two players the second
    // Enter raises namen_nummer to 3, which is above spielerzahl and ends the entry before an
    // index beyond the players is used.
    if (code == taste::eingabe) {
        spielernamen[size_t(namen_nummer - 1)] = Text2->text();
        Text2->clear();
        ++namen_nummer;
        Text1->setText(QCoreApplication::translate("Quiz", "Name Spieler %1").arg(namen_nummer));
        if (namen_nummer > spielerzahl)
            ende();
        return true;
    }
    return false;
}

bool mehrspielerform::eventFilter(QObject* objekt, QEvent* ereignis) {
    // After closing, the keys are no longer interpreted, so a late Enter can't write another name.
    if (objekt == Text2 && ereignis->type() == QEvent::KeyPress && !m_geschlossen)
        return taste(virtueller_tastencode(*static_cast<QKeyEvent*>(ereignis)));
    return QWidget::eventFilter(objekt, ereignis);
}

// True for the first call alone. Callers notify the owner only then, which keeps two ways out from
// both reporting.
bool mehrspielerform::schließen() {
    if (m_geschlossen)
        return false;
    m_geschlossen = true;
    // Interval 0 stops the ticker, which otherwise runs as long as the window is open.
    Timer1->setze_intervall(0);
    hide();
    return true;
}

void mehrspielerform::ende() {
    if (!schließen())
        return;
    // Esc vor der Wahl: alle vier spielen mit, ohne Namen.
    const int teilnehmer = spielerzahl > 0 ? spielerzahl : Mehrspielerrunde::höchstens;
    // The count goes along with the names because the array doesn't show how many of its places
    // were filled.
    if (bei_ende)
        bei_ende(spielernamen, teilnehmer);
}

void mehrspielerform::einzelspiel() {
    // schließen stands first in the condition, so the window closes even if no callback is set.
    if (schließen() && bei_einzelspiel)
        bei_einzelspiel();
}

void mehrspielerform::handys(int modus) {
    // The number is checked before schließen: once names are being entered, the call must leave
    // the window open.
    if (spielerzahl == 0 && schließen() && bei_handys)
        bei_handys(modus);
}

// The close box means playing alone. If another choice has already closed the window, schließen
// returns false and nothing is reported a second time.
void mehrspielerform::closeEvent(QCloseEvent* ereignis) {
    ereignis->accept();
    einzelspiel();
}
