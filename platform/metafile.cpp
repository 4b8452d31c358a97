#include "platform/metafile.h"

#include "platform/kleinendian.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <numbers>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/font.h>
#include <libwmf/gd.h>
#include <libwmf/ipa.h>
#include <libwmf/macro.h>
#if QUIZ_WMF_GD_BILDPUNKTE
#include <libwmf/gd/gd.h>
#endif
}

namespace {
constexpr quint32 aldus_kennung = 0x9AC6CDD7;
constexpr qsizetype aldus_kopf = 22;
constexpr qsizetype meta_kopf = 18;
static_assert(aldus_kopf + meta_kopf == metafile_kennungslänge);
// Größer wird ein Metafile nicht gerastert; das Bildfeld streckt ohnehin auf seine Größe.
constexpr double größte_seite = 2048.0;
constexpr double punkte_je_zoll = 96.0;
// Einmal gesetzt, wenn libwmf ein gd-Bild abgibt, das nicht wie erwartet aufgebaut ist.
bool bildpunkte_abgeschaltet = false;

bool hat_aldus_kopf(const QByteArray& daten) {
    return daten.size() >= 4 && doppelwort_lesen(daten, 0) == aldus_kennung;
}

bool hat_meta_kopf(const QByteArray& daten, qsizetype stelle) {
    if (daten.size() < stelle + meta_kopf)
        return false;
    const quint16 art = wort_lesen(daten, stelle);
    const quint16 kopfgröße = wort_lesen(daten, stelle + 2);
    const quint16 fassung = wort_lesen(daten, stelle + 4);
    return (art == 1 || art == 2) && kopfgröße == 9 && (fassung == 0x0100 || fassung == 0x0300);
}

// Wo in einem Satz mit eingebettetem Bitmap (DIB) dieses beginnt, in Wörtern hinter der
// Funktionsnummer; -1 für Sätze ohne Bitmap.
int bitmap_anfang(quint16 funktion, quint32 parameter) {
    switch (funktion) {
    case 0x0940:
        return parameter == 9 ? -1 : 8; // DIBBITBLT, mit 9 Parametern ohne Bitmap
    case 0x0B41:
        return 10; // DIBSTRETCHBLT
    case 0x0F43:
        return 11; // STRETCHDIB
    case 0x0D33:
        return 9; // SETDIBTODEV
    case 0x0142:
        return 2; // DIBCREATEPATTERNBRUSH
    default:
        return -1;
    }
}

// libwmf liest eingebettete Bitmaps, ohne ihre Angaben zu prüfen: Es legt Zeilenlänge mal Höhe
// und die ganze Farbtabelle an, bevor es merkt, dass die Daten fehlen (Gigabytes); einen Kopf,
// der kürzer ist als 40 Bytes oder über den Satz hinausgeht, überspringt es Byte für Byte bis zu
// vier Milliarden Mal; und mit Breite oder Höhe 0 (auch 65536, es kürzt auf 16 Bit) liest es
// hinter seinen Puffer. Ein Bitmap muss deshalb in sich stimmen und ganz im Satz liegen.
// SETDIBTODEV gibt Breite und Höhe im Satz vor; die gelten dann statt des Kopfes.
bool bitmap_tragbar(const QByteArray& daten, qsizetype anfang, qsizetype ende, quint16 breite_satz,
                    quint16 höhe_satz) {
    constexpr qint64 größte_bitmapseite = 16384;
    constexpr qint64 größte_entpackte_bitmap = 64 << 20;
    const qint64 länge = ende - anfang;
    if (länge < 4)
        return false;
    const quint32 kopf = doppelwort_lesen(daten, anfang);
    qint64 breite = 0, höhe = 0, je_farbe = 4;
    quint32 tiefe = 0, kompression = 0, farben = 0;
    if (kopf == 12) { // OS/2-Kopf
        if (länge < 12)
            return false;
        breite = wort_lesen(daten, anfang + 4);
        höhe = wort_lesen(daten, anfang + 6);
        tiefe = wort_lesen(daten, anfang + 10);
        je_farbe = 3;
    } else {
        if (kopf < 40 || kopf > länge)
            return false;
        breite = qint32(doppelwort_lesen(daten, anfang + 4));
        höhe = std::abs(qint64(qint32(doppelwort_lesen(daten, anfang + 8))));
        tiefe = wort_lesen(daten, anfang + 14);
        kompression = doppelwort_lesen(daten, anfang + 16);
        farben = doppelwort_lesen(daten, anfang + 32);
    }
    if (breite_satz != 0)
        breite = breite_satz;
    if (höhe_satz != 0)
        höhe = höhe_satz;
    if (breite < 1 || höhe < 1 || breite > größte_bitmapseite || höhe > größte_bitmapseite)
        return false;

    const bool unkomprimiert = kompression == 0 || kompression == 3;
    const bool bekannt = (kompression == 0 && (tiefe == 1 || tiefe == 4 || tiefe == 8 ||
                                               tiefe == 16 || tiefe == 24 || tiefe == 32)) ||
                         (kompression == 1 && tiefe == 8) || (kompression == 2 && tiefe == 4) ||
                         (kompression == 3 && (tiefe == 16 || tiefe == 32));
    if (!bekannt)
        return false;

    // Farbtabelle: libwmf nimmt die angegebene Zahl Einträge, auch über 2^Tiefe hinaus, ohne
    // Angabe bei höchstens 8 Bit alle 2^Tiefe.
    const qint64 einträge = farben != 0 ? qint64(farben) : tiefe <= 8 ? qint64(1) << tiefe : 0;
    const qint64 tabelle = einträge * je_farbe;
    if (kopf + tabelle > länge)
        return false;

    // RLE4 entpackt libwmf auf ein Byte je Punkt.
    const qint64 zeile = (breite * (kompression == 2 ? 8 : tiefe) + 31) / 32 * 4;
    const qint64 punkte = zeile * höhe;
    return unkomprimiert ? kopf + tabelle + punkte <= länge : punkte <= größte_entpackte_bitmap;
}

// libwmf verlässt sich auf die Satzlängen der Datei. Ein abgeschnittenes oder verdorbenes
// Metafile wird deshalb vorher abgelaufen: jeder Satz muss ganz in der Datei liegen, und am
// Ende steht der Schlusssatz. Dazu die Angaben, nach denen libwmf Speicher anlegt: der größte
// Satz laut Kopf (libwmf legt dafür vorab einen Puffer an) und eingebettete Bitmaps.
bool metafile_vollständig(const QByteArray& daten) {
    qsizetype stelle = 0;
    if (hat_aldus_kopf(daten)) {
        if (daten.size() < aldus_kopf)
            return false;
        const auto links = qint16(wort_lesen(daten, 6)), oben = qint16(wort_lesen(daten, 8));
        const auto rechts = qint16(wort_lesen(daten, 10)), unten = qint16(wort_lesen(daten, 12));
        if (rechts == links || unten == oben || wort_lesen(daten, 14) == 0)
            return false;
        stelle = aldus_kopf;
    }
    if (!hat_meta_kopf(daten, stelle))
        return false;
    if (doppelwort_lesen(daten, stelle + 12) > quint32(daten.size() / 2))
        return false;
    stelle += meta_kopf;
    while (stelle + 6 <= daten.size()) {
        const quint32 wörter = doppelwort_lesen(daten, stelle);
        const quint16 funktion = wort_lesen(daten, stelle + 4);
        if (wörter < 3 || wörter > quint32(daten.size() - stelle) / 2)
            return false;
        // Schluss ist nur der Satz aus drei Wörtern; einen längeren Satz mit Funktion 0 spielt
        // libwmf wie einen unbekannten ab und liest dahinter weiter.
        if (funktion == 0 && wörter == 3)
            return true;
        const quint32 parameter = wörter - 3;
        if (const int anfang = bitmap_anfang(funktion, parameter); anfang >= 0) {
            if (parameter < quint32(anfang))
                return false;
            const bool maße_im_satz = funktion == 0x0D33;
            const quint16 breite = maße_im_satz ? wort_lesen(daten, stelle + 6 + 4) : 0;
            const quint16 höhe = maße_im_satz ? wort_lesen(daten, stelle + 6 + 2) : 0;
            if (!bitmap_tragbar(daten, stelle + 6 + 2 * anfang, stelle + 2 * qsizetype(wörter),
                                breite, höhe))
                return false;
        }
        stelle += qsizetype(wörter) * 2;
    }
    return false;
}

// Was vom gd-Gerät gebraucht wird; hängt an api->user_data. Dazu seine Abbildung von
// Geräte- auf Bildpunkte, dieselbe Rechnung wie in gd.
struct GdGerät {
    wmfFunctionReference eigen{}; // seine eigenen Zeichenfunktionen
    double links = 0, oben = 0, je_x = 0, je_y = 0;
    double breite = 0, höhe = 0;
};

GdGerät& gd_von(wmfAPI* api) {
    return *static_cast<GdGerät*>(api->user_data);
}

// gd läuft beim Füllen über jede Zeile zwischen kleinster und größter Koordinate, auch weit
// außerhalb des Bildes, berechnet Bögen über Winkel aus Gleitkommazahlen und legt einen breiten
// Stift als eigenes Bild an. Eine verzerrte Abbildung (Skalierungen, riesige Koordinaten) macht
// daraus Milliarden Schritte oder Gigabytes. Was so weit außerhalb liegt oder so breit ist,
// dass davon nichts Sinnvolles im Bild landet, wird deshalb gar nicht erst gezeichnet.
bool punkt_passt(const GdGerät& gd, wmfD_Coord p) {
    const double rand = 4 * std::max(gd.breite, gd.höhe);
    const double x = (p.x - gd.links) * gd.je_x, y = (p.y - gd.oben) * gd.je_y;
    // so geschrieben, dass NaN durchfällt
    return x >= -rand && x <= gd.breite + rand && y >= -rand && y <= gd.höhe + rand;
}

// gd zieht breite Linien, indem es an jedem Punkt ein Stiftbild der vollen Breite stempelt;
// ein Stift von Bildbreite macht daraus Milliarden Schritte. Breiter als das zeichnet er nicht.
constexpr double breitester_stift = 32;

// Macht den Stift für einen Zeichenbefehl schmal genug und stellt ihn danach wieder her.
class Stiftbremse {
  public:
    Stiftbremse(const GdGerät& gd, wmfDC* dc) : m_stift(dc ? dc->pen : nullptr) {
        if (!m_stift)
            return;
        m_breite = m_stift->width;
        m_höhe = m_stift->height;
        const double größte_b = breitester_stift / std::abs(gd.je_x);
        const double größte_h = breitester_stift / std::abs(gd.je_y);
        if (!(std::abs(m_breite) <= größte_b))
            m_stift->width = größte_b;
        if (!(std::abs(m_höhe) <= größte_h))
            m_stift->height = größte_h;
    }
    ~Stiftbremse() {
        if (m_stift) {
            m_stift->width = m_breite;
            m_stift->height = m_höhe;
        }
    }
    Stiftbremse(const Stiftbremse&) = delete;
    Stiftbremse& operator=(const Stiftbremse&) = delete;

