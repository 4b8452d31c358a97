// Messungen zum Spiel mit Handys:
//  1. Gerechte Buzzer-Reihenfolge: 12 Handys, Wege 0 bis 150 ms mit ±20 ms Schwankung, 1.000
//     Runden; unsere Reihenfolge gegen die Reihenfolge der Ankunft (wie sie andere nehmen).
//  2. Vom Buzz bis zum Zug (Sammelfenster inklusive), auf 127.0.0.1.
//  3. 100 Handys antworten zugleich auf 127.0.0.1: jede Antwort bestätigt, keine doppelt, p95;
//     Vergleich: ein einzelnes Handy im selben Lauf.
//  4. 100 verbundene Handys an der Tafel zum Beitreten: Rechenzeit und Speicher von quiz selbst
//     gegen quiz mit dem Demo-Spiel ohne Handys.
// Für 2. und 3. läuft der Server im Testwirt (derselbe Handy-Server wie im Spiel) als eigener
// Prozess.
#include "bench/ergebnis.h"
#include "bench/kindprozess.h"
#include "handy/buzzerordnung.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <unistd.h>
#include <vector>

namespace {
// Takes its own copy to sort and picks the element at index p/100 * size, rounded down. With four
// values p = 50 gives index 2, the upper of the middle two; p = 100 gives index 4, which is held
// to 3, the largest.
double perzentil(std::vector<double> werte, double p) {
    // Has to come first: size() - 1 is unsigned and would wrap around for an empty list.
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    return werte[std::min(werte.size() - 1, std::size_t(p / 100.0 * double(werte.size())))];
}

// --- 1. Gerechtigkeit, simuliert ---------------------------------------------------------------
// Jedes Handy hat seinen Grundweg (0 bis 150 ms, hin und zurück gleich) und auf jedem einzelnen
// Weg ±20 ms Schwankung, gleich verteilt, nie unter null. Seine Uhr steht beliebig weit weg und
// geht bis 50 Millionstel falsch. Gepingt wird wie im Spiel (erst rasch, dann alle 2 s); die
// Buzzer gehen 18 s nach dem Beitritt auf, in der zweiten Zeile nur 6 s danach (ein Nachzügler
// oder ein eben neu verbundenes Handy). Gedrückt wird 250 ± 40 ms nach dem Öffnen.
struct Gerechtigkeit {
    // ganz counts rounds without a wrongly ordered pair. klare_erste counts rounds whose first
    // press led by at least 10 ms, and erster those among them in which that phone also came out
    // first.
    int runden = 0, ganz = 0, erster = 0, klare_erste = 0;
    // Only pairs pressed at least 10 ms apart, summed over all rounds; gute_paare are those in the
    // right order.
    long paare = 0, gute_paare = 0;
    std::vector<double> fehler_ms; // |geschätzte - wahre Druckzeit|
    // Vom ersten Druck bis die Reihenfolge feststeht: Weg des ersten Drucks und Sammelfenster.
    std::vector<double> bis_entschieden_ms;
};

// schnitt keeps every probe in Uhrabgleich, kürzester_umlauf gives it only the quickest one, and
// ankunft ignores the clocks and ranks by arrival.
enum class Abgleich { schnitt, kürzester_umlauf, ankunft };

// Plays all rounds with one method and returns the counts. If fenster is set, the collecting
// window of each round is appended to it.
Gerechtigkeit gerechtigkeit(Abgleich verfahren, double beigetreten_vor_ms,
                            std::vector<double>* fenster = nullptr) {
    // Dieselben Runden für jedes Verfahren.
    std::mt19937_64 zufall(20261217);
    // A generator of its own for Buzzerrunde: whatever it draws leaves the sequence of zufall, and
    // so the simulated rounds, untouched.
    QRandomGenerator los(7);
    std::uniform_real_distribution<double> weg(0, 150), schwankung(-20, 20), uhr(-1e6, 1e6),
        gang(-50e-6, 50e-6);
    std::normal_distribution<double> reaktion(250, 40);
    constexpr int handys = 12;
    Gerechtigkeit g;
    g.runden = 1000;
    for (int runde = 0; runde < g.runden; ++runde) {
        struct Handy {
            double grund, versatz, gang;
            Uhrabgleich abgleich;
            // What the phone's clock shows at true time t. At 50 ppm it drifts by 0.9 ms in 18,000
            // ms, on top of the fixed offset.
            double handyuhr(double t) const { return versatz + t * (1 + gang); }
        };
        std::vector<Handy> h(handys);
        // Braces evaluate from left to right, so the order of the draws from zufall is fixed; the
        // last {} starts with an empty clock comparison.
        for (Handy& x : h)
            x = {weg(zufall), uhr(zufall), gang(zufall), {}};
        // Draws a new jitter on every call, so the way out and the way back differ. A base of 5 ms
        // with -20 ms jitter becomes 0. Adding or moving a call shifts all later random numbers.
        const auto unterwegs = [&](const Handy& x) {
            return std::max(0.0, x.grund + schwankung(zufall));
        };
        double jetzt = 0;
        struct Probe {
            double gesendet, handy, angekommen;
        };
        // The huge arrival time makes the first real probe win the comparison below.
        std::vector<Probe> beste(handys, {0, 0, 1e18});
        // Opening time on the true clock. A round trip takes at most 2 * (150 + 20) = 340 ms, so a
        // ping sent at least 500 ms earlier is back by then.
        const double offen = beigetreten_vor_ms;
        // Nur Pings, deren Pong vor dem Öffnen zurück ist.
        for (int ping = 0; jetzt + 500 <= offen; ++ping) {
            for (Handy& x : h) {
                const double hin = unterwegs(x);
                const double zurück = unterwegs(x);
                // Sending and return are in server time; the middle value is the phone's clock at
                // the moment the ping reaches it.
                const Probe p{jetzt, x.handyuhr(jetzt + hin), jetzt + hin + zurück};
                x.abgleich.probe(p.gesendet, p.handy, p.angekommen);
                // The distance from the start of the vector is the phone's number; this holds
                // because h is not resized after its creation.
                Probe& b = beste[std::size_t(&x - h.data())];
                if (p.angekommen - p.gesendet < b.angekommen - b.gesendet)
                    b = p;
            }
            // The interval follows the ping just sent, so there are schnelle_pings - 1 short gaps
            // before the long ones begin.
            jetzt += ping + 1 < Uhrabgleich::schnelle_pings ? Uhrabgleich::schnell_ms
                                                            : Uhrabgleich::später_ms;
        }
        if (verfahren == Abgleich::kürzester_umlauf)
            for (std::size_t i = 0; i < h.size(); ++i) {
                // Throws away everything gathered so far, so that the estimate rests on the one
                // quickest probe. The pings were still drawn in full, which keeps the random
                // sequence equal to that of the other methods.
                h[i].abgleich = {};
                h[i].abgleich.probe(beste[i].gesendet, beste[i].handy, beste[i].angekommen);
            }
        std::vector<double> umläufe;
        // Comes after the replacement above, so the window is derived from the same clock
        // comparison that will judge the presses.
        for (const Handy& x : h)
            umläufe.push_back(x.abgleich.umlauf_ms());
        Buzzerrunde buzzer(los);
        buzzer.ankündigen(offen, Buzzerrunde::sammelfenster(umläufe));
        if (fenster)
            fenster->push_back(Buzzerrunde::sammelfenster(umläufe));
        // druck is the true time of the press, ankunft the time it reaches the server; both are in
        // server time.
        struct Druck {
            int h;
            double druck, ankunft;
        };
        std::vector<Druck> drücke;
        for (int i = 0; i < handys; ++i) {
            // The normal distribution has no lower bound; max keeps each press at least 1 ms after
            // the opening.
            const double druck = offen + std::max(1.0, reaktion(zufall));
            drücke.push_back({i, druck, druck + unterwegs(h[std::size_t(i)])});
        }
        // The server sees the presses in this order, and the replay below relies on it to let time
        // run forwards only.
        std::sort(drücke.begin(), drücke.end(),
                  [](const Druck& a, const Druck& b) { return a.ankunft < b.ankunft; });
        std::vector<int> reihe;
        // The true press times by phone number, the yardstick for every method.
        std::vector<double> druck_von(handys);
        for (const Druck& d : drücke)
            druck_von[std::size_t(d.h)] = d.druck;
        if (verfahren == Abgleich::ankunft) {
            for (const Druck& d : drücke)
                reihe.push_back(d.h);
        } else {
            std::optional<double> entschieden;
            for (const Druck& d : drücke) {
                // Before a press is handed in, a decision that has fallen due by its arrival is
                // made first, as it would be in running time. The time noted is when it was due,
                // not when the next press happened to arrive.
                if (const auto um = buzzer.entscheidung_um(); um && d.ankunft >= *um) {
                    buzzer.entscheiden(d.ankunft);
                    entschieden = um;
                }
                const Handy& x = h[std::size_t(d.h)];
                // The server gets only the phone's own clock reading, never the true press time;
                // x.abgleich has to translate it.
                buzzer.drücken(d.h, x.handyuhr(d.druck), x.abgleich, d.ankunft);
            }
            // After the last press no arrival triggers the decision any more, so time jumps
            // straight to the moment it is due.
            if (const auto um = buzzer.entscheidung_um()) {
                buzzer.entscheiden(*um);
                entschieden = um;
            }
            // Counts from the earliest true press, which need not be the first to arrive: a press
            // at 200 ms with a 150 ms way arrives after one at 240 ms with a 20 ms way.
            if (entschieden)
                g.bis_entschieden_ms.push_back(*entschieden -
                                               std::min_element(drücke.begin(), drücke.end(),
                                                                [](const Druck& a, const Druck& b) {
                                                                    return a.druck < b.druck;
                                                                })
                                                   ->druck);
            // druck_ms is the estimate in server time, so it can be compared directly with the
            // true press time.
            for (const Buzzdruck& d : buzzer.reihenfolge()) {
                reihe.push_back(d.spieler);
                g.fehler_ms.push_back(std::abs(d.druck_ms - druck_von[std::size_t(d.spieler)]));
            }
        }
        // Compares every pair in the finished order, at most 66 for twelve phones. One wrong pair
        // is enough to spoil the round.
        bool alle = true;
        for (std::size_t i = 0; i < reihe.size(); ++i)
            for (std::size_t j = i + 1; j < reihe.size(); ++j) {
                const double a = druck_von[std::size_t(reihe[i])];
                const double b = druck_von[std::size_t(reihe[j])];
                // Presses at 300 and 308 ms are not judged, those at 300 and 312 ms are.
                if (std::abs(a - b) < 10)
                    continue;
                ++g.paare;
                if (a < b)
                    ++g.gute_paare;
                else
                    alle = false;
            }
        g.ganz += alle;
        // Der Erste zählt nur, wo der Zweite mindestens 10 ms später drückte; darunter ist es
        // (unter 5 ms) ein Los oder keine Aussage.
        std::vector<double> geordnet = druck_von;
        std::sort(geordnet.begin(), geordnet.end());
        if (geordnet[1] - geordnet[0] >= 10) {
            ++g.klare_erste;
            // druck_von is indexed by phone, so the position of its smallest value is the number
            // of the phone that truly pressed first.
            g.erster += reihe.front() == int(std::min_element(druck_von.begin(), druck_von.end()) -
                                             druck_von.begin());
        }
    }
    return g;
}

void gerechtigkeit() {
    std::vector<double> fenster;
    // Only this run records its windows. The runs with 18,000 ms play identical rounds; the one
    // with 6,000 ms draws fewer pings and so departs from them.
    const Gerechtigkeit unsere = gerechtigkeit(Abgleich::schnitt, 18000, &fenster);
    const Gerechtigkeit neu = gerechtigkeit(Abgleich::schnitt, 6000);
    const Gerechtigkeit beste = gerechtigkeit(Abgleich::kürzester_umlauf, 18000);
    const Gerechtigkeit ankunft = gerechtigkeit(Abgleich::ankunft, 18000);
    std::printf("Gerechtigkeit: 12 Handys, Wege 0-150 ms ±20 ms, Uhren ±50 ppm, %d Runden, "
                "Sammelfenster p50 %.0f ms, p95 %.0f ms\n",
                unsere.runden, perzentil(fenster, 50), perzentil(fenster, 95));
    std::printf("  %-42s %10s %10s %12s %18s\n", "", "Runden ok", "Paare ok", "Erster ok",
                "Fehler p50/p99");
    // The pairs hold pointers, so the long lists of samples are not copied for the table.
    for (const auto& [name, g] : {std::pair{"Schnitt der Grenzen (unsere)", &unsere},
                                  std::pair{"  dieselben, beigetreten erst vor 6 s", &neu},
                                  std::pair{"nur die Probe mit kürzestem Umlauf", &beste},
                                  std::pair{"Ankunft (wie andere)", &ankunft}}) {
        std::printf("  %-42s %9.1f %% %9.2f %% %10.1f %%", name, 100.0 * g->ganz / g->runden,
                    100.0 * double(g->gute_paare) / double(std::max(1L, g->paare)),
                    100.0 * g->erster / std::max(1, g->klare_erste));
        // Ranking by arrival estimates no press times, so its row ends without an error column.
        if (g->fehler_ms.empty())
            std::printf("\n");
        else
            std::printf(" %7.2f / %5.2f ms\n", perzentil(g->fehler_ms, 50),
                        perzentil(g->fehler_ms, 99));
    }
    std::printf("  vom ersten Druck bis zur Entscheidung (Weg und Sammelfenster, ohne "
                "Verarbeitung und Anzeige): p50 %.0f ms, p95 %.0f ms, längste %.0f ms\n",
                perzentil(unsere.bis_entschieden_ms, 50), perzentil(unsere.bis_entschieden_ms, 95),
                perzentil(unsere.bis_entschieden_ms, 100));
    // Ziel: höchstens 1 % der Runden mit einem falsch geordneten Paar; daneben die Ankunft.
    const double falsch = 100.0 - 100.0 * unsere.ganz / unsere.runden;
    // falsch is a percentage of rounds: 995 fully right out of 1,000 give 0.5.
    ergebnis_verhältnis("Buzzer: Runden mit falschem Paar / Ziel 1 %", falsch, 1.0, "%", 1.0);
    ergebnis_verhältnis("Buzzer: Runden mit falschem Paar, unsere / Ankunft", falsch,
                        100.0 - 100.0 * ankunft.ganz / ankunft.runden, "%", 1.0);
}

// --- Handys über das Netz ------------------------------------------------------------------------
struct Handy {
    QWebSocket socket;
    // One clock for both pongs and buzzes. The server learns its offset from the pongs, so a buzz
    // stamped by another clock would be misplaced.
    QElapsedTimer uhr;
    // Everything received except pings, in order of arrival. It grows until the caller clears it.
    QList<QJsonObject> post;
    bool verbunden = false;
    // The handlers capture this, so the object must stay at its address. They are connected before
    // open(), which returns at once; verbunden turns true later, in the event loop.
    explicit Handy(quint16 port) {
        uhr.start();
        QObject::connect(&socket, &QWebSocket::connected, [this] { verbunden = true; });
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& t) {
            const QJsonObject o = QJsonDocument::fromJson(t.toUtf8()).object();
            if (o.value("typ").toString() == u"ping") {
                // Returns s unchanged and adds the phone's time in ms. This runs only while the
                // event loop turns, so a blocking wait elsewhere would lengthen the measured round
                // trip.
                senden({{QStringLiteral("typ"), QStringLiteral("pong")},
                        {QStringLiteral("s"), o.value(QStringLiteral("s"))},
                        {QStringLiteral("h"), double(uhr.nsecsElapsed()) / 1e6}});
                return;
            }
            post << o;
        });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/verbindung").arg(port)));
    }
    void senden(const QJsonObject& o) {
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    }
    // Looks through all messages kept, so one from an earlier round counts too unless post was
    // cleared.
    bool hat(const QString& typ) const {
        return std::any_of(post.begin(), post.end(),
                           [&](const QJsonObject& o) { return o.value("typ").toString() == typ; });
    }
};

