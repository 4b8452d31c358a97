/*
 * Runs the program's commands without a window: import a table, export a catalogue, check one, or
 * merge several. The first argument selects the command, and the rest goes to its function
 * together with the start directory and the message stream. Import and export work in the same
 * order: check the arguments, resolve the paths, read, convert, and write only when nothing stands
 * against it. Each function reports its own reasons in the stream and returns the exit status.
 * Leading Qt options are not understood by the dispatcher and have to be taken off first with
 * befehl_ohne_qt_angaben.
 */
#include "katalogix/kommandozeile.h"

#include "katalogix/katalogpruefung.h"
#include "katalogix/katalogtabelle.h"
#include "katalogix/tabelle.h"
#include "katalogix/zusammenfuehrung.h"
#include "platform/datei_ersetzen.h"
#include "platform/pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <optional>

namespace {
// Die Befehle und Angaben auf Deutsch und Englisch; die englische Hilfe nennt die englischen.
const QStringList befehl_importieren = {QStringLiteral("importieren"), QStringLiteral("import")};
const QStringList befehl_exportieren = {QStringLiteral("exportieren"), QStringLiteral("export")};
// Commands are compared whole and with regard to case, so "Pruefen" is an unknown command. The
// spelling without umlaut is the one the help text shows.
const QStringList befehl_prüfen = {QStringLiteral("pruefen"), QStringLiteral("prüfen"),
                                   QStringLiteral("check")};
const QStringList befehl_zusammenführen = {
    QStringLiteral("zusammenfuehren"), QStringLiteral("zusammenführen"), QStringLiteral("merge")};
const QStringList befehl_hilfe = {QStringLiteral("hilfe"), QStringLiteral("--hilfe"),
                                  QStringLiteral("help"), QStringLiteral("--help"),
                                  QStringLiteral("-h")};
// Options are compared whole as well; "--skip=1" matches nothing here and is refused as unknown.
const QStringList angabe_überspringen = {
    QStringLiteral("--ueberspringen"), QStringLiteral("--überspringen"), QStringLiteral("--skip")};
const QStringList angabe_ersetzen = {QStringLiteral("--ersetzen"), QStringLiteral("--replace")};
const QStringList angabe_anhängen = {QStringLiteral("--anhaengen"), QStringLiteral("--anhängen"),
                                     QStringLiteral("--append")};

// The last line promises exit codes to scripts. It must agree with the values of erledigt,
// abgelehnt and falscher_aufruf.
QString aufruf() {
    return QCoreApplication::translate(
        "Kommandozeile",
        "Aufruf:\n"
        "  Katalogix                                      öffnet das Fenster\n"
        "  Katalogix importieren TABELLE.csv KATALOG [--ueberspringen] [--ersetzen | --anhaengen]\n"
        "  Katalogix exportieren KATALOG TABELLE.csv\n"
        "  Katalogix pruefen KATALOG [DATENORDNER]\n"
        "  Katalogix zusammenfuehren AUSGABE KATALOG...\n"
        "Angaben für Qt (etwa -platform offscreen) stehen vor dem Befehl.\n"
        "Rückgabe: 0 erledigt, 1 abgelehnt, 2 falscher Aufruf.\n");
}

// Prints the reason and the usage and hands back the status, so a command can end with a single
// return statement.
int falsch(QTextStream& meldungen, const QString& was) {
    meldungen << was << "\n\n" << aufruf();
    return falscher_aufruf;
}

// Ein Name von der Kommandozeile als Pfad; Ordner und Datei ohne Rücksicht auf die Schreibweise.
QString pfad(const QString& name, const QString& startverzeichnis) {
    // Relative names start from the directory passed in, not from the current directory of the
    // process. Absolute names are resolved from the root, so their folders are matched by the same
    // lookup. cleanPath then removes what is left of "." and "..".
    return QDir::cleanPath(
        pfad_auflösen(QDir::isAbsolutePath(name) ? QStringLiteral("/") : startverzeichnis, name));
}

// fehler alone tells whether reading worked: an empty file is a success with empty inhalt.
struct Gelesen {
    QByteArray inhalt;
    QString fehler;
};

// Ein Katalog mit einer überlangen Zeile ist beschädigt: er wird abgewiesen, bevor er ganz in
// den Speicher muss.
Gelesen datei_lesen(const QString& pfad, bool katalog = false) {
    // A name that does not exist ends here too, with the same message.
    if (!QFileInfo(pfad).isFile()) // ein Ordner oder eine Pipe
        return {{},
                QCoreApplication::translate("Kommandozeile", "%1 ist keine Datei.")
                    .arg(QDir::toNativeSeparators(pfad))};
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly)) {
        // Only catalogues have a limit on line length; a table is read without this pass.
        if (katalog) {
            const QList<qsizetype> überlang = überlange_zeilen(datei);
            // Only the first overlong line is named, since one is enough to refuse the catalogue.
            if (!überlang.isEmpty())
                return {{},
                        QCoreApplication::translate(
                            "Kommandozeile",
                            "%1, Zeile %2: länger als %3 Zeichen; so lang wird keine "
                            "Katalogzeile, der Katalog ist beschädigt. Katalogix "
                            "pruefen zeigt alle Fehler.")
                            .arg(QDir::toNativeSeparators(pfad))
                            .arg(überlang.first())
                            .arg(längste_katalogzeile)};
            // The search for long lines has moved the read position, and without going back
            // readAll would miss what was already read.
            datei.seek(0);
        }
        QByteArray inhalt = datei.readAll();
        // readAll returns whatever it got before an error, so the error state decides. A failed
        // read and a failed open both fall through to the message below.
        if (datei.error() == QFileDevice::NoError)
            return {inhalt, {}};
    }
    return {{},
            QCoreApplication::translate("Kommandozeile", "%1 lässt sich nicht lesen: %2")
                .arg(QDir::toNativeSeparators(pfad), datei.errorString())};
}

