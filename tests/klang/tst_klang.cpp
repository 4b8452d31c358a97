/*
 * Plays generated sine tones through QtKlang and judges the result by what arrives at the monitor
 * of the PulseAudio sink. One parec process records into a growing buffer for the whole run; a
 * test notes the buffer position, plays, waits with the event loop running and evaluates only the
 * samples added since. The analysis finds the onset of a frequency first, then the end of the
 * sound, and measures levels relative to these two points. initTestCase has to come first, because
 * it starts the recording and writes the tones that several tests share.
 */
#include "platform/klang.h"

#include <QAudioDevice>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

// Spielt echte WAV-Dateien über den Tonserver der Fixture klang_senke_starten ab und nimmt den
// Monitor der stummen Senke auf. Pegel sind relativ zur Vollaussteuerung (1.0); die Töne haben
// Amplitude 0.5. Zeiten werden am Einsatz des Tons in der Aufnahme gemessen, nicht am Aufruf,
// weil Puffer des Servers die Aufnahme verzögern.
namespace {
// Sampling rate of the recording. The window length, the conversion between samples and seconds
// and the frequency analysis all depend on it, so parec must be started with the same value.
constexpr int rate = 22050;
constexpr double amplitude = 0.5;

// Sample format of a generated file. gleitkomma needs bits = 32: samples are then written as
// 4-byte floats, while the sizes in the header are still computed from bits.
struct Art {
    int bits = 16;
    bool gleitkomma = false;
    int kanaele = 1;
    int abtastrate = rate;
};
} // namespace
// The macro specialises a Qt template and must stand at global scope, which is why the unnamed
// namespace is closed before it and reopened after it. addColumn<Art> and QFETCH need it.
Q_DECLARE_METATYPE(Art)
namespace {

// Sinuston als RIFF-WAV, in allen Kanälen gleich.
bool schreibe_ton(const QString& pfad, double hz, double sekunden, Art art = {}) {
    const auto anzahl = quint32(std::lround(sekunden * art.abtastrate));
    // Bytes per frame, i.e. one sample for each channel: 16 bit stereo gives 4, 24 bit mono gives
    // 3.
    const auto block = quint16(art.kanaele * art.bits / 8);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    QDataStream aus(&datei);
    aus.setByteOrder(QDataStream::LittleEndian);
    // QDataStream writes floats as 8-byte doubles by default; the 32 bit float format needs 4
    // bytes. The byte order must be set too, because the default is big-endian.
    aus.setFloatingPointPrecision(QDataStream::SinglePrecision);
    aus.writeRawData("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for the
    // data header make 36. 0.5 s of 16 bit mono at 22050 Hz is 11025 frames, so 36 + 22050 =
    // 22086.
    aus << quint32(36 + block * anzahl);
    aus.writeRawData("WAVEfmt ", 8);
    // Length of the fmt chunk, then the format tag: 1 is integer PCM, 3 is IEEE float.
    aus << quint32(16) << quint16(art.gleitkomma ? 3 : 1) << quint16(art.kanaele)
        << quint32(art.abtastrate) << quint32(art.abtastrate * block) << block << quint16(art.bits);
    aus.writeRawData("data", 4);
    aus << quint32(block * anzahl);
    // 5 ms weiche Flanken, damit kein Knacken die Auswertung stört.
    const double flanke = 0.005 * art.abtastrate;
    for (quint32 i = 0; i < anzahl; ++i) {
        // Rises from 0 to 1 and falls back to 0 at the last sample. At 22050 Hz the flank is
        // 110.25 samples long, so i = 55 gives about 0.5 and from i = 111 the tone has full
        // amplitude.
        const double huelle = std::min({1.0, i / flanke, (anzahl - 1 - i) / flanke});
        const double wert = amplitude * huelle * std::sin(2 * M_PI * hz * i / art.abtastrate);
        for (int k = 0; k < art.kanaele; ++k) {
            if (art.gleitkomma) {
                aus << float(wert);
            } else if (art.bits == 8) {
                // 8 bit WAV is unsigned with silence at 128, unlike the wider formats: a value of
                // 0.5 becomes 64 + 128 = 192.
                aus << quint8(std::lround(wert * 127) + 128);
            } else if (art.bits == 16) {
                aus << qint16(std::lround(wert * 32767));
            } else if (art.bits == 24) {
                // QDataStream has no 24 bit type, so the three low bytes are written one by one,
                // lowest first. For negative values they are already the right two's complement:
                // -1 becomes ff ff ff.
                const auto v = qint32(std::lround(wert * 8388607));
                aus << quint8(v & 0xff) << quint8((v >> 8) & 0xff) << quint8((v >> 16) & 0xff);
            } else {
                aus << qint32(std::lround(wert * 2147483647.0));
            }
        }
    }
    return aus.status() == QDataStream::Ok;
}

// Aufnahme des Senkenmonitors mit parec: 16 Bit, mono, 22050 Hz. Sie läuft über alle Fälle;
// jeder nimmt sich seinen Abschnitt. Das spart das Anlaufen: die stumme Senke liefert nach dem
// Verbinden mitunter erst nach bis zu zwei Sekunden Daten.
class Aufnahme {
  public:
    bool starten(QString& fehler) {
        // Connected before the start so that no output is missed. The slot only runs while an
        // event loop is turning, so anyone waiting for samples must use QTest::qWait and not
        // block.
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput,
                         [this] { m_daten += m_parec.readAllStandardOutput(); });
        m_parec.start("parec",
                      {"--device=testsenke.monitor", "--raw", "--format=s16le",
                       "--rate=" + QString::number(rate), "--channels=1", "--latency-msec=20"});
        if (!m_parec.waitForStarted(5000)) {
            fehler = "parec startet nicht: " + m_parec.errorString();
            return false;
        }
        QElapsedTimer uhr;
        uhr.start();
        // Sizes are bytes here: rate / 5 = 4410 bytes are 2205 samples, or 100 ms. The loop also
        // ends when parec exits or 10 s have passed, so the amount of data is checked again
        // afterwards.
        while (m_daten.size() < rate / 5 && uhr.elapsed() < 10000 &&
               m_parec.state() == QProcess::Running)
            QTest::qWait(20);
        if (m_daten.size() < rate / 5) {
            fehler = "parec liefert keine Daten: " +
                     QString::fromLocal8Bit(m_parec.readAllStandardError());
            return false;
        }
        return true;
    }

    bool laeuft() const { return m_parec.state() == QProcess::Running; }
    // Position in samples, not bytes. An odd trailing byte is not counted until its second half
    // has arrived.
    qsizetype stand() const { return m_daten.size() / 2; }

    // Proben ab dem Stand ab als Werte in [-1, 1].
    std::vector<double> seit(qsizetype ab) const {
        // A position beyond the current end gives an empty vector instead of a huge unsigned size.
        std::vector<double> proben(size_t(qMax<qsizetype>(0, stand() - ab)));
        for (size_t i = 0; i < proben.size(); ++i) {
            // char may be signed, so both bytes are made unsigned before they are joined, low byte
            // first. 00 40 gives 16384 and thus 0.5; 00 c0 gives -16384 and thus -0.5.
            const auto lo = quint8(m_daten[2 * (ab + qsizetype(i))]);
            const auto hi = quint8(m_daten[2 * (ab + qsizetype(i)) + 1]);
            proben[i] = qint16(quint16(lo | (hi << 8))) / 32768.0;
        }
        return proben;
    }

    void beenden() {
        m_parec.terminate();
        // parec gets three seconds to end by itself before it is killed; the second wait lets
        // QProcess notice that end as well.
        if (!m_parec.waitForFinished(3000)) {
            m_parec.kill();
            m_parec.waitForFinished(3000);
        }
    }

  private:
    QProcess m_parec;
    QByteArray m_daten;
};

// Fenster von 20 ms; Auswertung je Fenster.
constexpr int fenster = rate / 50;

double sekunden(size_t probe) {
    return double(probe) / rate;
}

// Root mean square over [von, bis), with bis cut to the end of the recording. An empty range
// yields 0 and so looks like silence; callers have to make sure that there was something to
// measure.
double effektivwert(const std::vector<double>& p, size_t von, size_t bis) {
    bis = std::min(bis, p.size());
    if (von >= bis)
        return 0;
    double summe = 0;
    for (size_t i = von; i < bis; ++i)
        summe += p[i] * p[i];
    return std::sqrt(summe / double(bis - von));
}

// Amplitude des Anteils bei hz (Goertzel mit Hann-Fenster, damit ein Ton nicht in den
// anderen hineinleckt); ein reiner Sinus der Amplitude a ergibt etwa a.
double anteil(const std::vector<double>& p, size_t von, size_t bis, double hz) {
    bis = std::min(bis, p.size());
    // At least two samples are needed, otherwise n would be 0 and the Hann formula would divide by
    // it.
    if (von + 1 >= bis)
        return 0;
    const double k = 2 * std::cos(2 * M_PI * hz / rate);
    const double n = double(bis - von - 1);
    double s1 = 0, s2 = 0, gewicht = 0;
    for (size_t i = von; i < bis; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * double(i - von) / n);
        // A sine of amplitude a yields a magnitude of about a * gewicht / 2 under the window.
        // Dividing by the sum of the weights and doubling therefore gives a back, whatever the
        // length of the range.
        gewicht += hann;
        const double s0 = hann * p[i] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Rounding can push a power close to zero slightly below it, hence the max before the square
    // root.
    const double leistung = s1 * s1 + s2 * s2 - k * s1 * s2;
    return 2 * std::sqrt(std::max(0.0, leistung)) / gewicht;
}

// Erste Probe eines Fensters, in dem der Anteil bei hz die Schwelle übersteigt; sonst npos.
size_t einsatz(const std::vector<double>& p, double hz, double schwelle, size_t ab = 0) {
    // Windows of 441 samples overlap by half, so the onset is found on a grid of 220 samples,
    // about 10 ms. The returned window may begin shortly before the tone itself does.
    for (size_t i = ab; i + fenster <= p.size(); i += fenster / 2)
        if (anteil(p, i, i + fenster, hz) > schwelle)
            return i;
    // Callers must test for this value before calculating with it; adding an offset would wrap
    // around to a small, plausible index.
    return std::string::npos;
}

// Takes the loudest window instead of the average, so that a short remnant of the tone is not
// diluted by the silence around it. A range shorter than one window yields 0.
double groesster_anteil(const std::vector<double>& p, size_t von, size_t bis, double hz) {
    double groesster = 0;
    for (size_t i = von; i + fenster <= std::min(bis, p.size()); i += fenster / 2)
        groesster = std::max(groesster, anteil(p, i, i + fenster, hz));
    return groesster;
}

double groesster_effektivwert(const std::vector<double>& p, size_t von, size_t bis) {
    double groesster = 0;
    for (size_t i = von; i + fenster <= std::min(bis, p.size()); i += fenster / 2)
        groesster = std::max(groesster, effektivwert(p, i, i + fenster));
    return groesster;
}

size_t probe(double s) {
    return size_t(std::lround(s * rate));
}

constexpr double hz_a = 440;
constexpr double hz_b = 1000;
constexpr double laut = 0.15;  // deutlich hörbar (Ton: Effektivwert ~0.35)
constexpr double still = 0.01; // praktisch Stille (-40 dB)

// Ende des hörbaren Abschnitts ab der Probe von.
size_t tonende(const std::vector<double>& p, size_t von) {
    // Stops at the first quiet window, so a gap in the tone counts as its end. If the recording
    // ends first, the result lies near p.size().
    while (von + fenster <= p.size() && effektivwert(p, von, von + fenster) > still)
        von += fenster / 2;
    return von;
}
} // namespace

