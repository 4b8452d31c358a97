#pragma once
// Die kleinen Bilder des Spielfensters, mit Qt gemalt: Fragezeichen der Zeitanzeige,
// Ziffern neben den Antwortzeilen und das Bild des Play-Knopfs.
#include <QColor>
#include <QImage>

QImage fragezeichen_bild(const QColor& farbe, const QColor& hintergrund, int breite, int höhe);
QImage ziffer_bild(int ziffer, int größe = 40);
QImage play_bild(int größe);
