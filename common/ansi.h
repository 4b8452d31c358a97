#pragma once
// Umwandlung zwischen den 8-Bit-Texten der Dateien (Windows-1252) und dem Bildschirm.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

QString aus_ansi(QByteArrayView bytes);
// Leer, wenn ein Zeichen in Windows-1252 nicht darstellbar ist; dann nie still ersetzen.
std::optional<QByteArray> nach_ansi(const QString& text);
// Das erste Zeichen, das Windows-1252 nicht darstellen kann, oder -1.
qsizetype erstes_fremdes_zeichen(const QString& text);
