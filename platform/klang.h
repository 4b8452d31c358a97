#pragma once
// WAV-Wiedergabe: ohne Warten, ein neuer Klang schneidet den laufenden ab.
#include <QString>
#include <memory>

class QSoundEffect;

class Klang {
public:
    virtual ~Klang() = default;
    // Spielt die Datei ohne zu warten; false, wenn sie fehlt oder nicht spielbar ist.
    virtual bool abspielen(const QString& pfad) = 0;
    virtual void anhalten() = 0;
};

class QtKlang : public Klang {
public:
    QtKlang();
    ~QtKlang() override;
    bool abspielen(const QString& pfad) override;
    void anhalten() override;

private:
    std::unique_ptr<QSoundEffect> m_effekt;
};