// A child process steered by lines on its input and observed by lines on its output. If it was
// never started, port and code can be filled in by hand, and the destructor then does nothing.
struct Wirt {
    QProcess prozess;
    quint16 port = 0;
    QString code;
    QStringList meldungen;
    // Waits up to 10 s for the first line, which carries the port as its second word and the code
    // as its third.
    bool starten(const QString& modus) {
        prozess.start(QStringLiteral(TESTWIRT), {modus, QStringLiteral("--ohne-bremse")});
        QObject::connect(&prozess, &QProcess::readyReadStandardOutput, [this] {
            // One signal may bring several lines or half of one; an unfinished line stays in the
            // buffer until the rest arrives.
            while (prozess.canReadLine())
                meldungen << QString::fromUtf8(prozess.readLine()).trimmed();
        });
        if (!QTest::qWaitFor([this] { return !meldungen.isEmpty(); }, 10000))
            return false;
        const QStringList kopf = meldungen.front().split(u' ');
        // A missing or unreadable number becomes 0, which is reported below as a failed start.
        port = quint16(kopf.value(1).toUInt());
        code = kopf.value(2);
        return port != 0;
    }
    void befehl(const QString& zeile) { prozess.write((zeile + u'\n').toUtf8()); }
    int zählen(const QString& anfang) const {
        return int(std::count_if(meldungen.begin(), meldungen.end(),
                                 [&](const QString& m) { return m.startsWith(anfang); }));
    }
    // Asks the process to end and gives it 3 s before killing it, so that no host outlives its
    // measurement.
    ~Wirt() {
        if (prozess.state() != QProcess::NotRunning) {
            befehl(QStringLiteral("ende"));
            if (!prozess.waitForFinished(3000))
                prozess.kill(); // nur dieser eine, selbst gestartete Prozess
        }
    }
};