int schreiben(QTextStream& meldungen, const QString& pfad, QByteArrayView inhalt) {
    // The result converts to true on success; otherwise it carries the reason that goes into the
    // message.
    const Dateiergebnis ergebnis = datei_ersetzen(pfad, inhalt);
    if (ergebnis)
        return erledigt;
    meldungen << QCoreApplication::translate(
                     "Kommandozeile",
                     "%1 konnte nicht geschrieben werden: %2\nEine vorhandene Datei "
                     "dieses Namens ist unverändert.\n")
                     .arg(QDir::toNativeSeparators(pfad), ergebnis.grund);
    return abgelehnt;
}

// A table row can span several lines of the file when a cell contains line breaks. 7 and 7 give
// "Zeile 7", 7 and 9 give "Zeilen 7 bis 9".
QString zeilenangabe(int von, int bis) {
    return von == bis
               ? QCoreApplication::translate("Kommandozeile", "Zeile %1").arg(von)
               : QCoreApplication::translate("Kommandozeile", "Zeilen %1 bis %2").arg(von).arg(bis);
}

// Turns a table into a catalogue, or adds its questions to one. The file is written once, near the
// end, so each refusal before that leaves an existing catalogue as it was.
int importieren(QStringList argumente, const QString& start, QTextStream& meldungen) {
    enum class Vorhanden { ablehnen, ersetzen, anhängen } vorhanden = Vorhanden::ablehnen;
    bool überspringen = false;
    QStringList dateien;
    // Options may stand before, between or after the two names. Replacing and appending exclude
    // each other: whichever comes second fails its condition, reaches the "--" branch and is
    // reported as contradictory. Giving the same option twice does no harm.
    for (const QString& a : argumente) {
        if (angabe_überspringen.contains(a))
            überspringen = true;
        else if (angabe_ersetzen.contains(a) && vorhanden != Vorhanden::anhängen)
            vorhanden = Vorhanden::ersetzen;
        else if (angabe_anhängen.contains(a) && vorhanden != Vorhanden::ersetzen)
            vorhanden = Vorhanden::anhängen;
        else if (a.startsWith(QLatin1String("--")))
            return falsch(meldungen,
                          QCoreApplication::translate("Kommandozeile",
                                                      "Unbekannte oder widersprüchliche Angabe: %1")
                              .arg(a));
        else
            dateien.append(a);
    }
    if (dateien.size() != 2)
        return falsch(meldungen, QCoreApplication::translate(
                                     "Kommandozeile", "importieren braucht eine Tabelle und einen "
                                                      "Katalog."));
    const QString tabellenpfad = pfad(dateien[0], start);
    const QString katalogpfad = pfad(dateien[1], start);
    // The table is read before the catalogue is looked at, so a wrong table name is reported
    // first.
    const Gelesen csv = datei_lesen(tabellenpfad);
    if (!csv.fehler.isEmpty()) {
        meldungen << csv.fehler << '\n';
        return abgelehnt;
    }
    // Stays empty for a new catalogue and when replacing, so the old questions vanish only with
    // the final write. Neither option requires that the catalogue already exists.
    QByteArray bisher;
    if (QFileInfo::exists(katalogpfad)) {
        if (vorhanden == Vorhanden::ablehnen) {
            meldungen << QCoreApplication::translate(
                             "Kommandozeile",
                             "Den Katalog %1 gibt es schon. Mit --ersetzen tritt die "
                             "Tabelle an seine Stelle, mit --anhaengen kommen ihre "
                             "Fragen hinzu.\n")
                             .arg(QDir::toNativeSeparators(katalogpfad));
            return abgelehnt;
        }
        if (vorhanden == Vorhanden::anhängen) {
            // The old content passes the line length check, so nothing is appended to a catalogue
            // with an overlong line.
            const Gelesen alt = datei_lesen(katalogpfad, true);
            if (!alt.fehler.isEmpty()) {
                meldungen << alt.fehler << '\n';
                return abgelehnt;
            }
            bisher = alt.inhalt;
            // Die letzte Frage bekommt ihr Zeilenende, damit die erste neue nicht an ihr hängt.
            if (!bisher.isEmpty() && !bisher.endsWith('\n') && !bisher.endsWith('\r'))
                bisher += "\r\n";
        }
    }

    const Tabelle tabelle = tabelle_lesen(csv.inhalt);
    if (!tabelle.fehler.isEmpty()) {
        meldungen << QDir::toNativeSeparators(tabellenpfad) << ": " << tabelle.fehler << '\n'
                  << QCoreApplication::translate("Kommandozeile", "Nichts geschrieben.\n");
        return abgelehnt;
    }
    const Tabellenimport ergebnis = tabelle_einlesen(tabelle);
    // Character set, separator and header are reported even if the first row turns out to be
    // unusable. A first row that merely resembles a header already counts as "mit Kopfzeile";
    // "erste Zeile unklar" is left for a row that is neither header nor question.
    meldungen << QCoreApplication::translate("Kommandozeile",
                                             "%1: Zeichensatz %2, Trennzeichen %3, %4.\n")
                     .arg(QDir::toNativeSeparators(tabellenpfad), tabelle.zeichensatz,
                          trennzeichen_name(tabelle.trennzeichen),
                          ergebnis.kopfzeile
                              ? QCoreApplication::translate("Kommandozeile", "mit Kopfzeile")
                          : ergebnis.kopfzeilenfehler.isEmpty()
                              ? QCoreApplication::translate("Kommandozeile", "ohne Kopfzeile")
                              : QCoreApplication::translate("Kommandozeile", "erste Zeile unklar"));
    if (!ergebnis.kopfzeilenfehler.isEmpty()) {
        meldungen
            << QCoreApplication::translate("Kommandozeile", "Zeile %1: ").arg(ergebnis.erste_zeile)
            << ergebnis.kopfzeilenfehler << '\n'
            << QCoreApplication::translate("Kommandozeile", "Nichts geschrieben.\n");
        return abgelehnt;
    }
    // Refused rows are listed in any case, also when they are going to be skipped.
    for (const Absage& a : ergebnis.absagen)
        meldungen << zeilenangabe(a.zeile, a.bis_zeile) << ": " << a.grund << '\n';
    // This must come before the question of skipping. Otherwise --ueberspringen together with
    // --ersetzen could put an empty catalogue in place of a full one when no row is usable.
    if (ergebnis.angenommen == 0) {
        meldungen << (ergebnis.absagen.isEmpty()
                          ? QCoreApplication::translate(
                                "Kommandozeile",
                                "Die Tabelle enthält keine Fragen. Nichts geschrieben.\n")
                          : QCoreApplication::translate("Kommandozeile",
                                                        "Keine Zeile ließ sich übernehmen. Nichts "
                                                        "geschrieben.\n"));
        return abgelehnt;
    }
    // One refused row is enough to stop the import unless skipping was asked for.
    if (!ergebnis.absagen.isEmpty() && !überspringen) {
        // %n is the sum of refused and accepted rows, without the header: 3 refused and 17
        // accepted give "3 von 20". translate fills in %n, arg only afterwards %1.
        meldungen << QCoreApplication::translate(
                         "Kommandozeile",
                         "%1 von %n Zeilen abgelehnt. Nichts geschrieben; mit --ueberspringen "
                         "werden nur die übrigen Fragen übernommen.\n",
                         nullptr, int(ergebnis.absagen.size()) + ergebnis.angenommen)
                         .arg(ergebnis.absagen.size());
        return abgelehnt;
    }
    // Appending also writes the whole catalogue anew, old content first, in the same single step
    // as replacing.
    if (const int status = schreiben(meldungen, katalogpfad, bisher + ergebnis.katalog);
        status != erledigt)
        return status;
    // Counts only the questions from the table, not those the catalogue already had.
    meldungen << QCoreApplication::translate("Kommandozeile", "%n Fragen nach %1 geschrieben",
                                             nullptr, ergebnis.angenommen)
                     .arg(QDir::toNativeSeparators(katalogpfad));
    if (!ergebnis.absagen.isEmpty())
        meldungen << QCoreApplication::translate("Kommandozeile", ", %n Zeilen übersprungen",
                                                 nullptr, int(ergebnis.absagen.size()));
    meldungen << ".\n";
    // Skipped rows do not change the status; a script sees them only in the messages.
    return erledigt;
}

