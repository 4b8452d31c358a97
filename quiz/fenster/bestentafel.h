#pragma once
// Die Bestenliste im Spielfenster, wo sonst die vier Felder der Spielerleiste stehen: zwei
// Reihen zu vier Feldern, "1. ● Anna  12", links oben der Beste.
#include "quiz/regeln/bestenliste.h"

#include <QWidget>
#include <array>

class QLabel;

class Bestentafel : public QWidget {
  public:
    explicit Bestentafel(QWidget* eltern = nullptr);
    void zeigen(const std::vector<Bestenzeile>& zeilen);
    // Der Text einer Zeile (0 bis 7), wie er dasteht; leer, wenn sie frei ist.
    QString zeile(int i) const;

  private:
    std::array<QLabel*, Bestenliste::zeilen> m_zeilen{};
};
