#pragma once
// Tastendrücke, wie ein X-Server sie meldet: aufgenommen unter Xvfb mit xdotool nach
// "setxkbmap us", "de" und "fr". tst_tasten baut daraus Ereignisse ohne Bildschirm;
// tst_tasten_x11 schickt sie über einen echten X-Server und prüft, dass er sie genau so liefert.
#include "platform/tasten.h"

#include <Qt>
#include <array>

struct X11Taste {
    const char* name;
    const char* belegung; // für setxkbmap
    bool num;             // Num-Taste eingerastet
    const char* xdotool;  // für "xdotool key": Zahlen ab 10 sind Tastennummern
    quint32 nummer;       // nativeScanCode: die XKB-Tastennummer
    quint32 keysym;       // nativeVirtualKey
    quint32 zustand;      // nativeModifiers: Umschalt 1, Strg 4, Num 0x10
    int qt_taste;
    Qt::KeyboardModifiers zusatz;
    const char* text; // UTF-8
    int code;         // der virtuelle Tastencode, den das Spiel bekommt
};

namespace x11 {
inline constexpr Qt::KeyboardModifiers ohne{};
inline constexpr Qt::KeyboardModifiers umschalt{Qt::ShiftModifier};
inline constexpr Qt::KeyboardModifiers strg{Qt::ControlModifier};
inline constexpr Qt::KeyboardModifiers block{Qt::KeypadModifier};
inline constexpr Qt::KeyboardModifiers umschalt_block{Qt::ShiftModifier | Qt::KeypadModifier};

// clang-format off
inline constexpr std::array tasten = {
    // Amerikanisch: Umschalt+1 tippt "!", gemeint ist die Taste 1.
    X11Taste{"us 1", "us", false, "10", 10, 0x31, 0, Qt::Key_1, ohne, "1", 49},
    X11Taste{"us Umschalt+1", "us", false, "shift+10", 10, 0x21, 1, Qt::Key_Exclam, umschalt, "!", 49},
    X11Taste{"us Umschalt+4", "us", false, "shift+13", 13, 0x24, 1, Qt::Key_Dollar, umschalt, "$", 52},
    X11Taste{"us Umschalt+7 ist nicht 1", "us", false, "shift+16", 16, 0x26, 1, Qt::Key_Ampersand, umschalt, "&", 55},
    X11Taste{"us 0", "us", false, "19", 19, 0x30, 0, Qt::Key_0, ohne, "0", 48},
    X11Taste{"us Minus", "us", false, "20", 20, 0x2d, 0, Qt::Key_Minus, ohne, "-", 0},
    X11Taste{"us q", "us", false, "q", 24, 0x71, 0, Qt::Key_Q, ohne, "q", 81},
    X11Taste{"us Umschalt+Q", "us", false, "shift+q", 24, 0x51, 1, Qt::Key_Q, umschalt, "Q", 81},
    X11Taste{"us Strg+Q", "us", false, "ctrl+q", 24, 0x71, 4, Qt::Key_Q, strg, "\x11", 81},
    X11Taste{"us a", "us", false, "a", 38, 0x61, 0, Qt::Key_A, ohne, "a", 65},
    X11Taste{"us F1", "us", false, "F1", 67, 0xffbe, 0, Qt::Key_F1, ohne, "", 112},
    X11Taste{"us Umschalt+F1", "us", false, "shift+F1", 67, 0xffbe, 1, Qt::Key_F1, umschalt, "", 112},
    X11Taste{"us F12", "us", false, "F12", 96, 0xffc9, 0, Qt::Key_F12, ohne, "", 123},
    X11Taste{"us Esc", "us", false, "Escape", 9, 0xff1b, 0, Qt::Key_Escape, ohne, "\x1b", 27},
    X11Taste{"us Pfeil links ist nicht Block 4", "us", false, "Left", 113, 0xff51, 0, Qt::Key_Left, ohne, "", 37},
    X11Taste{"us Eingabe am Block", "us", false, "KP_Enter", 104, 0xff8d, 0, Qt::Key_Enter, block, "\r", 13},
    // Der Ziffernblock mit Num: Ziffern; ohne Num (oder mit Umschalt): seine zweite Belegung.
    X11Taste{"us Block 1 mit Num", "us", true, "87", 87, 0xffb1, 0x10, Qt::Key_1, block, "1", 97},
    X11Taste{"us Block 4 mit Num", "us", true, "83", 83, 0xffb4, 0x10, Qt::Key_4, block, "4", 100},
    X11Taste{"us Umschalt+Block 1 mit Num", "us", true, "shift+87", 87, 0xff9c, 0x11, Qt::Key_End, umschalt_block, "", 97},
    X11Taste{"us Block 0 ohne Num", "us", false, "90", 90, 0xff9e, 0, Qt::Key_Insert, block, "", 96},
    X11Taste{"us Block 1 ohne Num", "us", false, "87", 87, 0xff9c, 0, Qt::Key_End, block, "", 97},
    X11Taste{"us Block 2 ohne Num", "us", false, "88", 88, 0xff99, 0, Qt::Key_Down, block, "", 98},
    X11Taste{"us Block 3 ohne Num", "us", false, "89", 89, 0xff9b, 0, Qt::Key_PageDown, block, "", 99},
    X11Taste{"us Block 4 ohne Num", "us", false, "83", 83, 0xff96, 0, Qt::Key_Left, block, "", 100},
    X11Taste{"us Block 5 ohne Num", "us", false, "84", 84, 0xff9d, 0, Qt::Key_Clear, block, "", 101},
    X11Taste{"us Block 6 ohne Num", "us", false, "85", 85, 0xff98, 0, Qt::Key_Right, block, "", 102},
    X11Taste{"us Block 7 ohne Num", "us", false, "79", 79, 0xff95, 0, Qt::Key_Home, block, "", 103},
    X11Taste{"us Block 8 ohne Num", "us", false, "80", 80, 0xff97, 0, Qt::Key_Up, block, "", 104},
    X11Taste{"us Block 9 ohne Num", "us", false, "81", 81, 0xff9a, 0, Qt::Key_PageUp, block, "", 105},
    X11Taste{"us Block Komma ohne Num", "us", false, "91", 91, 0xff9f, 0, Qt::Key_Delete, block, "", 0},
    X11Taste{"us Block geteilt", "us", false, "106", 106, 0xffaf, 0, Qt::Key_Slash, block, "/", 0},
    // Deutsch: Umschalt+3 tippt "§"; Y und Z tauschen die Plätze.
    X11Taste{"de 1", "de", false, "10", 10, 0x31, 0, Qt::Key_1, ohne, "1", 49},
    X11Taste{"de Umschalt+1", "de", false, "shift+10", 10, 0x21, 1, Qt::Key_Exclam, umschalt, "!", 49},
    X11Taste{"de Umschalt+3", "de", false, "shift+12", 12, 0xa7, 1, Qt::Key_section, umschalt, "§", 51},
    X11Taste{"de z", "de", false, "z", 29, 0x7a, 0, Qt::Key_Z, ohne, "z", 90},
    X11Taste{"de y", "de", false, "y", 52, 0x79, 0, Qt::Key_Y, ohne, "y", 89},
    X11Taste{"de Umschalt+M", "de", false, "shift+m", 58, 0x4d, 1, Qt::Key_M, umschalt, "M", 77},
    X11Taste{"de Strg+Umschalt+C", "de", false, "ctrl+shift+c", 54, 0x43, 5, Qt::Key_C, umschalt | strg, "\x03", 67},
    // Französisch (AZERTY): die oberste Reihe tippt ungeschaltet "&é\"'", die Ziffern erst mit
    // Umschalt; A und Q, Z und W tauschen die Plätze, M steht neben L.
    X11Taste{"fr 1 (&)", "fr", false, "10", 10, 0x26, 0, Qt::Key_Ampersand, ohne, "&", 49},
    X11Taste{"fr Umschalt+1", "fr", false, "shift+10", 10, 0x31, 1, Qt::Key_1, umschalt, "1", 49},
    X11Taste{"fr 2 (é)", "fr", false, "11", 11, 0xe9, 0, Qt::Key_Eacute, ohne, "é", 50},
    X11Taste{"fr Umschalt+2", "fr", false, "shift+11", 11, 0x32, 1, Qt::Key_2, umschalt, "2", 50},
    X11Taste{"fr 3 (\")", "fr", false, "12", 12, 0x22, 0, Qt::Key_QuoteDbl, ohne, "\"", 51},
    X11Taste{"fr 4 (')", "fr", false, "13", 13, 0x27, 0, Qt::Key_Apostrophe, ohne, "'", 52},
    X11Taste{"fr 0 (à)", "fr", false, "19", 19, 0xe0, 0, Qt::Key_Agrave, ohne, "à", 48},
    X11Taste{"fr q", "fr", false, "q", 38, 0x71, 0, Qt::Key_Q, ohne, "q", 81},
    X11Taste{"fr Umschalt+Q", "fr", false, "shift+q", 38, 0x51, 1, Qt::Key_Q, umschalt, "Q", 81},
    X11Taste{"fr a", "fr", false, "a", 24, 0x61, 0, Qt::Key_A, ohne, "a", 65},
    X11Taste{"fr m", "fr", false, "m", 47, 0x6d, 0, Qt::Key_M, ohne, "m", 77},
    X11Taste{"fr p", "fr", false, "p", 33, 0x70, 0, Qt::Key_P, ohne, "p", 80},
    X11Taste{"fr c", "fr", false, "c", 54, 0x63, 0, Qt::Key_C, ohne, "c", 67},
    X11Taste{"fr w", "fr", false, "w", 52, 0x77, 0, Qt::Key_W, ohne, "w", 87},
    X11Taste{"fr z", "fr", false, "z", 25, 0x7a, 0, Qt::Key_Z, ohne, "z", 90},
    X11Taste{"fr Block 1 mit Num", "fr", true, "87", 87, 0xffb1, 0x10, Qt::Key_1, block, "1", 97},
    X11Taste{"fr Block 1 ohne Num", "fr", false, "87", 87, 0xff9c, 0, Qt::Key_End, block, "", 97},
    X11Taste{"fr 1 (&) mit Num", "fr", true, "10", 10, 0x26, 0x10, Qt::Key_Ampersand, ohne, "&", 49},
};
// clang-format on
} // namespace x11
