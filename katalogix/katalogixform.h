/*
 * Declares the window that holds the chosen catalogues, shows them with their totals and starts
 * the merge. m_auswahl is the actual selection and List1 its display, so a change to one has to be
 * made to the other.
 */
#pragma once
// Das Hauptfenster des Katalogwerkzeugs: Kataloge wählen und zu einem zusammenführen.
#include "katalogix/inieditorform.h"
#include "katalogix/zusammenfuehrung.h"
#include "platform/umgebung.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Laufwerksliste;
class Ordnerliste;
class Dateiliste;

class KATALOGIXform : public QWidget {
  public:
    explicit KATALOGIXform(Umgebung& umgebung, QWidget* eltern = nullptr);
    ~KATALOGIXform() override;

    const Katalogauswahl& auswahl() const { return m_auswahl; }
    // Der Konfigurationseditor, solange er geladen ist.
    inieditorform* editor() const { return m_editor; }

  protected:
    void closeEvent(QCloseEvent* ereignis) override;

  private:
    void steuerelemente_anlegen();
    void ausgabename_setzen();
    void katalog_hinzufügen(const QString& dateiname);
    void katalog_entfernen(int index);
    void summen_zeigen();
    void zusammenführen();
    void editor_zeigen();
    void beenden();

    // Kept as a reference, so the object has to outlive the window.
    Umgebung& m_umgebung;
    QString m_startverzeichnis;
    Katalogauswahl m_auswahl;
    // Becomes null by itself when the editor is deleted on closing; editor() then returns null and
    // editor_zeigen() creates a new one.
    QPointer<inieditorform> m_editor;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 2> Label3{};
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    Laufwerksliste* Drive1 = nullptr;
    Ordnerliste* Dir1 = nullptr;
    Dateiliste* File1 = nullptr;
    QLineEdit* Text3 = nullptr;
    std::array<QLineEdit*, 2> Text1{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QListWidget* List1 = nullptr;
};
