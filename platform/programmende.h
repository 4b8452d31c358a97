#pragma once
// Das sofortige Ende des Programms. Vorher wird alles Gespeicherte gesichert.
#include <functional>
#include <vector>

class Programmende {
  public:
    virtual ~Programmende() = default;
    // Kehrt nicht zurück (die Testfassung wirft eine Ausnahme, damit nichts danach läuft).
    [[noreturn]] void beenden(int code = 0);
    // Was vor dem Ende noch zu sichern ist, etwa der Einstellungsspeicher.
    void vorher(std::function<void()> aufgabe) { m_vorher.push_back(std::move(aufgabe)); }

  protected:
    [[noreturn]] virtual void prozess_beenden(int code) = 0;

  private:
    std::vector<std::function<void()>> m_vorher;
};

class SofortigesEnde : public Programmende {
  protected:
    [[noreturn]] void prozess_beenden(int code) override;
};