// Takes no options: each argument counts as a file name, so anything beyond two is a wrong call.
int exportieren(const QStringList& argumente, const QString& start, QTextStream& meldungen) {
    if (argumente.size() != 2)
        return falsch(meldungen, QCoreApplication::translate(
                                     "Kommandozeile", "exportieren braucht einen Katalog und eine "
                                                      "Tabelle."));
    const QString katalogpfad = pfad(argumente[0], start);
    const QString tabellenpfad = pfad(argumente[1], start);
    const Gelesen katalog = datei_lesen(katalogpfad, true);
    if (!katalog.fehler.isEmpty()) {
        meldungen << katalog.fehler << '\n';
        return abgelehnt;
    }
    const Tabellenexport ergebnis = katalog_als_tabelle(katalog.inhalt);
    // All damaged lines are listed before giving up, and a single one prevents the table from
    // being written.
    if (!ergebnis.beschädigt.isEmpty()) {
        for (const Absage& a : ergebnis.beschädigt)
            meldungen << QDir::toNativeSeparators(katalogpfad) << ", "
                      << zeilenangabe(a.zeile, a.zeile) << ": " << a.grund << '\n';
        meldungen << QCoreApplication::translate(
            "Kommandozeile", "Beschädigte Zeilen gäben in der Tabelle eine andere Frage. "
                             "Nichts geschrieben; Katalogix pruefen zeigt alle Fehler.\n");
        return abgelehnt;
    }
    // Nothing has been written up to here, and the count below is printed only once the write has
    // succeeded.
    if (const int status = schreiben(meldungen, tabellenpfad, tabelle_schreiben(ergebnis.zeilen));
        status != erledigt)
        return status;
    meldungen << QCoreApplication::translate("Kommandozeile",
                                             "%n Fragen nach %1 geschrieben (UTF-8, Komma, mit "
                                             "Kopfzeile)",
                                             nullptr, ergebnis.fragen)
                     .arg(QDir::toNativeSeparators(tabellenpfad));
    // Blank lines are no reason to refuse, but they will be missing if the table is imported
    // again, hence the note.
    if (ergebnis.leere_zeilen > 0)
        meldungen << QCoreApplication::translate("Kommandozeile", "; %n leere Zeilen übergangen",
                                                 nullptr, ergebnis.leere_zeilen);
    meldungen << ".\n";
    return erledigt;
}

