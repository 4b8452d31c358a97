#pragma once
// Ein Textfeld des Spielfensters: nur lesbar, mehrzeilig, zentriert, ohne Rahmen.
// Es nimmt nie den Tastaturfokus: ein Klick meldet sich beim Fenster, das dann entscheidet.
#include <QLabel>
#include <functional>

class Textfeld : public QLabel {
  public:
    explicit Textfeld(QWidget* eltern = nullptr);
    void setze_text(const QString& text);
    void setze_farben(const QColor& schrift, const QColor& hintergrund);
    // Höchstens so groß, aber nur so groß, dass der ganze Text ins Feld passt.
    // Die Größe gilt im Entwurf; im Vollbild wächst sie mit dem Maßstab des Fensters.
    void schrift_einpassen(double größte_punkte);
    // Die größte Schrift des letzten Einpassens im Entwurf; 0, wenn nie eingepasst wurde.
    double einpassen_bis() const { return m_einpassen_bis; }

    std::function<void()> beim_klick;

  protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

  private:
    double m_einpassen_bis = 0;
};
