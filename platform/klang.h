#pragma once
// WAV-Wiedergabe: ohne Warten, ein neuer Klang schneidet den laufenden ab.
#include <QString>
#include <memory>

class Klang {
  public:
    virtual ~Klang() = default;
    // Spielt die Datei ohne zu warten; false, wenn sie fehlt oder nicht spielbar ist.
    virtual bool abspielen(const QString& pfad) = 0;
    virtual void anhalten() = 0;
};

// Spielt PCM-WAV über die Tonausgabe im Klangmodul (Qt Multimedia), das erst mit dem ersten
// Klang geladen wird. Fehlt das Modul, bleibt es still, und abspielen() gibt false zurück.
class QtKlang : public Klang {
  public:
    QtKlang();
    ~QtKlang() override;
    bool abspielen(const QString& pfad) override;
    void anhalten() override;

  private:
    Klang* ausgabe();
    std::unique_ptr<Klang> m_ausgabe;
    bool m_geladen = false;
};
