#pragma once
// Die gerechte Reihenfolge am Buzzer. Handys erreichen den Spielrechner verschieden schnell;
// entscheidend ist darum, wann gedrückt wurde, nicht wann die Nachricht ankam. Jedes Handy
// meldet die Zeit seines Tastendrucks nach seiner eigenen Uhr; deren Versatz zur Uhr des
// Spielrechners schätzt Uhrabgleich aus Ping und Pong. Alle Zeiten in Millisekunden.
#include <QHash>
#include <deque>
#include <optional>
#include <vector>

class QRandomGenerator;

// Jeder Ping und sein Pong grenzen den Versatz ein, denn kein Weg ist kürzer als null: das
// Handy kann den Ping nicht früher empfangen haben, als er gesendet wurde, und der Spielrechner
// den Pong nicht früher, als das Handy ihn abschickte. Der Schnitt dieser Grenzen über alle
// Proben nimmt den schnellsten Hinweg und den schnellsten Rückweg, auch wenn sie aus
// verschiedenen Proben stammen; so irrt die Mitte nur um den halben Unterschied der beiden
// kürzesten Wege, nicht um die zufällige Schieflage einer einzelnen Probe wie bei der Probe
// mit dem kürzesten Umlauf. Weil Uhren verschieden schnell gehen, weitet sich jede Grenze mit
// ihrem Alter; widersprechen ältere Proben den neueren (die Uhr des Handys ist gesprungen),
// zählen nur die neueren.
class Uhrabgleich {
  public:
    static constexpr int proben = 32;
    // So weit dürfen die Uhren auseinanderlaufen: Quarze gehen bis etwa 50 Millionstel falsch,
    // die des Handys und die des Spielrechners zusammen bis 100.
    static constexpr double gang_je_ms = 100e-6;
    // Wie oft der Server pingt: gleich nach dem Beitritt rasch, damit der Abgleich zur ersten
    // Frage steht, danach selten, damit viele ruhende Handys kaum Last machen.
    static constexpr int schnelle_pings = 16;
    static constexpr double schnell_ms = 250;
    static constexpr double später_ms = 2000;

    // gesendet_ms und angekommen_ms nach der Uhr des Spielrechners; empfangen_ms und
    // zurück_ms nach der des Handys, als der Ping ankam und als es den Pong abschickte.
    // Unmögliche Proben (Antwort vor dem Ping, über 10 s) zählen nicht.
    void probe(double gesendet_ms, double empfangen_ms, double zurück_ms, double angekommen_ms);
    // Ein Handy, das nur einen Zeitpunkt nennt.
    void probe(double gesendet_ms, double handy_ms, double angekommen_ms) {
        probe(gesendet_ms, handy_ms, handy_ms, angekommen_ms);
    }
    bool bekannt() const { return !m_proben.empty(); }
    // Uhr des Handys minus Uhr des Spielrechners.
    double versatz_ms() const;
    // Der kürzeste Umlauf durchs Netz (ohne die Zeit, die das Handy selbst brauchte).
    double umlauf_ms() const;
    // Der längste Umlauf der gehaltenen Proben, Bedenkzeit des Handys eingeschlossen: so lange
    // kann eine Nachricht des Handys auch unterwegs sein.
    double längster_umlauf_ms() const;
    double zur_serveruhr(double handy_ms) const { return handy_ms - versatz_ms(); }
    double zur_handyuhr(double server_ms) const { return server_ms + versatz_ms(); }

  private:
    struct Probe {
        double gesendet;
        double angekommen;
        double untergrenze; // Versatz mindestens (Rückweg nicht kürzer als null)
        double obergrenze;  // Versatz höchstens (Hinweg nicht kürzer als null)
    };
    std::deque<Probe> m_proben;
};

struct Buzzdruck {
    int spieler = -1;
    double druck_ms = 0; // geschätzte Druckzeit nach der Uhr des Spielrechners
    double ankunft_ms = 0;
};

class Buzzerrunde {
  public:
    static constexpr double höchstfenster_ms = 300;
    static constexpr double gleichstand_ms = 5;
    static constexpr double sperre_ms = 1000;
    // Spielraum über den längsten gesehenen Umlauf hinaus, den eine Nachricht unterwegs sein
    // darf, und über den halben Unterschied der Umläufe hinaus, den das Sammelfenster wartet.
    static constexpr double spielraum_ms = 30;

    enum class Annahme { gezählt, zu_früh, gesperrt, schon_gedrückt, geschlossen };

    explicit Buzzerrunde(QRandomGenerator& zufall) : m_zufall(zufall) {}

    // Wie lange nach dem ersten Druck gesammelt wird: so lange, wie ein Druck vom langsamsten
    // Handy später ankommen kann als einer vom schnellsten, mit Spielraum, höchstens 300 ms.
    static double sammelfenster(const std::vector<double>& umläufe_ms);

    // Die Buzzer gehen um ab_ms auf (nach der Uhr des Spielrechners); vorher zu drücken sperrt.
    void ankündigen(double ab_ms, double fenster_ms);
    // Nach dem Urteil: weitere Drücke zählen nicht und sperren nicht.
    void schließen();
    bool angekündigt() const { return m_offen_ab.has_value(); }
    double offen_ab() const { return m_offen_ab.value_or(0); }

    Annahme drücken(int spieler, double handy_ms, const Uhrabgleich& uhr, double ankunft_ms);
    // Wann die Reihenfolge feststeht; leer, solange niemand gedrückt hat oder sie schon steht.
    std::optional<double> entscheidung_um() const;
    // Legt die Reihenfolge fest, wenn es so weit ist; true, wenn sie jetzt neu feststeht.
    bool entscheiden(double jetzt_ms);
    bool entschieden() const { return m_entschieden; }
    // Die entschiedene Reihenfolge; spätere Drücke sortieren sich nach dem Ersten ein.
    const std::vector<Buzzdruck>& reihenfolge() const { return m_reihenfolge; }
    bool gesperrt(int spieler, double jetzt_ms) const;

  private:
    QRandomGenerator& m_zufall;
    std::optional<double> m_offen_ab;
    double m_fenster = höchstfenster_ms;
    std::optional<double> m_erste_ankunft;
    bool m_entschieden = false;
    std::vector<Buzzdruck> m_drücke;
    std::vector<Buzzdruck> m_reihenfolge;
    QHash<int, double> m_gesperrt_bis;
};

// Die geschätzte Druckzeit: die Uhr des Handys, übertragen auf den Spielrechner und begrenzt
// durch die Ankunft (nicht später als angekommen, nicht früher als der längste gehaltene Umlauf
// plus Spielraum davor). Ohne Uhrabgleich gilt die Ankunft.
double druckzeit(double handy_ms, const Uhrabgleich& uhr, double ankunft_ms);
