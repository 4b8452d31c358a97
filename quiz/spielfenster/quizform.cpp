#include "quiz/spielfenster/quizform.h"

quizform::quizform(Umgebung& umgebung, QWidget* eltern) : QWidget(eltern), m_umgebung(umgebung) {
    setObjectName(QStringLiteral("quizform"));
    setWindowTitle(QStringLiteral("Quiz"));
}

void quizform::starten(const QString&) { show(); }
