/*
 * Turns UTF-8 source text into FrageEintrag records and those into catalog bytes. blöcke_lesen
 * splits the text into blocks of known keys; fragen_lesen and ende_lesen then give each block its
 * own Feldleser, which converts and checks single fields. All of them append to the error list of
 * the same Quelle, and a block is accepted only if that list did not grow while its fields were
 * read. katalog_schreiben and genannte_dateien work on finished entries, so the error list has to
 * be looked at before they are called.
 */
#include "demo/werkzeug/katalogquelle.h"

#include "common/katalogzeile.h"
#include "common/kodieren.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <array>

namespace {

// Windows-1252 0x80 bis 0x9F; 0 steht für eine Lücke im Zeichensatz.
constexpr std::array<char16_t, 32> bereich_80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Pads the hex number to at least four digits and leaves longer ones whole: 0xE4 becomes U+00E4,
// 0x1F600 becomes U+1F600.
QString zeichen_beschreiben(char32_t zeichen) {
    return QStringLiteral("„%1“ (U+%2)")
        .arg(QString::fromUcs4(&zeichen, 1),
             QString::number(uint(zeichen), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// The text is inserted last, so a "%1" that comes from the source is not taken for a placeholder.
QString zeilenfehler(int zeile, const QString& text) {
    return QStringLiteral("Zeile %1: %2").arg(zeile).arg(text);
}

// Eine Zeile "Schlüssel: Wert" mit ihrer Zeilennummer.
struct Eintragszeile {
    int zeile = 0;
    QString wert;
};

// Ein Block: Schlüssel (klein geschrieben) auf ihre Zeile.
struct Block {
    // Stands in as the line number when an error concerns a key that the block does not have.
    int erste_zeile = 0;
    QHash<QString, Eintragszeile> felder;
    bool fehlerhaft = false; // eine Zeile des Blocks ließ sich nicht lesen
};

// Zerlegt den Quelltext in Blöcke. Leere Zeilen trennen Blöcke, Zeilen mit # sind Kommentare.
QList<Block> blöcke_lesen(const QByteArray& utf8, const QStringList& schlüssel,
                          QStringList& fehler) {
    // Stateless makes a character cut off at the end of the data an error; otherwise the decoder
    // would hold it back for a next call.
    QStringDecoder dekodierer(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // decode only prepares the conversion, the assignment to QString runs it. hasError has a
    // meaning only after that.
    QString text = dekodierer.decode(utf8);
    if (dekodierer.hasError()) {
        fehler << QStringLiteral("Die Datei ist kein gültiges UTF-8.");
        return {};
    }
    // A byte order mark left in front would stick to the first key and make it unknown, or hide
    // the # of a comment; trimmed() does not remove it.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QList<Block> blöcke;
    Block aktuell;
    bool offen = false;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const int nr = int(i) + 1;
        QString zeile = zeilen[i];
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        const QString bereinigt = zeile.trimmed();
        // Further blank lines find offen already false, so a run of them closes a block once and
        // creates no empty ones.
        if (bereinigt.isEmpty()) {
            if (offen)
                blöcke << aktuell;
            offen = false;
            continue;
        }
        // Tested before a block is opened: a comment on its own makes no block, and one inside a
        // block does not split it.
        if (bereinigt.startsWith(QLatin1Char('#')))
            continue;
        // Happens before the line is checked, so a block whose first line is wrong still exists
        // and carries that line's number.
        if (!offen) {
            aktuell = Block{nr, {}};
            offen = true;
        }
        // The first colon separates, later ones belong to the value: "Frage: Start um 12:30?"
        // gives the value "Start um 12:30?".
        const qsizetype doppelpunkt = zeile.indexOf(QLatin1Char(':'));
        if (doppelpunkt < 0) {
            aktuell.fehlerhaft = true;
            fehler << zeilenfehler(
                nr, QStringLiteral("„Schlüssel: Wert“ erwartet, gefunden „%1“.").arg(bereinigt));
            continue;
        }
        const QString name = zeile.left(doppelpunkt).trimmed().toLower();
        if (!schlüssel.contains(name)) {
            aktuell.fehlerhaft = true;
            fehler << zeilenfehler(nr, QStringLiteral("Unbekannter Schlüssel „%1“ (erlaubt: %2).")
                                           .arg(zeile.left(doppelpunkt).trimmed(),
                                                schlüssel.join(QStringLiteral(", "))));
            continue;
        }
        // The first value stays in place; the repeated one is reported and dropped.
        if (aktuell.felder.contains(name)) {
            aktuell.fehlerhaft = true;
            fehler << zeilenfehler(nr, QStringLiteral("„%1“ steht zweimal im Block (zuerst in "
                                                      "Zeile %2).")
                                           .arg(name)
                                           .arg(aktuell.felder[name].zeile));
            continue;
        }
        aktuell.felder.insert(name, {nr, zeile.mid(doppelpunkt + 1).trimmed()});
    }
    // The last block has no blank line after it when the text ends right there.
    if (offen)
        blöcke << aktuell;
    return blöcke;
}

// Liest ein Feld eines Blocks nach Windows-1252 um und prüft seine Länge.
class Feldleser {
  public:
    Feldleser(const Block& block, QStringList& fehler) : m_block(block), m_fehler(fehler) {}

    // A missing key and a key with an empty value look the same here, because value() supplies an
    // empty Eintragszeile for an unknown key.
    bool vorhanden(const QString& name) const { return !text(name).isEmpty(); }
    QString text(const QString& name) const { return m_block.felder.value(name).wert; }
    int zeile(const QString& name) const {
        const auto it = m_block.felder.constFind(name);
        return it == m_block.felder.cend() ? m_block.erste_zeile : it->zeile;
    }
    void fehler(const QString& name, const QString& meldung) {
        m_fehler << zeilenfehler(zeile(name), meldung);
    }

    // An empty result can mean an empty field, a missing one or an error; the error list tells
    // them apart. Since a missing field is no error here, callers check required fields with
    // vorhanden.
    QByteArray lesen(const QString& name, int höchstlänge) {
        const QString wert = text(name);
        QString meldung;
        const auto bytes = nach_windows1252(wert, &meldung);
        if (!bytes) {
            fehler(name, meldung);
            return {};
        }
        // Bytes above 255 - verschiebung have no room for the shift within one byte. The cast is
        // needed where char is signed: 0xE4 would otherwise be negative and pass the comparison.
        for (char c : *bytes)
            if (static_cast<unsigned char>(c) > 255 - kodieren::verschiebung) {
                fehler(name, QStringLiteral("Das Zeichen %1 lässt sich im Katalog nicht "
                                            "verschlüsseln.")
                                 .arg(zeichen_beschreiben(QChar::fromLatin1(c).unicode())));
                return {};
            }
        // Measured after the conversion, where one byte is one character: "ä" counts once,
        // although it takes two bytes in the source.
        if (bytes->size() > höchstlänge) {
            fehler(name, QStringLiteral("„%1“ ist %2 Zeichen lang, erlaubt sind %3.")
                             .arg(name)
                             .arg(bytes->size())
                             .arg(höchstlänge));
            return {};
        }
        return *bytes;
    }

    // Nur einfache Dateinamen: Buchstaben, Ziffern, Punkt, Bindestrich, Unterstrich.
    QByteArray dateiname(const QString& name, const QStringList& endungen) {
        const QString wert = text(name);
        // Picture and sound are optional, so an empty name is no error.
        if (wert.isEmpty())
            return {};
        // Allows a single dot and no slash: "bild_1.jpg" matches, "a.b.jpg" and "../x.jpg" do not.
        // This lets the name be appended to a folder as it is. The group captures the extension
        // for the check below.
        static const QRegularExpression muster(QStringLiteral("^[A-Za-z0-9_-]+\\.([A-Za-z0-9]+)$"));
        const auto treffer = muster.match(wert);
        if (!treffer.hasMatch()) {
            fehler(name, QStringLiteral("„%1“ ist kein einfacher Dateiname (nur A–Z, a–z, 0–9, "
                                        "_ und - vor der Endung).")
                             .arg(wert));
            return {};
        }
        // Only the comparison ignores case; "Foto.JPG" is accepted and returned in its own
        // spelling.
        if (!endungen.contains(treffer.captured(1).toLower())) {
            fehler(name, QStringLiteral("„%1“ hat keine der Endungen %2.")
                             .arg(wert, endungen.join(QStringLiteral(", "))));
            return {};
        }
        return wert.toLatin1();
    }

  private:
    // Both are references, so block and list must outlive the reader. Errors land directly in the
    // caller's list, which is why its size before and after shows whether a block failed.
    const Block& m_block;
    QStringList& m_fehler;
};

const QStringList bildendungen = {QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                  QStringLiteral("bmp"), QStringLiteral("gif"),
                                  QStringLiteral("wmf")};
const QStringList klangendungen = {QStringLiteral("wav")};

// Yields the keys "1" to "4" as they are spelled in the lists of allowed keys.
QString antwortschlüssel(int nummer) {
    return QString::number(nummer);
}

} // namespace

std::optional<unsigned char> windows1252_zeichen(char32_t zeichen) {
    if (zeichen < 0x20 || zeichen == 0x7F)
        return std::nullopt;
    // In these two ranges the code point is the byte value. Code points 0x80 to 0x9F fall through
    // to the table and are not found there, so they give nullopt.
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<unsigned char>(zeichen);
    // The index is the distance from 0x80: U+20AC at index 0 becomes 0x80, U+2013 at index 22
    // becomes 0x96.
    for (size_t i = 0; i < bereich_80.size(); ++i)
        if (bereich_80[i] != 0 && bereich_80[i] == zeichen)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::optional<QByteArray> nach_windows1252(const QString& text, QString* meldung) {
    QByteArray ergebnis;
    ergebnis.reserve(text.size());
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is reported as one character and
    // not as two halves.
    for (char32_t zeichen : text.toUcs4()) {
        const auto byte = windows1252_zeichen(zeichen);
        if (!byte) {
            if (meldung)
                *meldung = QStringLiteral("Das Zeichen %1 gibt es in Windows-1252 nicht.")
                               .arg(zeichen_beschreiben(zeichen));
            return std::nullopt;
        }
        ergebnis += static_cast<char>(*byte);
    }
    return ergebnis;
}

Quelle fragen_lesen(const QByteArray& utf8) {
    Quelle quelle;
    const QStringList schlüssel = {
        QStringLiteral("frage"), QStringLiteral("1"),     QStringLiteral("2"),
        QStringLiteral("3"),     QStringLiteral("4"),     QStringLiteral("richtig"),
        QStringLiteral("bild"),  QStringLiteral("klang"), QStringLiteral("playknopf")};
    const QList<Block> blöcke = blöcke_lesen(utf8, schlüssel, quelle.fehler);
    // Invalid UTF-8 also gives an empty list but has already left its own error, so this message
    // is added only when there is none yet.
    if (blöcke.isEmpty() && quelle.fehler.isEmpty())
        quelle.fehler << QStringLiteral("Keine einzige Frage gefunden.");
    for (const Block& block : blöcke) {
        // Taken per block, so errors of earlier blocks do not keep a good one out of the entries.
        const qsizetype fehler_vorher = quelle.fehler.size();
        Feldleser f(block, quelle.fehler);
        FrageEintrag e;
        if (!f.vorhanden(QStringLiteral("frage")))
            f.fehler(QStringLiteral("frage"), QStringLiteral("Der Block hat keine Frage."));
        e.fragetext = f.lesen(QStringLiteral("frage"), max_fragetext);
        // Answer a goes into field a + 1, so answers 1 to 4 fill fields 2 to 5.
        for (int a = 1; a <= 4; ++a)
            e.feld(a + 1) = f.lesen(antwortschlüssel(a), max_antwort);
        // Answers 2 and 4 may stay empty, unless "richtig" points to one of them; that is checked
        // below.
        for (int a : {1, 3})
            if (!f.vorhanden(antwortschlüssel(a)))
                f.fehler(antwortschlüssel(a),
                         QStringLiteral("Antwort %1 darf nicht leer sein.").arg(a));

        const QString richtig = f.text(QStringLiteral("richtig"));
        // The size must be tested first, since richtig[0] does not exist in an empty string. After
        // this check the digit doubles as a key: "2" looks up the field of answer 2.
        if (richtig.size() != 1 || richtig[0] < QLatin1Char('1') || richtig[0] > QLatin1Char('4')) {
            f.fehler(
                QStringLiteral("richtig"),
                QStringLiteral("„richtig“ muss 1, 2, 3 oder 4 sein, nicht „%1“.").arg(richtig));
        } else if (!f.vorhanden(richtig)) {
            f.fehler(QStringLiteral("richtig"),
                     QStringLiteral("Die richtige Antwort %1 ist leer.").arg(richtig));
        } else {
            e.richtige_nummer = richtig.toLatin1();
        }

        e.bilddatei = f.dateiname(QStringLiteral("bild"), bildendungen);
        e.sounddatei = f.dateiname(QStringLiteral("klang"), klangendungen);
        const QString knopf = f.text(QStringLiteral("playknopf")).toLower();
        if (knopf == QStringLiteral("ja")) {
            e.playknopf_anzeigen = "OK";
            // The button setting is kept, but the added error keeps the block out of the entries.
            if (!f.vorhanden(QStringLiteral("klang")))
                f.fehler(QStringLiteral("playknopf"),
                         QStringLiteral("Ein Playknopf braucht einen Klang."));
        } else if (knopf.isEmpty() || knopf == QStringLiteral("nein")) {
            e.playknopf_anzeigen = "NO";
        } else {
            // Reads the field again because knopf is lower-cased and the message should show the
            // spelling from the source.
            f.fehler(QStringLiteral("playknopf"),
                     QStringLiteral("„playknopf“ muss „ja“ oder „nein“ sein, nicht „%1“.")
                         .arg(f.text(QStringLiteral("playknopf"))));
        }
        // Errors from blöcke_lesen were in the list before fehler_vorher was taken, so the size
        // comparison misses them; fehlerhaft covers those.
        if (quelle.fehler.size() == fehler_vorher && !block.fehlerhaft)
            quelle.einträge << e;
    }
    return quelle;
}

Quelle ende_lesen(const QByteArray& utf8) {
    Quelle quelle;
    const QStringList schlüssel = {QStringLiteral("fall"), QStringLiteral("text"),
                                   QStringLiteral("1"),    QStringLiteral("2"),
                                   QStringLiteral("3"),    QStringLiteral("4"),
                                   QStringLiteral("bild"), QStringLiteral("klang")};
    // The position in this list is also the index into nach_fall and thus the row in the catalog.
    const QStringList fälle = {QStringLiteral("nicht alle richtig"),
                               QStringLiteral("alle richtig")};
    const QList<Block> blöcke = blöcke_lesen(utf8, schlüssel, quelle.fehler);
    if (blöcke.size() != 2) {
        quelle.fehler << QStringLiteral("Es müssen genau zwei Blöcke sein (%1), gefunden: %2.")
                             .arg(fälle.join(QStringLiteral(" und ")))
                             .arg(blöcke.size());
        return quelle;
    }
    // Sorting by case rather than by block makes the order of the two blocks in the source
    // irrelevant.
    std::array<std::optional<FrageEintrag>, 2> nach_fall;
    for (const Block& block : blöcke) {
        const qsizetype fehler_vorher = quelle.fehler.size();
        Feldleser f(block, quelle.fehler);
        // Gives -1 for an unknown or missing case. The next branch uses fall as an index only
        // after that has been ruled out.
        const qsizetype fall = fälle.indexOf(f.text(QStringLiteral("fall")).toLower());
        if (fall < 0) {
            f.fehler(QStringLiteral("fall"), QStringLiteral("„fall“ muss „%1“ sein.")
                                                 .arg(fälle.join(QStringLiteral("“ oder „"))));
        } else if (nach_fall[size_t(fall)]) {
            f.fehler(QStringLiteral("fall"),
                     QStringLiteral("Der Fall „%1“ steht zweimal da.").arg(fälle[fall]));
        }
        FrageEintrag e;
        if (!f.vorhanden(QStringLiteral("text")))
            f.fehler(QStringLiteral("text"), QStringLiteral("Der Block hat keinen Text."));
        e.fragetext = f.lesen(QStringLiteral("text"), max_fragetext);
        for (int a = 1; a <= 4; ++a)
            e.feld(a + 1) = f.lesen(antwortschlüssel(a), max_antwort);
        e.bilddatei = f.dateiname(QStringLiteral("bild"), bildendungen);
        e.sounddatei = f.dateiname(QStringLiteral("klang"), klangendungen);
        // A negative fall has added an error above, so the index is valid whenever this condition
        // holds.
        if (quelle.fehler.size() == fehler_vorher)
            nach_fall[size_t(fall)] = e;
    }
    // Without errors both slots are filled: there are exactly two blocks, neither failed, and a
    // repeated case would have been reported. Errors from blöcke_lesen count here too, so
    // fehlerhaft need not be asked.
    if (quelle.fehler.isEmpty())
        quelle.einträge = {*nach_fall[0], *nach_fall[1]};
    return quelle;
}

// Stops at the first record that cannot be written and drops the bytes collected so far. An empty
// list gives an empty array, not nullopt.
std::optional<QByteArray> katalog_schreiben(const QList<FrageEintrag>& einträge, QString* meldung) {
    QByteArray datei;
    for (qsizetype i = 0; i < einträge.size(); ++i) {
        const Schreibergebnis ergebnis = datensatz_schreiben(einträge[i]);
        if (ergebnis.fehler) {
            if (meldung)
                *meldung = QStringLiteral("Datensatz %1, Feld „%2“: Zeichen %3 lässt sich nicht "
                                          "schreiben.")
                               .arg(i + 1)
                               .arg(QString::fromUtf8(feldname(ergebnis.fehler->feld)))
                               .arg(ergebnis.fehler->zeichen);
            return std::nullopt;
        }
        // No line end is added here; the record's own zeile has to bring it.
        datei += ergebnis.zeile;
    }
    return datei;
}

// Takes the picture before the sound of each entry and keeps the place of the first mention. The
// comparison is case-sensitive, so "A.jpg" and "a.jpg" both stay in the list.
QStringList genannte_dateien(const QList<FrageEintrag>& einträge) {
    QStringList namen;
    for (const FrageEintrag& e : einträge)
        for (const QByteArray& name : {e.bilddatei, e.sounddatei})
            if (!name.isEmpty() && !namen.contains(QString::fromLatin1(name)))
                namen << QString::fromLatin1(name);
    return namen;
}