int prüfen(const QStringList& argumente, const QString& start, QTextStream& meldungen) {
    if (argumente.isEmpty() || argumente.size() > 2)
        return falsch(meldungen, QCoreApplication::translate(
                                     "Kommandozeile", "pruefen braucht einen Katalog und höchstens "
                                                      "einen Datenordner."));
    const QString katalogpfad = pfad(argumente[0], start);
    // Kataloge liegen im Ordner daten neben ihren Bildern und Klängen.
    const QString datenordner =
        argumente.size() == 2 ? pfad(argumente[1], start) : QFileInfo(katalogpfad).absolutePath();
    // Gelesen wird beim Prüfen Block für Block: ein beschädigter Katalog ohne Zeilenumbrüche
    // soll nicht ganz in den Speicher müssen.
    QFile katalog(katalogpfad);
    // datei_lesen is called here for its error text: it goes through the same two steps, so its
    // message tells a name that is no file from one that cannot be opened.
    if (!QFileInfo(katalogpfad).isFile() || !katalog.open(QIODevice::ReadOnly)) {
        meldungen << datei_lesen(katalogpfad).fehler << '\n';
        return abgelehnt;
    }
    // Checked before the search, because with a wrong folder each picture and sound would be
    // reported as missing.
    if (!QFileInfo(datenordner).isDir()) {
        meldungen << QCoreApplication::translate("Kommandozeile",
                                                 "Den Datenordner %1 gibt es nicht.\n")
                         .arg(QDir::toNativeSeparators(datenordner));
        return abgelehnt;
    }
    bool ganz_gelesen = true;
    const QList<Befund> befunde =
        katalog_prüfen(katalog, datenordner, längste_katalogzeile, &ganz_gelesen);
    // After a broken read the findings cover only part of the catalogue, so they are dropped and
    // just the read error is shown.
    if (!ganz_gelesen) {
        meldungen << QCoreApplication::translate("Kommandozeile", "%1 lässt sich nicht lesen: %2\n")
                         .arg(QDir::toNativeSeparators(katalogpfad), katalog.errorString());
        return abgelehnt;
    }
    const QString name = QDir::toNativeSeparators(katalogpfad);
    for (const Befund& b : befunde)
        meldungen << name << ", " << zeilenangabe(b.zeile, b.zeile) << ": " << b.text << '\n';
    if (befunde.isEmpty()) {
        meldungen << QCoreApplication::translate(
                         "Kommandozeile", "%1: keine Fehler gefunden (Bilder und Klänge in %2).\n")
                         .arg(name, QDir::toNativeSeparators(datenordner));
        return erledigt;
    }
    // This is the number of findings, not of lines, as one line can have several. Any finding
    // leads to abgelehnt, so a script can test the status alone.
    meldungen << QCoreApplication::translate("Kommandozeile", "%1: %n Fehler gefunden.\n", nullptr,
                                             int(befunde.size()))
                     .arg(name);
    return abgelehnt;
}

