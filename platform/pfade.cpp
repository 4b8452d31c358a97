/*
 * Resolves names part by part against the directories on disk, ignoring case, and optionally
 * confines the result to one folder. Nothing is created or opened.
 */
#include "platform/pfade.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Sucht einen Eintrag des Ordners ohne Rücksicht auf die Schreibweise; exakt geht vor.
QString eintrag_finden(const QString& ordner, const QString& name) {
    if (QFileInfo::exists(ordner + QLatin1Char('/') + name))
        return name;
    const QStringList einträge = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot);
    // Without an exact match, the first entry in listing order that differs only in case wins.
    for (const QString& eintrag : einträge)
        if (eintrag.compare(name, Qt::CaseInsensitive) == 0)
            return eintrag;
    return name;
}
} // namespace

QString pfad_auflösen(const QString& basis, const QString& name) {
    QString pfad = basis;
    // Stops at one character, so the root "/" survives.
    while (pfad.size() > 1 && (pfad.endsWith(QLatin1Char('/')) || pfad.endsWith(QLatin1Char('\\'))))
        pfad.chop(1);
    QString rest = name;
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList teile = rest.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    for (const QString& teil : teile) {
        // Leading, doubled and trailing separators vanish here, so "/a//b" is still appended below
        // basis.
        if (teil.isEmpty())
            continue;
        if (teil == QLatin1String(".") || teil == QLatin1String("..")) {
            pfad += QLatin1Char('/') + teil;
            continue;
        }
        // Looks in the path resolved so far, so each part depends on those before it.
        pfad += QLatin1Char('/') + eintrag_finden(pfad, teil);
    }
    return pfad;
}

std::optional<QString> datei_im_ordner(const QString& ordner, const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    const QString pfad = pfad_auflösen(ordner, name);
    const QFileInfo info(pfad);
    if (!info.isFile())
        return std::nullopt;
    // Comparing canonical paths rejects files reached outside the folder through ".." or symbolic
    // links; the added slash keeps "/daten2" from matching "/daten".
    const QString echt_ordner = QFileInfo(ordner).canonicalFilePath();
    const QString echt_datei = info.canonicalFilePath();
    if (echt_ordner.isEmpty() || !echt_datei.startsWith(echt_ordner + QLatin1Char('/')))
        return std::nullopt;
    return pfad;
}
