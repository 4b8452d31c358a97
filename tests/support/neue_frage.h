#pragma once
// Eine gültige neue Frage als Ausgangspunkt der Tests, die einzelne Felder verderben.
#include "common/eintrag.h"

inline Eintrag
neue_frage(const QString& text = QStringLiteral("Wie heißt die Hauptstadt von Österreich?")) {
    Eintrag e;
    e.feld[frage] = text;
    e.feld[antwort1] = QStringLiteral("Wien");
    e.feld[antwort3] = QStringLiteral("Graz");
    e.feld[richtig] = QStringLiteral("1");
    e.feld[playknopf] = QStringLiteral("NO");
    return e;
}
