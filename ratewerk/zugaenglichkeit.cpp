#include "ratewerk/zugaenglichkeit.h"

#include "platform/zugaenglichkeit.h"

#include <QWidget>

void ratewerkfenster_vorlesbar_machen(QWidget& fenster) {
    auto setze = [&fenster](const QString& objektname, const QString& name,
                            const QString& beschreibung = {}) {
        vorlesen_als(fenster, objektname, name, beschreibung);
    };

    setze(QStringLiteral("frage"), QStringLiteral("Frage"),
          QStringLiteral("Der Text der Frage, höchstens 100 Zeichen"));
    for (int nummer = 1; nummer <= 4; ++nummer)
        setze(QStringLiteral("antwort%1").arg(nummer), QStringLiteral("Antwort %1").arg(nummer),
              nummer % 2 == 1 ? QStringLiteral("Höchstens 29 Zeichen, muss ausgefüllt sein")
                              : QStringLiteral("Höchstens 29 Zeichen, darf leer bleiben"));
    setze(QStringLiteral("bildpfad"), QStringLiteral("Bilddatei"),
          QStringLiteral("Name des Bildes im Ordner daten des Spiels. Doppelklick, oder die "
                         "Eingabetaste im leeren Feld, wählt es aus"));
    setze(QStringLiteral("soundpfad"), QStringLiteral("Sounddatei"),
          QStringLiteral("Name der WAV-Datei im Ordner daten des Spiels. Doppelklick, oder die "
                         "Eingabetaste im leeren Feld, wählt sie aus"));
    setze(QStringLiteral("richtig"), QStringLiteral("Richtige Antwort"),
          QStringLiteral("Die Nummer der richtigen Antwort: 1, 2, 3 oder 4"));
    setze(QStringLiteral("Command1"), {},
          QStringLiteral("Hängt die Frage an den Katalog an; beim Bearbeiten schreibt er den "
                         "ganzen Katalog zurück"));
    setze(QStringLiteral("bearbeitenknopf"), {},
          QStringLiteral("Einen Katalog wählen und Frage für Frage bearbeiten"));
    setze(QStringLiteral("löschknopf"), {},
          QStringLiteral("Markiert die gezeigte Frage; beim Speichern fällt sie weg"));
    setze(QStringLiteral("Label10"), {},
          QStringLiteral("Gespeicherte Fragen, beim Bearbeiten die Stellung im Katalog"));
    setze(QStringLiteral("UpDown1"), QStringLiteral("Blättern"));
    setze(QStringLiteral("hoch"), QStringLiteral("Nächste Frage"));
    setze(QStringLiteral("runter"), QStringLiteral("Vorige Frage"));
    setze(QStringLiteral("Check1"), QStringLiteral("Bildvorschau zeigen"));
    setze(QStringLiteral("bild"), QStringLiteral("Bildvorschau"),
          QStringLiteral("Das Bild aus dem Feld Bilddatei"));
}
