#pragma once
// Bildfeld, das sein Bild auf die eigene Größe streckt, und das Laden von BMP, JPG, GIF, WMF.
#include <QImage>
#include <QWidget>
#include <functional>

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
    // Ein gemaltes Bild, das in jeder Größe neu gemalt wird (Pixel des Geräts), statt ein
    // kleines zu vergrößern.
    void setze_zeichnung(std::function<QImage(QSize)> zeichnung);
    void leeren();
    const QImage& bild() const { return m_bild; }
    bool ist_leer() const { return m_bild.isNull(); }

  protected:
    void paintEvent(QPaintEvent* ereignis) override;

  private:
    QImage m_bild;
    std::function<QImage(QSize)> m_zeichnung;
    // Das Bild in der Größe des Felds in Gerätepixeln, einmal glatt aus der Datei verkleinert
    // oder vergrößert: so bleibt ein großes Foto auch auf dem Beamer scharf, und nicht jedes
    // Neuzeichnen skaliert das ganze Foto.
    QImage m_anzeige;
};

// Liest eine Bilddatei; WMF über libwmf, alles andere über Qt.
Bildladen bild_lesen(const QString& pfad, QImage& bild);
