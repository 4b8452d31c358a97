#pragma once
// Die Aufstellung vor einem Spiel mit mehreren Spielern: wie viele, und ihre Namen; oder statt
// der Tastatur die Handys im Raum, als Buzzer oder mit Antworten von allen.
#include "quiz/regeln/mehrspieler.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class Uhr;
class Zeitgeber;

class mehrspielerform : public QWidget {
  public:
    using Namen = std::array<QString, Mehrspielerrunde::höchstens>;

    explicit mehrspielerform(Uhr& uhr);
    ~mehrspielerform() override;

    // Zeigt die Aufstellung mittig auf dem Bildschirm; alle Tasten gehen ins Namensfeld.
    void zeigen();

    // Genau einer der drei wird einmal gerufen, nachdem sich das Fenster geschlossen hat.
    std::function<void()> bei_einzelspiel;
    std::function<void(const Namen& namen, int teilnehmer)> bei_ende;
    // modus wie Handy= in der quiz.ini: 1 Buzzer, 2 alle antworten.
    std::function<void(int modus)> bei_handys;

  protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void zahl_gewählt(int anzahl);
    bool taste(int code);
    void ende();
    void einzelspiel();
    void handys(int modus);
    bool schließen();

    int spielerzahl = 0;
    int namen_nummer = 1;
    Namen spielernamen;
    bool m_geschlossen = false;

    QLabel* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    std::array<QWidget*, 4> ziffern{};     // Image11 bis Image14
    std::array<QWidget*, 2> handyknöpfe{}; // Handy1 (Buzzer), Handy2 (alle antworten)
    std::unique_ptr<Zeitgeber> Timer1;
};
