#include "platform/bild.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <libwmf/ipa.h>
}

Bildfeld::Bildfeld(QWidget* eltern) : QWidget(eltern) {}

Bildladen Bildfeld::laden(const QString& pfad) {
    QImage neu;
    const Bildladen ergebnis = bild_lesen(pfad, neu);
    if (ergebnis == Bildladen::erfolg)
        setze_bild(neu);
    return ergebnis;
}

void Bildfeld::setze_bild(const QImage& bild) {
    m_bild = bild;
    update();
}

void Bildfeld::leeren() {
    m_bild = QImage();
    update();
}

void Bildfeld::paintEvent(QPaintEvent*) {
    if (m_bild.isNull())
        return;
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(rect(), m_bild);
}

namespace {
constexpr quint32 aldus_kennung = 0x9AC6CDD7;
constexpr qsizetype aldus_kopf = 22;
constexpr qsizetype meta_kopf = 18;
// Größer wird ein Metafile nicht gerastert; das Bildfeld streckt ohnehin auf seine Größe.
constexpr double größte_seite = 2048.0;
constexpr double punkte_je_zoll = 96.0;

quint16 wort(const QByteArray& daten, qsizetype stelle) {
    return qFromLittleEndian<quint16>(daten.constData() + stelle);
}
quint32 doppelwort(const QByteArray& daten, qsizetype stelle) {
    return qFromLittleEndian<quint32>(daten.constData() + stelle);
}

bool hat_aldus_kopf(const QByteArray& daten) {
    return daten.size() >= 4 && doppelwort(daten, 0) == aldus_kennung;
}

bool hat_meta_kopf(const QByteArray& daten, qsizetype stelle) {
    if (daten.size() < stelle + meta_kopf)
        return false;
    const quint16 art = wort(daten, stelle);
    const quint16 kopfgröße = wort(daten, stelle + 2);
    const quint16 fassung = wort(daten, stelle + 4);
    return (art == 1 || art == 2) && kopfgröße == 9 && (fassung == 0x0100 || fassung == 0x0300);
}

// Ob die Datei als Metafile gemeint ist: am Inhalt erkannt, nicht am Namen, damit eine
// umbenannte Datei trotzdem richtig gelesen wird.
bool ist_metafile(const QByteArray& daten) {
    return hat_aldus_kopf(daten) || hat_meta_kopf(daten, 0);
}

// libwmf verlässt sich auf die Satzlängen der Datei. Ein abgeschnittenes oder verdorbenes
// Metafile wird deshalb vorher abgelaufen: jeder Satz muss ganz in der Datei liegen, und am
// Ende steht der Schlusssatz.
bool metafile_vollständig(const QByteArray& daten) {
    qsizetype stelle = 0;
    if (hat_aldus_kopf(daten)) {
        if (daten.size() < aldus_kopf)
            return false;
        const auto links = qint16(wort(daten, 6)), oben = qint16(wort(daten, 8));
        const auto rechts = qint16(wort(daten, 10)), unten = qint16(wort(daten, 12));
        if (rechts == links || unten == oben || wort(daten, 14) == 0)
            return false;
        stelle = aldus_kopf;
    }
    if (!hat_meta_kopf(daten, stelle))
        return false;
    stelle += meta_kopf;
    while (stelle + 6 <= daten.size()) {
        const quint32 wörter = doppelwort(daten, stelle);
        const quint16 funktion = wort(daten, stelle + 4);
        if (wörter < 3 || wörter > quint32(daten.size() - stelle) / 2)
            return false;
        if (funktion == 0)
            return true;
        stelle += qsizetype(wörter) * 2;
    }
    return false;
}

// Das gd-Gerät von libwmf füllt Ellipsen nicht und rundet Rechtecke nicht ab. Beides geht
// deshalb als Vieleck an dessen eigene Vieleckfunktion, die Füllung und Rand richtig zeichnet.
constexpr int ellipsenpunkte = 96;

void als_vieleck_zeichnen(wmfAPI* api, wmfDC* dc, wmfD_Coord* punkte, int anzahl) {
    auto* geräte = static_cast<wmfFunctionReference*>(api->function_reference);
    wmfPolyLine_t vieleck{dc, punkte, static_cast<U16>(anzahl)};
    geräte->draw_polygon(api, &vieleck);
}

void ellipse_zeichnen(wmfAPI* api, wmfDrawArc_t* bogen) {
    const double mx = (bogen->TL.x + bogen->BR.x) / 2.0, my = (bogen->TL.y + bogen->BR.y) / 2.0;
    const double rx = (bogen->BR.x - bogen->TL.x) / 2.0, ry = (bogen->BR.y - bogen->TL.y) / 2.0;
    std::array<wmfD_Coord, ellipsenpunkte> punkte;
    for (int i = 0; i < ellipsenpunkte; ++i) {
        const double winkel = 2.0 * std::numbers::pi * i / ellipsenpunkte;
        punkte[i] = {float(mx + rx * std::cos(winkel)), float(my + ry * std::sin(winkel))};
    }
    als_vieleck_zeichnen(api, bogen->dc, punkte.data(), ellipsenpunkte);
}

// Was das gd-Gerät selbst mitbringt und hier noch gebraucht wird; hängt an api->user_data.
struct GdGerät {
    void (*rechteck)(wmfAPI*, wmfDrawRectangle_t*) = nullptr;
};

void rechteck_zeichnen(wmfAPI* api, wmfDrawRectangle_t* rechteck) {
    const double l = rechteck->TL.x, o = rechteck->TL.y, r = rechteck->BR.x, u = rechteck->BR.y;
    const double rx = std::min<double>(std::abs(rechteck->width) / 2.0, (r - l) / 2.0);
    const double ry = std::min<double>(std::abs(rechteck->height) / 2.0, (u - o) / 2.0);
    if (rx <= 0 || ry <= 0) {
        static_cast<GdGerät*>(api->user_data)->rechteck(api, rechteck);
        return;
    }
    // Je Ecke ein Viertel Ellipse, im Uhrzeigersinn von rechts oben.
    constexpr int je_ecke = ellipsenpunkte / 4;
    const std::array<std::array<double, 2>, 4> mitten = {
        {{r - rx, o + ry}, {r - rx, u - ry}, {l + rx, u - ry}, {l + rx, o + ry}}};
    std::array<wmfD_Coord, 4 * (je_ecke + 1)> punkte;
    int n = 0;
    for (int ecke = 0; ecke < 4; ++ecke) {
        for (int i = 0; i <= je_ecke; ++i) {
            const double winkel = std::numbers::pi / 2.0 * (ecke - 1 + double(i) / je_ecke);
            punkte[n++] = {float(mitten[ecke][0] + rx * std::cos(winkel)),
                           float(mitten[ecke][1] + ry * std::sin(winkel))};
        }
    }
    als_vieleck_zeichnen(api, rechteck->dc, punkte.data(), n);
}

// Das gd-Gerät liefert das fertige Bild als PNG in Stücken hierher.
int png_sammeln(void* ziel, char* stück, int länge) {
    static_cast<QByteArray*>(ziel)->append(stück, länge);
    return länge;
}

// Rastert ein Metafile mit dem gd-Gerät von libwmf. Das Bild kommt als PNG im Speicher zurück;
// so bleibt nichts von gd übrig, was hier freigegeben werden müsste.
Bildladen metafile_rastern(QByteArray daten, QImage& bild) {
    if (!metafile_vollständig(daten))
        return Bildladen::kein_bild;

    wmfAPI_Options optionen{};
    optionen.function = wmf_gd_function;
    const unsigned long schalter =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, schalter, &optionen) != wmf_E_None)
        return Bildladen::anderer_fehler;
    wmf_gd_t* gerät = WMF_GD_GetData(api);
    if (!(gerät->flags & WMF_GD_SUPPORTS_PNG)) {
        wmf_api_destroy(api);
        return Bildladen::anderer_fehler;
    }

    auto* geräte = static_cast<wmfFunctionReference*>(api->function_reference);
    GdGerät gd{geräte->draw_rectangle};
    api->user_data = &gd;
    geräte->draw_ellipse = ellipse_zeichnen;
    geräte->draw_rectangle = rechteck_zeichnen;

    QByteArray png;
    bool gespielt = false;
    auto* roh = reinterpret_cast<unsigned char*>(daten.data());
    if (wmf_mem_open(api, roh, long(daten.size())) == wmf_E_None) {
        wmfD_Rect rahmen{};
        unsigned int breite = 0, höhe = 0;
        if (wmf_scan(api, 0, &rahmen) == wmf_E_None &&
            wmf_display_size(api, &breite, &höhe, punkte_je_zoll, punkte_je_zoll) == wmf_E_None &&
            breite > 0 && höhe > 0) {
            const double maßstab = std::min(1.0, größte_seite / double(std::max(breite, höhe)));
            gerät->type = wmf_gd_png;
            // Speicherausgabe mit eigenem Puffer: gd schreibt das PNG dann über sink hinaus.
            gerät->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
            gerät->sink.context = &png;
            gerät->sink.function = png_sammeln;
            gerät->bbox = rahmen;
            gerät->width = std::max(1u, unsigned(std::lround(breite * maßstab)));
            gerät->height = std::max(1u, unsigned(std::lround(höhe * maßstab)));
            gespielt = wmf_play(api, 0, &rahmen) == wmf_E_None;
        }
        wmf_mem_close(api);
    }
    wmf_api_destroy(api);

    QImage gelesen;
    if (!gespielt || !gelesen.loadFromData(png, "PNG"))
        return Bildladen::kein_bild;
    bild = gelesen;
    return Bildladen::erfolg;
}
} // namespace

Bildladen bild_lesen(const QString& pfad, QImage& bild) {
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists())
        return Bildladen::datei_fehlt;
    if (!info.isFile() || !info.isReadable())
        return Bildladen::anderer_fehler;

    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return Bildladen::anderer_fehler;
    const QByteArray anfang = datei.peek(aldus_kopf + meta_kopf);
    if (ist_metafile(anfang)) {
        const QByteArray daten = datei.readAll();
        if (datei.error() != QFileDevice::NoError)
            return Bildladen::anderer_fehler;
        return metafile_rastern(daten, bild);
    }

    QImageReader leser(&datei);
    leser.setDecideFormatFromContent(true);
    QImage gelesen = leser.read();
    if (gelesen.isNull())
        return leser.error() == QImageReader::DeviceError ? Bildladen::anderer_fehler
                                                          : Bildladen::kein_bild;
    bild = gelesen;
    return Bildladen::erfolg;
}
