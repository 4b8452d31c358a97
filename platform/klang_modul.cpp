// Die Tonausgabe über Qt Multimedia, als eigenes Modul: der Spieler lädt es erst mit dem
// ersten Klang. Qt Multimedia zieht PulseAudio, Netzwerk- und Kerberos-Bibliotheken und
// mehrere Codecs nach sich; bis zum ersten Klang belegen sie so keinen Speicher.
#include "platform/klang.h"
#include "platform/wav.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>

namespace {
std::optional<Wav> wav_lesen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    return wav_zerlegen(datei.readAll());
}

struct Wiedergabe {
    QByteArray daten;
    QBuffer quelle{&daten};
    std::unique_ptr<QAudioSink> ausgabe;
    QTimer schluss;

    ~Wiedergabe() {
        schluss.stop();
        if (ausgabe)
            ausgabe->stop();
    }
};

// Spielt PCM-WAV über QAudioSink. Nicht QSoundEffect: das schließt den Tonstrom, sobald die
// letzten Daten übergeben sind, und verschluckt so das Ende jedes Klangs (gut 0,1 s).
class SinkKlang : public Klang {
  public:
    bool abspielen(const QString& pfad) override;
    void anhalten() override { m_wiedergabe.reset(); }

  private:
    std::unique_ptr<Wiedergabe> m_wiedergabe;
};

bool SinkKlang::abspielen(const QString& pfad) {
    anhalten();
    if (!QFileInfo(pfad).isFile())
        return false;
    auto wav = wav_lesen(pfad);
    const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
    if (!wav || geraet.isNull() || !geraet.isFormatSupported(wav->format))
        return false;

    auto w = std::make_unique<Wiedergabe>();
    w->daten = std::move(wav->daten);
    w->quelle.open(QIODevice::ReadOnly);
    w->ausgabe = std::make_unique<QAudioSink>(geraet, wav->format);
    // Sind alle Daten übergeben, liegt der Rest noch im Puffer des Tonservers. Erst wenn der
    // abgespielt ist, den Strom schließen; sofortiges Schließen schnitte das Ende ab.
    auto* roh = w.get();
    QObject::connect(
        roh->ausgabe.get(), &QAudioSink::stateChanged, &roh->schluss, [roh](QAudio::State zustand) {
            if (zustand != QAudio::IdleState || !roh->quelle.atEnd() || roh->schluss.isActive())
                return;
            const qint64 puffer_us =
                roh->ausgabe->format().durationForBytes(roh->ausgabe->bufferSize());
            roh->schluss.start(int(puffer_us / 1000) + 500);
        });
    roh->schluss.setSingleShot(true);
    QObject::connect(&roh->schluss, &QTimer::timeout, [roh] { roh->ausgabe->stop(); });
    roh->ausgabe->start(&roh->quelle);
    if (roh->ausgabe->error() == QAudio::OpenError)
        return false;
    m_wiedergabe = std::move(w);
    return true;
}
} // namespace

extern "C" Q_DECL_EXPORT Klang* quiz_klang_erzeugen() {
    return new SinkKlang;
}
