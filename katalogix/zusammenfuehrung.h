#pragma once
// Die Auswahl der Kataloge, ihre Summen und das Zusammenführen in einen Ausgabekatalog.
// Ohne Fenster, damit Tests die Regeln unmittelbar prüfen können.
#include <QString>
#include <QStringList>

// Trennt Ordner und Dateinamen; eine Wurzel, die schon auf den Trenner endet, bekommt keinen.
QString ordner_mit_trenner(const QString& ordner);

class Katalogauswahl {
  public:
    // Hängt pfad an; false, wenn dort keine lesbare Datei (mehr) liegt.
    bool hinzufügen(const QString& pfad);
    // Ohne gültigen Index geschieht nichts.
    void entfernen(qsizetype index);
    void leeren();

    const QStringList& einträge() const { return m_einträge; }
    qsizetype anzahl() const { return m_einträge.size(); }
    // Die Summe der Längen aller aufgeführten Dateien, bei jeder Änderung neu gemessen.
    qint64 gesamt_bytes() const { return m_gesamt_bytes; }

  private:
    void neu_messen();
    QStringList m_einträge;
    qint64 m_gesamt_bytes = 0;
};

struct Zusammenführung {
    enum class Ausgang { ausgabe_ungültig, keine_kataloge, nur_ein_katalog, schreibfehler, fertig };
    Ausgang ausgang = Ausgang::ausgabe_ungültig;
    qint64 kopierte_zeilen = 0;
    QString grund; // beim Schreibfehler, deutsch
};

// Schreibt die nicht leeren Zeilen aller Kataloge der Reihe nach, unverändert und mit CR LF, in
// die Ausgabe. Ausgabe ist der Text aus dem Namensfeld; ein relativer Name gilt im Startordner.
// Die Ausgabe ersetzt eine vorhandene Datei erst, wenn alles geschrieben ist; bis dahin bleibt
// diese unberührt, auch wenn sie selbst unter den Katalogen ist.
Zusammenführung kataloge_zusammenführen(const QString& ausgabe, const QStringList& kataloge,
                                        const QString& startverzeichnis);

// Die Meldung zum Ausgang, wie das Fenster und die Kommandozeile sie zeigen; ausgabe ist der
// Text aus dem Namensfeld.
QString zusammenführung_meldung(const Zusammenführung& ergebnis, const QString& ausgabe);

// Die Meldung, wenn ein gewählter Katalog sich nicht lesen lässt.
QString katalog_unlesbar_meldung(const QString& pfad);
