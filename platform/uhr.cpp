/*
 * Measures time on the monotonic clock, waits without freezing the windows and builds tickers on
 * QTimer. SystemUhr keeps the moment of its construction and reports seconds as the distance to
 * it; warten checks the same reading until its end point has passed.
 */
#include "platform/uhr.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <limits>

namespace {
qint64 jetzt_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class QtZeitgeber : public Zeitgeber {
  public:
    QtZeitgeber() {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (beim_tick)
                beim_tick();
        });
    }
    // A negative interval counts as 0 and so stops the ticking.
    void setze_intervall(int millisekunden) override {
        m_intervall = std::max(0, millisekunden);
        neu_starten();
    }
    int intervall() const override { return m_intervall; }
    void setze_aktiv(bool aktiv) override {
        m_aktiv = aktiv;
        neu_starten();
    }
    bool aktiv() const override { return m_aktiv; }

  private:
    // Starting a running QTimer begins its interval anew, so both setters restart the count even
    // if the value stays the same. Interval 0 has to stop it: a QTimer with 0 would fire on every
    // pass of the event loop.
    void neu_starten() {
        if (m_aktiv && m_intervall > 0)
            m_timer.start(m_intervall);
        else
            m_timer.stop();
    }
    QTimer m_timer;
    int m_intervall = 0;
    bool m_aktiv = true;
};
} // namespace

SystemUhr::SystemUhr() : m_start_ns(jetzt_ns()) {}

double SystemUhr::sekunden() const {
    return double(jetzt_ns() - m_start_ns) / 1e9;
}

void SystemUhr::warten(double sekunden) {
    // Eine eigene Ereignisschleife, die ein Zeitgeber weckt: das Fenster bleibt bedienbar,
    // Ereignisse laufen verschachtelt, und der Prozess schläft, statt zu kreisen.
    const double ende = this->sekunden() + std::max(0.0, sekunden);
    for (;;) {
        const double rest = ende - this->sekunden();
        if (rest <= 0)
            return;
        // Rounded up: 0.4 ms left sleeps 1 ms, where truncation would give a 0 ms timer and a busy
        // loop.
        const double ms = std::ceil(rest * 1000.0);
        QEventLoop schleife;
        QTimer wecker;
        wecker.setSingleShot(true);
        wecker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&wecker, &QTimer::timeout, &schleife, &QEventLoop::quit);
        // Longer waits are capped at the int range; the next pass of the loop sleeps the
        // remainder.
        wecker.start(static_cast<int>(std::min<double>(ms, std::numeric_limits<int>::max())));
        schleife.exec();
    }
}

std::unique_ptr<Zeitgeber> SystemUhr::neuer_zeitgeber() {
    return std::make_unique<QtZeitgeber>();
}
