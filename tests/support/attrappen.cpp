/*
 * Stands in for dialogs, clock, sound, settings and program exit so that tests run without a user
 * or real waiting. Dialog calls are recorded and answered from queues the test fills beforehand.
 * Simulated time moves only through ticks_bis, which vorstellen calls directly and warten reaches
 * after its hook and pending events. Ending the program becomes an exception that endet turns into
 * a bool.
 */
#include "attrappen.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

Antwort SkriptDialoge::meldung_zeigen(const Meldung& meldung) {
    meldungen.append(meldung);
    // Runs before an answer is taken, so the callback can still queue the answer to this very
    // message.
    if (während_meldung)
        während_meldung(meldung);
    if (meldung.knöpfe == Knöpfe::ok)
        return Antwort::ok;
    if (antworten.empty())
        qFatal("Ja/Nein-Frage ohne vorgegebene Antwort: %s", qPrintable(meldung.text));
    const Antwort antwort = antworten.front();
    antworten.pop_front();
    return antwort;
}

QString SkriptDialoge::eingabe_zeigen(const Eingabe& eingabe) {
    eingaben.append(eingabe);
    if (eingabetexte.empty())
        return {};
    const QString text = eingabetexte.front();
    eingabetexte.pop_front();
    return text;
}

DateiWahl SkriptDialoge::öffnen_zeigen(const DateiDialog& dialog) {
    dateidialoge.append(dialog);
    if (dateiwahlen.empty())
        return {};
    const DateiWahl wahl = dateiwahlen.front();
    dateiwahlen.pop_front();
    return wahl;
}

// Shares record and queue with the open dialog, so a test must queue choices for both in call
// order.
DateiWahl SkriptDialoge::speichern_zeigen(const DateiDialog& dialog) {
    return öffnen_zeigen(dialog);
}

struct TestUhr::Geber : Zeitgeber {
    TestUhr* uhr;
    int ms = 0;
    bool an = true;
    double nächster = -1; // < 0: läuft nicht
    explicit Geber(TestUhr* u) : uhr(u) { uhr->m_geber.push_back(this); }
    ~Geber() override {
        if (uhr)
            std::erase(uhr->m_geber, this);
    }
    // An interval of 0 must count as stopped: ticks_bis would add nothing to the due time and loop
    // forever. Otherwise a full interval starts now, even if one was already running.
    void neu() { nächster = (an && ms > 0) ? uhr->m_jetzt + ms / 1000.0 : -1; }
    void setze_intervall(int millisekunden) override {
        ms = std::max(0, millisekunden);
        neu();
    }
    int intervall() const override { return ms; }
    void setze_aktiv(bool aktiv) override {
        an = aktiv;
        neu();
    }
    bool aktiv() const override { return an; }
};

TestUhr::TestUhr() = default;

// Timers belong to their callers and may outlive the clock; the null pointer stops their
// destructor from touching the destroyed list.
TestUhr::~TestUhr() {
    for (Geber* g : m_geber)
        g->uhr = nullptr;
}

std::unique_ptr<Zeitgeber> TestUhr::neuer_zeitgeber() {
    return std::make_unique<Geber>(this);
}

void TestUhr::warten(double sekunden) {
    wartezeiten.append(sekunden);
    if (beim_warten)
        beim_warten(sekunden);
    QCoreApplication::processEvents();
    vorstellen(sekunden);
}

void TestUhr::vorstellen(double sekunden) {
    ticks_bis(m_jetzt + std::max(0.0, sekunden));
}

void TestUhr::ticks_bis(double ziel) {
    // Kleine Toleranz, damit 6 × 0,1 s nicht an Rundungsfehlern scheitern.
    constexpr double toleranz = 1e-9;
    for (;;) {
        Geber* fällig = nullptr;
        // Searches afresh each round because a callback can add, stop or remove timers. On equal
        // due times the earliest registered wins.
        for (Geber* g : m_geber)
            if (g->nächster >= 0 && g->nächster <= ziel + toleranz &&
                (!fällig || g->nächster < fällig->nächster))
                fällig = g;
        if (!fällig)
            break;
        m_jetzt = std::max(m_jetzt, fällig->nächster);
        // Rescheduled before the callback, so a nested advance doesn't repeat this tick. With 250
        // ms from 1000.0, vorstellen(0.6) ticks at 1000.25 and 1000.5, then stops at 1000.6.
        fällig->nächster += fällig->ms / 1000.0;
        if (fällig->beim_tick)
            fällig->beim_tick();
    }
    // A nested advance may already have passed the target; the clock must not run backwards.
    m_jetzt = std::max(m_jetzt, ziel);
}

bool TestKlang::abspielen(const QString& pfad) {
    gespielt.append(pfad);
    return true;
}

namespace {
QString schlüssel(const QString& a, const QString& b, const QString& c) {
    return a + QLatin1Char('/') + b + QLatin1Char('/') + c;
}
} // namespace

void SpeicherEinstellungen::speichern(const QString& anwendung, const QString& abschnitt,
                                      const QString& s, const QString& wert) {
    werte.insert(schlüssel(anwendung, abschnitt, s), wert);
}

QString SpeicherEinstellungen::lesen(const QString& anwendung, const QString& abschnitt,
                                     const QString& s, const QString& vorgabe) const {
    return werte.value(schlüssel(anwendung, abschnitt, s), vorgabe);
}

QList<QPair<QString, QString>> SpeicherEinstellungen::alle(const QString& anwendung,
                                                           const QString& abschnitt) const {
    QList<QPair<QString, QString>> paare;
    // The trailing slash keeps section "A" from also matching "AB".
    const QString vorsilbe = anwendung + QLatin1Char('/') + abschnitt + QLatin1Char('/');
    for (auto it = werte.cbegin(); it != werte.cend(); ++it)
        if (it.key().startsWith(vorsilbe))
            paare.append({it.key().mid(vorsilbe.size()), it.value()});
    return paare;
}

void SpeicherEinstellungen::abschnitt_löschen(const QString& anwendung, const QString& abschnitt) {
    const QString vorsilbe = anwendung + QLatin1Char('/') + abschnitt + QLatin1Char('/');
    for (auto it = werte.begin(); it != werte.end();)
        it = it.key().startsWith(vorsilbe) ? werte.erase(it) : std::next(it);
}

void TestEnde::prozess_beenden(int code) {
    ++anzahl;
    throw ProgrammBeendet{code};
}

// Other exceptions pass through; the exit code is dropped.
bool endet(const std::function<void()>& handlung) {
    try {
        handlung();
        return false;
    } catch (const ProgrammBeendet&) {
        return true;
    }
}
