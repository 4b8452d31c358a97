#pragma once
// Auf welcher Adresse das Spiel auf Handys wartet, wenn quiz.ini keine nennt: eine IPv4-Adresse
// einer echten Netzwerkschnittstelle des Rechners, nie Loopback oder 169.254.x (die erreicht
// kein Handy), und Brücken für Container oder virtuelle Maschinen nur, wenn es sonst nichts
// gibt.
#include <QHostAddress>
#include <QList>
#include <QString>

struct Schnittstelle {
    QString name;
    bool aktiv = true;
    bool loopback = false;
    QList<QHostAddress> adressen;
};

// Die Adressen in der Reihenfolge, in der sie angeboten werden; die erste ist die Vorgabe.
QList<QHostAddress> handyadressen_wählen(const QList<Schnittstelle>& schnittstellen);
QList<Schnittstelle> schnittstellen_des_rechners();
