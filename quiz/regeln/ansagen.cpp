/*
 * Puts game events into spoken sentences and decides when each may be spoken. The text functions
 * keep no state and mostly build on satz and sätze, which handle punctuation and drop empty parts.
 * Ansagefolge remembers the last spoken text with its estimated end, and at most one waiting
 * announcement. A caller registers a text with anmelden and, if it has to wait, fetches it with
 * fällige once the time from fällig_ab has come; all times must come from the same clock.
 */
#include "quiz/regeln/ansagen.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {
// Ein Satz endet mit einem Satzzeichen, damit der Bildschirmleser absetzt; hat er schon eins,
// kommt keins dazu ("Wer war's?." klänge falsch).
QString satz(const QString& text) {
    // Collapsing white space first makes a text of blanks count as empty, so no lone full stop is
    // produced.
    const QString t = text.simplified();
    if (t.isEmpty())
        return {};
    const QChar letztes = t.back();
    if (letztes == u'.' || letztes == u'?' || letztes == u'!' || letztes == u':')
        return t;
    return t + u'.';
}

// Empty parts vanish here, so callers can pass optional parts unchecked: "Richtig" and "" give
// just "Richtig."
QString sätze(const QStringList& teile) {
    QStringList voll;
    for (const QString& teil : teile)
        if (const QString s = satz(teil); !s.isEmpty())
            voll.append(s);
    return voll.join(u' ');
}
} // namespace

