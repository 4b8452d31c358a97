#pragma once
// Das Spielfenster: eine Partie von der Konfiguration bis zum Schlussbild.
#include "common/frageeintrag.h"
#include "common/katalogzeile.h"
#include "common/zeilen.h"
#include "platform/bild.h"
#include "platform/umgebung.h"
#include "quiz/regeln/ansagen.h"
#include "quiz/regeln/handyeinstellung.h"
#include "quiz/regeln/highscore.h"
#include "quiz/regeln/mehrspieler.h"
#include "quiz/spielfenster/vollbild.h"
#include "quiz/spielfenster/ziehung.h"

#include <QByteArrayView>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class Bestentafel;
class Handyserver;
struct Spielansagen;
class Handytafel;
class Highscoreform;
class mehrspielerform;
class QFrame;
class QIODevice;
class QLabel;
class QPushButton;
class Textfeld;

// Eine gehaltene Frage, wie der Spieler sie zeigt und prüft: entschlüsselte Texte als
// Ausschnitte der Fragentabelle, die richtige Nummer als Zahl. Gilt, solange die Tabelle steht.
struct SpielFrage {
    QByteArrayView fragetext;
    std::array<QByteArrayView, 4> antworten;
    QByteArrayView bilddatei;
    QByteArrayView sounddatei;
    bool mit_playknopf = false; // Feld 9 ist "OK"
    double richtige_nummer = 0;
};

// Die gehaltenen Fragen. Von jeder Zeile nur der entschlüsselte Anfang bis zum neunten Feld,
// alle hintereinander in einem Puffer: 5001 Fragen sind so ein Block statt 35.000 kleiner, und
// die Reservefelder belegen nichts.
class Fragentabelle {
  public:
    // Liest den Katalog in Blöcken bis zum Ende und hält die ersten `höchstens` nicht leeren
    // Zeilen; was vorher da war, geht. Nur diese Zeilen werden zerlegt und entschlüsselt, die
    // übrigen bloß gezählt. Eine Zeile über `zeilengrenze` Bytes ist beschädigt und zählt
    // nicht. Gibt die Zahl aller übrigen nicht leeren Zeilen zurück.
    qsizetype laden(QIODevice& katalog, int höchstens,
                    qsizetype zeilengrenze = längste_katalogzeile);
    int anzahl() const { return int(m_plätze.size()); }
    SpielFrage operator[](size_t platz) const;

  private:
    using Grenzen = std::array<Feldgrenze, FrageEintrag::verschlüsselte_felder>;
    // Mit gefunden kommen die Feldgrenzen vom schnellen Weg, sonst füllt sie der allgemeine.
    void anhängen(QByteArrayView zeile, Grenzen& felder, bool gefunden);
    static constexpr int textfelder = 7; // Frage, vier Antworten, Bild, Klang
    struct Text {
        quint32 anfang, länge;
    };
    struct Platz {
        std::array<Text, textfelder> texte; // im Puffer: der entschlüsselte Zeilenanfang
        double richtige_nummer;
        bool mit_playknopf;
    };
    QByteArray m_texte;
    std::vector<Platz> m_plätze;
};

// Der Spielstand, der im Fenster für den ganzen Lauf lebt.
struct Spielstand {
    QString ini_datei;
    QString startverzeichnis;
    QString katalogdatei;
    QString endedatei;
    QString hilfe_schalter;
    QString sound_schalter;
    double timer_intervall = 0;
    double pausendauer = 0;
    double score_schalter = 0;
    double multi_schalter = 0;
    std::array<QString, 6> info;
    QString info_text; // der Text der Über-Tafel
    QString erkannte_zeilen;

    int fragenanzahl = 0;            // gehaltene Fragen; nach ihnen richten sich Zähler und Ende
    qsizetype zeilen_im_katalog = 0; // nicht leere Zeilen der Datei
    Fragentabelle fragen;

    bool spiel_gestartet = false;
    bool spiel_aus = false;
    int fragenzähler = 0;
    int aktuelle_frage = 0;
    std::array<int, 4> feld_in_zeile{1, 2, 3, 4};
    int gewählte_antwort = 0;
    int zeitschritt = 0;
    qint32 punkte = 0;
    bool letzte_antwort_richtig = false;
    bool mehrspielermodus = false;
};

class quizform : public QWidget {
  public:
    // Höchstens so viele Fragen hält der Spieler (Plätze 0 bis 5000).
    static constexpr int höchste_fragenzahl = 5001;

    // samen: fester Startwert des Zufalls für Tests; ohne ihn ein neuer je Lauf.
    explicit quizform(Umgebung& umgebung, std::optional<quint64> samen = std::nullopt,
                      QWidget* eltern = nullptr);
    ~quizform() override;

    // Der Startablauf mit dem Argument der Kommandozeile; zeigt danach das Fenster.
    void starten(const QString& argument);

    const Spielstand& stand() const { return m_stand; }
    const Highscoreeintrag& highscore() const { return m_highscore; }
    const Mehrspielerrunde& runde() const { return m_runde; }
    // Der Server für die Handys der Mitspieler; nullptr, wenn ohne Handys gespielt wird.
    const Handyserver* handyserver() const { return m_handy.get(); }
    // Fenster oder Vollbild, Maßstab und Bildschirm (vollbild.cpp).
    Vorfuehrung& vorführung() { return *m_vorführung; }

