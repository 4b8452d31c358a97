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

    std::function<void()> nach_ok;        // OK, oder Nein beim Löschen
    std::function<void()> beim_löschen;   // Ja beim Löschen: erst löschen, dann wie OK
    std::function<void()> nach_schließen; // Schließfeld oder Esc

  protected:
    void reject() override;

  private:
    void löschen_geklickt();
    void schließen_und(const std::function<void()>& danach);

    Dialoge& m_dialoge;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* hiOKknopf = nullptr;
    QPushButton* Hideleteknopf = nullptr;
};
