#pragma once
// Tastencodes wie unter Windows (virtuelle Tastencodes): F1 = 112, Ziffer 1 = 49,
// Ziffernblock 1 = 97, Esc = 27, Buchstaben 65 bis 90. Wie dort zählt die Taste, nicht das
// Zeichen: Umschalt ändert den Code nicht, und die Zifferntaste der obersten Reihe ist auf jeder
// Tastaturbelegung dieselbe (auf AZERTY tippt sie ungeschaltet "&é\"'", gemeint ist 1 bis 4).
class QKeyEvent;

namespace taste {
inline constexpr int eingabe = 13;
inline constexpr int escape = 27;
inline constexpr int leer = 32;
inline constexpr int ziffer_0 = 48;
inline constexpr int a = 65;
inline constexpr int c = 67;
inline constexpr int m = 77;
inline constexpr int p = 80;
inline constexpr int q = 81;
inline constexpr int w = 87;
inline constexpr int z = 90;
inline constexpr int ziffernblock_0 = 96;
inline constexpr int f1 = 112;
inline constexpr int f12 = 123;
} // namespace taste

// Was die Tastennummer eines Ereignisses (nativeScanCode) bedeutet. Unter X11 und Wayland ist
// es die XKB-Tastennummer, die für dieselbe Taste auf jeder Belegung gleich ist; anderswo, und
// bei Ereignissen, die ein Programm selbst erzeugt (Nummer 0), zählt die Taste, die Qt meldet.
enum class Tastennummern { unbekannt, xkb };
Tastennummern tastennummern_der_plattform();

// 0 für Tasten ohne Code in dieser Tabelle.
int virtueller_tastencode(const QKeyEvent& ereignis,
                          Tastennummern nummern = tastennummern_der_plattform());
