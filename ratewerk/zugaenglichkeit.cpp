/*
 * Gives the widgets of the entry window names and descriptions for screen readers. Every text goes
 * through the local helper setze, which passes it to vorlesen_als together with the window and the
 * widget's object name. Entry fields take their name from feldbezeichnung, the buttons with a
 * caption and the counter label get only a description, and the scroll buttons and the preview get
 * a name written here. Nothing is stored in this code.
 */
#include "ratewerk/zugaenglichkeit.h"

#include "common/eintrag.h"
#include "platform/zugaenglichkeit.h"

#include <QCoreApplication>
#include <QWidget>

void ratewerkfenster_vorlesbar_machen(QWidget& fenster) {
    // Widgets are addressed by strings such as "antwort3", so the compiler does not notice a
    // renamed widget; the string here has to change with it.
    auto setze = [&fenster](const QString& objektname, const QString& name,
                            const QString& beschreibung = {}) {
        vorlesen_als(fenster, objektname, name, beschreibung);
    };

    // The limits read out, 100 and 29 characters, are part of the texts. neue_frage_prüfen
    // enforces the same numbers, so a change there must be repeated here.
    setze(QStringLiteral("frage"), feldbezeichnung(frage),
          QCoreApplication::translate("Ratewerk", "Der Text der Frage, höchstens 100 Zeichen"));
    // One counter yields both object name and field index: nummer 3 gives "antwort3" and antwort1
    // + 2, which needs the four answer fields to be numbered consecutively. Odd numbers are
    // announced as mandatory, matching frage_prüfen, which insists on answers 1 and 3.
    for (int nummer = 1; nummer <= 4; ++nummer)
        setze(QStringLiteral("antwort%1").arg(nummer), feldbezeichnung(antwort1 + nummer - 1),
              nummer % 2 == 1 ? QCoreApplication::translate(
                                    "Ratewerk", "Höchstens 29 Zeichen, muss ausgefüllt sein")
                              : QCoreApplication::translate(
                                    "Ratewerk", "Höchstens 29 Zeichen, darf leer bleiben"));
    setze(QStringLiteral("bildpfad"), feldbezeichnung(bildpfad),
          QCoreApplication::translate(
              "Ratewerk", "Name des Bildes im Ordner daten des Spiels. Doppelklick, oder die "
                          "Eingabetaste im leeren Feld, wählt es aus"));
    setze(QStringLiteral("soundpfad"), feldbezeichnung(soundpfad),
          QCoreApplication::translate(
              "Ratewerk", "Name der WAV-Datei im Ordner daten des Spiels. Doppelklick, oder die "
                          "Eingabetaste im leeren Feld, wählt sie aus"));
    setze(QStringLiteral("richtig"), feldbezeichnung(richtig),
          QCoreApplication::translate("Ratewerk",
                                      "Die Nummer der richtigen Antwort: 1, 2, 3 oder 4"));
    // One text describes both uses of the button, because this function is not told whether the
    // window is adding or editing.
    setze(QStringLiteral("Command1"), {},
          QCoreApplication::translate(
              "Ratewerk", "Hängt die Frage an den Katalog an; beim Bearbeiten schreibt er den "
                          "ganzen Katalog zurück"));
    setze(QStringLiteral("bearbeitenknopf"), {},
          QCoreApplication::translate("Ratewerk",
                                      "Einen Katalog wählen und Frage für Frage bearbeiten"));
    setze(QStringLiteral("löschknopf"), {},
          QCoreApplication::translate("Ratewerk",
                                      "Markiert die gezeigte Frage; beim Speichern fällt sie weg"));
    setze(QStringLiteral("Label10"), {},
          QCoreApplication::translate(
              "Ratewerk", "Gespeicherte Fragen, beim Bearbeiten die Stellung im Katalog"));
    setze(QStringLiteral("UpDown1"), QCoreApplication::translate("Ratewerk", "Blättern"));
    setze(QStringLiteral("hoch"), QCoreApplication::translate("Ratewerk", "Nächste Frage"));
    setze(QStringLiteral("runter"), QCoreApplication::translate("Ratewerk", "Vorige Frage"));
    setze(QStringLiteral("Check1"), QCoreApplication::translate("Ratewerk", "Bildvorschau zeigen"));
    setze(QStringLiteral("bild"), QCoreApplication::translate("Ratewerk", "Bildvorschau"),
          QCoreApplication::translate("Ratewerk", "Das Bild aus dem Feld Bilddatei"));
}