  private:
    wmfPen* m_stift;
    double m_breite = 0, m_höhe = 0;
};

bool punkte_passen(const GdGerät& gd, const wmfD_Coord* punkte, unsigned int anzahl) {
    return std::all_of(punkte, punkte + anzahl, [&](wmfD_Coord p) { return punkt_passt(gd, p); });
}

bool bogen_passt(const GdGerät& gd, const wmfDrawArc_t* bogen) {
    return punkt_passt(gd, bogen->TL) && punkt_passt(gd, bogen->BR) &&
           std::isfinite(bogen->start.x) && std::isfinite(bogen->start.y) &&
           std::isfinite(bogen->end.x) && std::isfinite(bogen->end.y);
}

bool bereiche_passen(const GdGerät& gd, const wmfPolyRectangle_t* bereiche) {
    return punkte_passen(gd, bereiche->TL, bereiche->count) &&
           punkte_passen(gd, bereiche->BR, bereiche->count) &&
           std::abs(bereiche->width * gd.je_x) <= std::max(gd.breite, gd.höhe) &&
           std::abs(bereiche->height * gd.je_y) <= std::max(gd.breite, gd.höhe);
}

// Abgesicherte Fassungen der Zeichenfunktionen, eine je Art von Aufruf; das Glied sagt, an
// welche eigene Funktion des Geräts sie weitergeben.
using Funktionen = wmfFunctionReference;

template <auto glied> void flut_abgesichert(wmfAPI* api, wmfFlood_t* p) {
    if (const GdGerät& gd = gd_von(api); punkt_passt(gd, p->pt))
        (gd.eigen.*glied)(api, p);
}

template <auto glied> void bogen_abgesichert(wmfAPI* api, wmfDrawArc_t* b) {
    const GdGerät& gd = gd_von(api);
    const Stiftbremse bremse(gd, b->dc);
    if (bogen_passt(gd, b))
        (gd.eigen.*glied)(api, b);
}

template <auto glied> void linienzug_abgesichert(wmfAPI* api, wmfPolyLine_t* l) {
    const GdGerät& gd = gd_von(api);
    const Stiftbremse bremse(gd, l->dc);
    if (punkte_passen(gd, l->pt, l->count))
        (gd.eigen.*glied)(api, l);
}

template <auto glied> void bereich_abgesichert(wmfAPI* api, wmfPolyRectangle_t* r) {
    const GdGerät& gd = gd_von(api);
    const Stiftbremse bremse(gd, r->dc);
    if (bereiche_passen(gd, r))
        (gd.eigen.*glied)(api, r);
}

// Jede Zeichenfunktion des Geräts geht erst durch die Prüfung oben. Was das Gerät nicht selbst
// gd lässt FreeType jedes Zeichen rendern und malt dessen Bitmap, ohne auf Fehler zu sehen.
// Misslingt das Rendern (etwa bei einer bis zur Unkenntlichkeit verzerrten Schrift), hat die
// Bitmap Maße, aber keinen Puffer, und gd liest an Adresse 0. Darum werden die Zeichen hier
// zuerst in derselben Größe und Lage gerendert wie dort; misslingt eins, entfällt der Text.
bool zeichen_renderbar(const GdGerät& gd, const wmfDrawText_t* t) {
    wmfFont* schrift = WMF_DC_FONT(t->dc);
    FT_Face gesicht = schrift ? WMF_FONT_FTFACE(schrift) : nullptr;
    if (!gesicht || !t->str)
        return true; // dann zeichnet gd ohnehin nichts
    const double höhe = t->font_height * gd.je_y;
    const double breite = t->font_height * t->font_ratio * gd.je_x;
    // Breiter als jedes Bild, das hier entsteht; der Wert passte auch nicht mehr in FreeTypes
    // Festkommazahlen.
    if (!(std::abs(breite) <= 1e5) || !(std::abs(höhe) <= 1e5) || höhe == 0)
        return false;
    const double verhältnis = breite / höhe;
    if (FT_Set_Char_Size(gesicht, FT_F26Dot6(64 * höhe * verhältnis), FT_F26Dot6(64 * höhe), 0, 0))
        return false;
    const double winkel = -WMF_TEXT_ANGLE(schrift);
    const double phi = std::atan2(std::sin(winkel), verhältnis * std::cos(winkel));
    FT_Matrix lage{FT_Fixed(std::cos(phi) * 0x10000L), FT_Fixed(std::sin(phi) * 0x10000L),
                   FT_Fixed(-std::sin(phi) * 0x10000L), FT_Fixed(std::cos(phi) * 0x10000L)};
    FT_Set_Transform(gesicht, &lage, nullptr);
    for (const char* zeichen = t->str; *zeichen; ++zeichen) {
        // Zeichencode wie in gd: das (vorzeichenbehaftete) char unverändert als FT_ULong
        if (FT_Load_Char(gesicht, FT_ULong(*zeichen), FT_LOAD_RENDER))
            return false;
        const FT_Bitmap& bitmap = gesicht->glyph->bitmap;
        if (bitmap.rows > 0 && bitmap.width > 0 && !bitmap.buffer)
            return false;
    }
    return true;
}

// kann, bleibt leer; libwmf nimmt dann seinen eigenen Weg (etwa Vielecke einzeln).
void zeichnen_absichern(wmfFunctionReference& f) {
    const wmfFunctionReference eigen = f;
    f.draw_pixel = [](wmfAPI* api, wmfDrawPixel_t* p) {
        if (const GdGerät& gd = gd_von(api); punkt_passt(gd, p->pt))
            gd.eigen.draw_pixel(api, p);
    };
    f.flood_interior = flut_abgesichert<&Funktionen::flood_interior>;
    f.flood_exterior = flut_abgesichert<&Funktionen::flood_exterior>;
    f.draw_pie = bogen_abgesichert<&Funktionen::draw_pie>;
    f.draw_chord = bogen_abgesichert<&Funktionen::draw_chord>;
    f.draw_arc = bogen_abgesichert<&Funktionen::draw_arc>;
    f.draw_line = [](wmfAPI* api, wmfDrawLine_t* l) {
        const GdGerät& gd = gd_von(api);
        const Stiftbremse bremse(gd, l->dc);
        if (punkt_passt(gd, l->from) && punkt_passt(gd, l->to))
            gd.eigen.draw_line(api, l);
    };
    f.poly_line = linienzug_abgesichert<&Funktionen::poly_line>;
    f.draw_polygon = linienzug_abgesichert<&Funktionen::draw_polygon>;
    f.draw_polypolygon = [](wmfAPI* api, wmfPolyPoly_t* l) {
        const GdGerät& gd = gd_von(api);
        const Stiftbremse bremse(gd, l->dc);
        for (unsigned int i = 0; i < l->npoly; ++i)
            if (!punkte_passen(gd, l->pt[i], l->count[i]))
                return;
        gd.eigen.draw_polypolygon(api, l);
    };
    f.rop_draw = [](wmfAPI* api, wmfROP_Draw_t* r) {
        if (const GdGerät& gd = gd_von(api); punkt_passt(gd, r->TL) && punkt_passt(gd, r->BR))
            gd.eigen.rop_draw(api, r);
    };
    f.bmp_draw = [](wmfAPI* api, wmfBMP_Draw_t* b) {
        const GdGerät& gd = gd_von(api);
        const wmfD_Coord ende{float(b->pt.x + b->crop.w * b->pixel_width),
                              float(b->pt.y + b->crop.h * b->pixel_height)};
        if (punkt_passt(gd, b->pt) && punkt_passt(gd, ende))
            gd.eigen.bmp_draw(api, b);
    };
    f.draw_text = [](wmfAPI* api, wmfDrawText_t* t) {
        const GdGerät& gd = gd_von(api);
        const double schrift = std::abs(t->font_height * gd.je_y);
        if (punkt_passt(gd, t->pt) && schrift <= std::max(gd.breite, gd.höhe) &&
            std::abs(t->font_ratio) <= 100 && zeichen_renderbar(gd, t))
            gd.eigen.draw_text(api, t);
    };
    f.region_frame = bereich_abgesichert<&Funktionen::region_frame>;
    f.region_paint = bereich_abgesichert<&Funktionen::region_paint>;
    const auto nur_wenn_vorhanden = [](auto& ersatz, auto original) {
        if (!original)
            ersatz = nullptr;
    };
    nur_wenn_vorhanden(f.draw_pixel, eigen.draw_pixel);
    nur_wenn_vorhanden(f.flood_interior, eigen.flood_interior);
    nur_wenn_vorhanden(f.flood_exterior, eigen.flood_exterior);
    nur_wenn_vorhanden(f.draw_pie, eigen.draw_pie);
    nur_wenn_vorhanden(f.draw_chord, eigen.draw_chord);
    nur_wenn_vorhanden(f.draw_arc, eigen.draw_arc);
    nur_wenn_vorhanden(f.draw_line, eigen.draw_line);
    nur_wenn_vorhanden(f.poly_line, eigen.poly_line);
    nur_wenn_vorhanden(f.draw_polygon, eigen.draw_polygon);
    nur_wenn_vorhanden(f.draw_polypolygon, eigen.draw_polypolygon);
    nur_wenn_vorhanden(f.rop_draw, eigen.rop_draw);
    nur_wenn_vorhanden(f.bmp_draw, eigen.bmp_draw);
    nur_wenn_vorhanden(f.draw_text, eigen.draw_text);
    nur_wenn_vorhanden(f.region_frame, eigen.region_frame);
    nur_wenn_vorhanden(f.region_paint, eigen.region_paint);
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

void rechteck_zeichnen(wmfAPI* api, wmfDrawRectangle_t* rechteck) {
    const double l = rechteck->TL.x, o = rechteck->TL.y, r = rechteck->BR.x, u = rechteck->BR.y;
    const double rx = std::min<double>(std::abs(rechteck->width) / 2.0, (r - l) / 2.0);
    const double ry = std::min<double>(std::abs(rechteck->height) / 2.0, (u - o) / 2.0);
    if (rx <= 0 || ry <= 0) {
        const GdGerät& gd = gd_von(api);
        const Stiftbremse bremse(gd, rechteck->dc);
        if (punkt_passt(gd, rechteck->TL) && punkt_passt(gd, rechteck->BR))
            gd.eigen.draw_rectangle(api, rechteck);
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

#if QUIZ_WMF_GD_BILDPUNKTE
// libwmf gibt das Bild seines gd-Geräts (Ausgabe wmf_gd_image) nach dem Abspielen an den Aufrufer
// ab, exportiert aber kein gdImageDestroy. Freigegeben wird es deshalb hier, nach dem Aufbau, den
// libwmfs gd/gd.h zeigt und den diese Version (im Build geprüft) hat: Zeilenzeiger in einen
// zusammenhängenden Punktblock, dazu Puffer für Vielecke, Strichmuster und Clip-Rechtecke.
// Passt ein Bild nicht zu diesem Aufbau, bleibt es unberührt und das PNG übernimmt.
bool gd_bild_bekannt(const gdImage* gd, int breite, int höhe) {
    return gd->trueColor && gd->sx == breite && gd->sy == höhe && !gd->pixels && gd->tpixels &&
           gd->_tpixels && gd->tpixels[0] == gd->_tpixels &&
           gd->tpixels[höhe - 1] == gd->_tpixels + std::ptrdiff_t(höhe - 1) * breite;
}

void gd_bild_freigeben(gdImage* gd) {
    std::free(gd->tpixels);
    std::free(gd->_tpixels);
    std::free(gd->polyInts);
    std::free(gd->style);
    if (gd->clip) {
        std::free(gd->clip->list);
        std::free(gd->clip);
    }
    std::free(gd);
}

// Der Punktblock geht samt Speicher an das Bild über, ohne Kopie: ein großes Metafile liegt so
// nicht zweimal im Speicher. gd hält je Punkt 0x00RRGGBB mit sieben Bit Durchsichtigkeit
// darüber; sein PNG schreibt ohne Alphakanal, also hier ebenso deckend.
QImage gd_bild_übernehmen(gdImage* gd) {
    auto* punkte = reinterpret_cast<quint32*>(gd->_tpixels);
    const std::size_t anzahl = std::size_t(gd->sx) * std::size_t(gd->sy);
    for (std::size_t i = 0; i < anzahl; ++i)
        punkte[i] = 0xFF000000u | (punkte[i] & 0x00FFFFFFu);
    gd->_tpixels = nullptr;
    return QImage(reinterpret_cast<uchar*>(punkte), gd->sx, gd->sy,
                  qsizetype(gd->sx) * qsizetype(sizeof(quint32)), QImage::Format_RGB32, std::free,
                  punkte);
}
#endif

// Das gd-Gerät liefert das fertige Bild als PNG in Stücken hierher.
int png_sammeln(void* ziel, char* stück, int länge) {
    static_cast<QByteArray*>(ziel)->append(stück, länge);
    return länge;
}

// Kann libwmf überhaupt eine Schrift laden? Ohne seine Schriften scheitert es an jedem Metafile,
// auch an einem ohne Text; das soll als eigener Grund erkennbar sein, nicht als "kein Bild".
bool wmf_schriften_ladbar() {
    wmfAPI_Options optionen{};
    optionen.function = wmf_gd_function;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_DEBUG,
                       &optionen) != wmf_E_None)
        return false;
    wmfFont schrift{};
    char name[] = "Times New Roman";
    schrift.lfFaceName = name;
    schrift.lfHeight = 12;
    wmf_ipa_font_map(api, &schrift);
    const bool geladen = api->err == wmf_E_None && WMF_FONT_FTFACE(&schrift) != nullptr;
    wmf_api_destroy(api);
    return geladen;
}

Bildladen metafile_gescheitert() {
    if (wmf_schriften_ladbar())
        return Bildladen::kein_bild;
    static bool gemeldet = false;
    if (!gemeldet) {
        gemeldet = true;
        qWarning("%s", qPrintable(bildladen_text(Bildladen::schriften_fehlen)));
    }
    return Bildladen::schriften_fehlen;
}

// Rastert ein Metafile mit dem gd-Gerät von libwmf. Das Bild kommt als Bildpunkte zurück, wo
// libwmfs gd-Bild bekannt ist; sonst als PNG im Speicher, von dem nichts freizugeben bleibt.
Bildladen metafile_rastern(QByteArray daten, QImage& bild, Metafileweg weg) {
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
    GdGerät gd{*geräte};
    api->user_data = &gd;
    zeichnen_absichern(*geräte);
    geräte->draw_ellipse = ellipse_zeichnen;
    geräte->draw_rectangle = rechteck_zeichnen;

    const bool bildpunkte = weg == Metafileweg::bildpunkte && metafile_bildpunkte_möglich();
    QByteArray png;
    QImage gelesen;
    bool gespielt = false, unbekannt = false;
    auto* roh = reinterpret_cast<unsigned char*>(daten.data());
    if (wmf_mem_open(api, roh, long(daten.size())) == wmf_E_None) {
        wmfD_Rect rahmen{};
        unsigned int breite = 0, höhe = 0;
        // Ein Rahmen ohne Fläche ließe gd durch null teilen.
        if (wmf_scan(api, 0, &rahmen) == wmf_E_None &&
            wmf_display_size(api, &breite, &höhe, punkte_je_zoll, punkte_je_zoll) == wmf_E_None &&
            breite > 0 && höhe > 0 && std::isfinite(rahmen.BR.x - rahmen.TL.x) &&
            std::isfinite(rahmen.BR.y - rahmen.TL.y) && rahmen.BR.x > rahmen.TL.x &&
            rahmen.BR.y > rahmen.TL.y) {
            const double maßstab = std::min(1.0, größte_seite / double(std::max(breite, höhe)));
            if (bildpunkte) {
                gerät->type = wmf_gd_image;
            } else {
                gerät->type = wmf_gd_png;
                // Speicherausgabe mit eigenem Puffer: gd schreibt das PNG dann über sink hinaus.
                gerät->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
                gerät->sink.context = &png;
                gerät->sink.function = png_sammeln;
            }
            gerät->bbox = rahmen;
            gerät->width = std::max(1u, unsigned(std::lround(breite * maßstab)));
            gerät->height = std::max(1u, unsigned(std::lround(höhe * maßstab)));
            gd.links = rahmen.TL.x;
            gd.oben = rahmen.TL.y;
            gd.breite = gerät->width;
            gd.höhe = gerät->height;
            gd.je_x = gd.breite / (double(rahmen.BR.x) - rahmen.TL.x);
            gd.je_y = gd.höhe / (double(rahmen.BR.y) - rahmen.TL.y);
            gespielt = wmf_play(api, 0, &rahmen) == wmf_E_None;
#if QUIZ_WMF_GD_BILDPUNKTE
            // Ein abgebrochenes Abspielen lässt das Bild womöglich bei gd; das räumt
            // wmf_api_destroy. Abgegeben ist nur, was in gd_image steht.
            if (auto* gd_bild = static_cast<gdImage*>(gerät->gd_image)) {
                if (gd_bild_bekannt(gd_bild, int(gerät->width), int(gerät->height))) {
                    if (gespielt)
                        gelesen = gd_bild_übernehmen(gd_bild);
                    gd_bild_freigeben(gd_bild);
                } else {
                    unbekannt = true;
                }
            }
#endif
        }
        wmf_mem_close(api);
    }
    wmf_api_destroy(api);

    if (unbekannt) {
        // Nicht das erwartete gd-Bild: lieber ein Bild verlieren als fremden Speicher freigeben,
        // und von nun an nur noch über PNG; das kommt also nur einmal vor.
        qWarning("libwmf liefert ein unerwartetes gd-Bild; Metafiles gehen über PNG.");
        bildpunkte_abgeschaltet = true;
        return metafile_rastern(daten, bild, Metafileweg::png);
    }
    if (gespielt && !bildpunkte)
        gelesen.loadFromData(png, "PNG");
    if (!gespielt || gelesen.isNull())
        return metafile_gescheitert();
    bild = gelesen;
    return Bildladen::erfolg;
}
} // namespace

bool ist_metafile(const QByteArray& anfang) {
    return hat_aldus_kopf(anfang) || hat_meta_kopf(anfang, 0);
}

bool metafile_bildpunkte_möglich() {
    return QUIZ_WMF_GD_BILDPUNKTE && !bildpunkte_abgeschaltet;
}

Bildladen metafile_lesen(const QByteArray& daten, QImage& bild, Metafileweg weg) {
    return metafile_rastern(daten, bild, weg);
}
