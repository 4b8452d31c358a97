/*
 * Gives the controls of two windows a name and, where useful, a description for screen readers.
 * Both public functions take a window and address its controls by object name through
 * vorlesen_als. For the editor, the table ini_felder drives a loop in which feldname turns a key
 * into a name; the phone and full-screen controls use key types of their own and follow one by
 * one. Texts are translated at the moment of the call, so translators must be installed before it,
 * and a later language change needs another call.
 */
#include "katalogix/zugaenglichkeit.h"

#include "katalogix/inidatei.h"
#include "platform/zugaenglichkeit.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

namespace {
// Was ein Feld des Konfigurationseditors im Spiel bestimmt. Kästchen lesen ihren Text vor.
QString feldname(IniSchlüssel schlüssel) {
    using S = IniSchlüssel;
    // There is no default branch, so a compiler that checks enum switches can point out a key
    // added later. Until such a key has its case, it ends at the empty return below.
    switch (schlüssel) {
    case S::datei:
        return QCoreApplication::translate("Katalogix", "Fragenkatalog");
    case S::ende:
        return QCoreApplication::translate("Katalogix", "Endekatalog");
    case S::titel:
        return QCoreApplication::translate("Katalogix", "Beschriftung der Titelleiste");
    case S::button1:
        return QCoreApplication::translate("Katalogix", "Beschriftung des Ende-Knopfs");
    case S::button2:
        return QCoreApplication::translate("Katalogix", "Beschriftung des Start-Knopfs");
    case S::button3:
        return QCoreApplication::translate("Katalogix", "Beschriftung des Über-Knopfs");
    case S::text1:
        return QCoreApplication::translate("Katalogix", "Beschriftung über den Punkten");
    case S::text2:
        return QCoreApplication::translate("Katalogix", "Beschriftung über dem Fragenzähler");
    case S::timer:
        return QCoreApplication::translate("Katalogix",
                                           "Zeitlimit: Millisekunden je Schritt der Antwortzeit");
    case S::pause:
        return QCoreApplication::translate("Katalogix", "Pausezeit zwischen Fragen in Sekunden");
    case S::starttext:
        return QCoreApplication::translate("Katalogix", "Starttext in der Fragebox");
    case S::frage1:
    case S::frage2:
    case S::frage3:
    case S::frage4:
        // The number is the distance from frage1 plus one, so frage3 gives 2 + 1 = 3. This holds
        // only while the four enumerators stay consecutive and in this order.
        return QCoreApplication::translate("Katalogix", "Starttext im Antwortfeld %1")
            .arg(int(schlüssel) - int(S::frage1) + 1);
    case S::info1:
    case S::info2:
    case S::info3:
    case S::info4:
    case S::info5:
    case S::info6:
        // Same arithmetic, counted from info1: info6 gives 5 + 1 = 6. An enumerator inserted
        // between them would shift the spoken numbers.
        return QCoreApplication::translate("Katalogix", "Über-Infozeile %1")
            .arg(int(schlüssel) - int(S::info1) + 1);
    // For these keys the caller passes on an empty name, but still a description with the key's
    // text.
    case S::sound:
    case S::hilfe:
    case S::score:
    case S::multi:
        break;
    }
    return {};
}
} // namespace

void katalogixfenster_vorlesbar_machen(QWidget& fenster) {
    // The description may be left out, as for Drive1; vorlesen_als then receives an empty string.
    auto setze = [&fenster](const char* objektname, const QString& name,
                            const QString& beschreibung = {}) {
        vorlesen_als(fenster, QLatin1String(objektname), name, beschreibung);
    };
    setze("Drive1", QCoreApplication::translate("Katalogix", "Laufwerke"));
    setze("Dir1", QCoreApplication::translate("Katalogix", "Ordner"),
          QCoreApplication::translate("Katalogix",
                                      "Doppelklick oder Eingabetaste wechselt in den Ordner"));
    setze("File1", QCoreApplication::translate("Katalogix", "Dateien im Ordner"),
          QCoreApplication::translate(
              "Katalogix", "Doppelklick oder Eingabetaste nimmt den Katalog in die Auswahl"));
    setze("Text3", QCoreApplication::translate("Katalogix", "Name des Ausgabekataloges"),
          QCoreApplication::translate("Katalogix", "In diese Datei schreibt das Zusammenführen"));
    setze("List1", QCoreApplication::translate("Katalogix", "Ausgewählte Kataloge"),
          QCoreApplication::translate(
              "Katalogix", "Werden in dieser Reihenfolge zusammengeführt; Doppelklick entfernt "
                           "einen"));
    // Katalogauswahl adds up its sum per entry, not per distinct file: a catalogue of 100 bytes
    // added twice counts as 200.
    setze("Text1_0", QCoreApplication::translate("Katalogix", "Dateiengröße in Bytes"),
          QCoreApplication::translate("Katalogix", "Summe der ausgewählten Kataloge"));
    setze("Text1_1", QCoreApplication::translate("Katalogix", "Dateienanzahl"),
          QCoreApplication::translate("Katalogix", "Zahl der ausgewählten Kataloge"));
}

