#pragma once
// Alles, was ein Programm vom Fenstersystem braucht, an einer Stelle. Die Programme bekommen
// es beim Start; Tests reichen ihre Attrappen herein.
#include "platform/dialoge.h"
#include "platform/einstellungen.h"
#include "platform/klang.h"
#include "platform/programmende.h"
#include "platform/uhr.h"

struct Umgebung {
    Dialoge& dialoge;
    Uhr& uhr;
    Klang& klang;
    Einstellungen& einstellungen;
    Programmende& ende;
};
