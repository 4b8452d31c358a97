/*
 * Reads full-screen settings from ini lines, picks a screen, scales the design to a surface and
 * tracks the hold on the screen saver. The einpassen for sizes comes first, as its result feeds
 * the one for rectangles. Wachhalter only changes its state and returns an Auftrag; the caller
 * carries it out and reports back through antwort or fehler.
 */
#include "quiz/regeln/vorfuehrung.h"

#include "common/inizeile.h"

#include <algorithm>
#include <cmath>

bool vollbild_ini_auswerten(const QString& zeile, Vollbildeinstellung& einstellung) {
    bool erkannt = false;
    // Only the field whose key matches is written, so calls over several lines build up one
    // setting.
    if (const auto wert = vollbild_wert(zeile, VollbildSchlüssel::vollbild)) {
        erkannt = true;
        einstellung.an = vollbild_an(*wert);
    }
    if (const auto wert = vollbild_wert(zeile, VollbildSchlüssel::bildschirm)) {
        erkannt = true;
        einstellung.bildschirm = bildschirm_nummer(*wert);
    }
    return erkannt;
}

int bildschirm_wählen(int gewünscht, int anzahl) {
    if (anzahl <= 0)
        return -1;
    // With two screens, wish 1 gives index 0, while wishes 0 and 5 both give index 1.
    if (gewünscht >= 1 && gewünscht <= anzahl)
        return gewünscht - 1;
    return anzahl - 1;
}

Einpassung einpassen(QSize entwurf, QSize fläche) {
    Einpassung e;
    // Avoids dividing by zero below; the design then stays unscaled at the origin.
    if (entwurf.isEmpty() || fläche.isEmpty()) {
        e.maßstab = 1;
        e.spielfläche = QRect(QPoint(0, 0), entwurf);
        return e;
    }
    // The smaller ratio wins: 800x600 on 1920x1080 gives min(2.4, 1.8) = 1.8, so 1440x1080 with
    // 240 pixels left on each side.
    e.maßstab = std::min(double(fläche.width()) / entwurf.width(),
                         double(fläche.height()) / entwurf.height());
    const int breite = std::min(fläche.width(), int(std::lround(entwurf.width() * e.maßstab)));
    const int höhe = std::min(fläche.height(), int(std::lround(entwurf.height() * e.maßstab)));
    e.spielfläche =
        QRect((fläche.width() - breite) / 2, (fläche.height() - höhe) / 2, breite, höhe);
    return e;
}

QRect einpassen(const QRect& entwurf, const Einpassung& e) {
    const auto x = [&e](int wert) {
        return e.spielfläche.x() + int(std::lround(wert * e.maßstab));
    };
    const auto y = [&e](int wert) {
        return e.spielfläche.y() + int(std::lround(wert * e.maßstab));
    };
    // At scale 1.5 and origin 0, neighbours 0 to 3 and 3 to 6 become 0 to 5 and 5 to 9. Rounding
    // the width 3 by itself would make both 5 wide, and the second would reach past 9.
    const int links = x(entwurf.x());
    const int oben = y(entwurf.y());
    return QRect(links, oben, x(entwurf.x() + entwurf.width()) - links,
                 y(entwurf.y() + entwurf.height()) - oben);
}

double schrift_im_maßstab(double entwurfspunkte, double maßstab) {
    return std::max(1.0, entwurfspunkte * maßstab);
}

Wachhalter::Auftrag Wachhalter::halten() {
    switch (m_zustand) {
    case Zustand::frei:
        m_zustand = Zustand::angefragt;
        return Auftrag::anfragen;
    case Zustand::angefragt_und_freigegeben:
        m_zustand = Zustand::angefragt; // die Antwort kommt noch und gilt wieder
        return Auftrag::nichts;
    case Zustand::angefragt:
    case Zustand::gehalten:
    case Zustand::ohne_dienst:
        return Auftrag::nichts;
    }
    return Auftrag::nichts;
}

Wachhalter::Auftrag Wachhalter::freigeben() {
    switch (m_zustand) {
    case Zustand::gehalten:
        m_zustand = Zustand::frei;
        return Auftrag::freigeben;
    case Zustand::angefragt:
        // There is no number to give back yet, so the wish is remembered until antwort arrives.
        m_zustand = Zustand::angefragt_und_freigegeben;
        return Auftrag::nichts;
    case Zustand::frei:
    case Zustand::angefragt_und_freigegeben:
    case Zustand::ohne_dienst:
        return Auftrag::nichts;
    }
    return Auftrag::nichts;
}

Wachhalter::Auftrag Wachhalter::antwort(quint32 nummer) {
    switch (m_zustand) {
    case Zustand::angefragt:
        m_nummer = nummer;
        m_zustand = Zustand::gehalten;
        return Auftrag::nichts;
    case Zustand::angefragt_und_freigegeben:
        // Stored even though the hold ends at once, because the caller needs nummer() to carry out
        // the release.
        m_nummer = nummer;
        m_zustand = Zustand::frei;
        return Auftrag::freigeben;
    case Zustand::frei:
    case Zustand::gehalten:
    case Zustand::ohne_dienst:
        return Auftrag::nichts; // keine Anfrage offen: eine verirrte Antwort
    }
    return Auftrag::nichts;
}

Wachhalter::Auftrag Wachhalter::fehler() {
    // No method leaves ohne_dienst again, so halten asks no more. In the other states an error
    // changes nothing.
    if (m_zustand == Zustand::angefragt || m_zustand == Zustand::angefragt_und_freigegeben)
        m_zustand = Zustand::ohne_dienst;
    return Auftrag::nichts;
}
