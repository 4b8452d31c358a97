/*
 * Names the fields of a question for messages and checks a new question before it is accepted. The
 * checks stop at the first problem and return its message with the field concerned; an empty
 * optional means that nothing was found. neue_frage_prüfen builds on the other two checks and adds
 * the length limits.
 */
#include "common/eintrag.h"

#include "common/zahl.h"

#include <QCoreApplication>

QString feldbezeichnung(int feld) {
    switch (feld) {
    case frage:
        return QCoreApplication::translate("Katalog", "Frage");
    case antwort1:
    case antwort2:
    case antwort3:
    case antwort4:
        // Relies on the four answers being consecutive in Feld: antwort3 - antwort1 + 1 gives 3.
        return QCoreApplication::translate("Katalog", "Antwort %1").arg(feld - antwort1 + 1);
    case bildpfad:
        return QCoreApplication::translate("Katalog", "Bilddatei");
    case richtig:
        return QCoreApplication::translate("Katalog", "Richtige Antwort");
    case soundpfad:
        return QCoreApplication::translate("Katalog", "Sounddatei");
    case playknopf:
        return QCoreApplication::translate("Katalog", "Play Knopf");
    default:
        // feld counts from zero, so index 9 is shown as reserve field 10.
        return QCoreApplication::translate("Katalog", "Reservefeld %1").arg(feld + 1);
    }
}

// Answers 2 and 4 may stay empty. The order of the tests decides which message appears when
// several fields are missing.
std::optional<Prüffehler> frage_prüfen(const Eintrag& neu) {
    const QString antworten =
        QCoreApplication::translate("Katalog", "Antwort 1 und 3 ist das mindeste!");
    if (neu.feld[frage].isEmpty())
        return Prüffehler{
            QCoreApplication::translate("Katalog", "Frage muß schon gestellt werden."), frage};
    if (neu.feld[antwort1].isEmpty())
        return Prüffehler{antworten, antwort1};
    if (neu.feld[antwort3].isEmpty())
        return Prüffehler{antworten, antwort3};
    if (neu.feld[richtig].isEmpty())
        return Prüffehler{QCoreApplication::translate("Katalog", "Richtig muß ausgefüllt werden !"),
                          richtig};
    return std::nullopt;
}

bool richtig_zulässig(const QString& text) {
    // Empty passes here; whether the field is mandatory is decided by frage_prüfen.
    if (text.isEmpty())
        return true;
    const double wert = zahl_lesen(text.toLatin1());
    return wert >= 1 && wert <= 4;
}

std::optional<Prüffehler> neue_frage_prüfen(const Eintrag& neu) {
    // Runs first, so a missing field is reported as missing and not as a wrong number.
    if (auto fehler = frage_prüfen(neu))
        return fehler;
    const QString& nummer = neu.feld[richtig];
    // Both conditions are needed: the length rejects "12", the range rejects "5".
    if (nummer.size() != richtiglänge || !richtig_zulässig(nummer))
        return Prüffehler{
            QCoreApplication::translate("Katalog", "Richtig ist „%1“: 1,2,3 oder 4 eingeben !")
                .arg(nummer),
            richtig};
    // Sizes count UTF-16 units, and the limit itself is allowed: 100 passes, 101 does not.
    if (neu.feld[frage].size() > fragelänge)
        return Prüffehler{
            QCoreApplication::translate("Katalog", "Die Frage hat %1 Zeichen, höchstens %2 passen.")
                .arg(neu.feld[frage].size())
                .arg(fragelänge),
            frage};
    for (int f = antwort1; f <= antwort4; ++f)
        if (neu.feld[size_t(f)].size() > antwortlänge)
            return Prüffehler{
                QCoreApplication::translate("Katalog", "%1 hat %2 Zeichen, höchstens %3 passen.")
                    .arg(feldbezeichnung(f))
                    .arg(neu.feld[size_t(f)].size())
                    .arg(antwortlänge),
                f};
    return std::nullopt;
}