// Works in two steps, each limited to 20 s: first all connections, then all joins. It returns all
// phones even if a limit ran out. Each is held by pointer, so its address survives the growth of
// the vector. With anzahl 0 it returns an empty list at once.
std::vector<std::unique_ptr<Handy>> beitreten(Wirt& wirt, int anzahl) {
    std::vector<std::unique_ptr<Handy>> handys;
    for (int i = 0; i < anzahl; ++i)
        handys.push_back(std::make_unique<Handy>(wirt.port));
    (void)QTest::qWaitFor(
        [&] {
            return std::all_of(handys.begin(), handys.end(),
                               [](const auto& h) { return h->verbunden; });
        },
        20000);
    for (int i = 0; i < anzahl; ++i)
        handys[std::size_t(i)]->senden({{QStringLiteral("typ"), QStringLiteral("beitreten")},
                                        {QStringLiteral("code"), wirt.code},
                                        {QStringLiteral("name"), QStringLiteral("H%1").arg(i)}});
    (void)QTest::qWaitFor(
        [&] {
            return std::all_of(handys.begin(), handys.end(),
                               [](const auto& h) { return h->hat(QStringLiteral("willkommen")); });
        },
        20000);
    return handys;
}

// p95 der Zeit vom Senden einer Antwort bis zu ihrer Bestätigung, alle Handys zugleich.
double antworten_p95(int anzahl, int& bestätigt, int& beim_server) {
    // Declared before the phones and so destroyed after them: they disconnect while the host is
    // still running.
    Wirt wirt;
    if (!wirt.starten(QStringLiteral("alle")))
        return -1;
    auto handys = beitreten(wirt, anzahl);
    std::vector<double> zeiten;
    for (int frage = 1; frage <= 5; ++frage) {
        // Otherwise "frage" and "angenommen" from the previous question would satisfy the waits
        // immediately.
        for (auto& h : handys)
            h->post.clear();
        wirt.befehl(QStringLiteral("frage %1 Frage|a|b|c|d").arg(frage));
        (void)QTest::qWaitFor(
            [&] {
                return std::all_of(handys.begin(), handys.end(),
                                   [](const auto& h) { return h->hat(QStringLiteral("frage")); });
            },
            10000);
        std::vector<qint64> gesendet(handys.size());
        QElapsedTimer uhr;
        uhr.start();
        for (std::size_t i = 0; i < handys.size(); ++i) {
            // Each phone gets its own starting time, because sending to 100 phones takes time
            // itself and would be charged to the later ones.
            gesendet[i] = uhr.nsecsElapsed();
            handys[i]->senden({{QStringLiteral("typ"), QStringLiteral("antwort")},
                               {QStringLiteral("frage"), frage},
                               {QStringLiteral("wahl"), int(i % 4) + 1}});
        }
        // Makes each phone count once per question, however often it is scanned after its
        // confirmation.
        std::vector<bool> fertig(handys.size());
        std::size_t offen = handys.size();
        QElapsedTimer grenze;
        grenze.start();
        while (offen > 0 && grenze.elapsed() < 10000) {
            // The confirmations arrive only while events are processed. A time is taken at the
            // scan after that, so it includes the handling of other phones' messages in the same
            // turn.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            for (std::size_t i = 0; i < handys.size(); ++i)
                if (!fertig[i] && handys[i]->hat(QStringLiteral("angenommen"))) {
                    fertig[i] = true;
                    --offen;
                    zeiten.push_back(double(uhr.nsecsElapsed() - gesendet[i]) / 1e6);
                }
        }
        // Adds up over the five questions, so the caller has to start with 0.
        bestätigt += int(handys.size() - offen);
    }
    // Lets the host's last output lines come in before they are counted.
    QTest::qWait(200);
    // The messages are not cleared between questions, so this covers all five; an answer reported
    // twice raises the number.
    beim_server = wirt.zählen(QStringLiteral("antwort "));
    return perzentil(zeiten, 95);
}

