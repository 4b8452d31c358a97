#include "quiz/regeln/handyeinstellung.h"

#include "common/inizeile.h"
#include "common/zahl.h"

#include <QHostAddress>
#include <cmath>

namespace {
bool wert_von(const QString& zeile, QLatin1String schlüssel, QString& wert) {
    if (!zeile.contains(schlüssel, Qt::CaseInsensitive))
        return false;
    wert = ohne_randleerzeichen(zeile.mid(schlüssel.size()));
    return true;
}
} // namespace

bool handy_ini_auswerten(const QString& gelesen, Handyeinstellung& einstellung) {
    const QString zeile = ohne_randleerzeichen(gelesen);
    bool erkannt = false;
    QString wert;
    if (wert_von(zeile, QLatin1String("Handy="), wert)) {
        erkannt = true;
        const double modus = zahl_lesen(wert.toLatin1());
        // Ein unbekannter Modus spielt wie ohne Handys.
        einstellung.modus = (modus == 1 || modus == 2) ? int(modus) : 0;
    }
    if (wert_von(zeile, QLatin1String("Handyport="), wert)) {
        erkannt = true;
        const double port = zahl_lesen(wert.toLatin1());
        einstellung.port = (port >= 1 && port <= 65535 && port == std::floor(port))
                               ? int(port)
                               : Handyeinstellung::vorgabeport;
    }
    if (wert_von(zeile, QLatin1String("Handyadresse="), wert)) {
        erkannt = true;
        const QHostAddress adresse(wert);
        einstellung.adresse =
            adresse.protocol() == QAbstractSocket::IPv4Protocol ? adresse.toString() : QString();
    }
    return erkannt;
}
