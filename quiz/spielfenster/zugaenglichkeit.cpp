/*
 * Gives the widgets of the game window the names and descriptions a screen reader speaks, finding
 * them by object name. The fixed texts are set once for the window; the texts of the answer fields
 * have their own function, because they depend on which field stands in which row, and it can run
 * again when that changes. An event filter on the window also hides direct children that lie below
 * its lower edge and brings them back when the window grows.
 */
#include "quiz/spielfenster/zugaenglichkeit.h"

#include "platform/zugaenglichkeit.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
// Was unter dem Innenraum des Fensters liegt (die Spielerleiste, solange das Fenster für einen
// Spieler niedrig ist), sieht niemand; ein Bildschirmleser läse es trotzdem vor, solange es
// nicht verborgen ist. Diese Wache verbirgt es und zeigt es wieder, sobald das Fenster so hoch
// ist, dass es zu sehen ist. Was das Spiel selbst verborgen hat, bleibt verborgen.
class Abgeschnittenes : public QObject {
  public:
    using QObject::QObject;

  protected:
    // The cast holds because the filter is installed on the window itself, a QWidget. Returning
    // false lets the event go on to the window, which still has to handle it.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::Show)
            abgleichen(*static_cast<QWidget*>(objekt));
        return false;
    }

  private:
    static void abgleichen(QWidget& fenster) {
        const char* merker = "unter_dem_rand_verborgen";
        // Direct children are enough: hiding one takes its own children along, and y() of a deeper
        // widget would count from its parent, not from the window.
        for (QWidget* kind : fenster.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A child that is still partly in view stays: at window height 400, y 399 remains and
            // y 400 is hidden.
            const bool darunter = kind->y() >= fenster.height();
            // isHidden() rather than isVisible(), which is also false for every child while the
            // window itself is not shown. A child that is already hidden gets no marker and so is
            // not shown again below.
            if (darunter && !kind->isHidden()) {
                kind->hide();
                kind->setProperty(merker, true);
            } else if (!darunter && kind->property(merker).toBool()) {
                // With the marker cleared, a later hide() by the game is not undone at the next
                // resize. Example: a child at y 420 is hidden and marked at height 400, then shown
                // and unmarked at height 500.
                kind->setProperty(merker, false);
                kind->show();
            }
        }
    }
};

} // namespace

