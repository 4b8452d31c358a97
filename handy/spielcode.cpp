/*
 * Draws a game code and compares typed input with it after normalising.
 */
#include "spielcode.h"

#include <QRandomGenerator>

QString spielcode_erzeugen(QRandomGenerator& zufall) {
    // Minus one leaves out the literal's terminating zero, so bounded yields 0 to 24.
    constexpr int anzahl = int(sizeof spielcode_alphabet) - 1;
    QString code;
    for (int i = 0; i < spielcode_länge; ++i)
        code += QLatin1Char(spielcode_alphabet[zufall.bounded(anzahl)]);
    return code;
}

QString spielcode_normalisieren(const QString& eingabe) {
    QString ergebnis;
    for (const QChar z : eingabe) {
        if (z.isSpace() || z == u'-')
            continue;
        ergebnis += z.toUpper();
    }
    return ergebnis;
}

bool spielcode_passt(const QString& eingabe, const QString& code) {
    // Without the first test, empty input would match an empty code.
    return !code.isEmpty() && spielcode_normalisieren(eingabe) == code;
}
