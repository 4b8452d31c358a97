#pragma once
// Gemeinsamer Start der drei Programme: Name, Sprache, echte Umgebung.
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

// Setzt Programm- und Organisationsnamen und richtet die Sprache des Benutzers ein (Deutsch oder
// Englisch, platform/sprache.h). Liefert false, wenn Qts Übersetzung seiner Knöpfe fehlt.
bool anwendung_einrichten(QApplication& anwendung, const QString& programmname);
