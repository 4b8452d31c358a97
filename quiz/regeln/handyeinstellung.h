#pragma once
// Die Schlüssel der Konfiguration für das Spiel mit Handys: Handy= (0 aus, 1 Buzzer, 2 alle
// antworten), Handyport= und Handyadresse=. Sie werden gelesen wie die übrigen Schlüssel: steht
// einer irgendwo in der Zeile, ist sein Wert die Zeile ohne ihre ersten Zeichen in seiner Länge.
#include "common/inizeile.h"

#include <QString>

struct Handyeinstellung {
    static constexpr int vorgabeport = handy_vorgabeport;
    int modus = 0;
    int port = vorgabeport;
    QString adresse; // leer: aus den Netzwerkschnittstellen gewählt
};

// true, wenn die Zeile einen der Schlüssel trägt.
bool handy_ini_auswerten(const QString& zeile, Handyeinstellung& einstellung);