// Vom Buzz bis zur Nachricht "zug" beim Handy: Sammelfenster und zwei Wege.
void buzz_bis_zug() {
    Wirt wirt;
    if (!wirt.starten(QStringLiteral("buzzer")))
        return;
    auto handys = beitreten(wirt, 4);
    QTest::qWait(4000); // Uhrabgleich: die ersten, raschen Pings
    std::vector<double> zeiten;
    for (int runde = 1; runde <= 40; ++runde) {
        for (auto& h : handys)
            h->post.clear();
        // A "buzz " line left from the round before would end the wait below at once.
        wirt.meldungen.clear();
        wirt.befehl(QStringLiteral("frage %1 Frage|a|b|c|d").arg(runde));
        wirt.befehl(QStringLiteral("offen"));
        // The phones take turns: round 1 uses phone 1, round 4 phone 0.
        Handy& h = *handys[std::size_t(runde % 4)];
        (void)QTest::qWaitFor([&] { return h.hat(QStringLiteral("offen")); }, 5000);
        QTest::qWait(150);
        QElapsedTimer uhr;
        uhr.start();
        // The stamp comes from the clock that also answers the pings, while the duration is
        // measured by a separate one started just before.
        h.senden({{QStringLiteral("typ"), QStringLiteral("buzz")},
                  {QStringLiteral("h"), double(h.uhr.nsecsElapsed()) / 1e6}});
        (void)QTest::qWaitFor([&] { return wirt.zählen(QStringLiteral("buzz ")) > 0; }, 5000);
        // The turn is given only after the host has reported the buzz, so the time also includes
        // the way of both lines through the pipes to and from this process.
        wirt.befehl(QStringLiteral("zug %1").arg(runde % 4));
        (void)QTest::qWaitFor([&] { return h.hat(QStringLiteral("zug")); }, 5000);
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::printf("Buzz bis Zug auf 127.0.0.1 (4 Handys, 40 Runden): p50 %.1f ms, p95 %.1f ms; "
                "dazu kommen im WLAN die Wege\n",
                perzentil(zeiten, 50), perzentil(zeiten, 95));
    ergebnis_verhältnis("Buzz bis Zug p95 / Ziel 350 ms", perzentil(zeiten, 95), 350, "ms", 1.0);
}

struct Verbrauch {
    // In a snapshot from verbrauch() the CPU seconds since the process started; in the result of
    // quiz_ruhe() the share of one core.
    double sekunden_cpu = 0;
    double rss_kib = 0;
    double anon_kib = 0; // davon eigener Speicher, ohne die Seiten geladener Bibliotheken
};
// Reads the figures from /proc on Linux. Whatever cannot be read stays 0.
Verbrauch verbrauch(qint64 pid) {
    Verbrauch v;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // Counted from 0, words 13 and 14 are user and system time in clock ticks; at 100 ticks
        // per second, 250 of them are 2.5 s. The positions hold for a program name without spaces.
        const QList<QByteArray> teile = stat.readAll().split(' ');
        v.sekunden_cpu = (teile.value(13).toDouble() + teile.value(14).toDouble()) /
                         double(sysconf(_SC_CLK_TCK));
    }
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return v;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        // Cuts off the label and the padding and takes the number before the unit.
        if (zeile.startsWith("VmRSS:"))
            v.rss_kib = zeile.mid(6).trimmed().split(' ').value(0).toDouble();
        else if (zeile.startsWith("RssAnon:"))
            v.anon_kib = zeile.mid(8).trimmed().split(' ').value(0).toDouble();
    }
    return v;
}

