#include "ratewerk/ratewerkform.h"

ratewerkform::ratewerkform(Umgebung& umgebung, QWidget* eltern)
    : QWidget(eltern), m_umgebung(umgebung) {
    setObjectName(QStringLiteral("ratewerkform"));
    setWindowTitle(QStringLiteral("Fragen eingeben"));
    resize(640, 480);
}
