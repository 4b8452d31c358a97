// Fuzz-Ziel für das Zerlegen von WAV-Dateien (ohne Wiedergabe).
#include "platform/wav.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    const QByteArray datei(reinterpret_cast<const char*>(daten), qsizetype(größe));
    const std::optional<Wav> wav = wav_zerlegen(datei);
    if (!wav)
        return 0;
    // Was herauskommt, muss spielbar sein: gültiges Format, nur ganze Rahmen, nicht mehr
    // Daten, als die Datei hergibt (24 Bit wird zu 32 gestreckt).
    const QAudioFormat& format = wav->format;
    if (!format.isValid() || format.channelCount() < 1 || format.channelCount() > 8)
        std::abort();
    const int rahmen = format.bytesPerFrame();
    if (rahmen <= 0 || wav->daten.size() % rahmen != 0)
        std::abort();
    if (wav->daten.size() > datei.size() / 3 * 4)
        std::abort();
    return 0;
}
