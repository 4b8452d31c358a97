#pragma once
// Metafiles (WMF): am Inhalt erkennt, vor dem Zeichnen auf Stimmigkeit geprüft und über libwmf
// gerastert. Nur das Laden von Bildern braucht das; libwmf bleibt hinter dieser Datei.
#include "platform/bild.h"

#include <QByteArray>
#include <QImage>

// So viele Bytes vom Dateianfang braucht ist_metafile.
inline constexpr qsizetype metafile_kennungslänge = 40;

// Ob die Datei als Metafile gemeint ist (mit oder ohne Aldus-Kopf): am Inhalt erkannt, nicht am
// Namen, damit eine umbenannte Datei trotzdem richtig gelesen wird.
bool ist_metafile(const QByteArray& anfang);

// Wie libwmfs gd-Gerät ein Metafile-Bild abgibt: als Bildpunkte, die direkt übernommen werden
// (nur mit der libwmf, deren gd-Bild bekannt ist), oder als PNG im Speicher, das erst gelesen
// wird. bild_lesen nimmt die Bildpunkte, wo möglich; Tests vergleichen beide Wege.
enum class Metafileweg { bildpunkte, png };
bool metafile_bildpunkte_möglich();
Bildladen metafile_lesen(const QByteArray& daten, QImage& bild, Metafileweg weg);
