// Konfigurationsdatei und Fragenkatalog einlesen.
#include "common/inizeile.h"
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
    const IniZeile ausgewertet = ini_zeile_auswerten(gelesen);
    for (const auto& [schlüssel, wert] : ausgewertet.treffer) {
        switch (schlüssel) {
        case IniSchlüssel::titel:
            setWindowTitle(wert);
            break;
        case IniSchlüssel::button1:
            endeknopf->setText(wert);
            break;
        case IniSchlüssel::button2:
            pauseknopf->setText(wert);
            break;
        case IniSchlüssel::button3:
            überknopf->setText(wert);
            break;
        case IniSchlüssel::timer:
            m_stand.timer_intervall = als_zahl(wert);
            break;
        case IniSchlüssel::text1:
            Label1->setText(wert);
            Label1->adjustSize();
            break;
        case IniSchlüssel::text2:
            Label2->setText(wert);
            Label2->adjustSize();
            break;
        case IniSchlüssel::starttext:
            frage->setze_text(wert);
            break;
        case IniSchlüssel::frage1:
            k[0]->setze_text(wert);
            break;
        case IniSchlüssel::frage2:
            k[1]->setze_text(wert);
            break;
        case IniSchlüssel::frage3:
            k[2]->setze_text(wert);
            break;
        case IniSchlüssel::frage4:
            k[3]->setze_text(wert);
            break;
        case IniSchlüssel::datei:
            m_stand.katalogdatei = wert;
            break;
        case IniSchlüssel::sound:
            m_stand.sound_schalter = wert;
            break;
        case IniSchlüssel::hilfe:
            m_stand.hilfe_schalter = wert;
            break;
        case IniSchlüssel::info1:
        case IniSchlüssel::info2:
        case IniSchlüssel::info3:
        case IniSchlüssel::info4:
        case IniSchlüssel::info5:
        case IniSchlüssel::info6:
            m_stand.info[size_t(int(schlüssel) - int(IniSchlüssel::info1))] = wert;
            break;
        case IniSchlüssel::ende:
            m_stand.endedatei = wert;
            break;
        case IniSchlüssel::pause:
            m_stand.pausendauer = als_zahl(wert);
            break;
        case IniSchlüssel::score:
            m_stand.score_schalter = als_zahl(wert);
            break;
        case IniSchlüssel::multi:
            m_stand.multi_schalter = als_zahl(wert);
            break;
        }
        m_stand.erkannte_zeilen += ausgewertet.zeile + QStringLiteral("\r\n");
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
