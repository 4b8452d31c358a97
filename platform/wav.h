#pragma once
// Zerlegen einer WAV-Datei, getrennt von der Wiedergabe, damit es sich ohne Tonausgabe prüfen
// lässt (Tests, Fuzzing). Nur für platform/ und seine Prüfungen.
#include <QAudioFormat>
#include <QByteArray>

#include <optional>

struct Wav {
    QAudioFormat format;
    QByteArray daten;
};

// RIFF-WAV mit PCM (8, 16, 24, 32 Bit) oder 32-Bit-Gleitkomma; 24 Bit kommt auf 32 gestreckt
// zurück. nullopt, wenn die Datei nichts Spielbares enthält.
std::optional<Wav> wav_zerlegen(const QByteArray& datei);
