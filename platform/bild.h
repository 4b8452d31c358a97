#pragma once
// Bildfeld, das sein Bild auf die eigene Größe streckt, und das Laden von BMP, JPG, GIF, WMF.
#include <QImage>
#include <QWidget>

// schriften_fehlen: ein Metafile, das libwmf nicht zeichnen kann, weil es keine seiner Schriften
// findet (Paket fonts-urw-base35). Dann scheitert jedes WMF-Bild, nicht nur dieses.
enum class Bildladen { erfolg, datei_fehlt, kein_bild, anderer_fehler, schriften_fehlen };

// Das Ergebnis in Worten, für Meldungen und Testausgaben.
QString bildladen_text(Bildladen ergebnis);

class Bildfeld : public QWidget {
  public:
    explicit Bildfeld(QWidget* eltern = nullptr);
    // Schlägt das Laden fehl, behält das Feld sein bisheriges Bild.
    Bildladen laden(const QString& pfad);
    void setze_bild(const QImage& bild);
    void leeren();
    const QImage& bild() const { return m_bild; }
    bool ist_leer() const { return m_bild.isNull(); }

  protected:
    void paintEvent(QPaintEvent* ereignis) override;

  private:
    QImage m_bild;
};

// Liest eine Bilddatei; WMF über libwmf, alles andere über Qt.
Bildladen bild_lesen(const QString& pfad, QImage& bild);