// Rechenzeit (Anteil eines Kerns) und Speicher des Spielers quiz selbst in 10 s Ruhe: mit dem
// Demo-Spiel ohne Handys, und mit Handy=2 an der Tafel zum Beitreten mit `anzahl` verbundenen
// Handys, die nur auf Pings antworten.
Verbrauch quiz_ruhe(int anzahl, bool handys) {
    // A copy of the game, since quiz.ini is extended below. Declared before the process, so the
    // folder is removed only after the process object is gone.
    QTemporaryDir ordner;
    if (!ordner.isValid() || !spiel_kopieren(QStringLiteral(DEMO_ORDNER), ordner.path()))
        return {};
    QProcess quiz;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (handys) {
        // Ein freier Port, den quiz gleich selbst nimmt.
        QTcpServer probe;
        // Port 0 lets the system choose a free one. It has to be released again before quiz can
        // listen on it.
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        QFile ini(ordner.filePath(QStringLiteral("quiz.ini")));
        if (!ini.open(QIODevice::Append))
            return {};
        ini.write(QStringLiteral("Handy=2\r\nHandyport=%1\r\nHandyadresse=127.0.0.1\r\n")
                      .arg(port)
                      .toLatin1());
        ini.close();
        umgebung.insert(QStringLiteral("QUIZ_HANDY_MELDEN"), QStringLiteral("1"));
    }
    quiz.setProcessEnvironment(umgebung);
    quiz.setWorkingDirectory(ordner.path());
    quiz.start(QStringLiteral(QUIZ_PROGRAMM), {});
    if (!quiz.waitForStarted(10000))
        return {};
    Wirt wirt; // nur Port und Code, der Prozess ist quiz
    std::vector<std::unique_ptr<Handy>> verbunden;
    if (handys) {
        // With QUIZ_HANDY_MELDEN set, quiz is expected to print a line built like the host's first
        // one. If none comes, the process is ended here and the result is all zeros.
        if (!QTest::qWaitFor([&] { return quiz.canReadLine(); }, 10000)) {
            quiz.kill();
            quiz.waitForFinished(3000);
            return {};
        }
        const QStringList kopf = QString::fromUtf8(quiz.readLine()).trimmed().split(u' ');
        wirt.port = quint16(kopf.value(1).toUInt());
        wirt.code = kopf.value(2);
        verbunden = beitreten(wirt, anzahl);
    }
    QTest::qWait(5000); // Start, Beitritte und die raschen Pings vorbei
    // Only the difference between the two snapshots counts, which leaves out the cost of starting
    // and joining.
    const Verbrauch vorher = verbrauch(quiz.processId());
    QTest::qWait(10000);
    const Verbrauch nachher = verbrauch(quiz.processId());
    verbunden.clear();
    quiz.terminate(); // nur dieser eine, selbst gestartete Prozess
    if (!quiz.waitForFinished(5000)) {
        quiz.kill();
        quiz.waitForFinished(3000);
    }
    // 0.05 s of CPU time in the 10 s give 0.005, printed as 0.50 %. Memory is the state at the
    // end, not a difference.
    return {(nachher.sekunden_cpu - vorher.sekunden_cpu) / 10.0, nachher.rss_kib, nachher.anon_kib};
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Ohne Argument alles; sonst nur die genannten Teile: gerechtigkeit zug antworten ruhe.
    const QStringList teile = app.arguments().mid(1);
    const auto teil = [&](const char* name) {
        return teile.isEmpty() || teile.contains(QLatin1String(name));
    };
    if (teil("gerechtigkeit"))
        gerechtigkeit();
    if (teil("zug"))
        buzz_bis_zug();

    if (teil("antworten")) {
        // Fresh counters for each call, because antworten_p95 adds to the confirmed ones.
        int bestätigt_1 = 0, server_1 = 0, bestätigt_100 = 0, server_100 = 0;
        const double einzeln = antworten_p95(1, bestätigt_1, server_1);
        const double hundert = antworten_p95(100, bestätigt_100, server_100);
        std::printf("100 Handys antworten (5 Fragen): %d von 500 bestätigt, beim Server %d "
                    "Antworten; p95 %.1f ms, ein Handy allein p95 %.1f ms\n",
                    bestätigt_100, server_100, hundert, einzeln);
        ergebnis_verhältnis("100 Handys: Antwort p95 / Ziel 100 ms", hundert, 100, "ms", 1.0);
        // The two deviations are added without cancelling out: 498 confirmed and 501 at the server
        // give 2 + 1 = 3. Only exactly 500 of both gives 0.
        ergebnis_verhältnis("100 Handys: Antworten verloren oder doppelt",
                            std::abs(500.0 - server_100) + std::abs(500.0 - bestätigt_100), 1, "",
                            0.0);
    }
    if (!teil("ruhe"))
        return 0;
    // Three runs separate the costs: the game alone, the phone server without phones, and the 100
    // connections on top of it.
    const Verbrauch demo = quiz_ruhe(0, false);
    const Verbrauch tafel = quiz_ruhe(0, true);
    const Verbrauch voll = quiz_ruhe(100, true);
    // Der Server von Qt lädt beim Anlegen Qts TLS-Erweiterungen samt OpenSSL, auch ohne TLS;
    // das zählt in den Seiten der Bibliotheken mit.
    std::printf("quiz in Ruhe (10 s), Anteil eines Kerns, Speicher (davon eigener):\n"
                "  Demo ohne Handys      %.2f %%, %.0f KiB (%.0f KiB)\n"
                "  Tafel, keine Handys   %.2f %%, %.0f KiB (%.0f KiB)\n"
                "  Tafel, 100 Handys     %.2f %%, %.0f KiB (%.0f KiB)\n",
                100 * demo.sekunden_cpu, demo.rss_kib, demo.anon_kib, 100 * tafel.sekunden_cpu,
                tafel.rss_kib, tafel.anon_kib, 100 * voll.sekunden_cpu, voll.rss_kib,
                voll.anon_kib);
    ergebnis_verhältnis("quiz, 100 Handys in Ruhe: Anteil eines Kerns / 1 %",
                        100 * voll.sekunden_cpu, 1.0, "%", 1.0);
    // The kernel reports KiB; dividing by 1024 gives the MiB named in the result.
    ergebnis_abstand("quiz, 100 Handys in Ruhe: Speicher gegen Demo", voll.rss_kib / 1024,
                     demo.rss_kib / 1024, "MiB", 10);
    return 0;
}
