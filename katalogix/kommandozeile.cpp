#include "katalogix/kommandozeile.h"

#include "katalogix/katalogpruefung.h"
#include "katalogix/katalogtabelle.h"
#include "katalogix/tabelle.h"
#include "katalogix/zusammenfuehrung.h"
#include "platform/datei_ersetzen.h"
#include "platform/pfade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <optional>

namespace {
const QString aufruf = QStringLiteral(
    "Aufruf:\n"
    "  Katalogix                                      öffnet das Fenster\n"
    "  Katalogix importieren TABELLE.csv KATALOG [--ueberspringen] [--ersetzen | --anhaengen]\n"
    "  Katalogix exportieren KATALOG TABELLE.csv\n"
    "  Katalogix pruefen KATALOG [DATENORDNER]\n"
    "  Katalogix zusammenfuehren AUSGABE KATALOG...\n"
    "Angaben für Qt (etwa -platform offscreen) stehen vor dem Befehl.\n"
    "Rückgabe: 0 erledigt, 1 abgelehnt, 2 falscher Aufruf.\n");

int falsch(QTextStream& meldungen, const QString& was) {
    meldungen << was << "\n\n" << aufruf;
    return falscher_aufruf;
}

// Ein Name von der Kommandozeile als Pfad; Ordner und Datei ohne Rücksicht auf die Schreibweise.
QString pfad(const QString& name, const QString& startverzeichnis) {
    return QDir::cleanPath(
        pfad_auflösen(QDir::isAbsolutePath(name) ? QStringLiteral("/") : startverzeichnis, name));
}

struct Gelesen {
    QByteArray inhalt;
    QString fehler;
};

// Ein Katalog mit einer überlangen Zeile ist beschädigt: er wird abgewiesen, bevor er ganz in
// den Speicher muss.
Gelesen datei_lesen(const QString& pfad, bool katalog = false) {
    if (!QFileInfo(pfad).isFile()) // ein Ordner oder eine Pipe
        return {{}, QStringLiteral("%1 ist keine Datei.").arg(QDir::toNativeSeparators(pfad))};
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly)) {
        if (katalog) {
            const QList<qsizetype> überlang = überlange_zeilen(datei);
            if (!überlang.isEmpty())
                return {{},
                        QStringLiteral("%1, Zeile %2: länger als %3 Zeichen; so lang wird keine "
                                       "Katalogzeile, der Katalog ist beschädigt. Katalogix "
                                       "pruefen zeigt alle Fehler.")
                            .arg(QDir::toNativeSeparators(pfad))
                            .arg(überlang.first())
                            .arg(längste_katalogzeile)};
            datei.seek(0);
        }
        QByteArray inhalt = datei.readAll();
        if (datei.error() == QFileDevice::NoError)
            return {inhalt, {}};
    }
    return {{},
            QStringLiteral("%1 lässt sich nicht lesen: %2")
                .arg(QDir::toNativeSeparators(pfad), datei.errorString())};
}

int schreiben(QTextStream& meldungen, const QString& pfad, QByteArrayView inhalt) {
    const Dateiergebnis ergebnis = datei_ersetzen(pfad, inhalt);
    if (ergebnis)
        return erledigt;
    meldungen << QStringLiteral("%1 konnte nicht geschrieben werden: %2\nEine vorhandene Datei "
                                "dieses Namens ist unverändert.\n")
                     .arg(QDir::toNativeSeparators(pfad), ergebnis.grund);
    return abgelehnt;
}

// "1 Frage", "3 Fragen".
QString anzahl(qsizetype n, const char* einzahl, const char* mehrzahl) {
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? einzahl : mehrzahl);
}

QString zeilenangabe(int von, int bis) {
    return von == bis ? QStringLiteral("Zeile %1").arg(von)
                      : QStringLiteral("Zeilen %1 bis %2").arg(von).arg(bis);
}