// The first argument is the output, all others are inputs. The output goes on as typed together
// with the start directory, while the inputs are resolved here.
int zusammenführen(const QStringList& argumente, const QString& start, QTextStream& meldungen) {
    if (argumente.isEmpty())
        return falsch(meldungen,
                      QCoreApplication::translate("Kommandozeile",
                                                  "zusammenfuehren braucht eine Ausgabe und die "
                                                  "Kataloge."));
    // Dieselbe Auswahl wie im Fenster: jeder Katalog muss sich lesen lassen.
    Katalogauswahl auswahl;
    // Stops at the first unreadable catalogue, before the merge has begun. If only an output was
    // given, the selection stays empty and the merge itself decides on the outcome.
    for (const QString& name : argumente.mid(1))
        if (!auswahl.hinzufügen(pfad(name, start))) {
            meldungen << katalog_unlesbar_meldung(name) << '\n';
            return abgelehnt;
        }
    const Zusammenführung ergebnis =
        kataloge_zusammenführen(argumente[0], auswahl.einträge(), start);
    meldungen << zusammenführung_meldung(ergebnis, argumente[0]) << '\n';
    // Only the outcome fertig counts as done; any other becomes abgelehnt, with the reason in the
    // message above.
    return ergebnis.ausgang == Zusammenführung::Ausgang::fertig ? erledigt : abgelehnt;
}
} // namespace

