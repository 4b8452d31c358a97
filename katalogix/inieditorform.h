#pragma once
// Der Editor für die Spielkonfiguration: je Schlüssel ein Feld oder Kästchen.
#include "katalogix/inidatei.h"
#include "platform/umgebung.h"

#include <QCheckBox>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Ein Kästchen mit drei Zuständen, dessen grauer Zustand nur aus der Datei kommt: ein Klick
// schaltet zwischen leer und angekreuzt, aus grau wird angekreuzt.
class Schalterkästchen : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;
    int zustand() const;
    void setze_zustand(int zustand);

  protected:
    void nextCheckState() override;
};

class inieditorform : public QWidget {
  public:
    explicit inieditorform(Umgebung& umgebung, QWidget* eltern = nullptr);

    // Markiert den ganzen Text des Feldes, damit Tippen ihn ersetzt.
    void SelectAll(QLineEdit* Editctr);

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void steuerelemente_anlegen();
    void zeitlimit_zeigen();
    void öffnen();
    void speichern_als();
    void katalog_wählen(QLineEdit* feld, const QString& titel);
    QString wert(size_t feld) const;
    void wert_setzen(IniSchlüssel schlüssel, const QString& wert);
    void handyfelder_anlegen();
    HandyWerte handywerte() const;
    void vollbildfelder_anlegen();
    VollbildWerte vollbildwerte() const;

    Umgebung& m_umgebung;
    // Je Eintrag von ini_felder das Feld oder das Kästchen.
    std::array<QLineEdit*, ini_schlüsselanzahl> m_felder{};
    std::array<Schalterkästchen*, ini_schlüsselanzahl> m_kästchen{};

    // Handy=, Handyport=, Handyadresse=; und ob die geöffnete Datei sie trug: nur dann, oder
    // wenn sie nicht mehr auf der Vorgabe stehen, werden sie geschrieben.
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text22 = nullptr;
    QLineEdit* Text23 = nullptr;
    std::array<bool, handy_schlüsselanzahl> m_handy_in_datei{};

    // Vollbild= und Bildschirm=, geschrieben nach derselben Regel wie die Handy-Schlüssel.
    QCheckBox* Check5 = nullptr;
    QSpinBox* Spin1 = nullptr;
    std::array<bool, vollbild_schlüsselanzahl> m_vollbild_in_datei{};

    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label8 = nullptr;
};