void spielfenster_vorlesbar_machen(QWidget& fenster) {
    auto setze = [&fenster](const QString& objektname, const QString& name,
                            const QString& beschreibung = {}) {
        vorlesen_als(fenster, objektname, name, beschreibung);
    };

    setze(QStringLiteral("Bild"), QCoreApplication::translate("Quiz", "Bild zur Frage"));
    setze(QStringLiteral("frage"), {}, QCoreApplication::translate("Quiz", "Frage"));
    setze(QStringLiteral("Score"), {},
          QCoreApplication::translate("Quiz", "Punkte: die richtigen Antworten bisher"));
    setze(QStringLiteral("Text1"), {},
          QCoreApplication::translate(
              "Quiz", "Fragenzähler: die wievielte Frage gerade gestellt ist, von allen "
                      "Fragen des Spiels"));
    setze(QStringLiteral("pauseknopf"), {},
          QCoreApplication::translate("Quiz", "Beginnt das Spiel mit der ersten Frage"));
    // Im Spiel hat dieser Knopf den Fokus und nimmt die Antworttasten an.
    setze(QStringLiteral("überknopf"), {},
          QCoreApplication::translate(
              "Quiz", "Zeigt oder schließt die Infotafel. Im Spiel antworten hier die "
                      "Tasten 1 bis 4 oder F1 bis F4 mit dem Feld ihrer Zeile, Esc fragt "
                      "nach dem Ende"));
    setze(QStringLiteral("endeknopf"), {},
          QCoreApplication::translate("Quiz", "Fragt, ob das Spiel enden soll"));
    setze(QStringLiteral("playknopf"), QCoreApplication::translate("Quiz", "Ton abspielen"),
          QCoreApplication::translate("Quiz", "Spielt den Ton der Frage noch einmal"));
    setze(QStringLiteral("übertext"), {},
          QCoreApplication::translate("Quiz", "Infotafel, ein Klick schließt sie"));

    // Image11 to Image14 belong to rows 1 to 4. A single arg() fills both places of %1, so row 2
    // reads "Taste 2 oder F2".
    for (int zeile = 1; zeile <= 4; ++zeile)
        setze(QStringLiteral("Image%1").arg(10 + zeile),
              QCoreApplication::translate("Quiz", "Zeile %1").arg(zeile),
              QCoreApplication::translate("Quiz",
                                          "Taste %1 oder F%1 wählt die Antwort in dieser Zeile")
                  .arg(zeile));

    // Die Zeitanzeige: ein graues Fragezeichen je Platz, darüber leuchtet mit jedem Schritt
    // der Antwortzeit eins mehr auf; nach dem fünften ist die Zeit um.
    const QString zeit =
        QCoreApplication::translate("Quiz", "Antwortzeit: mit jedem Schritt leuchtet ein "
                                            "Fragezeichen mehr, nach dem fünften ist die Zeit um");
    // Each place has two images: place 3 is Image3 when lit and Image8 for the grey one beneath.
    for (int platz = 1; platz <= 5; ++platz) {
        setze(QStringLiteral("Image%1").arg(platz),
              QCoreApplication::translate("Quiz", "Fragezeichen %1 von 5 leuchtet").arg(platz),
              zeit);
        setze(QStringLiteral("Image%1").arg(5 + platz),
              QCoreApplication::translate("Quiz", "Fragezeichen %1 von 5").arg(platz), zeit);
    }

    // The order is that of the players, so player 3 gets C, on Label5.
    const QString tasten[4] = {QStringLiteral("Q"), QStringLiteral("P"), QStringLiteral("C"),
                               QStringLiteral("M")};
    for (int spieler = 1; spieler <= 4; ++spieler) {
        setze(QStringLiteral("spieler%1text").arg(spieler), {},
              QCoreApplication::translate("Quiz", "Name von Spieler %1").arg(spieler));
        setze(QStringLiteral("p%1").arg(spieler), {},
              QCoreApplication::translate("Quiz", "Punkte von Spieler %1").arg(spieler));
        setze(QStringLiteral("Label%1").arg(2 + spieler), {},
              QCoreApplication::translate("Quiz", "Spieler %1 nimmt eine Frage mit der Taste %2 an")
                  .arg(spieler)
                  .arg(tasten[spieler - 1]));
    }

    std::array<QWidget*, 4> antwortfelder{};
    for (int feld = 1; feld <= 4; ++feld)
        antwortfelder[size_t(feld - 1)] =
            fenster.findChild<QWidget*>(QStringLiteral("k%1").arg(feld));
    // Starting order: field k1 in row 1 up to k4 in row 4.
    antwortfelder_beschreiben(antwortfelder, {1, 2, 3, 4});

    // The window is the parent and deletes the filter with itself. Nothing is compared at this
    // point; that waits for the next Resize or Show event.
    fenster.installEventFilter(new Abgeschnittenes(&fenster));
}

// The two arrays are indexed differently: antwortfelder by field, feld_in_zeile by row. With {3,
// 1, 4, 2}, row 1 leads to k3, which is then read as the answer in row 1 with key 1 or F1.
void antwortfelder_beschreiben(const std::array<QWidget*, 4>& antwortfelder,
                               const std::array<int, 4>& feld_in_zeile) {
    for (int zeile = 1; zeile <= 4; ++zeile) {
        const int feld = feld_in_zeile[size_t(zeile - 1)];
        // A row whose value lies outside 1 to 4 is skipped, which also keeps the index below
        // within the array; a field that no row names keeps its earlier text.
        if (feld < 1 || feld > 4)
            continue;
        vorlesen_als(antwortfelder[size_t(feld - 1)], {},
                     QCoreApplication::translate("Quiz", "Antwort in Zeile %1, Taste %1 oder F%1")
                         .arg(zeile));
    }
}
