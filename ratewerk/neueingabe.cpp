/*
 * Prepares a catalogue under DATEN and appends one question to it. katalog_bereitstellen() judges
 * the name before touching the disk, then sees to the folder and the file; frage_anhängen() builds
 * the whole line before it turns to the file. Both hand errors back as text for the caller to
 * show, and the path from the first is meant for the second once fehler is empty.
 */
#include "ratewerk/neueingabe.h"

#include "common/ansi.h"
#include "common/katalogtext.h"
#include "platform/datei_ersetzen.h"
#include "platform/pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Zeichen, die unter Windows in keinem Dateinamen stehen dürfen.
bool verbotenes_zeichen(QChar z) {
    // Slash and backslash are missing here because namensfehler() has already answered them with a
    // message of their own.
    return z.unicode() < 32 || QStringLiteral("<>:\"|?*").contains(z);
}

// Warum der Name nicht als Katalogname taugt, oder leer.
QString namensfehler(const QString& name) {
    const QString hinweis = QCoreApplication::translate(
        "Ratewerk", "\n\nNeue Fragen werden im Ordner DATEN gespeichert; geben Sie beim Start "
                    "nur einen Dateinamen ein, zB. QUIZ.DAT.");
    if (name.isEmpty())
        return QCoreApplication::translate(
                   "Ratewerk", "Es ist kein Dateiname für den Fragenkatalog angegeben.") +
               hinweis;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QCoreApplication::translate("Ratewerk", "Der Dateiname „%1“ enthält einen Ordner.")
                   .arg(name) +
               hinweis;
    // These two contain no separator and pass the test above, yet they name folders.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QCoreApplication::translate("Ratewerk", "„%1“ ist kein Dateiname.").arg(name) +
               hinweis;
    for (QChar z : name)
        if (verbotenes_zeichen(z))
            return QCoreApplication::translate(
                       "Ratewerk", "Der Dateiname „%1“ enthält ein Zeichen, das kein Dateiname "
                                   "tragen kann (< > : \" | ? * oder ein Steuerzeichen).")
                       .arg(name) +
                   hinweis;
    // Das Spiel findet seinen Katalog über eine Zeile seiner Konfiguration in Windows-1252.
    if (erstes_fremdes_zeichen(name) >= 0)
        return QCoreApplication::translate(
                   "Ratewerk", "Der Dateiname „%1“ enthält ein Zeichen, das die Konfiguration "
                               "des Spiels (Windows-1252) nicht schreiben kann.")
                   .arg(name) +
               hinweis;
    return {};
}
} // namespace

Katalogziel katalog_bereitstellen(const QString& startverzeichnis, const QString& dateiname) {
    Katalogziel ziel;
    ziel.fehler = namensfehler(dateiname);
    if (!ziel.fehler.isEmpty())
        return ziel;

    QString ordner = pfad_auflösen(startverzeichnis, QStringLiteral("daten"));
    const QFileInfo ordnerinfo(ordner);
    // mkdir() would fail here too, but its message would ask about missing rights.
    if (ordnerinfo.exists() && !ordnerinfo.isDir()) {
        ziel.fehler = QCoreApplication::translate(
                          "Ratewerk", "An der Stelle des Ordners DATEN steht eine Datei:\n%1")
                          .arg(QDir::toNativeSeparators(ordner));
        return ziel;
    }
    if (!ordnerinfo.exists()) {
        // The path takes the spelling the folder is created with, so the two agree on a
        // case-sensitive file system too.
        ordner = QDir(startverzeichnis).filePath(QStringLiteral("Daten"));
        // mkdir() makes one level; the start folder itself must exist.
        if (!QDir(startverzeichnis).mkdir(QStringLiteral("Daten"))) {
            ziel.fehler = QCoreApplication::translate(
                              "Ratewerk", "Der Ordner DATEN lässt sich in „%1“ nicht anlegen "
                                          "(fehlen die Rechte zum Schreiben?).")
                              .arg(QDir::toNativeSeparators(startverzeichnis));
            return ziel;
        }
        // Stays set even if the file then fails to open, so the caller can report both.
        ziel.ordner_angelegt = true;
    }

    ziel.pfad = pfad_auflösen(ordner, dateiname);
    QFile datei(ziel.pfad);
    // Append creates a missing file and leaves an existing one uncut. A folder is caught before
    // open() so that the message can say what is in the way. The file closes at the end of the
    // function; pfad is filled even on failure, so callers go by fehler.
    if (QFileInfo(ziel.pfad).isDir() || !datei.open(QIODevice::WriteOnly | QIODevice::Append)) {
        const QString grund =
            QFileInfo(ziel.pfad).isDir()
                ? QCoreApplication::translate("Ratewerk", "An dieser Stelle steht ein Ordner.")
                : datei.errorString();
        ziel.fehler = QCoreApplication::translate(
                          "Ratewerk", "Der Fragenkatalog „%1“ lässt sich nicht öffnen:\n%2")
                          .arg(QDir::toNativeSeparators(ziel.pfad), grund);
    }
    return ziel;
}

Anhängeergebnis frage_anhängen(const QString& katalogpfad, const Eintrag& neu) {
    // Built first, so a question that does not fit leaves the file untouched; the field number
    // lets the form put the cursor where the fault is.
    const Zeilenbau bau = zeile_bauen(neu);
    if (!bau.ok())
        return {bau.fehler + QCoreApplication::translate("Ratewerk",
                                                         "\n\nDie Frage wurde nicht gespeichert."),
                bau.feld};
    // A failure here lies with the file, so feld stays -1.
    const Dateiergebnis geschrieben = zeile_anhängen(katalogpfad, bau.zeile);
    if (!geschrieben)
        return {QCoreApplication::translate(
                    "Ratewerk", "Die Frage ließ sich nicht an den Fragenkatalog „%1“ anhängen:\n%2"
                                "\n\nDie Frage wurde nicht gespeichert; der Katalog ist, wie er "
                                "war.")
                    .arg(QDir::toNativeSeparators(katalogpfad), geschrieben.grund)};
    return {};
}
