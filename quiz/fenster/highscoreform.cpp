#include "quiz/fenster/highscoreform.h"

#include "platform/dialoge.h"
#include "quiz/fenster/zugaenglichkeit.h"
#include "quiz/twips.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {
constexpr int breite = 4230;
// Die Höhe trägt die Knöpfe ganz; der Rahmen eines Werkzeugfensters ist niedriger als 435.
constexpr int innenhöhe = 2985;
} // namespace

Highscoreform::Highscoreform(Dialoge& dialoge) : m_dialoge(dialoge) {
    setObjectName(QStringLiteral("Highscoreform"));
    setWindowTitle(QCoreApplication::translate("Quiz", "Highscore"));
    // Werkzeugfenster: nur das Schließfeld, nicht in der Taskleiste.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    setFixedSize(px(breite - rahmen_breite), px(innenhöhe));

    rahmen_anlegen(this, QStringLiteral("Shape1"), twips(180, 180, 3855, 1575));
    rahmen_anlegen(this, QStringLiteral("Shape2"), twips(180, 1980, 3855, 975));

    Text1 = benannt(new QPlainTextEdit(this), QStringLiteral("Text1"));
    Text1->setGeometry(twips(240, 240, 3735, 1455));
    Text1->setReadOnly(true);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setFont(fett(9.75));
    // Sechs Zeilen füllen die Höhe ganz; jeder Rand darüber oder darunter brächte einen Rollbalken.
    Text1->document()->setDocumentMargin(0);
    // Die Zeilen brechen am Rand um; ein waagerechter Rollbalken nähme der sechsten den Platz.
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette tp = Text1->palette();
    tp.setColor(QPalette::Base, QColor(0x40, 0x40, 0x40));
    tp.setColor(QPalette::Text, QColor(0xC0, 0xFF, 0xC0));
    Text1->setPalette(tp);

    hiOKknopf = benannt(new QPushButton(QCoreApplication::translate("Quiz", "OK"), this),
                        QStringLiteral("hiOKknopf"));
    hiOKknopf->setGeometry(twips(240, 2040, 3735, 405));
    hiOKknopf->setFont(fett(13.5));
    hiOKknopf->setDefault(true);
    Hideleteknopf =
        benannt(new QPushButton(QCoreApplication::translate("Quiz", "Highscore löschen"), this),
                QStringLiteral("Hideleteknopf"));
    Hideleteknopf->setGeometry(twips(240, 2520, 3735, 375));
    Hideleteknopf->setFont(fett(9.75));
    Hideleteknopf->setAutoDefault(false);

    connect(hiOKknopf, &QPushButton::clicked, this, [this] { schließen(); });
    connect(Hideleteknopf, &QPushButton::clicked, this, [this] { löschen_geklickt(); });
    highscorefenster_vorlesbar_machen(*this);
}

void Highscoreform::zeigen(const QString& text, const QWidget* besitzer) {
    QString zeilen = text;
    zeilen.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (zeilen.endsWith(QLatin1Char('\n')))
        zeilen.chop(1); // der letzte Zeilenumbruch gäbe nur eine leere Zeile
    Text1->setPlainText(zeilen);
    show();
    // Erst sichtbar kennt das Fenster seinen Rahmen; mittig heißt: Rahmen über Rahmen.
    if (besitzer)
        mittig_setzen(this, besitzer->frameGeometry());
    raise();
    activateWindow();
    hiOKknopf->setFocus();
}

QString Highscoreform::text() const {
    return Text1->toPlainText();
}

void Highscoreform::löschen_geklickt() {
    const Antwort antwort = m_dialoge.zeigen(
        QCoreApplication::translate("Quiz", "Soll die Highscore gelöscht werden ?"),
        QCoreApplication::translate("Quiz", "Highscore löschen ?!"), Symbol::frage,
        Knöpfe::ja_nein);
    if (antwort == Antwort::ja && beim_löschen)
        beim_löschen();
    schließen();
}

void Highscoreform::schließen() {
    hide();
    if (nach_schließen)
        nach_schließen();
}

// Das Schließfeld (und Esc) wie OK: sonst stünde die Antwortzeit still, bis der Spieler antwortet.
void Highscoreform::reject() {
    schließen();
}
