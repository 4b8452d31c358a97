#include "katalogix/katalogixform.h"
#include "platform/anwendung.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    anwendung_einrichten(anwendung, QStringLiteral("Katalogix"));
    EchteUmgebung umgebung;
    KATALOGIXform fenster(umgebung.umgebung);
    umgebung.dialoge.setze_elternfenster(&fenster);
    fenster.show();
    return anwendung.exec();
}
