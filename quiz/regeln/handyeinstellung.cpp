/*
 * Reads the phone settings from one configuration line, testing each key independently and leaving
 * the settings without a matching key unchanged.
 */
#include "quiz/regeln/handyeinstellung.h"

#include "common/inizeile.h"
#include "common/zahl.h"

#include <QHostAddress>
#include <cmath>

bool handy_ini_auswerten(const QString& gelesen, Handyeinstellung& einstellung) {
    using S = HandySchlüssel;
    bool erkannt = false;
    if (const auto wert = handy_wert(gelesen, S::handy)) {
        erkannt = true;
        einstellung.modus = handy_modus(*wert);
    }
    if (const auto wert = handy_wert(gelesen, S::handyport)) {
        erkannt = true;
        const double port = zahl_lesen(wert->toLatin1());
        // Checked as a double before the conversion: 70000 or 80.5 falls back to the default port.
        einstellung.port = (port >= 1 && port <= 65535 && port == std::floor(port))
                               ? int(port)
                               : Handyeinstellung::vorgabeport;
    }
    if (const auto wert = handy_wert(gelesen, S::handyadresse)) {
        erkannt = true;
        const QHostAddress adresse(*wert);
        // Anything but an IPv4 address, such as a host name, becomes empty and so means automatic
        // choice.
        einstellung.adresse =
            adresse.protocol() == QAbstractSocket::IPv4Protocol ? adresse.toString() : QString();
    }
    return erkannt;
}
