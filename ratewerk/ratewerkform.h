#pragma once
#include "platform/umgebung.h"

#include <QWidget>

// Das Eingabefenster des Frageneditors.
class ratewerkform : public QWidget {
public:
    explicit ratewerkform(Umgebung& umgebung, QWidget* eltern = nullptr);

private:
    Umgebung& m_umgebung;
};