// Skips only the options at the front. For "-platform offscreen pruefen KATALOG" the result is
// "pruefen KATALOG"; whatever follows the command stays as it is.
QStringList befehl_ohne_qt_angaben(const QStringList& argumente) {
    // Was Qt 6 den Argumenten entnimmt: Angaben mit einem Wert dahinter, Schalter ohne Wert und
    // die, deren Wert mit = anhängt. Qt nimmt sie auch mit zwei Bindestrichen.
    static const QStringList mit_wert = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowtitle"),
        QStringLiteral("qwindowicon"), QStringLiteral("session"), QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        // nur unter X11
        QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("title"),
        QStringLiteral("icon"), QStringLiteral("name"), QStringLiteral("visual")};
    static const QStringList schalter = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                         QStringLiteral("testability"), QStringLiteral("nograb"),
                                         QStringLiteral("dograb")};
    // "style" and "stylesheet" are in both lists because both forms exist: "-style fusion" takes
    // up two arguments, "-style=fusion" one.
    static const QStringList mit_gleichheitszeichen = {
        QStringLiteral("style="), QStringLiteral("stylesheet="), QStringLiteral("qmljsdebugger=")};
    qsizetype i = 0;
    while (i < argumente.size()) {
        // This is a copy, so removing dashes does not alter the result. "--help" is compared as
        // "help", is found in no list, ends the loop and is returned with both dashes.
        QString angabe = argumente[i];
        if (angabe.startsWith(QLatin1String("--")))
            angabe.remove(0, 1);
        if (!angabe.startsWith(QLatin1Char('-')))
            break;
        angabe.remove(0, 1);
        if (mit_wert.contains(angabe))
            i += 2;
        else if (schalter.contains(angabe) ||
                 std::any_of(mit_gleichheitszeichen.begin(), mit_gleichheitszeichen.end(),
                             [&](const QString& a) { return angabe.startsWith(a); }))
            i += 1;
        else
            break;
    }
    // An option without its value at the end pushes i past the list: a lone "-platform" gives i =
    // 2 with one argument. The limit turns that into an empty list.
    return argumente.mid(std::min(i, argumente.size()));
}

int kommandozeile_ausführen(const QStringList& argumente, const QString& startverzeichnis,
                            QTextStream& meldungen) {
    // The lambda gathers all the early returns in one place, so the stream is flushed on each
    // path.
    const int status = [&] {
        if (argumente.isEmpty())
            return falsch(meldungen,
                          QCoreApplication::translate("Kommandozeile", "Kein Befehl angegeben."));
        const QString befehl = argumente[0];
        const QStringList rest = argumente.mid(1);
        if (befehl_importieren.contains(befehl))
            return importieren(rest, startverzeichnis, meldungen);
        if (befehl_exportieren.contains(befehl))
            return exportieren(rest, startverzeichnis, meldungen);
        if (befehl_prüfen.contains(befehl))
            return prüfen(rest, startverzeichnis, meldungen);
        if (befehl_zusammenführen.contains(befehl))
            return zusammenführen(rest, startverzeichnis, meldungen);
        if (befehl_hilfe.contains(befehl)) {
            meldungen << aufruf();
            // The other branches return int, and a lambda without a stated return type needs the
            // same type in each return statement.
            return int(erledigt);
        }
        return falsch(
            meldungen,
            QCoreApplication::translate("Kommandozeile", "Unbekannter Befehl: %1").arg(befehl));
    }();
    // QTextStream buffers its output; flushing here puts the messages out before the caller acts
    // on the status.
    meldungen.flush();
    return status;
}
