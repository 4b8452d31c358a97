/*
 * Walks the chunks of a RIFF file once, collecting the format fields and the sample bytes, and
 * only then decides whether they fit together and can be played. The checks come before the
 * division by the block size and the conversion of the rate to int. 24-bit samples are widened at
 * the end; the other accepted formats keep their bytes.
 */
#include "platform/wav.h"

#include "platform/kleinendian.h"

#include <climits>

namespace {
// 24 Bit kennt QAudioFormat nicht: auf 32 Bit strecken.
QByteArray strecke_24_auf_32(const QByteArray& roh) {
    QByteArray aus(roh.size() / 3 * 4, Qt::Uninitialized);
    // The new zero byte goes lowest (little-endian), so the sample is scaled by 256 and keeps its
    // sign: 0x123456 becomes 0x12345600.
    for (qsizetype i = 0, j = 0; i + 2 < roh.size(); i += 3, j += 4) {
        aus[j] = 0;
        aus[j + 1] = roh[i];
        aus[j + 2] = roh[i + 1];
        aus[j + 3] = roh[i + 2];
    }
    return aus;
}

} // namespace

std::optional<Wav> wav_zerlegen(const QByteArray& b) {
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return std::nullopt;

    int art = 0, kanaele = 0, bits = 0, block = 0;
    quint32 rate = 0;
    std::optional<QByteArray> roh;
    for (qsizetype i = 12; i + 8 <= b.size();) {
        const QByteArray kennung = b.mid(i, 4);
        // A size beyond the end of the file is cut to what is left, so a truncated recording still
        // yields the bytes it has.
        const qsizetype groesse = qMin<qsizetype>(doppelwort_lesen(b, i + 4), b.size() - i - 8);
        const qsizetype inhalt = i + 8;
        if (kennung == "fmt " && groesse >= 16) {
            art = wort_lesen(b, inhalt);
            kanaele = wort_lesen(b, inhalt + 2);
            rate = doppelwort_lesen(b, inhalt + 4);
            block = wort_lesen(b, inhalt + 12);
            bits = wort_lesen(b, inhalt + 14);
            // WAVE_FORMAT_EXTENSIBLE: die eigentliche Art steht im Untertyp.
            if (art == 0xFFFE && groesse >= 26)
                art = wort_lesen(b, inhalt + 24);
        } else if (kennung == "data") {
            roh = b.mid(inhalt, groesse);
        }
        // Chunks are padded to an even length: after one of 5 bytes the next begins 6 bytes on.
        i = inhalt + groesse + (groesse & 1);
    }
    // Unter 8 Bit ist der Block 0 und unten würde durch ihn geteilt; eine Rate über INT_MAX
    // gäbe als int eine negative.
    if (!roh || kanaele < 1 || kanaele > 8 || rate == 0 || rate > quint32(INT_MAX) || block == 0 ||
        block != kanaele * bits / 8)
        return std::nullopt;

    Wav wav;
    wav.format.setSampleRate(int(rate));
    wav.format.setChannelCount(kanaele);
    // Drops an incomplete last frame: with block 4, 10 bytes become 8.
    wav.daten = roh->left(roh->size() / block * block);
    if (art == 1 && bits == 8) {
        wav.format.setSampleFormat(QAudioFormat::UInt8);
    } else if (art == 1 && bits == 16) {
        wav.format.setSampleFormat(QAudioFormat::Int16);
    } else if (art == 1 && bits == 24) {
        wav.format.setSampleFormat(QAudioFormat::Int32);
        wav.daten = strecke_24_auf_32(wav.daten);
    } else if (art == 1 && bits == 32) {
        wav.format.setSampleFormat(QAudioFormat::Int32);
    } else if (art == 3 && bits == 32) {
        wav.format.setSampleFormat(QAudioFormat::Float);
    } else {
        return std::nullopt;
    }
    return wav;
}
