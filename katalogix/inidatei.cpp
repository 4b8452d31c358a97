/*
 * Converts between the bytes of a quiz.ini and the values an editor shows. Reading decodes each
 * non-empty line and yields a list of assignments for the main keys; the phone and fullscreen keys
 * share one template that fills an array of optionals, whose values are then brought into normal
 * form. Writing emits the main keys in the order of ini_felder, then the optional ones that are
 * set, and stops with a message at the first character that cannot be encoded. The table
 * ini_felder serves both directions, giving limits for reading and order for writing.
 */
#include "katalogix/inidatei.h"

#include "common/ansi.h"
#include "common/zahl.h"
#include "common/zeilen.h"

#include <cmath>

#include <QCoreApplication>

namespace {
using S = IniSchlüssel;
} // namespace

// ini_datei_bauen pairs row i with werte[i], so moving a row also changes which value lands under
// which key. QT_TRANSLATE_NOOP only marks a text; ini_vorgabe looks it up at run time and needs
// the same context, Inidatei.
const std::array<IniFeld, ini_schlüsselanzahl> ini_felder = {{
    {S::datei, "Text1", "", 0, false},
    {S::ende, "Text2", "", 0, false},
    {S::titel, "Text3", "QUIZ © Holunderhof", 0, false},
    {S::button1, "Text18", QT_TRANSLATE_NOOP("Inidatei", "Ende"), 0, false},
    {S::button2, "Text17", QT_TRANSLATE_NOOP("Inidatei", "Start"), 0, false},
    {S::button3, "Text19", QT_TRANSLATE_NOOP("Inidatei", "Über"), 0, false},
    {S::timer, "Text15", "3500", 0, false},
    {S::pause, "Text16", "1", 0, false},
    {S::starttext, "Text8",
     QT_TRANSLATE_NOOP("Inidatei",
                       "Herzlich willkommen zu QUIZ. Klicken Sie auf START um zu beginnen."),
     99, false},
    {S::info1, "Text9", QT_TRANSLATE_NOOP("Inidatei", "Dieses Quiz"), 22, false},
    {S::info2, "Text10", QT_TRANSLATE_NOOP("Inidatei", "wird Ihnen"), 22, false},
    {S::info3, "Text11", QT_TRANSLATE_NOOP("Inidatei", "präsentiert"), 22, false},
    {S::info4, "Text12", QT_TRANSLATE_NOOP("Inidatei", "von"), 22, false},
    {S::info5, "Text13", "Holunderhof", 22, false},
    {S::info6, "Text14", "holunderhof.example", 22, false},
    {S::text1, "Text20", QT_TRANSLATE_NOOP("Inidatei", "Punkte"), 0, false},
    {S::text2, "Text21", QT_TRANSLATE_NOOP("Inidatei", "Frage"), 0, false},
    {S::frage1, "Text4", QT_TRANSLATE_NOOP("Inidatei", "Klicken Sie nach dem Starten"), 29, false},
    {S::frage2, "Text5", QT_TRANSLATE_NOOP("Inidatei", "auf das Feld mit der"), 29, false},
    {S::frage3, "Text6", QT_TRANSLATE_NOOP("Inidatei", "richtigen Antwort."), 29, false},
    {S::frage4, "Text7", QT_TRANSLATE_NOOP("Inidatei", "(Tasten 1-4) oder Maus."), 29, false},
    {S::sound, "Check2", "1", 0, true},
    {S::hilfe, "Check1", "1", 0, true},
    {S::score, "Check3", "1", 0, true},
    {S::multi, "Check4", "1", 0, true},
}};

QString ini_vorgabe(const IniFeld& feld) {
    // A default with no translation, such as 3500, comes back unchanged, because translate then
    // returns its source text.
    return QCoreApplication::translate("Inidatei", feld.vorgabe);
}

