#pragma once
// Die Vorführung auf Beamer oder großem Bildschirm: das Spielfenster füllt einen Bildschirm,
// der ganze Entwurf gleichmäßig vergrößert, mit schwarzen Balken, wo die Form nicht passt.
// Die Regeln stehen in quiz/regeln/vorfuehrung.h; hier werden sie an die Fenster gebunden.
#include "quiz/regeln/vorfuehrung.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <array>

class QScreen;
class QWidget;
class Programmende;

// Merkt sich beim ersten Aufruf Ort und Schrift jedes Steuerelements im Entwurf (Maßstab 1)
// und setzt sie dann im Maßstab der Einpassung: Orte, Größen, Schriften (neu gesetzt, also neu
// gezeichnet). Elemente, die ein Layout führt, behalten ihren Ort und bekommen nur die Schrift.
void maßstab_anwenden(QWidget& wurzel, const Einpassung& einpassung);

// Hält den Bildschirmschoner über die Schnittstelle org.freedesktop.ScreenSaver des Desktops
// auf. Fehlt sie, geht das Spiel ohne weiter.
class Bildschirmschoner : public QObject {
  public:
    explicit Bildschirmschoner(QObject* eltern = nullptr);
    ~Bildschirmschoner() override;
    void halten();
    void freigeben();
    // Beim Ende des Programms: die Freigabe wartet auf die Antwort, denn danach ist der
    // Prozess fort.
    void sofort_freigeben();
    Wachhalter::Zustand zustand() const { return m_wächter.zustand(); }

  private:
    void ausführen(Wachhalter::Auftrag auftrag, bool warten = false);
    Wachhalter m_wächter;
};

class Vorfuehrung : public QObject {
  public:
    Vorfuehrung(QWidget& fenster, Programmende& ende);
    ~Vorfuehrung() override;

    Vollbildeinstellung einstellung; // aus der quiz.ini

    // Die Innenfläche des Fensters im Entwurf (Pixel bei Maßstab 1); im Fenster wird sie die
    // feste Größe, im Vollbild wird sie eingepasst.
    void entwurfsgröße_setzen(QSize innen);
    // Ein Steuerelement an einen Ort des Entwurfs, im aktuellen Maßstab.
    void entwurf_setzen(QWidget* element, const QRect& ort);
    // Zeigt das Spielfenster: im Fenster wie gewohnt mittig, sonst im Vollbild.
    void zeigen();
    // Nach einer Rückfrage wieder wie vorher.
    void wieder_zeigen();
    // Vor einer Rückfrage: das Fenster tritt zurück, im Vollbild bleibt es stehen.
    void zurücktreten();
    // F11: zwischen Fenster und Vollbild.
    void umschalten();
    // Ein Nebenfenster (Highscore, Aufstellung) im Maßstab des Spiels, mittig auf seinem
    // Bildschirm.
    void nebenfenster(QWidget* fenster);

    bool ist_vollbild() const { return m_vollbild; }
    double maßstab() const { return m_einpassung.maßstab; }
    QRect spielfläche() const { return m_einpassung.spielfläche; }
    QScreen* bildschirm() const;
    const Bildschirmschoner& schoner() const { return m_schoner; }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void vollbild_setzen();
    void fenster_setzen();
    void neu_einpassen();
    void balken_setzen();
    void bildschirme_geändert();

    QWidget& m_fenster;
    QSize m_entwurf;
    bool m_vollbild = false;
    bool m_gezeigt = false;
    Einpassung m_einpassung;
    Bildschirmschoner m_schoner;
    std::array<QPointer<QWidget>, 4> m_balken; // oben, unten, links, rechts
};
