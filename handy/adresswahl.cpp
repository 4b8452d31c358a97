/*
 * Chooses the addresses on which phones can reach this computer. schnittstellen_des_rechners()
 * reads the network interfaces into plain Schnittstelle records, and handyadressen_wählen()
 * filters such a list without asking the system itself, so it also works on a list made by hand.
 */
#include "adresswahl.h"

#include <QNetworkInterface>

namespace {
// Judged by the start of the name alone: "docker0" and "br-1a2b" match, while "br0" does not,
// because the entry includes the hyphen.
bool virtuelle_brücke(const QString& name) {
    static const char* const anfänge[] = {"docker", "br-",   "veth",  "virbr",
                                          "lxcbr",  "lxdbr", "cni",   "flannel",
                                          "podman", "cali",  "vmnet", "vboxnet"};
    for (const char* anfang : anfänge)
        if (name.startsWith(QLatin1String(anfang)))
            return true;
    return false;
}

bool erreichbar(const QHostAddress& a) {
    if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback())
        return false;
    return !a.isInSubnet(QHostAddress(QStringLiteral("169.254.0.0")), 16);
}
} // namespace

QList<QHostAddress> handyadressen_wählen(const QList<Schnittstelle>& schnittstellen) {
    QList<QHostAddress> echte, brücken;
    for (const Schnittstelle& s : schnittstellen) {
        // An interface that is down, or a loopback one, drops out with all its addresses.
        if (!s.aktiv || s.loopback)
            continue;
        for (const QHostAddress& a : s.adressen)
            if (erreichbar(a))
                (virtuelle_brücke(s.name) ? brücken : echte).append(a);
    }
    // Bridges are a fallback and never mixed in: one real address is enough to hide them. Both
    // lists keep the order of the interfaces, and the result is empty if nothing qualifies.
    return echte.isEmpty() ? brücken : echte;
}

QList<Schnittstelle> schnittstellen_des_rechners() {
    QList<Schnittstelle> liste;
    for (const QNetworkInterface& n : QNetworkInterface::allInterfaces()) {
        Schnittstelle s;
        s.name = n.name();
        s.aktiv = n.flags().testFlag(QNetworkInterface::IsUp) &&
                  n.flags().testFlag(QNetworkInterface::IsRunning);
        s.loopback = n.flags().testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry& e : n.addressEntries())
            s.adressen.append(e.ip());
        liste.append(s);
    }
    return liste;
}