namespace ansagetext {

QString frage(const QString& fragetext, const std::array<QString, 4>& antworten_in_zeilen,
              int nummer, int anzahl) {
    QStringList antworten;
    for (int zeile = 1; zeile <= 4; ++zeile) {
        const QString antwort = antworten_in_zeilen[size_t(zeile - 1)].simplified();
        // The number stays that of the row, not a running count: "Mars", "", "Venus", "" become
        // "1: Mars, 3: Venus", matching the keys. The answer is inserted last, so a percent sign
        // in it is not taken for a placeholder.
        if (!antwort.isEmpty())
            antworten.append(QStringLiteral("%1: %2").arg(zeile).arg(antwort));
    }
    return sätze({fragetext, antworten.join(QStringLiteral(", ")),
                  QCoreApplication::translate("Quiz", "Frage %1 von %2").arg(nummer).arg(anzahl)});
}

QString punkte(int anzahl) {
    // Die Form richtet sich nach dem Betrag: auch "-1 Punkt".
    const int betrag = std::abs(anzahl);
    // The plural form is chosen from the absolute value, then the sign is put back: -1 gives "1
    // Punkt" and then "-1 Punkt".
    QString text = QCoreApplication::translate("Quiz", "%n Punkte", nullptr, betrag);
    if (anzahl < 0)
        text.replace(QString::number(betrag), QString::number(anzahl));
    return text;
}

QString richtig(std::optional<int> punkte_danach) {
    return sätze({QCoreApplication::translate("Quiz", "Richtig"),
                  punkte_danach ? punkte(*punkte_danach) : QString()});
}

QString falsch(const QString& richtige_antwort, std::optional<int> punkte_danach) {
    const QString urteil =
        richtige_antwort.simplified().isEmpty()
            ? QCoreApplication::translate("Quiz", "Falsch")
            : QCoreApplication::translate("Quiz", "Falsch, richtig ist: %1").arg(richtige_antwort);
    return sätze({urteil, punkte_danach ? punkte(*punkte_danach) : QString()});
}

QString zeit_abgelaufen() {
    return QCoreApplication::translate("Quiz", "Zeit abgelaufen.");
}

// Rounding alone would turn 0.3 into 0, so the lower bound makes it 1; 9.5 becomes 10.
QString restzeit(double sekunden) {
    const long long ganz = std::max(1LL, std::llround(sekunden));
    return QCoreApplication::translate("Quiz", "Noch %n Sekunden.", nullptr, int(ganz));
}

QString punktestand(const QStringList& namen, const std::vector<int>& vorher,
                    const std::vector<int>& nachher) {
    QStringList geändert;
    for (size_t i = 0; i < nachher.size(); ++i) {
        // A player without an earlier score counts as changed. With {2, 1} before and {2, 3}
        // after, only the second player is announced.
        if (i < vorher.size() && vorher[i] == nachher[i])
            continue;
        const QString name = spielername(namen.value(qsizetype(i)), int(i) + 1);
        geändert.append(
            QCoreApplication::translate("Quiz", "%1 hat %2").arg(name, punkte(nachher[i])));
    }
    return sätze(geändert);
}

QString spielername(const QString& name, int nummer) {
    const QString bereinigt = name.simplified();
    return bereinigt.isEmpty() ? QCoreApplication::translate("Quiz", "Spieler %1").arg(nummer)
                               : bereinigt;
}

// The translation fills %n with the number of questions, which also decides the plural; the number
// of correct answers follows afterwards.
QString ergebnis(int richtige, int fragenanzahl) {
    return QCoreApplication::translate("Quiz", "Ergebnis: %1 von %n Fragen richtig", nullptr,
                                       fragenanzahl)
        .arg(richtige);
}

// Commas keep all scores in one sentence. The final full stop is left to sätze when schluss takes
// this text in.
QString ergebnis(const QStringList& namen, const std::vector<int>& punkte_je_spieler) {
    QStringList stände;
    for (size_t i = 0; i < punkte_je_spieler.size(); ++i)
        stände.append(spielername(namen.value(qsizetype(i)), int(i) + 1) + u' ' +
                      punkte(punkte_je_spieler[i]));
    return QCoreApplication::translate("Quiz", "Ergebnis: %1")
        .arg(stände.join(QStringLiteral(", ")));
}

QString am_zug(const QString& name) {
    return satz(QCoreApplication::translate("Quiz", "%1 ist am Zug").arg(name.simplified()));
}

QString faktor(double f) {
    //: Dezimalzeichen in "1,5-fach"
    const QString komma = QCoreApplication::translate("Quiz", ",");
    // The 'g' format drops trailing zeros, so 2.0 reads "2-fach" and 1.5 reads "1,5-fach".
    return QCoreApplication::translate("Quiz", "%1-fach")
        .arg(QString::number(f, 'g', 3).replace(u'.', komma));
}

QString schluss(const QString& text, const std::array<QString, 4>& zeilen, const QString& ergebnis,
                int minuten, bool mit_esc) {
    QStringList teile{text};
    for (const QString& zeile : zeilen)
        teile.append(zeile);
    teile.append(ergebnis);
    teile.append(
        QCoreApplication::translate("Quiz", "Das Spiel endet in %n Minuten", nullptr, minuten));
    teile.append(
        mit_esc ? QCoreApplication::translate("Quiz", "Esc oder der Knopf Ende beenden es sofort")
                : QCoreApplication::translate("Quiz", "Der Knopf Ende beendet es sofort"));
    return sätze(teile);
}

QString infotafel(const QStringList& zeilen, double f) {
    QStringList teile{QCoreApplication::translate("Quiz", "Infotafel:")};
    teile.append(zeilen);
    teile.append(
        QCoreApplication::translate("Quiz", "Taste W wiederholt Frage, Antworten und Restzeit"));
    teile.append(QCoreApplication::translate("Quiz", "Taste Z ändert die Antwortzeit, jetzt %1")
                     .arg(faktor(f)));
    teile.append(QCoreApplication::translate("Quiz", "Leertaste schließt die Tafel"));
    return sätze(teile);
}

} // namespace ansagetext

// A text of 28 characters counts as 0.3 + 2 = 2.3 seconds.
double Ansagefolge::sprechdauer(const QString& text) {
    return 0.3 + double(text.size()) / 14.0;
}

