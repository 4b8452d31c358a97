// Fuzz-Ziel für das Lesen von Bildern aus Katalogen: BMP, GIF, JPG über Qt, WMF über libwmf.
// Ohne Kenntnis der Formate; das gezielte Abwandeln von Metafiles macht fuzz_wmf.
#include "bild_ziel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bild_ziel::einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    QImage bild;
    bild_ziel::lesen(daten, größe, bild);
    return 0;
}