void inieditor_vorlesbar_machen(QWidget& fenster) {
    for (const IniFeld& feld : ini_felder) {
        // The key's text is appended outside the translated part, so a translation of the lead-in
        // cannot alter it.
        QString beschreibung = QCoreApplication::translate("Katalogix", "In der quiz.ini: ") +
                               ini_schlüsseltext(feld.schlüssel);
        // The hint brings its own leading semicolon because it continues the sentence begun above.
        if (feld.schlüssel == IniSchlüssel::datei || feld.schlüssel == IniSchlüssel::ende)
            beschreibung +=
                QCoreApplication::translate("Katalogix", "; Doppelklick wählt die Datei");
        vorlesen_als(fenster, QLatin1String(feld.steuerelement), feldname(feld.schlüssel),
                     beschreibung);
    }
    using H = HandySchlüssel;
    // Puts the semicolon between key and addition itself, so zusatz must start without one. The
    // full-screen texts further down carry theirs inside the translated string.
    const auto handy = [&fenster](const char* objektname, const QString& name, H schlüssel,
                                  const QString& zusatz) {
        vorlesen_als(fenster, QLatin1String(objektname), name,
                     QCoreApplication::translate("Katalogix", "In der quiz.ini: ") +
                         handy_schlüsseltext(schlüssel) + QStringLiteral("; ") + zusatz);
    };
    handy("Combo1", QCoreApplication::translate("Katalogix", "Spiel mit Handys"), H::handy,
          QCoreApplication::translate("Katalogix", "Aus, Buzzer oder Alle antworten"));
    // The port is filled in from handy_vorgabeport, so the spoken default follows the constant.
    handy("Text22", QCoreApplication::translate("Katalogix", "Port für die Handys"), H::handyport,
          QCoreApplication::translate("Katalogix", "leer: %1").arg(handy_vorgabeport));
    handy("Text23", QCoreApplication::translate("Katalogix", "IPv4-Adresse für die Handys"),
          H::handyadresse,
          QCoreApplication::translate("Katalogix",
                                      "leer: automatisch aus den Netzwerkschnittstellen"));
    vorlesen_als(fenster, QStringLiteral("Check5"),
                 QCoreApplication::translate("Katalogix", "Vollbild für Beamer"),
                 QCoreApplication::translate("Katalogix", "In der quiz.ini: ") +
                     vollbild_schlüsseltext(VollbildSchlüssel::vollbild) +
                     QCoreApplication::translate(
                         "Katalogix", "; das Spiel füllt den Bildschirm, F11 schaltet um"));
    // The name is repeated below for the inner input field, so change both together. That second
    // step is skipped if no QSpinBox with this object name exists.
    vorlesen_als(
        fenster, QStringLiteral("Spin1"),
        QCoreApplication::translate("Katalogix", "Bildschirm für das Vollbild"),
        QCoreApplication::translate("Katalogix", "In der quiz.ini: ") +
            vollbild_schlüsseltext(VollbildSchlüssel::bildschirm) +
            QCoreApplication::translate("Katalogix", "; von links gezählt, 0: der letzte"));
    // Das Eingabefeld im Zahlenfeld bekommt den Fokus; es heißt wie das Zahlenfeld.
    if (auto* zahl = fenster.findChild<QSpinBox*>(QStringLiteral("Spin1")))
        if (auto* feld = zahl->findChild<QLineEdit*>())
            vorlesen_als(feld,
                         QCoreApplication::translate("Katalogix", "Bildschirm für das Vollbild"));
}