// Everything spoken passes through here, because spricht and the merging in anmelden rely on this
// start and end.
QString Ansagefolge::sagen(const QString& text, Art art, double jetzt) {
    m_text = text;
    m_art = art;
    m_beginn = jetzt;
    m_ende = jetzt + sprechdauer(text);
    return text;
}

std::optional<QString> Ansagefolge::anmelden(const QString& text, Art art, double jetzt) {
    if (text.isEmpty())
        return std::nullopt;
    // Im selben Augenblick wie die vorige (die Punkte, dann die nächste Frage): eine Ansage, die
    // beides sagt; der Bildschirmleser hat von der ersten noch nichts gesprochen.
    if (art != Art::auskunft && spricht(jetzt) && jetzt - m_beginn <= gleichzeitig) {
        // A merged text keeps the verdict's protection if either part was one. It also keeps the
        // first start time: after a start at 10.00, a text at 10.02 is merged, but one at 10.06 is
        // not, however many came between.
        const Art stärker = (art == Art::urteil || m_art == Art::urteil) ? Art::urteil : art;
        const double beginn = m_beginn;
        m_wartend.reset();
        const QString zusammen = sagen(m_text + u' ' + text, stärker, beginn);
        return zusammen;
    }
    switch (art) {
    case Art::auskunft:
        // Eine wartende Frage kommt nach der Auskunft; alles andere wäre dann veraltet.
        if (m_wartend && m_wartend->art == Art::frage)
            m_wartend->ab = jetzt + sprechdauer(text);
        else
            m_wartend.reset();
        return sagen(text, art, jetzt);
    case Art::urteil:
        m_wartend.reset();
        return sagen(text, art, jetzt);
    case Art::frage:
        // Only a verdict holds a question back; other speech is interrupted. If the verdict ends
        // at 13.0 and the question comes at 10.5, it is due at 12.5, the earlier of 13.0 and 10.5
        // + 2.
        if (spricht(jetzt) && m_art == Art::urteil) {
            m_wartend = Wartend{text, art, std::min(m_ende, jetzt + längste_wartezeit)};
            return std::nullopt;
        }
        m_wartend.reset();
        return sagen(text, art, jetzt);
    case Art::zeit:
        // Wartet schon eine Frage, ist die Warnung überholt, bevor sie gesagt werden könnte.
        if (m_wartend && m_wartend->art != Art::zeit)
            return std::nullopt;
        // Unlike a question, a warning waits for the full end of whatever is being spoken, with no
        // upper limit.
        if (spricht(jetzt)) {
            m_wartend = Wartend{text, art, m_ende};
            return std::nullopt;
        }
        return sagen(text, art, jetzt);
    }
    return std::nullopt;
}

std::optional<double> Ansagefolge::fällig_ab() const {
    if (!m_wartend)
        return std::nullopt;
    return m_wartend->ab;
}

std::optional<QString> Ansagefolge::fällige(double jetzt) {
    if (!m_wartend || jetzt < m_wartend->ab)
        return std::nullopt;
    // Copied before the reset, which destroys the stored text. Speaking time is then counted from
    // now, not from when it was registered.
    const Wartend w = *m_wartend;
    m_wartend.reset();
    return sagen(w.text, w.art, jetzt);
}

namespace zeitfaktor {

// The tolerance keeps a step from being its own successor. 1.5 leads to 2.0, and 3.0 wraps round
// to 1.0.
double nächster(double faktor) {
    for (double stufe : stufen)
        if (stufe > faktor + 1e-9)
            return stufe;
    return stufen.front();
}

double lesen(const QString& text) {
    bool ok = false;
    const double wert = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
    if (!ok)
        return 1.0;
    // Only the known steps are accepted, with comma or point: "1,5" gives 1.5, while "2.5" gives
    // 1.0.
    for (double stufe : stufen)
        if (std::abs(stufe - wert) < 1e-9)
            return stufe;
    return 1.0;
}

QString schreiben(double faktor) {
    return QString::number(faktor, 'g', 3);
}

} // namespace zeitfaktor
