#pragma once
// Der Server für die Handys der Mitspieler: liefert die Seite aus den eigenen Ressourcen und
// hält je Handy eine WebSocket-Verbindung, beides auf einem Port. Er kennt die Regeln des Spiels
// nicht: er sagt dem Spiel nur, wer sich gemeldet, wer den Buzzer gedrückt und wer was
// geantwortet hat, und gibt weiter, was das Spiel den Handys zeigen will.
#include "antwortsammlung.h"
#include "beitrittsbremse.h"
#include "buzzerordnung.h"
#include "sitzplan.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHttpServer>
#include <QJsonObject>
#include <QObject>
#include <QRandomGenerator>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

class QWebSocket;

enum class Handymodus { aus = 0, buzzer = 1, alle = 2 };

struct Handyspieler {
    int platz = -1;
    QString name;
    int punkte = 0;
    bool verbunden = false;
};

struct Handyurteil {
    int platz = -1;
    int punkte = 0;
    // "richtig", "falsch", "zeit" oder leer (hat nicht mitgespielt)
    QString ergebnis;
};

class Handyserver : public QObject {
    Q_OBJECT
  public:
    static constexpr int höchstens_verbindungen = 400;

    explicit Handyserver(Handymodus modus, QObject* eltern = nullptr);
    // Nur für Messungen mit vielen Handys von einer Adresse (Vorgabe: 10 je Minute).
    void setze_beitrittsgrenze(int je_minute) { m_bremse = Beitrittsbremse(je_minute); }
    ~Handyserver() override;

    // Lauscht nur auf dieser Adresse. false mit deutscher Meldung, etwa wenn der Port belegt
    // ist.
    bool starten(const QHostAddress& adresse, quint16 port);
    void anhalten();
    bool läuft() const;
    QString fehlermeldung() const { return m_fehler; }
    quint16 port() const { return m_port; }
    QHostAddress adresse() const { return m_adresse; }
    // Der Link ohne Code, wie er als Text gezeigt wird, und mit Code für den QR-Code.
    QString link() const;
    QString link_mit_code() const;
    QString spielcode() const { return m_spielcode; }
    Handymodus modus() const { return m_modus; }

    // --- Plätze
    std::vector<Handyspieler> spieler() const;
    int anzahl_spieler() const { return m_plätze.anzahl_aktive(); }
    void entfernen(int platz);
    void sperren(bool gesperrt);
    bool gesperrt() const { return m_plätze.gesperrt(); }
    void punkte_setzen(int platz, int punkte);

    // --- Ablauf, vom Spiel gesteuert
    void warten_zeigen(const QString& text);
    // Eine neue Frage: Text und die vier Antworten in der Reihenfolge des Bildschirms. Die
    // richtige Antwort erfährt der Server erst mit dem Urteil.
    void frage_zeigen(int frage, const QString& text, const QStringList& antworten);
    // Buzzer-Modus: die Buzzer gehen für alle Handys zugleich auf, vorlauf_ms nach jetzt.
    void buzzer_öffnen(double vorlauf_ms = 120);
    void zug_geben(int platz);
    // Ende der Frage: keine Drücke und Antworten mehr; jedes Handy erfährt die richtige
    // Antwort, sein Ergebnis und seine Punkte.
    void urteil_senden(int richtige_wahl, const std::vector<Handyurteil>& urteile);
    // Die Handys sprechen ihre eigene Sprache: was der Server ihnen an Text schickt, ist deutsch,
    // und die Seite übersetzt, was sie kennt (handy.js); daher hier kein tr().
    void
    ende_zeigen(const QString& text = QStringLiteral("Das Spiel ist aus. Danke fürs Mitspielen!"));

    int anzahl_antworten() const { return m_antworten.anzahl(); }
    // Die Zeile (1 bis 4), die der Spieler zur laufenden Frage gewählt hat; 0: keine.
    int wahl(int platz) const { return m_antworten.wahl(platz); }
    // Alle je vergebenen Plätze, auch die entfernter Spieler.
    int anzahl_plätze() const { return m_plätze.anzahl(); }
    std::array<int, 4> antwortverteilung() const { return m_antworten.verteilung(); }
    const std::vector<Buzzdruck>& buzzreihenfolge() const { return m_buzzer.reihenfolge(); }
    QString name(int platz) const;
    // Millisekunden seit dem Start des Servers; die Uhr der Buzzer-Reihenfolge.
    double jetzt_ms() const;

  signals:
    void spielerGeaendert();
    // Buzzer-Modus: die Reihenfolge steht fest oder ist hinten gewachsen.
    void buzzReihenfolge();
    void antwortEingegangen(int platz, int frage, int wahl);

  private:
    struct Verbindung;
    void neue_verbindungen();
    void nachricht(Verbindung* v, const QString& text);
    void beitreten(Verbindung* v, const QString& code, const QString& name);
    void wiederkommen(Verbindung* v, const QString& marke);
    void platz_binden(Verbindung* v, int platz);
    void stand_senden(Verbindung* v);
    void buzz(Verbindung* v, double handy_ms, double ankunft_ms);
    void antwort(Verbindung* v, int frage, int wahl);
    void pingen();
    void entscheiden();
    void senden(Verbindung* v, const QJsonObject& o);
    void allen_senden(const QJsonObject& o);
    void schließen(Verbindung* v, const QString& grund);
    Verbindung* verbindung_zum_platz(int platz) const;
    QJsonObject zug_nachricht(int platz) const;

    Handymodus m_modus;
    QHttpServer m_http;
    QHostAddress m_adresse;
    quint16 m_port = 0;
    QString m_fehler;
    QString m_spielcode;
    QElapsedTimer m_uhr;
    QRandomGenerator m_zufall;
    Sitzplan m_plätze;
    Beitrittsbremse m_bremse;
    Buzzerrunde m_buzzer{m_zufall};
    Antwortsammlung m_antworten;
    std::vector<std::unique_ptr<Verbindung>> m_verbindungen;
    QTimer m_ping;
    QTimer m_entscheidung;
    // Was ein Handy beim Wiederkommen sieht.
    QJsonObject m_frage;
    QJsonObject m_urteil;
    QString m_warten = QStringLiteral("Gleich geht es los.");
    int m_zug = -1;
    bool m_buzzer_offen = false;
    std::vector<Handyurteil> m_letzte_urteile;
};
