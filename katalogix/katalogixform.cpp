#include "katalogix/katalogixform.h"

KATALOGIXform::KATALOGIXform(Umgebung& umgebung, QWidget* eltern)
    : QWidget(eltern), m_umgebung(umgebung) {
    setObjectName(QStringLiteral("KATALOGIXform"));
    setWindowTitle(QStringLiteral("QUIZ Kataloge zusammenführen"));
    resize(640, 480);
}
