// Welche Adresse das Spiel den Handys anbietet.
#include "handy/adresswahl.h"

#include <QTest>

// Lets QTest store the list as a column of the data table and QFETCH read it back with the same
// type.
Q_DECLARE_METATYPE(QList<Schnittstelle>)

namespace {
// Builds an interface from plain text, by default active and not loopback, so a row names only
// what differs.
Schnittstelle s(const QString& name, const QStringList& adressen, bool aktiv = true,
                bool loopback = false) {
    Schnittstelle e{name, aktiv, loopback, {}};
    for (const QString& a : adressen)
        e.adressen.append(QHostAddress(a));
    return e;
}
} // namespace

class tst_adresswahl : public QObject {
    Q_OBJECT
  private slots:
    // QTest runs this first and then calls wahl() once per row. Each row must supply its values in
    // the order of the columns.
    void wahl_data() {
        QTest::addColumn<QList<Schnittstelle>>("schnittstellen");
        QTest::addColumn<QStringList>("angeboten");
        // Adressen aus den Dokumentationsnetzen (RFC 5737): die Wahl hängt nur an Loopback,
        // 169.254/16 und den Namen der Brücken, nicht daran, ob ein Netz privat ist.
        const Schnittstelle lo = s("lo", {"127.0.0.1", "::1"}, true, true);
        // fe80::1 is missing from the expected list: IPv6 addresses are not offered, even next to
        // an IPv4 one.
        QTest::newRow("WLAN") << QList<Schnittstelle>{lo, s("wlp2s0", {"192.0.2.20", "fe80::1"})}
                              << QStringList{"192.0.2.20"};
        // The bridge comes first in the input, yet only the WLAN address is expected, so position
        // must not decide.
        QTest::newRow("Docker vor WLAN")
            << QList<Schnittstelle>{lo, s("docker0", {"198.51.100.1"}), s("wlp2s0", {"192.0.2.20"})}
            << QStringList{"192.0.2.20"};
        // Counterpart to the row before: a bridge is still offered when nothing better exists.
        QTest::newRow("nur Brücken") << QList<Schnittstelle>{lo, s("virbr0", {"198.51.100.122"})}
                                     << QStringList{"198.51.100.122"};
        QTest::newRow("selbst vergebene Adresse")
            << QList<Schnittstelle>{lo, s("eth0", {"169.254.3.4"}), s("wlan0", {"203.0.113.7"})}
            << QStringList{"203.0.113.7"};
        // Two equally good interfaces are both offered, in input order.
        QTest::newRow("Kabel und WLAN")
            << QList<Schnittstelle>{s("eth0", {"192.0.2.5"}), s("wlan0", {"192.0.2.20"})}
            << QStringList{"192.0.2.5", "192.0.2.20"};
        // The address alone would qualify; only the inactive flag rules it out.
        QTest::newRow("abgeschaltet")
            << QList<Schnittstelle>{s("eth0", {"192.0.2.5"}, false)} << QStringList{};
        QTest::newRow("nur Loopback") << QList<Schnittstelle>{lo} << QStringList{};
        QTest::newRow("nur IPv6") << QList<Schnittstelle>{s("eth0", {"2001:db8::5"})}
                                  << QStringList{};
    }
    void wahl() {
        QFETCH(QList<Schnittstelle>, schnittstellen);
        QFETCH(QStringList, angeboten);
        QStringList ergebnis;
        for (const QHostAddress& a : handyadressen_wählen(schnittstellen))
            ergebnis << a.toString();
        // Compares the order too, so swapping two addresses fails the test.
        QCOMPARE(ergebnis, angeboten);
    }
};

// Needs no application object, because the interfaces are passed in as data and no event loop
// runs.
QTEST_APPLESS_MAIN(tst_adresswahl)
#include "tst_adresswahl.moc"
