// Baut einen Katalog (Fragen oder Schlusstexte) aus einem UTF-8-Quelltext.
//   katalog_bauen fragen QUELLE ZIEL
//   katalog_bauen ende QUELLE ZIEL
// Jede Bild- und Klangdatei, die der Quelltext nennt, muss neben ZIEL liegen. Bei jedem Fehler
// bleibt ZIEL unverändert und das Programm endet mit 1.
#include "demo/werkzeug/katalogquelle.h"
#include "platform/datei_ersetzen.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {
void melden(const QString& text) {
    std::fputs(text.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

// Returns the exit code, so main can report and leave in one statement.
int abbrechen(const QString& text) {
    melden(text);
    return 1;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    const QStringList argumente = anwendung.arguments();
    const QString art = argumente.value(1);
    // The 4 includes the program name. value(1) above yields an empty string when the argument is
    // missing, so art may be read before the count is checked.
    if (argumente.size() != 4 || (art != QStringLiteral("fragen") && art != QStringLiteral("ende")))
        return abbrechen(QStringLiteral("Aufruf: katalog_bauen fragen|ende QUELLE ZIEL"));
    const QString quellname = argumente[2];
    const QString zielname = argumente[3];

    QFile quelldatei(quellname);
    if (!quelldatei.open(QIODevice::ReadOnly))
        return abbrechen(QStringLiteral("%1: lässt sich nicht lesen (%2).")
                             .arg(quellname, quelldatei.errorString()));
    const QByteArray inhalt = quelldatei.readAll();

    const Quelle quelle =
        art == QStringLiteral("fragen") ? fragen_lesen(inhalt) : ende_lesen(inhalt);
    if (!quelle.fehler.isEmpty()) {
        // Shows the whole list before leaving, so one run reveals all errors found in the source,
        // followed by a summary with their number.
        for (const QString& fehler : quelle.fehler)
            melden(QStringLiteral("%1: %2").arg(quellname, fehler));
        return abbrechen(QStringLiteral("%1: %2 Fehler, %3 nicht geschrieben.")
                             .arg(quellname)
                             .arg(quelle.fehler.size())
                             .arg(zielname));
    }

    // The folder comes from the target, not from the source, and is made absolute, so the message
    // below names it in full even when ZIEL was given as a relative path.
    const QString ordner = QFileInfo(zielname).absolutePath();
    int fehlend = 0;
    // Does not stop at the first gap: each missing file gets its own message, and the counter
    // decides afterwards whether to give up.
    for (const QString& name : genannte_dateien(quelle.einträge))
        if (!QFileInfo(ordner + QLatin1Char('/') + name).isFile()) {
            melden(QStringLiteral("%1: Datei „%2“ fehlt in %3.").arg(quellname, name, ordner));
            ++fehlend;
        }
    if (fehlend > 0)
        return abbrechen(QStringLiteral("%1 nicht geschrieben.").arg(zielname));

    QString meldung;
    // The catalog is built completely in memory first. A record that cannot be written therefore
    // ends the run before the target is touched.
    const auto katalog = katalog_schreiben(quelle.einträge, &meldung);
    if (!katalog)
        return abbrechen(QStringLiteral("%1: %2").arg(quellname, meldung));

    // Must stay the last step that can fail on content: the source errors, the named files and the
    // encoding have all been checked by now.
    const Dateiergebnis geschrieben = datei_ersetzen(zielname, *katalog);
    if (!geschrieben)
        return abbrechen(QStringLiteral("%1: lässt sich nicht schreiben (%2).")
                             .arg(zielname, geschrieben.grund));
    std::printf("%s\n", QStringLiteral("%1: %2 Datensätze geschrieben.")
                            .arg(zielname)
                            .arg(quelle.einträge.size())
                            .toUtf8()
                            .constData());
    return 0;
}
