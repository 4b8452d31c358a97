// Ein Spielleiter für den Test im Browser: startet den Handy-Server auf 127.0.0.1, nimmt
// Befehle zeilenweise von der Standardeingabe und meldet, was die Handys tun, auf der
// Standardausgabe. So prüft der Browsertest die echte Seite gegen den echten Server.
//   frage NUMMER Text|A1|A2|A3|A4   offen   zug PLATZ   urteil RICHTIG PLATZ ERGEBNIS PUNKTE
//   punkte PLATZ PUNKTE   entfernen PLATZ   sperren   schluss (Spielende wie im Spiel)   ende
// Aufruf: handy_testwirt buzzer|alle [--ohne-bremse] [--adresse IPv4] (Vorgabe 127.0.0.1)
#include "handy/handyserver.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace {
// The flush sends each line out at once. Stdout is block buffered when it goes to a pipe, so
// without it a waiting reader would not see the line until the buffer filled or the process ended.
void melden(const QString& zeile) {
    std::printf("%s\n", zeile.toUtf8().constData());
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Only the exact word "alle" selects that mode. Any other word, or a missing argument, gives
    // the buzzer mode, since value(1) past the end returns an empty string.
    const bool alle = app.arguments().value(1) == u"alle";
    Handyserver server(alle ? Handymodus::alle : Handymodus::buzzer);
    if (app.arguments().contains(QStringLiteral("--ohne-bremse")))
        server.setze_beitrittsgrenze(1'000'000);
    const qsizetype adresse = app.arguments().indexOf(QStringLiteral("--adresse"));
    const QHostAddress wo = adresse > 0 ? QHostAddress(app.arguments().value(adresse + 1))
                                        : QHostAddress(QHostAddress::LocalHost);
    // The port is passed as 0, so the caller learns the real one from server.port() in the
    // "bereit" line.
    if (!server.starten(wo, 0)) {
        melden(QStringLiteral("fehler ") + server.fehlermeldung());
        return 1;
    }
    QObject::connect(&server, &Handyserver::spielerGeaendert,
                     [&] { melden(QStringLiteral("spieler %1").arg(server.anzahl_spieler())); });
    QObject::connect(&server, &Handyserver::buzzReihenfolge, [&] {
        // Reports only the head of the order, again at each signal. front() needs a non-empty
        // list.
        melden(QStringLiteral("buzz %1").arg(server.buzzreihenfolge().front().spieler));
    });
    QObject::connect(&server, &Handyserver::antwortEingegangen,
                     [&](int platz, int frage, int wahl) {
                         melden(QStringLiteral("antwort %1 %2 %3").arg(platz).arg(frage).arg(wahl));
                     });

    QSocketNotifier eingabe(STDIN_FILENO, QSocketNotifier::Read);
    // Holds an unfinished line between two activations, so it must live outside the lambda.
    QByteArray puffer;
    QObject::connect(&eingabe, &QSocketNotifier::activated, [&] {
        char stück[4096];
        // One read per activation is enough, because the notifier fires again while input is left.
        // End of input (0) and a read error (negative) both end the program.
        const ssize_t n = ::read(STDIN_FILENO, stück, sizeof stück);
        if (n <= 0) {
            app.quit();
            return;
        }
        puffer.append(stück, n);
        qsizetype ende;
        // One read can bring several commands or half of one: "offen\nzug 1\nsch" runs two and
        // keeps "sch" for the next read.
        while ((ende = puffer.indexOf('\n')) >= 0) {
            // Decoding waits for the complete line, so a UTF-8 character split across two reads is
            // whole again.
            const QString zeile = QString::fromUtf8(puffer.left(ende));
            puffer.remove(0, ende + 1);
            const QStringList teile = zeile.split(u' ');
            const QString befehl = teile.value(0);
            if (befehl == u"frage") {
                // Everything from the third word on is text and may contain spaces: "frage 3 Wie
                // hoch?|1 m|2 m" gives number 3, question "Wie hoch?" and answers "1 m" and "2 m".
                const QStringList texte = zeile.section(u' ', 2).split(u'|');
                server.frage_zeigen(teile.value(1).toInt(), texte.value(0), texte.mid(1, 4));
            } else if (befehl == u"offen") {
                server.buzzer_öffnen();
            } else if (befehl == u"zug") {
                server.zug_geben(teile.value(1).toInt());
            } else if (befehl == u"urteil") {
                // The last two values swap places on the way: "urteil 2 0 gut 100" passes 2 and a
                // list with the single entry {0, 100, "gut"}.
                server.urteil_senden(
                    teile.value(1).toInt(),
                    {{teile.value(2).toInt(), teile.value(4).toInt(), teile.value(3)}});
            } else if (befehl == u"punkte") {
                server.punkte_setzen(teile.value(1).toInt(), teile.value(2).toInt());
            } else if (befehl == u"entfernen") {
                server.entfernen(teile.value(1).toInt());
            } else if (befehl == u"sperren") {
                server.sperren(true);
            } else if (befehl == u"schluss") {
                server.ende_zeigen();
            } else if (befehl == u"ende") {
                app.quit();
                return;
            }
            // Comes after the call has returned, so a test can wait for it before sending the next
            // command. Unknown words are echoed too; "ende" returns earlier and gets no "ok".
            melden(QStringLiteral("ok ") + befehl);
        }
    });
    melden(QStringLiteral("bereit %1 %2").arg(server.port()).arg(server.spielcode()));
    return app.exec();
}
