#pragma once
// Die Tafel zum Beitreten mit dem Handy: QR-Code des Links, der Link als Text, der Spielcode
// und die beigetretenen Namen, live. Der Spielleiter kann Spieler entfernen und das Spiel
// sperren. Im laufenden Spiel bleiben ein kleiner QR-Code und der Code für Nachzügler.
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// Ein QR-Code, mit QPainter aus den Modulen von libqrencode gezeichnet.
class QrBild : public QWidget {
  public:
    explicit QrBild(QWidget* eltern = nullptr);
    void setze_text(const QString& text);
    // Die Module (true = dunkel), Zeile für Zeile; leer, wenn der Text nicht passt.
    const std::vector<std::vector<bool>>& module() const { return m_module; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    std::vector<std::vector<bool>> m_module;
};

struct Tafelspieler {
    int platz = -1;
    QString name;
    int punkte = 0;
    bool verbunden = false;
};

class Handytafel : public QWidget {
  public:
    explicit Handytafel(QWidget* eltern = nullptr);
    void setze_link(const QString& link, const QString& link_mit_code, const QString& code);
    void setze_spieler(const std::vector<Tafelspieler>& spieler);
    void setze_adressen(const QStringList& adressen, const QString& gewählt);
    void setze_gesperrt(bool gesperrt);
    // Im Spiel: nur noch kleiner QR-Code und Code.
    void kompakt(bool ja);

    std::function<void(int platz)> beim_entfernen;
    std::function<void(bool)> beim_sperren;
    std::function<void(const QString&)> beim_adresswechsel;

  private:
    QBoxLayout* m_oben = nullptr; // QR-Code und rechts daneben Titel, Code, Adresswahl
    QrBild* m_qr = nullptr;
    QLabel* m_titel = nullptr;
    QLabel* m_link = nullptr;
    QLabel* m_code = nullptr;
    QComboBox* m_adressen = nullptr;
    QListWidget* m_liste = nullptr;
    QPushButton* m_entfernen = nullptr;
    QPushButton* m_sperren = nullptr;
};