    // Die Prozeduren des Spiels.
    void inidatei_laden();
    void ini_auswertung(const QString& zeile);
    void fragen_zählen();
    void fragen_laden();
    void fragen_mischen();
    void fragenzähler_auswerten();
    void zufallsposition_der_antwortfelder();
    void fragen_unsichtbar();
    void fragen_sichtbar();
    void zeitanzeige_rücksetzen();
    void kurze_pause();
    void kurze_pause_anwendergesteuert();
    void lange_pause();
    void antwortfeld_geklickt(int nummer);
    void antwort_auswerten();
    void richtige_antwort();
    void falsche_antwort();
    void punkte_auswerten();
    void hundert_prozent_richtig();
    void alle_fragen_beantwortet();
    void das_wahr_wohl_nix();
    void endefrage();
    void wav_abspielen(const QString& pfad);
    void readhiscore();
    void savehiscore();
    void debug_mode();
    void mehrspieler(int code);
    void spielerzeigen();
    void mehrspielerpunkteauswerten();
    void multiplayerscore();

  protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void steuerelemente_anlegen();
    void start_geklickt();
    void playknopf_geklickt();
    void zeitgeber_tick();
    void antworten_zeigen_im_layout(int layout);
    void schlussbild(int datensatz, const QString& meldung_ohne_katalog);
    void ende_des_programms();
    QString daten_ordner() const;
    static std::optional<QByteArray> datei_lesen(const QString& pfad);
    QString pfad_im_start(const QString& name) const;
    void fokus_zum_fenster();
    void fenster_zeigen();
    void highscore_anbieten();
    void aufstellung_zeigen();
    void aufstellung_beendet(const std::array<QString, 4>& namen, int teilnehmer);
    // Die Punkteanzeige sagt "Multi": mehrere spielen, das Spiel beginnt im Mehrspielermodus.
    void mehrspieler_anzeigen();
    void handys_gewählt(int modus);
    void spielerpunkte_zeigen();
    // Mitspieler am Handy (handybetrieb.cpp).
    bool handy_starten();
    void handy_adresse_wechseln(const QString& adresse);
    void handy_spieler_geändert();
    bool handy_start_erlaubt();
    void handy_frage_zeigen();
    void handy_buzz();
    void handy_antwort(int platz, int frage, int wahl);
    void handy_urteil_vorab(bool richtig);
    void handy_zeit_abgelaufen();
    void handy_alle_urteilen();
    void handy_alle_beantwortet();
    void handy_status_zeigen();
    void handy_rangliste_zeigen();
    void handy_ende();
    int handy_richtige_zeile() const;
    QString spielername(int spieler) const;
    void fokus_zurückholen();
    void score_geklickt();
    void nach_highscorefenster();
    void überknopf_geklickt();
    void über_schließen();
    void überknopf_taste(int code);
    void playknopf_nach_frage();
    // Die Antwortzeit läuft nur in einem laufenden Spiel: gestartet, nicht vorbei, in keiner
    // Pause und ohne offene Tafel, Highscore oder Diagnose.
    bool antwortzeit_darf_laufen() const;
    void antwortzeit_fortsetzen();
    // Ansagen für Bildschirmleser und die Antwortzeit, die ein Spieler verlängert (ansagen.cpp).
    void ansagen_einrichten();
    void ansagen(const QString& text, Ansagefolge::Art art);
    void ansage_fällig();
    double antwortschritt_ms();
    void ansage_frage();
    // Die Antworten in der Reihenfolge der Zeilen auf dem Schirm.
    std::array<QString, 4> antworten_in_zeilen() const;
    void ansage_zeitschritt();
    void ansage_urteil(bool richtig);
    void ansage_spielerpunkte();
    void ansage_zug();
    void ansage_schluss();
    void ansage_über(bool offen);
    bool ansage_taste(int code);

    Umgebung& m_umgebung;
    std::unique_ptr<Vorfuehrung> m_vorführung;
    Spielstand m_stand;
    std::mt19937_64 m_zufall;
    Ziehung m_ziehung;          // die noch nicht gezogenen Plätze
    int m_eingabe_gesperrt = 0; // > 0 während einer Pause nach Antwort oder Zeitablauf
    bool m_mehrspieler_angezeigt = false;
    std::unique_ptr<Zeitgeber> Timer1;
    std::unique_ptr<Zeitgeber> m_fokus_zurück; // holt den Fokus eine Sekunde nach dem Verlust
    Highscoreeintrag m_highscore;
    std::unique_ptr<Highscoreform> m_highscoreform;
    bool m_diagnose_offen = false;
    Mehrspielerrunde m_runde;
    std::unique_ptr<mehrspielerform> m_aufstellung;
    Handyeinstellung m_handy_einstellung;
    std::unique_ptr<Handyserver> m_handy;
    bool m_handy_geurteilt = false; // das Urteil der laufenden Frage ist an die Handys
    std::unique_ptr<Spielansagen> m_ansage;

    Bildfeld* Bild = nullptr;
    Textfeld* frage = nullptr;
    std::array<Textfeld*, 4> k{};
    std::array<Bildfeld*, 4> ziffernbilder{}; // Image11 bis Image14
    QPushButton* pauseknopf = nullptr;
    QPushButton* überknopf = nullptr;
    QPushButton* endeknopf = nullptr;
    Textfeld* Score = nullptr;
    QLabel* Label1 = nullptr;
    Textfeld* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<Bildfeld*, 5> zeitbilder_an{};  // Image1 bis Image5
    std::array<Bildfeld*, 5> zeitbilder_aus{}; // Image6 bis Image10
    QPushButton* playknopf = nullptr;
    Textfeld* übertext = nullptr;
    std::array<Textfeld*, 4> spielertext{}; // spieler1text bis spieler4text
    std::array<QLabel*, 4> spielerpunkte{}; // p1 bis p4
    std::array<QLabel*, 4> tastenlabel{};   // Label3 bis Label6
    std::array<QFrame*, 7> rahmen{};        // Shape1 bis Shape7
    Handytafel* handytafel = nullptr;
    Bestentafel* bestentafel = nullptr;
    QLabel* handystatus = nullptr;
};
