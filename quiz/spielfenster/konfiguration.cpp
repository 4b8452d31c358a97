// Konfigurationsdatei und Fragenkatalog einlesen.
#include "common/katalogzeile.h"
#include "common/zahl.h"
#include "common/zeilen.h"
#include "platform/ansi.h"
#include "quiz/spielfenster/quizform.h"
#include "quiz/spielfenster/textfeld.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {
// Die 25 Schlüssel in der Reihenfolge, in der jede Zeile gegen sie geprüft wird.
enum class Schlüssel {
    titel,
    button1,
    button2,
    button3,
    timer,
    text1,
    text2,
    starttext,
    frage1,
    frage2,
    frage3,
    frage4,
    datei,
    sound,
    hilfe,
    info1,
    info2,
    info3,
    info4,
    info5,
    info6,
    ende,
    pause,
    score,
    multi
};
struct Schlüsseltext {
    Schlüssel schlüssel;
    const char* text;
};
constexpr Schlüsseltext schlüsseltexte[] = {
    {Schlüssel::titel, "Titel="},     {Schlüssel::button1, "Button1="},
    {Schlüssel::button2, "Button2="}, {Schlüssel::button3, "Button3="},
    {Schlüssel::timer, "Timer="},     {Schlüssel::text1, "Text1="},
    {Schlüssel::text2, "Text2="},     {Schlüssel::starttext, "Starttext="},
    {Schlüssel::frage1, "Frage1="},   {Schlüssel::frage2, "Frage2="},
    {Schlüssel::frage3, "Frage3="},   {Schlüssel::frage4, "Frage4="},
    {Schlüssel::datei, "Datei="},     {Schlüssel::sound, "Sound="},
    {Schlüssel::hilfe, "Hilfe="},     {Schlüssel::info1, "Info1="},
    {Schlüssel::info2, "Info2="},     {Schlüssel::info3, "Info3="},
    {Schlüssel::info4, "Info4="},     {Schlüssel::info5, "Info5="},
    {Schlüssel::info6, "Info6="},     {Schlüssel::ende, "Ende="},
    {Schlüssel::pause, "Pause="},     {Schlüssel::score, "Score="},
    {Schlüssel::multi, "Multi="}};

QString ohne_randleerzeichen(const QString& zeile) {
    qsizetype a = 0;
    qsizetype e = zeile.size();
    while (a < e && zeile.at(a) == QLatin1Char(' '))
        ++a;
    while (e > a && zeile.at(e - 1) == QLatin1Char(' '))
        --e;
    return zeile.mid(a, e - a);
}

double als_zahl(const QString& wert) {
    return zahl_lesen(wert.toLatin1());
}
} // namespace

std::optional<QByteArray> quizform::datei_lesen(const QString& pfad) {
    // Nur eine gewöhnliche Datei zählt; ein Ordner (etwa "daten\" bei leerem Namen) fehlt.
    if (!QFileInfo(pfad).isFile())
        return std::nullopt;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    return datei.readAll();
}

void quizform::inidatei_laden() {
    if (m_stand.ini_datei.isEmpty())
        m_stand.ini_datei = QStringLiteral("quiz.ini");
    const auto inhalt = datei_lesen(pfad_im_start(m_stand.ini_datei));
    if (!inhalt) {
        m_umgebung.dialoge.zeigen(m_stand.ini_datei + QStringLiteral(" nicht gefunden."),
                                  QStringLiteral("Fehler"), Symbol::fehler);
        return;
    }
    const auto zeilen = zeilen_teilen(*inhalt);
    if (zeilen.isEmpty()) {
        ini_auswertung(QString()); // auch eine leere Datei hat ihre (leere) erste Zeile
        return;
    }
    for (QByteArrayView zeile : zeilen)
        ini_auswertung(aus_ansi(zeile));
}

