#include "katalogix/zugaenglichkeit.h"

#include "katalogix/inidatei.h"
#include "platform/zugaenglichkeit.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

namespace {
// Was ein Feld des Konfigurationseditors im Spiel bestimmt. Kästchen lesen ihren Text vor.
QString feldname(IniSchlüssel schlüssel) {
    using S = IniSchlüssel;
    switch (schlüssel) {
    case S::datei:
        return QStringLiteral("Fragenkatalog");
    case S::ende:
        return QStringLiteral("Endekatalog");
    case S::titel:
        return QStringLiteral("Beschriftung der Titelleiste");
    case S::button1:
        return QStringLiteral("Beschriftung des Ende-Knopfs");
    case S::button2:
        return QStringLiteral("Beschriftung des Start-Knopfs");
    case S::button3:
        return QStringLiteral("Beschriftung des Über-Knopfs");
    case S::text1:
        return QStringLiteral("Beschriftung über den Punkten");
    case S::text2:
        return QStringLiteral("Beschriftung über dem Fragenzähler");
    case S::timer:
        return QStringLiteral("Zeitlimit: Millisekunden je Schritt der Antwortzeit");
    case S::pause:
        return QStringLiteral("Pausezeit zwischen Fragen in Sekunden");
    case S::starttext:
        return QStringLiteral("Starttext in der Fragebox");
    case S::frage1:
    case S::frage2:
    case S::frage3:
    case S::frage4:
        return QStringLiteral("Starttext im Antwortfeld %1")
            .arg(int(schlüssel) - int(S::frage1) + 1);
    case S::info1:
    case S::info2:
    case S::info3:
    case S::info4:
    case S::info5:
    case S::info6:
        return QStringLiteral("Über-Infozeile %1").arg(int(schlüssel) - int(S::info1) + 1);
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
    auto setze = [&fenster](const char* objektname, const QString& name,
                            const QString& beschreibung = {}) {
        vorlesen_als(fenster, QLatin1String(objektname), name, beschreibung);
    };
    setze("Drive1", QStringLiteral("Laufwerke"));
    setze("Dir1", QStringLiteral("Ordner"),
          QStringLiteral("Doppelklick oder Eingabetaste wechselt in den Ordner"));
    setze("File1", QStringLiteral("Dateien im Ordner"),
          QStringLiteral("Doppelklick oder Eingabetaste nimmt den Katalog in die Auswahl"));
    setze("Text3", QStringLiteral("Name des Ausgabekataloges"),
          QStringLiteral("In diese Datei schreibt das Zusammenführen"));
    setze("List1", QStringLiteral("Ausgewählte Kataloge"),
          QStringLiteral("Werden in dieser Reihenfolge zusammengeführt; Doppelklick entfernt "
                         "einen"));
    setze("Text1_0", QStringLiteral("Dateiengröße in Bytes"),
          QStringLiteral("Summe der ausgewählten Kataloge"));
    setze("Text1_1", QStringLiteral("Dateienanzahl"),
          QStringLiteral("Zahl der ausgewählten Kataloge"));
}

void inieditor_vorlesbar_machen(QWidget& fenster) {
    for (const IniFeld& feld : ini_felder) {
        QString beschreibung =
            QStringLiteral("In der quiz.ini: ") + ini_schlüsseltext(feld.schlüssel);
        if (feld.schlüssel == IniSchlüssel::datei || feld.schlüssel == IniSchlüssel::ende)
            beschreibung += QStringLiteral("; Doppelklick wählt die Datei");
        vorlesen_als(fenster, QLatin1String(feld.steuerelement), feldname(feld.schlüssel),
                     beschreibung);
    }
    using H = HandySchlüssel;
    const auto handy = [&fenster](const char* objektname, const QString& name, H schlüssel,
                                  const QString& zusatz) {
        vorlesen_als(fenster, QLatin1String(objektname), name,
                     QStringLiteral("In der quiz.ini: ") + handy_schlüsseltext(schlüssel) +
                         QStringLiteral("; ") + zusatz);
    };
    handy("Combo1", QStringLiteral("Spiel mit Handys"), H::handy,
          QStringLiteral("Aus, Buzzer oder Alle antworten"));
    handy("Text22", QStringLiteral("Port für die Handys"), H::handyport,
          QStringLiteral("leer: %1").arg(handy_vorgabeport));
    handy("Text23", QStringLiteral("IPv4-Adresse für die Handys"), H::handyadresse,
          QStringLiteral("leer: automatisch aus den Netzwerkschnittstellen"));
    vorlesen_als(fenster, QStringLiteral("Check5"), QStringLiteral("Vollbild für Beamer"),
                 QStringLiteral("In der quiz.ini: ") +
                     vollbild_schlüsseltext(VollbildSchlüssel::vollbild) +
                     QStringLiteral("; das Spiel füllt den Bildschirm, F11 schaltet um"));
    vorlesen_als(fenster, QStringLiteral("Spin1"), QStringLiteral("Bildschirm für das Vollbild"),
                 QStringLiteral("In der quiz.ini: ") +
                     vollbild_schlüsseltext(VollbildSchlüssel::bildschirm) +
                     QStringLiteral("; von links gezählt, 0: der letzte"));
    // Das Eingabefeld im Zahlenfeld bekommt den Fokus; es heißt wie das Zahlenfeld.
    if (auto* zahl = fenster.findChild<QSpinBox*>(QStringLiteral("Spin1")))
        if (auto* feld = zahl->findChild<QLineEdit*>())
            vorlesen_als(feld, QStringLiteral("Bildschirm für das Vollbild"));
}
