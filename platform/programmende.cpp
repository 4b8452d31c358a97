#include "platform/programmende.h"

#include <cstdio>
#include <cstdlib>

void Programmende::beenden(int code) {
    auto aufgaben = std::move(m_vorher);
    m_vorher.clear();
    for (auto& aufgabe : aufgaben)
        aufgabe();
    prozess_beenden(code);
    std::abort(); // eine Unterklasse, die doch zurückkehrt, darf nicht weiterlaufen
}

void SofortigesEnde::prozess_beenden(int code) {
    std::fflush(nullptr);
    // Sofort: keine Ereignisschleife läuft weiter, kein Handler kommt danach noch dran.
    std::_Exit(code);
}
