#pragma once
// Tastencodes wie unter Windows (virtuelle Tastencodes): F1 = 112, Ziffer 1 = 49,
// Ziffernblock 1 = 97, Esc = 27, Buchstaben 65 bis 90.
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
inline constexpr int ziffernblock_0 = 96;
inline constexpr int f1 = 112;
inline constexpr int f12 = 123;
} // namespace taste

// 0 für Tasten ohne Code in dieser Tabelle.
int virtueller_tastencode(const QKeyEvent& ereignis);
