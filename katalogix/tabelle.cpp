#include "katalogix/tabelle.h"

#include "common/ansi.h"
#include "common/zeilen.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <csv.h>

namespace {
constexpr QByteArrayView bom = "\xEF\xBB\xBF";
// Was Tabellenkalkulationen als "Unicode" speichern: UTF-16, erkannt an seiner Kennung.
constexpr QByteArrayView bom_utf16le = "\xFF\xFE";
constexpr QByteArrayView bom_utf16be = "\xFE\xFF";

bool ist_zeilenende(char z) {
    return z == '\r' || z == '\n';
}

// Länge der physischen Zeile ab pos samt ihrem Zeilenende (CR LF, CR oder LF).
qsizetype zeilenlänge(QByteArrayView text, qsizetype pos) {
    qsizetype ende = pos;
    while (ende < text.size() && !ist_zeilenende(text[ende]))
        ++ende;
    if (ende < text.size())
        ende += (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n') ? 2 : 1;
    return ende - pos;
}

// Die erste Zeile, die mehr als Leerzeichen enthält, entscheidet: das Trennzeichen, das in ihr
// außerhalb von Anführungszeichen am häufigsten steht; bei Gleichstand Komma vor Semikolon vor
// Tabulator.
char trennzeichen_erkennen(QByteArrayView text) {
    int kommas = 0, semikolons = 0, tabulatoren = 0;
    bool in_anführung = false, inhalt = false;
    for (char z : text) {
        if (z == '"') {
            in_anführung = !in_anführung;
            inhalt = true;
        } else if (in_anführung) {
            continue;
        } else if (ist_zeilenende(z)) {
            if (inhalt)
                break;
        } else {
            kommas += z == ',';
            semikolons += z == ';';
            tabulatoren += z == '\t';
            inhalt = inhalt || z != ' ';
        }
    }
    char trennzeichen = ',';
    int meiste = kommas;
    if (semikolons > meiste) {
        trennzeichen = ';';
        meiste = semikolons;
    }
    if (tabulatoren > meiste)
        trennzeichen = '\t';
    return trennzeichen;
}

// Leerzeichen und Tabulatoren am Rand einer Zelle gehören zur Zelle, ob sie in
// Anführungszeichen steht oder nicht (libcsv schnitte sie sonst nur bei Zellen ohne ab).
int kein_leerraum(unsigned char) {
    return 0;
}

struct Leser {
    bool utf8 = true;
    QList<Tabellenzeile> zeilen;
    QList<QByteArray> zellen; // der angefangenen Zeile, noch undekodiert
    int zeilennummer = 0;     // die physische Zeile, die gerade gelesen wird
    int beginn = 0;           // 0: keine Zeile angefangen

    QString dekodieren(const QByteArray& bytes) const {
        if (!utf8)
            return aus_ansi(bytes);
        return QString::fromUtf8(bytes);
    }
    static void zelle(void* daten, size_t länge, void* leser) {
        auto* l = static_cast<Leser*>(leser);
        l->zellen.append(QByteArray(static_cast<const char*>(daten), qsizetype(länge)));
    }
    static void zeilenende(int, void* leser) {
        auto* l = static_cast<Leser*>(leser);
        Tabellenzeile zeile{l->beginn ? l->beginn : l->zeilennummer, l->zeilennummer, {}};
        bool leer = true;
        for (const QByteArray& bytes : l->zellen) {
            zeile.zellen.append(l->dekodieren(bytes));
            leer = leer && zeile.zellen.back().trimmed().isEmpty();
        }
        // Tabellenkalkulationen schreiben am Ende gern Zeilen aus lauter leeren Zellen.
        if (!leer)
            l->zeilen.append(zeile);
        l->zellen.clear();
        l->beginn = 0;
    }
};
} // namespace

QString trennzeichen_name(char trennzeichen) {
    switch (trennzeichen) {
    case ';':
        return QCoreApplication::translate("Kommandozeile", "Semikolon");
    case '\t':
        return QCoreApplication::translate("Kommandozeile", "Tabulator");
    default:
        return QCoreApplication::translate("Kommandozeile", "Komma");
    }
}

Tabelle tabelle_lesen(QByteArrayView inhalt) {
    Tabelle tabelle;
    Leser leser;
    QByteArray aus_utf16; // UTF-16 wird als UTF-8 weitergelesen; die Zeilen bleiben dieselben
    if (inhalt.startsWith(bom_utf16le) || inhalt.startsWith(bom_utf16be)) {
        tabelle.zeichensatz = QStringLiteral("UTF-16");
        QStringDecoder utf16(inhalt.startsWith(bom_utf16le) ? QStringDecoder::Utf16LE
                                                            : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        const QByteArrayView rest = inhalt.sliced(bom_utf16le.size());
        const QString text = utf16.decode(rest);
        if (utf16.hasError() || rest.size() % 2 != 0) {
            tabelle.fehler = QCoreApplication::translate(
                "Kommandozeile", "Die Tabelle ist als UTF-16 gekennzeichnet, enthält "
                                 "aber Bytes, die kein UTF-16 sind.");
            return tabelle;
        }
        aus_utf16 = text.toUtf8();
        inhalt = aus_utf16;
    } else {
        if (inhalt.startsWith(bom))
            inhalt = inhalt.sliced(bom.size());
        QStringDecoder prüfer(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        [[maybe_unused]] const QString probe = prüfer.decode(inhalt);
        leser.utf8 = !prüfer.hasError();
        tabelle.zeichensatz = leser.utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252");
    }
    // Nullbytes stehen in keinem Text; so sieht UTF-16 aus, dem die Kennung fehlt.
    if (const qsizetype null = inhalt.indexOf('\0'); null >= 0) {
        tabelle.fehler =
            QCoreApplication::translate(
                "Kommandozeile", "Zeile %1 der Tabelle enthält ein Nullbyte. Ist sie UTF-16 ohne "
                                 "Kennung (BOM)? Dann bitte als UTF-8 oder als Unicode mit BOM "
                                 "speichern.")
                .arg(zeilen_teilen(inhalt.first(null + 1)).size());
        return tabelle;
    }
    tabelle.trennzeichen = trennzeichen_erkennen(inhalt);

    csv_parser parser;
    // Streng: ein Anführungszeichen mitten in einer Zelle oder ein offenes am Ende ist ein
    // Fehler, statt eine Zeile still anders zu lesen, als sie gemeint war.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        tabelle.fehler = QCoreApplication::translate("Kommandozeile",
                                                     "Zu wenig Speicher zum Lesen der Tabelle.");
        return tabelle;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(tabelle.trennzeichen));
    csv_set_space_func(&parser, kein_leerraum);

    // Zeile für Zeile übergeben, damit jede Tabellenzeile ihre Zeilennummer in der Datei kennt.
    qsizetype pos = 0;
    while (pos < inhalt.size() && tabelle.fehler.isEmpty()) {
        const qsizetype länge = zeilenlänge(inhalt, pos);
        const QByteArrayView stück = inhalt.sliced(pos, länge);
        ++leser.zeilennummer;
        if (leser.beginn == 0 && leser.zellen.isEmpty()) {
            for (char z : stück)
                if (!(ist_zeilenende(z) || z == ' ' || z == '\t')) {
                    leser.beginn = leser.zeilennummer;
                    break;
                }
        }
        if (csv_parse(&parser, stück.data(), size_t(länge), Leser::zelle, Leser::zeilenende,
                      &leser) != size_t(länge))
            tabelle.fehler =
                QCoreApplication::translate("Kommandozeile",
                                            "Zeile %1 der Tabelle lässt sich nicht lesen: %2.")
                    .arg(leser.zeilennummer)
                    .arg(csv_error(&parser) == CSV_EPARSE
                             ? QCoreApplication::translate("Kommandozeile",
                                                           "ein Anführungszeichen steht mitten "
                                                           "in einer Zelle")
                             : QCoreApplication::translate("Kommandozeile", "zu wenig Speicher"));
        pos += länge;
    }
    if (tabelle.fehler.isEmpty() && csv_fini(&parser, Leser::zelle, Leser::zeilenende, &leser) != 0)
        tabelle.fehler =
            QCoreApplication::translate("Kommandozeile",
                                        "Die Tabelle endet in Zeile %1 mitten in einer Zelle: "
                                        "ein Anführungszeichen ist nicht geschlossen.")
                .arg(leser.beginn ? leser.beginn : leser.zeilennummer);
    csv_free(&parser);
    if (tabelle.fehler.isEmpty())
        tabelle.zeilen = std::move(leser.zeilen);
    return tabelle;
}

QByteArray tabelle_schreiben(const QList<QStringList>& zeilen) {
    QByteArray ausgabe(bom.data(), bom.size());
    for (const QStringList& zeile : zeilen) {
        for (qsizetype i = 0; i < zeile.size(); ++i) {
            if (i > 0)
                ausgabe += ',';
            const QByteArray zelle = zeile[i].toUtf8();
            // Schlimmstenfalls wird jedes Zeichen verdoppelt, dazu die zwei Anführungszeichen.
            QByteArray gesetzt(zelle.size() * 2 + 2, Qt::Uninitialized);
            gesetzt.resize(qsizetype(csv_write(gesetzt.data(), size_t(gesetzt.size()),
                                               zelle.constData(), size_t(zelle.size()))));
            ausgabe += gesetzt;
        }
        ausgabe += "\r\n";
    }
    return ausgabe;
}
