#pragma once
// Mehrere Spieler an einer Tastatur: wer mit seiner Taste zuerst zugreift, hat den Zug und
// antwortet; richtig +1, falsch -1, abgelaufene Zeit -3. Ohne Fenster, mit der Zeit der Uhr.
// Spielen die Mitspieler am Handy, greift zu, wen die Buzzer-Reihenfolge vorn sieht, und es
// können beliebig viele sein; die Spielertasten der Tastatur gelten dann nicht.
#include <cstddef>
#include <vector>

class Mehrspielerrunde {
  public:
    static constexpr int höchstens = 4;
    // Nach jeder gezeigten Frage sind die Spielertasten so lange gesperrt (Sekunden).
    static constexpr double sperrzeit = 0.25;

    // Die Taste eines Spielers (Q, P, C, M als virtuelle Tastencodes); 0 für andere Tasten.
    static int spieler_der_taste(int code);

    // Wie viele mitspielen (1 bis 4); nur sie können die Highscore anführen.
    void setze_teilnehmer(int anzahl);
    int teilnehmer() const { return m_teilnehmer; }
    // Mitspieler an Handys, auch mehr als vier und später Hinzukommende (mit 0 Punkten).
    void setze_handyspieler(int anzahl);
    bool handyspiel() const { return m_handyspiel; }
    // Ein entfernter Spieler kann die Highscore nicht mehr anführen.
    void ausscheiden(int spieler);

    // Eine neue Frage steht zur Zeit jetzt auf dem Schirm: der Zug ist wieder offen.
    void frage_gezeigt(double jetzt);

    enum class Wirkung { keine, marken_gelöscht, zug_genommen };
    // Jede Taste im Spiel kommt hierher, bevor sie sonst etwas bewirkt.
    Wirkung taste(int code, double jetzt);

    // Der Spieler greift zu, wie mit seiner Taste; true, wenn er den Zug jetzt hat.
    bool zug_nehmen(int spieler, double jetzt);

    bool tasten_frei(double jetzt);
    bool spieler_am_zug() const { return m_spieler_am_zug; }
    int am_zug() const { return m_am_zug; } // 0: niemand hält die Marke
    int punkte(int spieler) const;

    // Die Antwort des Spielers mit der Marke, und die abgelaufene Zeit: auch ohne neuen Zugriff
    // trifft sie den, der zuletzt den Zug hatte.
    void antwort(bool richtig);
    void zeit_abgelaufen();
    // Wenn alle antworten: jede richtige Antwort zählt einen Punkt für ihren Spieler, wie im
    // Spiel allein.
    void richtig_gezählt(int spieler);

    struct Führung {
        int spieler = 0;
        int punkte = 0;
    };
    // Der Beste unter den Teilnehmern; bei Gleichstand der mit der höheren Nummer. Im
    // Handyspiel ohne verbliebenen Spieler: Spieler 0.
    Führung führender() const;

  private:
    void scharf_machen(double jetzt);

    int m_teilnehmer = höchstens;
    bool m_handyspiel = false;
    std::vector<bool> m_ausgeschieden;
    bool m_tasten_frei = false;
    bool m_spieler_am_zug = false;
    int m_am_zug = 0;
    double m_scharf_ab = 0;
    bool m_scharf_ausstehend = false;
    bool m_zugriff_in_dieser_frage = false;
    std::vector<int> m_punkte = std::vector<int>(höchstens);
};
