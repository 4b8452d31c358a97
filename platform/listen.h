#pragma once
// Laufwerks-, Ordner- und Dateiliste zum Blättern im Dateisystem, ohne Dateidialog. Jede Liste
// meldet ihren Wechsel über ein Signal; listen_verbinden() hält die drei im Gleichschritt.
#include <QListWidget>
#include <QString>
#include <QStringList>

// Die eingehängten Datenträger, je Eintrag Wurzelpfad und Name.
class Laufwerksliste : public QListWidget {
    Q_OBJECT
  public:
    static constexpr int pfadrolle = Qt::UserRole;

    explicit Laufwerksliste(QWidget* eltern = nullptr);
    // Liest die Datenträger neu ein; das aktuelle Laufwerk bleibt, solange es noch da ist.
    void aktualisieren();
    // Wurzelpfad des aktuellen Laufwerks, leer ohne Auswahl.
    QString laufwerk() const;
    // Wählt das Laufwerk, auf dem pfad liegt; false, wenn keins passt.
    bool setze_laufwerk(const QString& pfad);
    // Wurzelpfad des aufgeführten Laufwerks, auf dem pfad liegt, sonst leer.
    QString laufwerk_von(const QString& pfad) const;

  signals:
    void laufwerkGewechselt(const QString& wurzel);

  private:
    bool m_füllen = false;
};

// Der Weg von der Wurzel bis zum aktuellen Ordner, darunter dessen Unterordner, eingerückt wie
// ein Baum. Doppelklick oder Eingabetaste auf einen Eintrag wechselt dorthin.
class Ordnerliste : public QListWidget {
    Q_OBJECT
  public:
    static constexpr int pfadrolle = Qt::UserRole;

    explicit Ordnerliste(QWidget* eltern = nullptr);
    QString ordner() const { return m_ordner; }
    // false, wenn pfad kein lesbarer Ordner ist; dann bleibt alles, wie es war.
    bool setze_ordner(const QString& pfad);
    void aktualisieren();

  signals:
    void ordnerGewechselt(const QString& pfad);

  private:
    QString m_ordner;
};

// Die Dateien eines Ordners, auch versteckte, wahlweise nach Muster ("*.dat", mehrere durch
// ";" getrennt, ohne Rücksicht auf Groß- und Kleinschreibung). Mehrere lassen sich markieren.
class Dateiliste : public QListWidget {
    Q_OBJECT
  public:
    explicit Dateiliste(QWidget* eltern = nullptr);
    QString ordner() const { return m_ordner; }
    // false, wenn pfad kein Ordner ist; dann bleibt die Liste, wie sie war.
    bool setze_ordner(const QString& pfad);
    QString muster() const { return m_muster; }
    void setze_muster(const QString& muster);
    void aktualisieren();
    // Alle angezeigten Namen bzw. die markierten, jeweils in der Reihenfolge der Liste.
    QStringList dateien() const;
    QStringList gewählte_dateien() const;

  signals:
    // Doppelklick oder Eingabetaste auf einer Datei; mit vollständigem Pfad.
    void dateiGeoeffnet(const QString& pfad);

  private:
    QString m_ordner;
    QString m_muster;
};

// Laufwerkswechsel führt die Ordnerliste an die Wurzel des neuen Laufwerks, Ordnerwechsel
// zeigt dessen Dateien und stellt das passende Laufwerk ein. Gleicht beim Aufruf einmal an.
void listen_verbinden(Laufwerksliste& laufwerke, Ordnerliste& ordner, Dateiliste& dateien);
