#pragma once
// Gemeinsames der Bild-Fuzz-Ziele: bild_lesen nimmt einen Pfad, also kommt jede Eingabe in
// eine Datei im Arbeitsspeicher (/dev/shm), eine je Prozess.
#include "platform/bild.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace bild_ziel {

inline const std::string& dateiname() {
    static const std::string name =
        "/dev/shm/quiz_fuzz_bild_" + std::to_string(::getpid()) + ".bin";
    return name;
}

inline void einrichten() {
    // Qt braucht für seine Bildleser eine Anwendung; ohne Bildschirm.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_bild";
    static char* argv[] = {name, nullptr};
    static QGuiApplication anwendung(argc, argv);
    // Den Namen vor atexit anlegen, sonst ist er beim Aufräumen schon zerstört.
    (void)dateiname();
    std::atexit([] { std::remove(dateiname().c_str()); });
}

// Schreibt die Eingabe in die Datei und liest sie als Bild. Ein Fehlschlag lässt das Ziel
// unberührt; ein Erfolg liefert ein echtes Bild.
inline Bildladen lesen(const std::uint8_t* daten, std::size_t größe, QImage& bild) {
    std::FILE* datei = std::fopen(dateiname().c_str(), "wb");
    if (!datei)
        std::abort();
    if (größe > 0 && std::fwrite(daten, 1, größe, datei) != größe)
        std::abort();
    std::fclose(datei);
    const Bildladen ergebnis = bild_lesen(QString::fromStdString(dateiname()), bild);
    if (ergebnis == Bildladen::erfolg && bild.isNull())
        std::abort();
    if (ergebnis != Bildladen::erfolg && !bild.isNull())
        std::abort();
    if (ergebnis == Bildladen::datei_fehlt)
        std::abort();
    return ergebnis;
}

} // namespace bild_ziel
