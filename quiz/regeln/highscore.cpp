#include "quiz/regeln/highscore.h"

#include "common/zahl.h"
#include "quiz/regeln/ansagen.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

const QString Highscoreeintrag::anwendung = QStringLiteral("Holunderhof");
const QString Highscoreeintrag::abschnitt = QStringLiteral("Quiz");
const QStringList Highscoreeintrag::schlüssel{
    QStringLiteral("Punkte"),       QStringLiteral("Name"),  QStringLiteral("Fragen"),
    QStringLiteral("Fragenanzahl"), QStringLiteral("Datum"), QStringLiteral("Zeit")};

namespace {
// Was das Highscore-Fenster vor jeden Wert schreibt, in der Reihenfolge der Schlüssel. Nur die
// Anzeige folgt der Sprache; gespeichert wird unter den deutschen Schlüsseln, die auch ältere
// Spiele lesen.
const char* const beschriftungen[] = {
    QT_TRANSLATE_NOOP("Highscore", "Punkte"), QT_TRANSLATE_NOOP("Highscore", "Name"),
    QT_TRANSLATE_NOOP("Highscore", "Fragen"), QT_TRANSLATE_NOOP("Highscore", "Fragenanzahl"),
    QT_TRANSLATE_NOOP("Highscore", "Datum"),  QT_TRANSLATE_NOOP("Highscore", "Zeit")};

// Der Katalog mit dem Vermerk einer verlängerten Antwortzeit, wie speichern ihn schreibt, in
// der Sprache des Programms; jeder andere Wert, wie er dasteht.
QString katalog_zeigen(const QString& gespeichert) {
    static const QRegularExpression vermerk(
        QStringLiteral("^(.*) \\(Antwortzeit ([0-9]+(?:,[0-9]+)?)-fach\\)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch treffer = vermerk.match(gespeichert);
    if (!treffer.hasMatch())
        return gespeichert;
    const double faktor = treffer.captured(2).replace(u',', u'.').toDouble();
    return QCoreApplication::translate("Highscore", "%1 (Antwortzeit %2)")
        .arg(treffer.captured(1), ansagetext::faktor(faktor));
}

QString beschriftung(const QString& gespeichert) {
    for (qsizetype i = 0; i < Highscoreeintrag::schlüssel.size(); ++i) {
        if (gespeichert.compare(Highscoreeintrag::schlüssel[i], Qt::CaseInsensitive) != 0)
            continue;
        const QString übersetzt = QCoreApplication::translate("Highscore", beschriftungen[i]);
        // Auf Deutsch steht der Schlüssel da, wie er gespeichert ist.
        return übersetzt == Highscoreeintrag::schlüssel[i] ? gespeichert : übersetzt;
    }
    return gespeichert; // von Hand ergänzt: so, wie es dasteht
}
} // namespace

void Highscoreeintrag::lesen() {
    m_text.clear();
    auto paare = m_speicher.alle(anwendung, abschnitt);
    // Der Speicher ordnet die Schlüssel nach eigenem Gutdünken; gezeigt wird in der
    // Reihenfolge des Schreibens, Fremdes (von Hand Ergänztes) danach.
    QList<QPair<QString, QString>> geordnet;
    for (const QString& s : schlüssel)
        for (qsizetype i = 0; i < paare.size(); ++i)
            if (paare[i].first.compare(s, Qt::CaseInsensitive) == 0) {
                geordnet.append(paare.takeAt(i));
                break;
            }
    geordnet.append(paare);
    QString punkte_text;
    for (const auto& [s, wert] : geordnet) {
        const bool ist_katalog = s.compare(schlüssel[2], Qt::CaseInsensitive) == 0;
        m_text += beschriftung(s) + QStringLiteral(" = ") +
                  (ist_katalog ? katalog_zeigen(wert) : wert) + QStringLiteral("\r\n");
        if (s.compare(schlüssel.first(), Qt::CaseInsensitive) == 0)
            punkte_text = wert;
    }
    // Von Hand zu Text gemachte Punkte zählen 0; was nicht in 16 Bit passt, lässt die
    // bisherige Messlatte stehen.
    const double zahl = std::nearbyint(zahl_lesen(punkte_text.toLatin1()));
    if (zahl >= -32768 && zahl <= 32767)
        m_punkte = qint16(zahl);
}

bool Highscoreeintrag::verdient(double score_schalter, qint32 punkte) const {
    return score_schalter == 1 && punkte > 0 && punkte >= m_punkte;
}

void Highscoreeintrag::zeitfaktor_benutzt(double faktor) {
    m_zeitfaktor = std::max(m_zeitfaktor, faktor);
}

void Highscoreeintrag::speichern(const Highscoreergebnis& e) {
    const QLocale system = QLocale::system();
    // Mit verlängerter Antwortzeit steht das beim Katalog: "quiz.dat (Antwortzeit 2-fach)". Ein
    // eigener Schlüssel bliebe stehen, wenn ein älteres Spiel, das ihn nicht kennt, die sechs
    // Schlüssel überschreibt, und hinge dann an einem fremden Ergebnis; den Katalog schreibt
    // jedes Spiel neu, und ein älteres zeigt den Vermerk einfach mit an.
    // Der Vermerk ist Teil des gespeicherten Werts und steht deshalb in jeder Sprache deutsch
    // da; das Fenster zeigt ihn in der Sprache des Programms.
    const QString fragen = m_zeitfaktor > 1
                               ? e.fragen + QStringLiteral(" (Antwortzeit ") +
                                     zeitfaktor::schreiben(m_zeitfaktor).replace(u'.', u',') +
                                     QStringLiteral("-fach)")
                               : e.fragen;
    const QString werte[] = {QString::number(e.punkte),
                             e.name,
                             fragen,
                             QString::number(e.fragenanzahl),
                             system.toString(e.zeitpunkt.date(), QLocale::ShortFormat),
                             system.toString(e.zeitpunkt.time(), QLocale::ShortFormat)};
    for (qsizetype i = 0; i < schlüssel.size(); ++i)
        m_speicher.speichern(anwendung, abschnitt, schlüssel[i], werte[i]);
}

void Highscoreeintrag::löschen() {
    m_speicher.abschnitt_löschen(anwendung, abschnitt);
    // Gelöscht heißt gelöscht: das nächste Ergebnis muss keinen alten Stand mehr erreichen.
    m_text.clear();
    m_punkte = 0;
}
