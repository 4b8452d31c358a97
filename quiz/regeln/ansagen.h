#pragma once
// Was das Spiel einem Bildschirmleser von sich aus sagt, und wann. Ein Bildschirmleser bricht
// eine Ansage ab, sobald die nächste kommt: ein Urteil darf die folgende Frage nicht
// verschlucken, die Frage das Urteil nicht, und eine Zeitwarnung redet niemandem dazwischen.
// Ohne Fenster, mit der Zeit der Uhr.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace ansagetext {
// "Frage. 1: Mars, 2: Jupiter, 3: Venus, 4: Merkur. Frage 3 von 20." Die Antworten in der
// Reihenfolge der Zeilen auf dem Schirm, jede mit der Taste ihrer Zeile; leere Zeilen fehlen.
QString frage(const QString& fragetext, const std::array<QString, 4>& antworten_in_zeilen,
              int nummer, int anzahl);
// "1 Punkt", "3 Punkte", "-1 Punkt"
QString punkte(int anzahl);
// "Richtig. 4 Punkte." Ohne Punkte (mehrere Spieler: die sagt punktestand) nur "Richtig."
QString richtig(std::optional<int> punkte_danach);
// "Falsch, richtig ist: Dresden. 3 Punkte." Ohne Hilfe (leere richtige Antwort) "Falsch."
QString falsch(const QString& richtige_antwort, std::optional<int> punkte_danach);
QString zeit_abgelaufen();
// "Noch 9 Sekunden." Auf ganze Sekunden gerundet, mindestens eine.
QString restzeit(double sekunden);
// Wessen Punkte sich geändert haben: "Anna hat 3 Punkte." Leer, wenn sich nichts geändert hat.
QString punktestand(const QStringList& namen, const std::vector<int>& vorher,
                    const std::vector<int>& nachher);
QString am_zug(const QString& name);
// Der Name eines Spielers, wie er angesagt wird; ohne Namen "Spieler 2" (nummer ab 1).
QString spielername(const QString& name, int nummer);
// Das Ergebnis am Schluss: "Ergebnis: 9 von 20 Fragen richtig", mit mehreren Spielern
// "Ergebnis: Anna 3 Punkte, Bert 1 Punkt" (Namen wie angezeigt, leer: "Spieler 2").
QString ergebnis(int richtige, int fragenanzahl);
QString ergebnis(const QStringList& namen, const std::vector<int>& punkte);
// "2-fach", "1,5-fach"
QString faktor(double faktor);
// Das Schlussbild: sein Text, die vier Zeilen darunter in Bildschirmreihenfolge, das Ergebnis,
// und wie lange es steht und wie man es verlässt.
QString schluss(const QString& text, const std::array<QString, 4>& zeilen, const QString& ergebnis,
                int minuten, bool mit_esc);
// Die Infotafel: ihre Zeilen und die Tasten, die nur ein Bildschirmleser braucht.
QString infotafel(const QStringList& zeilen, double faktor);
} // namespace ansagetext

// Die Reihenfolge der Ansagen. Jede Ansage hat eine Art; wer gerade spricht, schätzt die
// Sprechdauer nach der Länge des Textes.
class Ansagefolge {
  public:
    enum class Art {
        frage,    // eine neue Frage: wartet auf ein laufendes Urteil, höchstens längste_wartezeit
        urteil,   // Urteil, Punkte, Zeitablauf, Ende: sofort, und wird nicht abgeschnitten
        zeit,     // Zeitwarnung: nur, wenn gerade nichts gesagt wird, sonst danach
        auskunft, // vom Spieler verlangt (Wiederholen, Tafel): sofort, eine wartende Frage danach
    };
    // Solange wartet eine Frage höchstens auf das Ende eines Urteils (Sekunden).
    static constexpr double längste_wartezeit = 2.0;
    // Ansagen, die so dicht nacheinander kommen, gehen in einer auf (Sekunden).
    static constexpr double gleichzeitig = 0.05;

    // Geschätzte Sprechdauer in Sekunden: eher zu lang als zu kurz, damit nichts abgeschnitten
    // wird (ein Bildschirmleser mit Grundeinstellung spricht etwa 15 Zeichen je Sekunde).
    static double sprechdauer(const QString& text);

    // Meldet eine Ansage an. Gibt den Text zurück, der jetzt zu sagen ist (womöglich mit der
    // eben begonnenen zusammengefasst), oder nichts, wenn sie warten muss oder entfällt.
    std::optional<QString> anmelden(const QString& text, Art art, double jetzt);
    // Wann die wartende Ansage fällig wird; nichts, wenn keine wartet.
    std::optional<double> fällig_ab() const;
    // Die wartende Ansage, wenn sie jetzt fällig ist; sie gilt dann als gesagt.
    std::optional<QString> fällige(double jetzt);
    // Vergisst die wartende Ansage (das Spiel ist weiter, sie wäre veraltet).
    void wartende_verwerfen() { m_wartend.reset(); }
    // Zuletzt gesagt.
    const QString& zuletzt() const { return m_text; }

  private:
    QString sagen(const QString& text, Art art, double jetzt);
    bool spricht(double jetzt) const { return jetzt < m_ende; }
    struct Wartend {
        QString text;
        Art art;
        double ab;
    };
    QString m_text;
    Art m_art = Art::auskunft;
    double m_beginn = -1e9;
    double m_ende = -1e9;
    std::optional<Wartend> m_wartend;
};

// Der Faktor für die Antwortzeit, den ein Spieler mit Bildschirmleser wählt. Die Stufen, in
// denen die Taste weiterschaltet, und das Lesen aus dem Einstellungsspeicher (Text).
namespace zeitfaktor {
inline constexpr std::array<double, 4> stufen{1.0, 1.5, 2.0, 3.0};
double nächster(double faktor);
// Unbekanntes oder Beschädigtes gilt als 1.
double lesen(const QString& text);
QString schreiben(double faktor);
} // namespace zeitfaktor