int importieren(QStringList argumente, const QString& start, QTextStream& meldungen) {
    enum class Vorhanden { ablehnen, ersetzen, anhängen } vorhanden = Vorhanden::ablehnen;
    bool überspringen = false;
    QStringList dateien;
    for (const QString& a : argumente) {
        if (a == QLatin1String("--ueberspringen") || a == QStringLiteral("--überspringen"))
            überspringen = true;
        else if (a == QLatin1String("--ersetzen") && vorhanden != Vorhanden::anhängen)
            vorhanden = Vorhanden::ersetzen;
        else if ((a == QLatin1String("--anhaengen") || a == QStringLiteral("--anhängen")) &&
                 vorhanden != Vorhanden::ersetzen)
            vorhanden = Vorhanden::anhängen;
        else if (a.startsWith(QLatin1String("--")))
            return falsch(meldungen,
                          QStringLiteral("Unbekannte oder widersprüchliche Angabe: %1").arg(a));
        else
            dateien.append(a);
    }
    if (dateien.size() != 2)
        return falsch(meldungen, QStringLiteral("importieren braucht eine Tabelle und einen "
                                                "Katalog."));
    const QString tabellenpfad = pfad(dateien[0], start);
    const QString katalogpfad = pfad(dateien[1], start);
    const Gelesen csv = datei_lesen(tabellenpfad);
    if (!csv.fehler.isEmpty()) {
        meldungen << csv.fehler << '\n';
        return abgelehnt;
    }
    QByteArray bisher;
    if (QFileInfo::exists(katalogpfad)) {
        if (vorhanden == Vorhanden::ablehnen) {
            meldungen << QStringLiteral("Den Katalog %1 gibt es schon. Mit --ersetzen tritt die "
                                        "Tabelle an seine Stelle, mit --anhaengen kommen ihre "
                                        "Fragen hinzu.\n")
                             .arg(QDir::toNativeSeparators(katalogpfad));
            return abgelehnt;
        }
        if (vorhanden == Vorhanden::anhängen) {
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
                  << QStringLiteral("Nichts geschrieben.\n");
        return abgelehnt;
    }
    const Tabellenimport ergebnis = tabelle_einlesen(tabelle);
    meldungen << QStringLiteral("%1: Zeichensatz %2, Trennzeichen %3, %4.\n")
                     .arg(QDir::toNativeSeparators(tabellenpfad), tabelle.zeichensatz,
                          trennzeichen_name(tabelle.trennzeichen),
                          ergebnis.kopfzeile ? QStringLiteral("mit Kopfzeile")
                          : ergebnis.kopfzeilenfehler.isEmpty()
                              ? QStringLiteral("ohne Kopfzeile")
                              : QStringLiteral("erste Zeile unklar"));
    if (!ergebnis.kopfzeilenfehler.isEmpty()) {
        meldungen << QStringLiteral("Zeile %1: ").arg(ergebnis.erste_zeile)
                  << ergebnis.kopfzeilenfehler << '\n'
                  << QStringLiteral("Nichts geschrieben.\n");
        return abgelehnt;
    }
    for (const Absage& a : ergebnis.absagen)
        meldungen << zeilenangabe(a.zeile, a.bis_zeile) << ": " << a.grund << '\n';
    if (ergebnis.angenommen == 0) {
        meldungen << (ergebnis.absagen.isEmpty()
                          ? QStringLiteral(
                                "Die Tabelle enthält keine Fragen. Nichts geschrieben.\n")
                          : QStringLiteral("Keine Zeile ließ sich übernehmen. Nichts "
                                           "geschrieben.\n"));
        return abgelehnt;
    }
    if (!ergebnis.absagen.isEmpty() && !überspringen) {
        meldungen << QStringLiteral("%1 von %2 abgelehnt. Nichts geschrieben; mit "
                                    "--ueberspringen werden nur die übrigen Fragen übernommen.\n")
                         .arg(ergebnis.absagen.size())
                         .arg(anzahl(ergebnis.absagen.size() + ergebnis.angenommen, "Zeile",
                                     "Zeilen"));
        return abgelehnt;
    }
    if (const int status = schreiben(meldungen, katalogpfad, bisher + ergebnis.katalog);
        status != erledigt)
        return status;
    meldungen << QStringLiteral("%1 nach %2 geschrieben")
                     .arg(anzahl(ergebnis.angenommen, "Frage", "Fragen"),
                          QDir::toNativeSeparators(katalogpfad));
    if (!ergebnis.absagen.isEmpty())
        meldungen << QStringLiteral(", %1 übersprungen")
                         .arg(anzahl(ergebnis.absagen.size(), "Zeile", "Zeilen"));
    meldungen << ".\n";
    return erledigt;
}

int exportieren(const QStringList& argumente, const QString& start, QTextStream& meldungen) {
    if (argumente.size() != 2)
        return falsch(meldungen, QStringLiteral("exportieren braucht einen Katalog und eine "
                                                "Tabelle."));
    const QString katalogpfad = pfad(argumente[0], start);
    const QString tabellenpfad = pfad(argumente[1], start);
    const Gelesen katalog = datei_lesen(katalogpfad, true);
    if (!katalog.fehler.isEmpty()) {
        meldungen << katalog.fehler << '\n';
        return abgelehnt;
    }
    const Tabellenexport ergebnis = katalog_als_tabelle(katalog.inhalt);
    if (!ergebnis.beschädigt.isEmpty()) {
        for (const Absage& a : ergebnis.beschädigt)
            meldungen << QDir::toNativeSeparators(katalogpfad) << ", "
                      << zeilenangabe(a.zeile, a.zeile) << ": " << a.grund << '\n';
        meldungen << QStringLiteral("Beschädigte Zeilen gäben in der Tabelle eine andere Frage. "
                                    "Nichts geschrieben; Katalogix pruefen zeigt alle Fehler.\n");
        return abgelehnt;
    }
    if (const int status = schreiben(meldungen, tabellenpfad, tabelle_schreiben(ergebnis.zeilen));
        status != erledigt)
        return status;
    meldungen << QStringLiteral("%1 nach %2 geschrieben (UTF-8, Komma, mit Kopfzeile)")
                     .arg(anzahl(ergebnis.fragen, "Frage", "Fragen"),
                          QDir::toNativeSeparators(tabellenpfad));
    if (ergebnis.leere_zeilen > 0)
        meldungen << QStringLiteral("; %1 übergangen")
                         .arg(anzahl(ergebnis.leere_zeilen, "leere Zeile", "leere Zeilen"));
    meldungen << ".\n";
    return erledigt;
}

int prüfen(const QStringList& argumente, const QString& start, QTextStream& meldungen) {
    if (argumente.isEmpty() || argumente.size() > 2)
        return falsch(meldungen, QStringLiteral("pruefen braucht einen Katalog und höchstens "
                                                "einen Datenordner."));
    const QString katalogpfad = pfad(argumente[0], start);
    // Kataloge liegen im Ordner daten neben ihren Bildern und Klängen.
    const QString datenordner =
        argumente.size() == 2 ? pfad(argumente[1], start) : QFileInfo(katalogpfad).absolutePath();
    // Gelesen wird beim Prüfen Block für Block: ein beschädigter Katalog ohne Zeilenumbrüche
    // soll nicht ganz in den Speicher müssen.
    QFile katalog(katalogpfad);
    if (!QFileInfo(katalogpfad).isFile() || !katalog.open(QIODevice::ReadOnly)) {
        meldungen << datei_lesen(katalogpfad).fehler << '\n';
        return abgelehnt;
    }
    if (!QFileInfo(datenordner).isDir()) {
        meldungen << QStringLiteral("Den Datenordner %1 gibt es nicht.\n")
                         .arg(QDir::toNativeSeparators(datenordner));
        return abgelehnt;
    }
    bool ganz_gelesen = true;
    const QList<Befund> befunde =
        katalog_prüfen(katalog, datenordner, längste_katalogzeile, &ganz_gelesen);
    if (!ganz_gelesen) {
        meldungen << QStringLiteral("%1 lässt sich nicht lesen: %2\n")
                         .arg(QDir::toNativeSeparators(katalogpfad), katalog.errorString());
        return abgelehnt;
    }
    const QString name = QDir::toNativeSeparators(katalogpfad);
    for (const Befund& b : befunde)
        meldungen << name << ", " << zeilenangabe(b.zeile, b.zeile) << ": " << b.text << '\n';
    if (befunde.isEmpty()) {
        meldungen << QStringLiteral("%1: keine Fehler gefunden (Bilder und Klänge in %2).\n")
                         .arg(name, QDir::toNativeSeparators(datenordner));
        return erledigt;
    }
    meldungen << QStringLiteral("%1: %2 Fehler gefunden.\n").arg(name).arg(befunde.size());
    return abgelehnt;
}

int zusammenführen(const QStringList& argumente, const QString& start, QTextStream& meldungen) {
    if (argumente.isEmpty())
        return falsch(meldungen, QStringLiteral("zusammenfuehren braucht eine Ausgabe und die "
                                                "Kataloge."));
    // Dieselbe Auswahl wie im Fenster: jeder Katalog muss sich lesen lassen.
    Katalogauswahl auswahl;
    for (const QString& name : argumente.mid(1))
        if (!auswahl.hinzufügen(pfad(name, start))) {
            meldungen << katalog_unlesbar_meldung(name) << '\n';
            return abgelehnt;
        }
    const Zusammenführung ergebnis =
        kataloge_zusammenführen(argumente[0], auswahl.einträge(), start);
    meldungen << zusammenführung_meldung(ergebnis, argumente[0]) << '\n';
    return ergebnis.ausgang == Zusammenführung::Ausgang::fertig ? erledigt : abgelehnt;
}
} // namespace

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
    static const QStringList mit_gleichheitszeichen = {
        QStringLiteral("style="), QStringLiteral("stylesheet="), QStringLiteral("qmljsdebugger=")};
    qsizetype i = 0;
    while (i < argumente.size()) {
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
    return argumente.mid(std::min(i, argumente.size()));
}

