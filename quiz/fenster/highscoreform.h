#pragma once
// Das Highscore-Fenster: zeigt den gespeicherten Eintrag und bietet an, ihn zu löschen.
// Was danach mit dem Spielfenster geschieht, entscheidet, wer es öffnet.
#include <QDialog>
#include <functional>

class Dialoge;
class QPlainTextEdit;
class QPushButton;

class Highscoreform : public QDialog {
  public:
    explicit Highscoreform(Dialoge& dialoge);

    // Zeigt den Text, mittig über dem Besitzer (auch wenn der gleich verborgen wird).
    void zeigen(const QString& text, const QWidget* besitzer);
    QString text() const;

    // OK, Nein beim Löschen, Schließfeld oder Esc: wer das Fenster wegschickt, kehrt ins Spiel
    // zurück, und die Antwortzeit läuft weiter.
    std::function<void()> nach_schließen;
    std::function<void()> beim_löschen; // Ja beim Löschen: erst löschen, dann wie OK

  protected:
    void reject() override;

  private:
    void löschen_geklickt();
    void schließen();

    Dialoge& m_dialoge;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* hiOKknopf = nullptr;
    QPushButton* Hideleteknopf = nullptr;
};
