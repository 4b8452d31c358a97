#include "katalogix/katalogixform.h"
#include "katalogix/kommandozeile.h"
#include "platform/anwendung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    // Mit einem Befehl arbeitet Katalogix ohne Fenster, also auch ohne Bildschirm.
    if (argc > 1) {
        QCoreApplication anwendung(argc, argv);
        QTextStream meldungen(stderr);
        return kommandozeile_ausführen(anwendung.arguments().mid(1), QDir::currentPath(),
                                       meldungen);
    }
    QApplication anwendung(argc, argv);
    anwendung_einrichten(anwendung, QStringLiteral("Katalogix"));
    EchteUmgebung umgebung;
    KATALOGIXform fenster(umgebung.umgebung);
    umgebung.dialoge.setze_elternfenster(&fenster);
    fenster.show();
    return anwendung.exec();
}