void quizform::ini_auswertung(const QString& gelesen) {
    const QString zeile = ohne_randleerzeichen(gelesen);
    for (const auto& [schlüssel, text] : schlüsseltexte) {
        const QString schlüsseltext = QLatin1String(text);
        if (!zeile.contains(schlüsseltext, Qt::CaseInsensitive))
            continue;
        // Der Wert wird vom Zeilenanfang her abgeschnitten, wo immer der Schlüssel stand.
        const QString wert = zeile.mid(schlüsseltext.size());
        switch (schlüssel) {
        case Schlüssel::titel:
            setWindowTitle(wert);
            break;
        case Schlüssel::button1:
            endeknopf->setText(wert);
            break;
        case Schlüssel::button2:
            pauseknopf->setText(wert);
            break;
        case Schlüssel::button3:
            überknopf->setText(wert);
            break;
        case Schlüssel::timer:
            m_stand.timer_intervall = als_zahl(wert);
            break;
        case Schlüssel::text1:
            Label1->setText(wert);
            Label1->adjustSize();
            break;
        case Schlüssel::text2:
            Label2->setText(wert);
            Label2->adjustSize();
            break;
        case Schlüssel::starttext:
            frage->setze_text(wert);
            break;
        case Schlüssel::frage1:
            k[0]->setze_text(wert);
            break;
        case Schlüssel::frage2:
            k[1]->setze_text(wert);
            break;
        case Schlüssel::frage3:
            k[2]->setze_text(wert);
            break;
        case Schlüssel::frage4:
            k[3]->setze_text(wert);
            break;
        case Schlüssel::datei:
            m_stand.katalogdatei = wert;
            break;
        case Schlüssel::sound:
            m_stand.sound_schalter = wert;
            break;
        case Schlüssel::hilfe:
            m_stand.hilfe_schalter = wert;
            break;
        case Schlüssel::info1:
        case Schlüssel::info2:
        case Schlüssel::info3:
        case Schlüssel::info4:
        case Schlüssel::info5:
        case Schlüssel::info6:
            m_stand.info[size_t(int(schlüssel) - int(Schlüssel::info1))] = wert;
            break;
        case Schlüssel::ende:
            m_stand.endedatei = wert;
            break;
        case Schlüssel::pause:
            m_stand.pausendauer = als_zahl(wert);
            break;
        case Schlüssel::score:
            m_stand.score_schalter = als_zahl(wert);
            break;
        case Schlüssel::multi:
            m_stand.multi_schalter = als_zahl(wert);
            break;
        }
        m_stand.erkannte_zeilen += zeile + QStringLiteral("\r\n");
    }
}

void quizform::fragen_zählen() {
    const auto inhalt =
        datei_lesen(pfad_im_start(QStringLiteral("daten\\") + m_stand.katalogdatei));
    if (!inhalt) {
        m_umgebung.dialoge.zeigen(QStringLiteral("Kann [") + m_stand.katalogdatei +
                                  QStringLiteral("] aus [") + m_stand.ini_datei +
                                  QStringLiteral("] nicht finden !"));
        ende_des_programms();
    }
    m_stand.zeilen_im_katalog = fragen_zählen_spieler(*inhalt);
}

void quizform::fragen_laden() {
    const auto inhalt =
        datei_lesen(pfad_im_start(QStringLiteral("daten\\") + m_stand.katalogdatei));
    if (!inhalt)
        return;
    // Gespielt wird genau, was gehalten wird: so wird nie eine leere Frage gezogen.
    const auto zeilen = nichtleere_zeilen(*inhalt);
    const int gehalten = int(std::min<qsizetype>(zeilen.size(), höchste_fragenzahl));
    for (int p = 0; p < gehalten; ++p) {
        const GeleseneZeile gelesen = datensatz_lesen(zeilen[p]);
        SpielFrage& f = m_stand.fragen[size_t(p)];
        f.eintrag = gelesen.eintrag;
        f.richtige_nummer = zahl_lesen(f.eintrag.richtige_nummer);
    }
    m_stand.fragenanzahl = gehalten;
    m_ziehung.neu(gehalten);
}
