#include "katalogix/katalogixform.h"
#include "katalogix/kommandozeile.h"
#include "platform/anwendung.h"
#include "platform/sprache.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente.append(QString::fromLocal8Bit(argv[i]));
    // Mit einem Befehl arbeitet Katalogix ohne Fenster, also auch ohne Bildschirm. Qts eigene
    // Angaben davor (etwa -platform offscreen) zählen nicht als Befehl; ohne Befehl wertet sie
    // QApplication aus.
    if (!befehl_ohne_qt_angaben(argumente).isEmpty()) {
        QCoreApplication anwendung(argc, argv);
        sprache_des_systems_einrichten(anwendung);
        QTextStream meldungen(stderr);
        return kommandozeile_ausführen(befehl_ohne_qt_angaben(anwendung.arguments().mid(1)),
                                       QDir::currentPath(), meldungen);
    }
    QApplication anwendung(argc, argv);
    anwendung_einrichten(anwendung, QStringLiteral("Katalogix"));
    EchteUmgebung umgebung;
    KATALOGIXform fenster(umgebung.umgebung);
    umgebung.dialoge.setze_elternfenster(&fenster);
    fenster.show();
    return anwendung.exec();
}