const IniFeld& ini_feld(IniSchlüssel schlüssel) {
    for (const IniFeld& feld : ini_felder)
        if (feld.schlüssel == schlüssel)
            return feld;
    // Every key passed in needs a row in ini_felder; reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

QList<IniTreffer> ini_datei_lesen(QByteArrayView inhalt) {
    QList<IniTreffer> zuweisungen;
    // Alle Zeilen, nicht nur die ersten 101: der Spieler liest sie auch alle, und bei einem
    // doppelten Schlüssel soll der Editor den Wert zeigen, der im Spiel gilt (den letzten).
    for (QByteArrayView zeile : nichtleere_zeilen(inhalt)) {
        for (IniTreffer treffer : ini_zeile_auswerten(aus_ansi(zeile)).treffer) {
            const IniFeld& feld = ini_feld(treffer.schlüssel);
            // A switch value such as 3 is dropped rather than corrected, so an earlier valid
            // assignment in the same file stays the last one and applies.
            if (feld.schalter && treffer.wert != QLatin1String("0") &&
                treffer.wert != QLatin1String("1") && treffer.wert != QLatin1String("2"))
                continue;
            if (feld.höchstlänge > 0)
                treffer.wert.truncate(feld.höchstlänge);
            zuweisungen.append(treffer);
        }
    }
    return zuweisungen;
}

namespace {
// Die Schlüssel neben den 25 (Handys, Vollbild) stehen je in einer Tabelle; gelesen werden sie
// gleich: die letzte Zeile eines Schlüssels gilt.
template <typename Schlüssel, typename Werte, typename Wert>
Werte zusatzschlüssel_lesen(QByteArrayView inhalt, Wert wert_von) {
    Werte werte;
    for (QByteArrayView zeile : nichtleere_zeilen(inhalt)) {
        const QString text = aus_ansi(zeile);
        // The index doubles as the enum value, so the enumerators must run from 0 without gaps. A
        // line that does not yield a value for a key leaves the earlier one alone.
        for (size_t i = 0; i < werte.size(); ++i)
            if (auto wert = wert_von(text, Schlüssel(i)))
                werte[i] = std::move(*wert);
    }
    return werte;
}
} // namespace

HandyWerte handy_datei_lesen(QByteArrayView inhalt) {
    HandyWerte werte = zusatzschlüssel_lesen<HandySchlüssel, HandyWerte>(inhalt, handy_wert);
    // The reference makes the assignment change the array entry itself; an absent key stays
    // nullopt and is not written later.
    if (std::optional<QString>& modus = werte[size_t(HandySchlüssel::handy)])
        *modus = QString::number(handy_modus(*modus));
    return werte;
}

VollbildWerte vollbild_datei_lesen(QByteArrayView inhalt) {
    VollbildWerte werte =
        zusatzschlüssel_lesen<VollbildSchlüssel, VollbildWerte>(inhalt, vollbild_wert);
    if (std::optional<QString>& an = werte[size_t(VollbildSchlüssel::vollbild)])
        *an = vollbild_an(*an) ? QStringLiteral("1") : QStringLiteral("0");
    if (std::optional<QString>& nummer = werte[size_t(VollbildSchlüssel::bildschirm)])
        *nummer = QString::number(bildschirm_nummer(*nummer));
    return werte;
}

IniDateiInhalt ini_datei_bauen(const std::array<QString, ini_schlüsselanzahl>& werte,
                               const HandyWerte& handy, const VollbildWerte& vollbild) {
    IniDateiInhalt datei;
    auto zeile = [&datei](const QString& schlüssel, const QString& wert) {
        const auto bytes = nach_ansi(wert);
        if (!bytes) {
            const qsizetype stelle = erstes_fremdes_zeichen(wert);
            // A character outside the basic plane takes two UTF-16 units, so a high surrogate
            // takes its partner along; otherwise the message would show half an emoji.
            const QString zeichen = wert.mid(stelle, wert.at(stelle).isHighSurrogate() ? 2 : 1);
            datei.fehler = QCoreApplication::translate(
                               "Katalogix", "Das Zeichen \u201E%1\u201C bei %2 lässt sich in der "
                                            "Datei nicht speichern (Windows-1252). Bitte ersetzen.")
                               .arg(zeichen, schlüssel);
            return false;
        }
        // Nothing is inserted between key and value, so the key text must bring its own equals
        // sign.
        datei.bytes += schlüssel.toLatin1() + *bytes + "\r\n";
        return true;
    };
    // On failure the lines gathered so far are discarded, so an error never comes with half a
    // file.
    for (size_t i = 0; i < ini_felder.size(); ++i)
        if (!zeile(ini_schlüsseltext(ini_felder[i].schlüssel), werte[i]))
            return {{}, datei.fehler};
    for (size_t i = 0; i < handy.size(); ++i)
        if (handy[i] && !zeile(handy_schlüsseltext(HandySchlüssel(i)), *handy[i]))
            return {{}, datei.fehler};
    for (size_t i = 0; i < vollbild.size(); ++i)
        if (vollbild[i] && !zeile(vollbild_schlüsseltext(VollbildSchlüssel(i)), *vollbild[i]))
            return {{}, datei.fehler};
    return datei;
}

QString zeitlimit_hinweis(const QString& millisekunden) {
    const QByteArray text = nach_ansi(millisekunden).value_or(millisekunden.toLatin1());
    // 3500 gives 3.5 * 6 = 21 seconds; 3600 gives 21.6, which is rounded down to 21.
    const double sekunden = std::floor(zahl_lesen(text) / 1000.0 * 6.0);
    return QCoreApplication::translate("Katalogix",
                                       "Zeitlimit=6*Millisekunden Entspricht ca. %1 Sekunden")
        .arg(QString::number(sekunden, 'f', 0));
}
