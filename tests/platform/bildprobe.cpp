// Hilfsprogramm für tst_bildproben: liest eine Bilddatei in einem eigenen Prozess und meldet
// Ergebnis, Bildgröße und die größte einzelne Speicheranforderung dabei. So fallen Absturz,
// Hänger und Riesenanforderungen (auch solche, die nie berührt würden) als Testfehler auf,
// ohne den Testlauf mitzureißen.
//   bildprobe DATEI  →  "<Bildladen> <Breite> <Höhe> <größte Anforderung in MiB>"
#include "platform/bild.h"

#include <QGuiApplication>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define BILDPROBE_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BILDPROBE_SANITIZER 1
#endif
#endif

namespace {
std::atomic<std::size_t> größte_anforderung{0};
// Darüber wird nichts angelegt: der Test soll die Anforderung sehen, nicht den Rechner füllen.
constexpr std::size_t verweigern_ab = std::size_t(512) << 20;

bool merken(std::size_t größe) {
    std::size_t bisher = größte_anforderung.load();
    while (größe > bisher && !größte_anforderung.compare_exchange_weak(bisher, größe)) {
    }
    if (größe < verweigern_ab)
        return true;
    errno = ENOMEM;
    return false;
}
} // namespace

#ifndef BILDPROBE_SANITIZER
// malloc der C-Bibliothek ersetzen (glibc erlaubt das im Programm selbst), damit auch die
// Anforderungen von libwmf mitgezählt werden.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t größe) {
    return merken(größe) ? __libc_malloc(größe) : nullptr;
}
void* calloc(std::size_t anzahl, std::size_t größe) {
    if (größe != 0 && anzahl > std::size_t(-1) / größe)
        return nullptr;
    return merken(anzahl * größe) ? __libc_calloc(anzahl, größe) : nullptr;
}
void* realloc(void* alt, std::size_t größe) {
    return merken(größe) ? __libc_realloc(alt, größe) : nullptr;
}
void free(void* zeiger) {
    __libc_free(zeiger);
}
}
#endif

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: bildprobe DATEI\n");
        return 2;
    }
    größte_anforderung = 0;
    QImage bild;
    const Bildladen ergebnis = bild_lesen(QString::fromLocal8Bit(argv[1]), bild);
#ifdef BILDPROBE_SANITIZER
    const long long mib = -1;
#else
    const long long mib = static_cast<long long>(größte_anforderung.load() >> 20);
#endif
    std::printf("%d %d %d %lld\n", static_cast<int>(ergebnis), bild.width(), bild.height(), mib);
    if (ergebnis != Bildladen::erfolg)
        std::fprintf(stderr, "%s\n", qPrintable(bildladen_text(ergebnis)));
    return 0;
}
