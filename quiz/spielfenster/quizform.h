#pragma once
#include "platform/umgebung.h"

#include <QWidget>

class quizform : public QWidget {
public:
    explicit quizform(Umgebung& umgebung, QWidget* eltern = nullptr);
    void starten(const QString& argument);

private:
    Umgebung& m_umgebung;
};