int kommandozeile_ausführen(const QStringList& argumente, const QString& startverzeichnis,
                            QTextStream& meldungen) {
    const int status = [&] {
        if (argumente.isEmpty())
            return falsch(meldungen, QStringLiteral("Kein Befehl angegeben."));
        const QString befehl = argumente[0];
        const QStringList rest = argumente.mid(1);
        if (befehl == QLatin1String("importieren"))
            return importieren(rest, startverzeichnis, meldungen);
        if (befehl == QLatin1String("exportieren"))
            return exportieren(rest, startverzeichnis, meldungen);
        if (befehl == QLatin1String("pruefen") || befehl == QStringLiteral("prüfen"))
            return prüfen(rest, startverzeichnis, meldungen);
        if (befehl == QLatin1String("zusammenfuehren") ||
            befehl == QStringLiteral("zusammenführen"))
            return zusammenführen(rest, startverzeichnis, meldungen);
        if (befehl == QLatin1String("hilfe") || befehl == QLatin1String("--hilfe") ||
            befehl == QLatin1String("--help") || befehl == QLatin1String("-h")) {
            meldungen << aufruf;
            return int(erledigt);
        }
        return falsch(meldungen, QStringLiteral("Unbekannter Befehl: %1").arg(befehl));
    }();
    meldungen.flush();
    return status;
}
