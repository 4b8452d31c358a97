#pragma once
// Gemeinsamer Start der drei Programme: Name, deutsche Qt-Texte, echte Umgebung.
#include "platform/umgebung.h"

#include <QString>
#include <memory>

class QApplication;

struct EchteUmgebung {
    QtDialoge dialoge;
    SystemUhr uhr;
    QtKlang klang;
    QtEinstellungen einstellungen;
    SofortigesEnde ende;
    Umgebung umgebung{dialoge, uhr, klang, einstellungen, ende};
    EchteUmgebung();
};

// Setzt Programm- und Organisationsnamen und lädt Qts deutsche Übersetzung.
// Liefert false, wenn die Übersetzung fehlt (das Programm läuft dann mit englischen Knöpfen).
bool anwendung_einrichten(QApplication& anwendung, const QString& programmname);
