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

// Spielt PCM-WAV über QAudioSink. Nicht QSoundEffect: das schließt den Tonstrom, sobald die
// letzten Daten übergeben sind, und verschluckt so das Ende jedes Klangs (gut 0,1 s).
class QtKlang : public Klang {
  public:
    QtKlang();
    ~QtKlang() override;
    bool abspielen(const QString& pfad) override;
    void anhalten() override;

  private:
    struct Wiedergabe;
    std::unique_ptr<Wiedergabe> m_wiedergabe;
};
