#pragma once
// Ein Katalog in Bearbeitung: alle Einträge im Speicher, die gezeigte Stelle, die Löschmarken
// und das Zurückschreiben. Das Fenster zeigt nur, was hier steht.
#include "ratewerk/eintrag.h"

#include <QString>
#include <vector>

class Katalogbearbeitung {
  public:
    // So markiert der Editor eine Frage zum Löschen; die Datei selbst kennt keine Marke.
    static QString löschmarke() { return QStringLiteral("Wird beim Speichern gelöscht"); }

    struct Ergebnis {
        bool ok = true;
        QString meldung;  // deutsch, leer bei Erfolg
        int eintrag = -1; // der Eintrag, an dem es scheiterte, sonst -1
        int feld = -1;    // sein Feld, sonst -1
        explicit operator bool() const { return ok; }
    };

    // Liest den Katalog ganz, jede Zeile ein Eintrag, ohne Obergrenze: so geht beim
    // Zurückschreiben keine Frage verloren. Was nicht lesbar ist, lässt den Stand unverändert.
    // Beschädigte Zeilen werden geöffnet; dann ist ok gesetzt und meldung warnt vor ihnen.
    Ergebnis öffnen(const QString& pfad);
    // Schreibt alle nicht markierten Einträge in ihrer Reihenfolge zurück, in einem Zug über eine
    // Ersatzdatei. Scheitert es, bleibt die Datei, wie sie war, und die Bearbeitung offen.
    Ergebnis speichern();

    bool offen() const { return !m_einträge.empty(); }
    const QString& katalogpfad() const { return m_pfad; }
    int anzahl() const { return int(m_einträge.size()); }
    int position() const { return m_position; }
    // "3/17": Stelle und Anzahl, wie sie über dem Blätterknopf stehen.
    QString stellung() const;

    // Blättern, an beiden Enden ringsum.
    void weiter();
    void zurück();
    void gehe_zu(int position);

    const Eintrag& aktuell() const { return m_einträge.at(size_t(m_position)); }
    const std::vector<Eintrag>& einträge() const { return m_einträge; }
    void setze_feld(int feld, const QString& text);
    void zum_löschen_markieren() { setze_feld(frage, löschmarke()); }
    static bool markiert(const Eintrag& e) { return e.feld[frage] == löschmarke(); }

  private:
    QString m_pfad;
    std::vector<Eintrag> m_einträge;
    // Die gelesenen Zeilen der Einträge, die seit dem Öffnen nicht geändert wurden; sonst leer.
    std::vector<QByteArray> m_zeilen;
    int m_position = 0;
};
