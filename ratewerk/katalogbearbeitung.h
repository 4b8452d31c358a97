#pragma once
// Ein Katalog in Bearbeitung: alle Einträge im Speicher, die gezeigte Stelle, die Löschmarken
// und das Zurückschreiben. Das Fenster zeigt nur, was hier steht.
#include "common/eintrag.h"
#include "common/katalogtext.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class Katalogbearbeitung {
  public:
    // So markiert der Editor eine Frage zum Löschen, in der Sprache des Benutzers; die Datei
    // selbst kennt keine Marke. Eine Frage, die in der Datei so heißt wie die deutsche Marke,
    // gilt als markiert, in jeder Sprache.
    static QString löschmarke();
    static QString dateimarke() { return QStringLiteral("Wird beim Speichern gelöscht"); }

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

    bool offen() const { return !m_zeilen.empty(); }
    const QString& katalogpfad() const { return m_pfad; }
    int anzahl() const { return int(m_zeilen.size()); }
    int position() const { return m_position; }
    // "3/17": Stelle und Anzahl, wie sie über dem Blätterknopf stehen.
    QString stellung() const;

    // Blättern, an beiden Enden ringsum.
    void weiter();
    void zurück();
    void gehe_zu(int position);

    // Die Einträge der Reihe nach. Ein Verweis gilt bis zum nächsten Öffnen oder Speichern.
    class Eintragsliste {
      public:
        const Eintrag& operator[](size_t i) const { return m_von->eintrag(i); }
        size_t size() const { return m_von->m_zeilen.size(); }

      private:
        friend class Katalogbearbeitung;
        explicit Eintragsliste(const Katalogbearbeitung* von) : m_von(von) {}
        const Katalogbearbeitung* m_von;
    };
    const Eintrag& aktuell() const { return eintrag(size_t(m_position)); }
    Eintragsliste einträge() const { return Eintragsliste(this); }
    void setze_feld(int feld, const QString& text);
    void zum_löschen_markieren() { setze_feld(frage, löschmarke()); }
    static bool markiert(const Eintrag& e) {
        return e.feld[frage] == löschmarke() || e.feld[frage] == dateimarke();
    }

  private:
    const Eintrag& eintrag(size_t i) const;

    QString m_pfad;
    // Der Katalog, wie er gelesen wurde; die Zeilen zeigen hinein.
    QByteArray m_inhalt;
    // Je Eintrag seine Zeile; heil heißt hier auch: seit dem Öffnen nicht geändert.
    std::vector<Katalogzeile> m_zeilen;
    // Die Einträge, die schon jemand angesehen oder geändert hat; die übrigen sind leer. So
    // kostet ein großer Katalog beim Öffnen und Schließen kaum mehr als sein Text.
    mutable std::vector<std::unique_ptr<Eintrag>> m_einträge;
    int m_position = 0;
};
