// Tastatur, Über-Tafel, Diagnose und Highscore: was der Spieler neben dem Antworten bedient.
#include "platform/tasten.h"
#include "quiz/fenster/highscoreform.h"
#include "quiz/spielfenster/quizform.h"
#include "quiz/spielfenster/textfeld.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

bool quizform::antwortzeit_darf_laufen() const {
    const bool highscore_offen = m_highscoreform && m_highscoreform->isVisible();
    return m_stand.spiel_gestartet && !m_stand.spiel_aus && m_eingabe_gesperrt == 0 &&
           übertext->isHidden() && !highscore_offen && !m_diagnose_offen;
}

void quizform::antwortzeit_fortsetzen() {
    // Vor dem Start und auf dem Schlussbild bleibt sie aus: sonst liefe eine Frage ab, die
    // niemand begonnen hat, oder ein beendetes Spiel würde ein zweites Mal bewertet.
    Timer1->setze_aktiv(antwortzeit_darf_laufen());
}

// --- Highscore -------------------------------------------------------------------------

void quizform::readhiscore() {
    m_highscore.lesen();
}

void quizform::savehiscore() {
    const QString name = m_umgebung.dialoge.eingabe(
        {QCoreApplication::translate(
             "Quiz", "Gratuliere !\nBitte geben Sie Ihren Namen für die Highscore ein."),
         QCoreApplication::translate("Quiz", "Highscore"), QString()});
    m_highscore.speichern({m_stand.punkte, name, m_stand.katalogdatei, m_stand.fragenanzahl,
                           QDateTime::currentDateTime()});
}

void quizform::highscore_anbieten() {
    // Dieselbe Regel für beide Arten: mehrere Spieler treten mit den Punkten des Besten an.
    if (m_stand.mehrspielermodus)
        multiplayerscore();
    else if (m_highscore.verdient(m_stand.score_schalter, m_stand.punkte))
        savehiscore();
}

void quizform::score_geklickt() {
    if (m_stand.score_schalter != 1) {
        fokus_zum_fenster();
        return;
    }
    readhiscore();
    Timer1->setze_aktiv(false);
    if (!m_highscoreform) {
        m_highscoreform = std::make_unique<Highscoreform>(m_umgebung.dialoge);
        m_highscoreform->nach_schließen = [this] { nach_highscorefenster(); };
        m_highscoreform->beim_löschen = [this] { m_highscore.löschen(); };
    }
    m_highscoreform->zeigen(m_highscore.text(), this);
    m_vorführung->nebenfenster(m_highscoreform.get());
    hide();
}

void quizform::nach_highscorefenster() {
    show();
    fokus_zum_fenster();
    antwortzeit_fortsetzen();
}

// --- Über-Tafel ----------------------------------------------------------------------------

void quizform::playknopf_nach_frage() {
    const bool mit_knopf = m_stand.fragen[size_t(m_stand.aktuelle_frage)].mit_playknopf;
    playknopf->setVisible(mit_knopf && m_stand.spiel_gestartet && !m_stand.spiel_aus);
}

void quizform::überknopf_geklickt() {
    QString text;
    for (const QString& zeile : m_stand.info)
        text += zeile + QStringLiteral("\r\n");
    m_stand.info_text = text + QStringLiteral("\r\n");
    übertext->setze_text(m_stand.info_text);
    // Die Tafel zeigt immer alle sechs Zeilen, notfalls in kleinerer Schrift.
    übertext->schrift_einpassen(24);
    Timer1->setze_aktiv(false);
    playknopf->hide();
    if (!übertext->isHidden()) {
        über_schließen();
        return;
    }
    übertext->show();
    for (Textfeld* feld : k)
        feld->hide();
    frage->hide();
    ansage_über(true);
}

void quizform::über_schließen() {
    übertext->hide();
    for (Textfeld* feld : k)
        feld->show();
    frage->show();
    playknopf_nach_frage();
    antwortzeit_fortsetzen();
    ansage_über(false);
}

// --- Diagnose ------------------------------------------------------------------------------

void quizform::debug_mode() {
    Timer1->setze_aktiv(false);
    m_diagnose_offen = true;
    hide();
    QString zeilen = m_stand.erkannte_zeilen;
    zeilen.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_umgebung.dialoge.zeigen(zeilen,
                              QCoreApplication::translate("Quiz", "Holunderhof – erkannte Zeilen"),
                              Symbol::warnung, Knöpfe::ok, true);
    m_diagnose_offen = false;
    show();
    fokus_zum_fenster();
    antwortzeit_fortsetzen();
}

// --- Tasten und Fokus ----------------------------------------------------------------------

void quizform::überknopf_taste(int code) {
    if (m_stand.mehrspielermodus) {
        mehrspieler(code);
        if (!m_runde.spieler_am_zug())
            return;
    }
    int zeile = 0;
    if (code >= taste::f1 && code < taste::f1 + 4)
        zeile = code - taste::f1 + 1;
    else if (code == taste::f12) {
        debug_mode();
        return;
    } else if (code >= taste::ziffer_0 + 1 && code <= taste::ziffer_0 + 4)
        zeile = code - taste::ziffer_0;
    else if (code >= taste::ziffernblock_0 + 1 && code <= taste::ziffernblock_0 + 4)
        zeile = code - taste::ziffernblock_0;
    else if (code == taste::escape) {
        endefrage();
        return;
    }
    if (zeile == 0)
        return;
    // Eine Taste antwortet wie ein Klick auf das Feld in ihrer Zeile: dieselbe Sperre,
    // dieselbe Bewertung.
    const int feld = m_stand.feld_in_zeile[size_t(zeile - 1)];
    if (feld >= 1 && feld <= 4)
        antwortfeld_geklickt(feld);
}

void quizform::fokus_zurückholen() {
    if (überknopf->hasFocus() || !überknopf->isVisible()) {
        m_fokus_zurück->setze_intervall(0);
        return;
    }
    // Nur ins sichtbare Fenster: solange Highscore, Diagnose oder Ende-Frage davor stehen,
    // gehört der Fokus dorthin; dann wird es eine Sekunde später wieder versucht.
    if (isVisible() && !isMinimized()) {
        überknopf->setFocus();
        m_fokus_zurück->setze_intervall(0);
    }
}

bool quizform::eventFilter(QObject* objekt, QEvent* ereignis) {
    // W und Z sind für Bildschirmleser; die Spieltasten und die Runde sehen sie nicht.
    if ((objekt == überknopf || objekt == pauseknopf) && ereignis->type() == QEvent::KeyPress &&
        ansage_taste(virtueller_tastencode(*static_cast<QKeyEvent*>(ereignis))))
        return true;
    if (objekt == überknopf) {
        if (ereignis->type() == QEvent::KeyPress) {
            // Erst die Spieltasten; Leer- und Eingabetaste drücken danach den Knopf wie sonst.
            überknopf_taste(virtueller_tastencode(*static_cast<QKeyEvent*>(ereignis)));
        } else if (ereignis->type() == QEvent::FocusOut) {
            m_fokus_zurück->setze_intervall(1000);
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
