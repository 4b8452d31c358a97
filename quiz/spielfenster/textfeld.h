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
    void schrift_einpassen(double größte_punkte);

    std::function<void()> beim_klick;

  protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
};
