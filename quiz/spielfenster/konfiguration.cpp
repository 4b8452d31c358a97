// Konfigurationsdatei und Fragenkatalog einlesen.
#include "common/ansi.h"
#include "common/inizeile.h"
#include "common/katalogzeile.h"
#include "common/kodieren.h"
#include "common/zahl.h"
#include "common/zeilen.h"
#include "quiz/spielfenster/quizform.h"
#include "quiz/spielfenster/textfeld.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <cstring>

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
        m_umgebung.dialoge.zeigen(
            QCoreApplication::translate("Quiz", "%1 nicht gefunden.").arg(m_stand.ini_datei),
            QCoreApplication::translate("Quiz", "Fehler"), Symbol::fehler);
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
    // Die Schlüssel für Handys und für das Vollbild; die Diagnose zeigt ihre Zeile wie jede
    // erkannte.
    const bool handy = handy_ini_auswerten(gelesen, m_handy_einstellung);
    const bool vollbild = vollbild_ini_auswerten(gelesen, m_vorführung->einstellung);
    if ((handy || vollbild) && ausgewertet.treffer.isEmpty())
        m_stand.erkannte_zeilen += ausgewertet.zeile + QStringLiteral("\r\n");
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
    // Die Datei wird einmal gelesen, Block für Block: dabei werden die nicht leeren Zeilen
    // gezählt und die gehaltenen schon in die Fragentabelle übernommen. Ganz im Speicher liegt
    // sie so nie, auch nicht bei Katalogen mit Zehntausenden Zeilen.
    const QString pfad = pfad_im_start(QStringLiteral("daten\\") + m_stand.katalogdatei);
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly)) {
        m_umgebung.dialoge.zeigen(
            QCoreApplication::translate("Quiz", "Kann [%1] aus [%2] nicht finden !")
                .arg(m_stand.katalogdatei, m_stand.ini_datei));
        ende_des_programms();
    }
    m_stand.zeilen_im_katalog = m_stand.fragen.laden(datei, höchste_fragenzahl);
}

void quizform::fragen_laden() {
    // Gespielt wird genau, was gehalten wird: so wird nie eine leere Frage gezogen.
    m_stand.fragenanzahl = m_stand.fragen.anzahl();
    m_ziehung.neu(m_stand.fragenanzahl);
}

qsizetype Fragentabelle::laden(QIODevice& katalog, int höchstens, qsizetype zeilengrenze) {
    m_texte = QByteArray();
    m_plätze.clear();
    // Platz vorab, so groß wie die Datei (mehr Text kann nicht kommen), höchstens 1 KiB je Frage:
    // sonst kopiert jedes Wachsen alles Bisherige, und jede Kopie berührt neue Seiten. Was
    // unbeschrieben bleibt, belegt keinen Speicher; darum wird der Puffer am Ende auch nicht
    // auf das Belegte verkleinert: das hieße, den ganzen Text noch einmal in frische Seiten zu
    // kopieren, und für einen Augenblick läge er zweimal im Speicher.
    const qint64 dateigröße = katalog.isSequential() ? 0 : katalog.size();
    m_texte.reserve(qsizetype(std::min<qint64>(dateigröße, qint64(höchstens) * 1024)));
    m_plätze.reserve(size_t(std::max(höchstens, 0)));
    qsizetype nicht_leer = 0;
    // Beginnt die Zeile nicht mit einem Leerzeichen, ist sie nicht leer: so muss nicht jede
    // Zeile erst zugeschnitten werden.
    const auto leer = [](QByteArrayView zeile) {
        return zeile.isEmpty() || (zeile.front() == ' ' && leerzeichen_entfernen(zeile).isEmpty());
    };
    const auto zeile_zählen = [&](QByteArrayView zeile) {
        nicht_leer += leer(zeile) ? 0 : 1;
        return true;
    };
    // Ein Lesefehler beendet den Katalog. Eine überlange Zeile ist beschädigt: sie wird weder
    // gehalten noch gezählt, auch nicht stückweise.
    const auto überlang = [](QByteArrayView, bool) { return true; };
    in_blöcken_lesen(
        katalog, 64 * 1024, zeilengrenze,
        [&](QByteArrayView teil) {
            // Solange Fragen gehalten werden, findet ein Durchgang je Zeile ihr Ende und ihre
            // Felder zugleich; die übrigen Zeilen werden nur gezählt.
            const qsizetype n = teil.size();
            qsizetype pos = 0;
            while (pos < n && anzahl() < höchstens) {
                Grenzen felder; // ungenullt: einer der Wege füllt sie, das Nullen kostete mehr
                const Regelzeile z =
                    regelzeile_finden(teil.sliced(pos), felder.data(), int(felder.size()));
                const QByteArrayView zeile = teil.sliced(pos, z.ende);
                if (!leer(zeile)) {
                    ++nicht_leer;
                    anhängen(zeile, felder, z.felder_gefunden);
                }
                pos = hinter_zeilenende(teil, pos + z.ende);
            }
            if (pos < n)
                zeilen_durchgehen(teil.sliced(pos), zeile_zählen);
            return true;
        },
        überlang);
    // Die Tabelle ist für `höchstens` Fragen angelegt; bei kleinen Katalogen lohnt das Kürzen.
    m_plätze.shrink_to_fit();
    return nicht_leer;
}

