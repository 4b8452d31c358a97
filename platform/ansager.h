#pragma once
// Sagt einem Bildschirmleser etwas an, ohne den Fokus zu bewegen: eine unsichtbare Meldung mit
// der Rolle "Benachrichtigung", die für jede Ansage den Text als Namen bekommt und kurz
// verborgen und wieder gezeigt wird. Darauf spricht ein Bildschirmleser sie sofort, was auch
// immer den Fokus hat. Sie steht in einer Statusleiste: so sagt er nur den Text, nicht vorher
// jedes Mal "Benachrichtigung".
#include <QString>
#include <QWidget>
#include <functional>

class QTimer;

class Ansager : public QWidget {
    Q_OBJECT

  public:
    // Lebt im Fenster, dessen Ansagen es spricht; die Leiste ist 1 × 1 Punkt groß und zeichnet
    // nichts, Maus und Tastatur gehen durch sie hindurch.
    explicit Ansager(QWidget* fenster);

    // Sagt den Text an. Mehrere Ansagen in einem Durchlauf der Ereignisschleife gehen als die
    // letzte hinaus: ein Bildschirmleser würde die früheren ohnehin sofort abbrechen.
    void sagen(const QString& text);
    // Was zuletzt hinausging.
    QString gesagt() const;

    // Für Tests: nach jeder Ansage, die hinausgeht.
    std::function<void(const QString&)> beim_sagen;

  private:
    void hinaus();
    QWidget* m_meldung;
    QTimer* m_gleich;
    QString m_text;
};

// Sagt im Fenster an, mit seinem Ansager; beim ersten Mal wird er angelegt. Für Fenster, die
// nur hier und da etwas ansagen, was sich ohne Fokus ändert (Zähler, Summen, Stellung).
void ansagen(QWidget& fenster, const QString& text);
