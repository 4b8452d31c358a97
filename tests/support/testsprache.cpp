// Jeder Test spricht die Sprache, die seine Umgebung nennt, mit denselben Übersetzungen wie die
// Programme: quiz_test setzt LANGUAGE=de, so gelten die deutschen Texte samt ihren Zahlformen
// ("1 Frage", "3 Fragen"); ein Lauf mit LANGUAGE=en prüft dieselben Fenster auf Englisch.
#include "platform/sprache.h"

#include <QCoreApplication>

namespace {
void sprache_laden() {
    sprache_des_systems_einrichten(*QCoreApplication::instance());
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(sprache_laden)