void Fragentabelle::anhängen(QByteArrayView zeile, Grenzen& felder, bool gefunden) {
    // Wie datensatz_lesen, nur ohne Kopie der Felder, die der Spieler nicht braucht: ein Feld,
    // das sich nicht entschlüsseln lässt, zeigt den gelesenen Text.
    // Der Spieler braucht nur die ersten neun Felder; die Reservefelder werden nicht zerlegt.
    // Fast jede Zeile ist so geschrieben, wie die Programme schreiben, und ihre Felder kommen
    // vom schnellen Weg; die übrigen liest der allgemeine Leser.
    if (!gefunden) {
        const Feldansichten alle = felder_ansehen(zeile, nullptr, int(felder.size()));
        for (size_t i = 0; i < felder.size(); ++i)
            felder[i] = {alle[i].isEmpty() ? 0 : alle[i].data() - zeile.data(), alle[i].size()};
    }
    // Entschlüsselt wird der Anfang der Zeile bis zum Ende des neunten Feldes in einem Zug,
    // Anführungszeichen und Kommas eingeschlossen: jedes Feld steht danach an seiner Stelle in
    // der Zeile, und der Puffer wächst einmal je Zeile statt je Feld.
    qsizetype länge = 0;
    for (const Feldgrenze& f : felder)
        if (f.länge > 0)
            länge = std::max(länge, f.anfang + f.länge);
    const qsizetype anfang = m_texte.size();
    m_texte.resize(anfang + länge);
    char* const ziel = m_texte.data() + anfang;
    if (!kodieren::dekodiert_nach(zeile.first(länge), ziel)) {
        // Selten: ein Zeichen ließ sich nicht entschlüsseln. Dann zeigt nur sein Feld den
        // gelesenen Text, die anderen Felder bleiben entschlüsselt.
        for (const Feldgrenze& f : felder) {
            const QByteArrayView roh = zeile.sliced(f.anfang, f.länge);
            if (f.länge > 0 && !kodieren::dekodiert_nach(roh, ziel + f.anfang))
                std::memcpy(ziel + f.anfang, roh.data(), size_t(f.länge));
        }
    }
    const auto entschlüsselt = [&](int feld) {
        const Feldgrenze& f = felder[size_t(feld - 1)];
        return f.länge > 0 ? QByteArrayView(ziel + f.anfang, f.länge) : QByteArrayView();
    };
    constexpr std::array<int, textfelder> textfeld_nummern{1, 2, 3, 4, 5, 6, 8};
    Platz& platz = m_plätze.emplace_back();
    for (size_t i = 0; i < textfelder; ++i) {
        const Feldgrenze& f = felder[size_t(textfeld_nummern[i] - 1)];
        platz.texte[i] = {quint32(anfang + (f.länge > 0 ? f.anfang : 0)), quint32(f.länge)};
    }
    // Richtige Nummer und Playknopf werden nicht als Text gehalten, nur ausgewertet.
    platz.richtige_nummer = zahl_lesen(entschlüsselt(7));
    platz.mit_playknopf = entschlüsselt(9) == "OK";
}

SpielFrage Fragentabelle::operator[](size_t platz) const {
    const Platz& p = m_plätze[platz];
    const auto text = [&](size_t i) {
        return QByteArrayView(m_texte).sliced(p.texte[i].anfang, p.texte[i].länge);
    };
    return SpielFrage{text(0),         {text(1), text(2), text(3), text(4)},
                      text(5),         text(6),
                      p.mit_playknopf, p.richtige_nummer};
}
