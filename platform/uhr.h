#pragma once
// Uhr, Wartezeiten und Zeitgeber. Tests ersetzen sie durch eine Uhr, die sie selbst vorstellen.
#include <QObject>
#include <functional>
#include <memory>

// Ein Zeitgeber mit Intervall (0 = steht) und Ein-Schalter. Er tickt einmal je Intervall,
// solange er eingeschaltet ist und ein Intervall hat. Ein neues Intervall oder das Einschalten
// startet den Ablauf neu.
class Zeitgeber {
  public:
    virtual ~Zeitgeber() = default;
    virtual void setze_intervall(int millisekunden) = 0;
    virtual int intervall() const = 0;
    virtual void setze_aktiv(bool aktiv) = 0;
    virtual bool aktiv() const = 0;

    std::function<void()> beim_tick;
};

class Uhr {
  public:
    virtual ~Uhr() = default;
    // Sekunden mit Bruchteilen seit einem festen Zeitpunkt; stetig steigend.
    virtual double sekunden() const = 0;
    // Wartet, arbeitet dabei Fensterereignisse ab und verbraucht keine Rechenzeit.
    virtual void warten(double sekunden) = 0;
    virtual std::unique_ptr<Zeitgeber> neuer_zeitgeber() = 0;
};

class SystemUhr : public Uhr {
  public:
    SystemUhr();
    double sekunden() const override;
    void warten(double sekunden) override;
    std::unique_ptr<Zeitgeber> neuer_zeitgeber() override;

  private:
    qint64 m_start_ns;
};
