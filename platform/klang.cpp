#include "platform/klang.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <cstdio>

namespace {
// Wo das Modul liegt: neben dem Programm (Windows), installiert unter lib/holunderhof, oder im
// Bauordner. Nur feste Orte; kein Pfad aus Eingaben oder Umgebung bestimmt, was geladen wird.
QStringList modulorte() {
    const QString programm = QCoreApplication::applicationDirPath();
    return {programm, QDir::cleanPath(programm + QStringLiteral("/" QUIZ_KLANGMODUL_INSTALLIERT)),
            QStringLiteral(QUIZ_KLANGMODUL_BAUORDNER)};
}
} // namespace

QtKlang::QtKlang() = default;
QtKlang::~QtKlang() = default;

Klang* QtKlang::ausgabe() {
    if (m_geladen)
        return m_ausgabe.get();
    m_geladen = true;
    QStringList versucht;
    for (const QString& ort : modulorte()) {
        QLibrary modul(ort + QStringLiteral("/quizklang"));
        using Erzeugen = Klang* (*)();
        if (auto erzeugen = reinterpret_cast<Erzeugen>(modul.resolve("quiz_klang_erzeugen"))) {
            // Das Modul bleibt geladen, solange das Programm läuft.
            m_ausgabe.reset(erzeugen());
            return m_ausgabe.get();
        }
        versucht << modul.errorString();
    }
    std::fprintf(stderr, "Ohne Ton: das Klangmodul ließ sich nicht laden (%s)\n",
                 qPrintable(versucht.join(QStringLiteral("; "))));
    return nullptr;
}

bool QtKlang::abspielen(const QString& pfad) {
    Klang* k = ausgabe();
    return k && k->abspielen(pfad);
}

void QtKlang::anhalten() {
    // Solange nichts gespielt hat, gibt es nichts anzuhalten und nichts zu laden.
    if (m_ausgabe)
        m_ausgabe->anhalten();
}
