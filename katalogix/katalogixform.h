#pragma once
#include "platform/umgebung.h"

#include <QWidget>

// Das Hauptfenster des Katalogwerkzeugs.
class KATALOGIXform : public QWidget {
public:
    explicit KATALOGIXform(Umgebung& umgebung, QWidget* eltern = nullptr);

private:
    Umgebung& m_umgebung;
};