// Qt Test runs init before each test function and each data row, while the recording and the
// temporary folder live for the whole run.
class tst_klang : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    QString m_kurz, m_lang, m_knapp;
    Aufnahme m_aufnahme;

    // Spielt, was spielen tut, und liefert die Aufnahme ab dem Aufruf bis nach warten_ms.
    template <typename F> std::vector<double> mitschneiden(F spielen, int warten_ms) {
        // The position is taken before playing, so the section also holds what the server was
        // still delivering from before the call. That is why the tests look for the onset rather
        // than assume it at 0.
        const qsizetype ab = m_aufnahme.stand();
        spielen();
        QTest::qWait(warten_ms);
        return m_aufnahme.seit(ab);
    }

  private slots:
    void initTestCase() {
        const QByteArray server = qgetenv("PULSE_SERVER");
        QVERIFY2(!server.isEmpty(), "PULSE_SERVER fehlt; der Test läuft nur über ctest");
        QProcess pactl;
        pactl.start("pactl", {"info"});
        QVERIFY2(pactl.waitForFinished(10000) && pactl.exitCode() == 0,
                 qPrintable("Tonserver " + server +
                            " nicht erreichbar (Fixture klang_senke_starten): " +
                            QString::fromLocal8Bit(pactl.readAllStandardError())));
        QVERIFY2(!QMediaDevices::audioOutputs().isEmpty(), "Qt sieht kein Ausgabegerät");
        QString fehler;
        QVERIFY2(m_aufnahme.starten(fehler), qPrintable(fehler));

        QVERIFY(m_ordner.isValid());
        m_kurz = m_ordner.filePath("kurz.wav");
        m_lang = m_ordner.filePath("lang.wav");
        m_knapp = m_ordner.filePath("knapp.wav");
        QVERIFY(schreibe_ton(m_kurz, hz_a, 0.5));
        QVERIFY(schreibe_ton(m_lang, hz_a, 3.0));
        QVERIFY(schreibe_ton(m_knapp, hz_b, 0.3));
    }

    void cleanupTestCase() { m_aufnahme.beenden(); }

    // If the recorder has died, the test fails with that reason instead of reporting a missing
    // tone.
    void init() { QVERIFY2(m_aufnahme.laeuft(), "parec ist ausgestiegen"); }

    void spieltHoerbarUndOhneWarten() {
        QtKlang klang;
        qint64 aufruf_ms = -1;
        bool gespielt = false;
        const auto p = mitschneiden(
            [&] {
                QElapsedTimer uhr;
                uhr.start();
                gespielt = klang.abspielen(m_kurz);
                aufruf_ms = uhr.elapsed();
            },
            1500);
        // Checked out here because QVERIFY inside the lambda would only leave the lambda, not the
        // test.
        QVERIFY(gespielt);
        // Der Ton dauert 500 ms; wer bis zu seinem Ende wartet, braucht mindestens so lange.
        QVERIFY2(aufruf_ms < 250,
                 qPrintable(QStringLiteral("abspielen dauerte %1 ms").arg(aufruf_ms)));

        const size_t anfang = einsatz(p, hz_a, 0.1);
        QVERIFY2(anfang != std::string::npos, "kein Ton in der Aufnahme");
        const size_t ende = tonende(p, anfang);
        // Stops 30 ms before the onset, since the soft start of the tone may already reach into
        // the windows before it. The min keeps the subtraction from going below 0.
        const double vorher = groesster_effektivwert(p, 0, anfang - std::min(anfang, probe(0.03)));
        const double pegel = effektivwert(p, anfang + probe(0.1), anfang + probe(0.4));
        // Both ends lie on the 10 ms grid and the windows reach over the edges of the tone, so the
        // limits below leave room around the nominal 0.5 s.
        const double dauer = sekunden(ende - anfang);
        const double danach = groesster_effektivwert(p, ende + probe(0.05), p.size());
        qInfo("Einsatz %.3f s nach Aufruf (%lld ms), Pegel %.3f, Dauer %.3f s, vorher %.4f, "
              "danach %.4f",
              sekunden(anfang), aufruf_ms, pegel, dauer, vorher, danach);
        QVERIFY2(vorher < still, qPrintable(QString::number(vorher)));
        QVERIFY2(pegel > laut, qPrintable(QString::number(pegel)));
        // Ganz gespielt, nicht am Ende gekappt und nicht wiederholt.
        QVERIFY2(dauer > 0.46 && dauer < 0.6, qPrintable(QString::number(dauer)));
        QVERIFY2(danach < still, qPrintable(QString::number(danach)));
    }

    void spieltWavFormate_data() {
        QTest::addColumn<Art>("art");
        QTest::newRow("8 Bit") << Art{8, false, 1, 22050};
        // Rate and channel count differ from the recording here. parec still delivers mono at
        // 22050 Hz, so the same limits apply to all rows.
        QTest::newRow("16 Bit stereo 44100") << Art{16, false, 2, 44100};
        QTest::newRow("24 Bit") << Art{24, false, 1, 22050};
        QTest::newRow("32 Bit") << Art{32, false, 2, 48000};
        QTest::newRow("Gleitkomma") << Art{32, true, 1, 22050};
    }
    void spieltWavFormate() {
        QFETCH(Art, art);
        const QString pfad =
            m_ordner.filePath(QStringLiteral("art%1.wav").arg(QTest::currentDataTag()));
        QVERIFY(schreibe_ton(pfad, hz_b, 0.3, art));
        QtKlang klang;
        bool gespielt = false;
        const auto p = mitschneiden([&] { gespielt = klang.abspielen(pfad); }, 900);
        QVERIFY(gespielt);
        const size_t anfang = einsatz(p, hz_b, 0.1);
        QVERIFY2(anfang != std::string::npos, "kein Ton in der Aufnahme");
        // Measures the share at 1000 Hz instead of the overall level, so the pitch is checked too:
        // a 44100 Hz file played at 22050 Hz would sound at 500 Hz and fail.
        const double pegel = anteil(p, anfang + probe(0.05), anfang + probe(0.25), hz_b);
        const double dauer = sekunden(tonende(p, anfang) - anfang);
        qInfo("Anteil %.3f, Dauer %.3f s", pegel, dauer);
        QVERIFY2(pegel > 0.4 && pegel < 0.6, qPrintable(QString::number(pegel)));
        QVERIFY2(dauer > 0.26 && dauer < 0.4, qPrintable(QString::number(dauer)));
    }

    void neuerKlangSchneidetLaufendenAb() {
        QtKlang klang;
        bool a_gespielt = false, b_gespielt = false;
        const auto p = mitschneiden(
            [&] {
                a_gespielt = klang.abspielen(m_lang);
                QTest::qWait(300);
                b_gespielt = klang.abspielen(m_knapp);
            },
            3000);
        QVERIFY(a_gespielt);
        QVERIFY(b_gespielt);

        const size_t a = einsatz(p, hz_a, 0.1);
        QVERIFY2(a != std::string::npos, "Ton A fehlt in der Aufnahme");
        // The search for B begins at the onset of A, which keeps b - a from going negative.
        const size_t b = einsatz(p, hz_b, 0.1, a);
        QVERIFY2(b != std::string::npos, "Ton B fehlt in der Aufnahme");
        const double abstand = sekunden(b - a);
        const double pegel_a = effektivwert(p, a + probe(0.05), b - probe(0.05));
        const double pegel_b = anteil(p, b + probe(0.05), b + probe(0.25), hz_b);
        // A darf unter B nicht weiterklingen ...
        const double a_unter_b = groesster_anteil(p, b + probe(0.03), b + probe(0.27), hz_a);
        // ... und nach B bleibt es still, wo A noch gut zwei Sekunden liefe.
        const size_t still_ab = b + probe(0.5);
        // A lasts 3 s, so up to 2.7 s after its onset it would still be audible if it had not been
        // cut off. With B 0.3 s after A, the stretch from 0.8 s to 2.7 s is checked.
        const size_t still_bis = a + probe(2.7);
        const double rest = groesster_effektivwert(p, still_ab, still_bis);
        qInfo("A bei %.3f s Pegel %.3f; B %.3f s später Anteil %.3f; A unter B %.4f; "
              "Rest %.3f-%.3f s nach A %.4f",
              sekunden(a), pegel_a, abstand, pegel_b, a_unter_b, sekunden(still_ab - a),
              sekunden(still_bis - a), rest);
        // The calls are about 0.3 s apart, but buffers shift the onsets, hence the wide range.
        QVERIFY2(abstand > 0.15 && abstand < 1.2, qPrintable(QString::number(abstand)));
        QVERIFY2(pegel_a > laut, qPrintable(QString::number(pegel_a)));
        QVERIFY2(pegel_b > 0.4, qPrintable(QString::number(pegel_b)));
        QVERIFY2(a_unter_b < still, qPrintable(QString::number(a_unter_b)));
        // The level helper silently cuts its range to the recording. Without this check and the
        // next one, too short or empty a range would pass as silence.
        QVERIFY2(p.size() >= still_bis, "Aufnahme zu kurz");
        QVERIFY2(still_bis > still_ab + probe(0.8), "B kam zu spät für eine Aussage");
        QVERIFY2(rest < still, qPrintable(QString::number(rest)));
    }

    void anhaltenBeendetDenKlang() {
        QtKlang klang;
        const auto p = mitschneiden(
            [&] {
                QVERIFY(klang.abspielen(m_lang));
                // Erst anhalten, wenn der Ton sicher läuft.
                QTest::qWait(500);
                klang.anhalten();
            },
            1500);
        const size_t a = einsatz(p, hz_a, 0.1);
        QVERIFY2(a != std::string::npos, "Ton fehlt in der Aufnahme");
        const size_t ende = tonende(p, a);
        const double rest = groesster_effektivwert(p, ende + probe(0.05), p.size());
        qInfo("Ton %.3f s lang, danach %.4f", sekunden(ende - a), rest);
        // Well below the 3 s of the file, yet with room for what was still buffered when anhalten
        // was called.
        QVERIFY2(sekunden(ende - a) < 1.5, qPrintable(QString::number(sekunden(ende - a))));
        // tonende also stops where the recording ends; only a recording that goes on past the
        // limit shows that the tone really ended.
        QVERIFY2(p.size() > a + probe(1.5), "Aufnahme zu kurz");
        QVERIFY2(rest < still, qPrintable(QString::number(rest)));
    }

    void fehlendeOderUnspielbareDateiSpieltNichts() {
        const QString kaputt = m_ordner.filePath("kaputt.wav");
        QFile datei(kaputt);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("kein RIFF, nur Text");
        datei.close();

        QtKlang klang;
        const auto p = mitschneiden(
            [&] {
                QVERIFY(!klang.abspielen(m_ordner.filePath("fehlt.wav")));
                QVERIFY(!klang.abspielen(m_ordner.path())); // Ordner statt Datei
                QVERIFY(!klang.abspielen(kaputt));
            },
            1000);
        // An empty recording would have level 0 and pass, so its length is checked first.
        QVERIFY2(sekunden(p.size()) > 0.8, "Aufnahme zu kurz");
        const double pegel = groesster_effektivwert(p, 0, p.size());
        qInfo("Pegel ohne Datei %.4f", pegel);
        QVERIFY2(pegel < still, qPrintable(QString::number(pegel)));
    }
};

QTEST_MAIN(tst_klang)
#include "tst_klang.moc"
