/*
 * Keeps an open catalogue as the bytes that were read, a record of offsets for each line, and
 * entries that are parsed when someone asks for them. A changed field clears heil on its line, and
 * on saving that flag decides whether the line is rebuilt from its entry or copied from the old
 * bytes. Saving builds what has changed before it writes; success empties the object, so öffnen()
 * has to run again before there is anything to edit.
 */
#include "ratewerk/katalogbearbeitung.h"

#include "common/zeilen.h"
#include "platform/datei_ersetzen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString anzeigename(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}
} // namespace

Katalogbearbeitung::Ergebnis Katalogbearbeitung::öffnen(const QString& pfad) {
    QFile datei(pfad);
    QByteArray inhalt;
    bool gelesen = datei.open(QIODevice::ReadOnly);
    // Bearbeitet wird der ganze Katalog im Speicher. Eine Zeile, die länger ist, als eine Frage
    // je wird, heißt: die Datei ist beschädigt oder kein Katalog. Sie ganz zu lesen, könnte den
    // Speicher füllen; sie bleibt ungeöffnet und unverändert.
    const QList<qsizetype> überlang = gelesen ? überlange_zeilen(datei) : QList<qsizetype>{};
    if (!überlang.isEmpty())
        return {false, QCoreApplication::translate(
                           "Ratewerk", "Im Fragenkatalog „%1“ ist Frage %2 länger als %3 Zeichen; "
                                       "so lang wird keine Frage. Die Datei ist beschädigt oder "
                                       "kein Fragenkatalog und wird nicht geöffnet.")
                           .arg(anzeigename(pfad))
                           .arg(überlang.first())
                           .arg(längste_katalogzeile)};
    if (gelesen) {
        gelesen = datei.seek(0);
        inhalt = datei.readAll();
        // readAll() returns what it got even when the device fails midway; the error state tells a
        // cut-off catalogue from a whole one.
        gelesen = gelesen && datei.error() == QFileDevice::NoError;
    }
    if (!gelesen)
        return {false, QCoreApplication::translate(
                           "Ratewerk", "Der Fragenkatalog „%1“ lässt sich nicht lesen:\n%2")
                           .arg(anzeigename(pfad), datei.errorString())};
    // The members change from here on; the failures above have returned, so a catalogue already
    // open survives them.
    m_pfad = pfad;
    GelesenerKatalog katalog = katalog_lesen(inhalt, dateimarke());
    m_inhalt = std::move(inhalt);
    m_zeilen = std::move(katalog.zeilen);
    // One empty slot per line, so an index means the same question in m_zeilen and m_einträge.
    m_einträge = std::vector<std::unique_ptr<Eintrag>>(m_zeilen.size());
    m_position = 0;
    if (katalog.beschädigt.isEmpty())
        return {};
    // Geöffnet wird trotzdem: so lässt sich die Frage ansehen, berichtigen oder löschen.
    QStringList nummern;
    for (int n : katalog.beschädigt.first(std::min<qsizetype>(katalog.beschädigt.size(), 10)))
        nummern.append(QString::number(n));
    if (katalog.beschädigt.size() > 10)
        nummern.append(QStringLiteral("…"));
    return {true,
            QCoreApplication::translate(
                "Ratewerk", "Im Fragenkatalog „%1“ sind Zeilen beschädigt (Frage %2).\n\nSie "
                            "werden gezeigt, so gut sie sich lesen ließen. Beim Speichern werden "
                            "sie in dieser Form neu geschrieben; was sich nicht lesen ließ, geht "
                            "dabei verloren. Prüfen Sie diese Fragen, oder beenden Sie, ohne zu "
                            "speichern.")
                .arg(anzeigename(pfad), nummern.join(QStringLiteral(", ")))};
}

Katalogbearbeitung::Ergebnis Katalogbearbeitung::speichern() {
    // Zuerst wird gebaut, was neu geschrieben werden muss: scheitert eine Frage, ist noch nichts
    // geschrieben.
    std::vector<QByteArray> neu;
    // Intact lines are passed over before markiert() is reached and so need no parsing. A question
    // marked for deletion is not built, so its contents cannot block saving.
    for (size_t i = 0; i < m_zeilen.size(); ++i) {
        if (m_zeilen[i].heil || markiert(eintrag(i)))
            continue;
        Zeilenbau bau = zeile_bauen(eintrag(i));
        if (!bau.ok())
            return {false,
                    QCoreApplication::translate(
                        "Ratewerk", "Frage %1 lässt sich so nicht speichern.\n%2\n\nEs wurde "
                                    "nichts geschrieben; der Katalog ist unverändert.")
                        .arg(i + 1)
                        .arg(bau.fehler),
                    int(i), bau.feld};
        // neu holds no indexes: the second loop has to take and skip the same questions in the
        // same order.
        neu.push_back(std::move(bau.zeile));
    }
    // Unverändert Gelesenes geht Byte für Byte zurück, und zwar am Stück aus dem gelesenen
    // Inhalt: nichts wird neu gewandelt, verschlüsselt oder umkopiert, was niemand angefasst hat.
    Dateiersetzung ersetzung(m_pfad);
    const QByteArrayView alt(m_inhalt);
    qsizetype lauf_anfang = 0, lauf_ende = 0; // was aus alt als Nächstes am Stück hinausgeht
    const auto lauf_schreiben = [&] {
        if (lauf_ende > lauf_anfang)
            ersetzung.schreiben(alt.sliced(lauf_anfang, lauf_ende - lauf_anfang));
        lauf_anfang = lauf_ende = 0;
    };
    auto gebaut = neu.cbegin();
    for (size_t i = 0; i < m_zeilen.size(); ++i) {
        const Katalogzeile& z = m_zeilen[i];
        if (!z.heil) {
            if (markiert(eintrag(i)))
                continue;
            lauf_schreiben();
            ersetzung.schreiben(*gebaut++);
            continue;
        }
        if (z.markiert)
            continue;
        // A gap means that a question was left out or the run was reset. With lines of one
        // character at 0, 3 and 6 and the middle one marked, the run from 0 to 3 is written here
        // and a new one begins at 6.
        if (lauf_ende != z.anfang) {
            lauf_schreiben();
            lauf_anfang = z.anfang;
        }
        lauf_ende = z.anfang + z.länge;
        // Nur CR LF darf mit; andere Zeilenenden werden beim Zurückschreiben CR LF.
        if (lauf_ende + 1 < alt.size() && alt[lauf_ende] == '\r' && alt[lauf_ende + 1] == '\n') {
            lauf_ende += 2;
        } else {
            // For a bare LF or a last line without an ending, the run stops at the end of the text
            // and CR LF is written instead.
            lauf_schreiben();
            ersetzung.schreiben("\r\n");
        }
    }
    lauf_schreiben();
    const Dateiergebnis geschrieben = ersetzung.abschließen();
    if (!geschrieben)
        return {false,
                QCoreApplication::translate(
                    "Ratewerk", "Der Fragenkatalog „%1“ konnte nicht gespeichert werden:\n%2\n\n"
                                "Die Datei ist unverändert geblieben. Ihre Änderungen sind noch "
                                "da; Sie können es erneut versuchen.")
                    .arg(anzeigename(m_pfad), geschrieben.grund)};
    // The offsets and entries belong to the old contents. With them gone offen() is false, and
    // references to entries are no longer valid.
    m_inhalt = QByteArray();
    m_zeilen = std::vector<Katalogzeile>();
    m_einträge = std::vector<std::unique_ptr<Eintrag>>();
    m_position = 0;
    return {};
}

QString Katalogbearbeitung::löschmarke() {
    return QCoreApplication::translate("Ratewerk", "Wird beim Speichern gelöscht");
}

QString Katalogbearbeitung::stellung() const {
    return QStringLiteral("%1/%2").arg(m_position + 1).arg(anzahl());
}

void Katalogbearbeitung::weiter() {
    if (offen())
        m_position = (m_position + 1) % anzahl();
}

// Adding anzahl() - 1 avoids a negative remainder: position 0 of 17 gives 16 % 17 = 16.
void Katalogbearbeitung::zurück() {
    if (offen())
        m_position = (m_position + anzahl() - 1) % anzahl();
}

void Katalogbearbeitung::gehe_zu(int position) {
    if (position >= 0 && position < anzahl())
        m_position = position;
}

// Parses the line on first use and keeps the result, which is why m_einträge is mutable. Entries
// live on the heap behind their pointers, so a reference stays good while others are parsed. at()
// throws for an index outside the catalogue.
const Eintrag& Katalogbearbeitung::eintrag(size_t i) const {
    std::unique_ptr<Eintrag>& e = m_einträge.at(i);
    if (!e) {
        const Katalogzeile& z = m_zeilen[i];
        e = std::make_unique<Eintrag>(
            eintrag_lesen(QByteArrayView(m_inhalt).sliced(z.anfang, z.länge)));
    }
    return *e;
}

void Katalogbearbeitung::setze_feld(int feld, const QString& text) {
    if (!offen() || feld < 0 || feld >= feldanzahl)
        return;
    const size_t i = size_t(m_position);
    eintrag(i);
    QString& wert = m_einträge[i]->feld[size_t(feld)];
    // Equal text leaves heil set, and the line goes back byte for byte. Once cleared, heil stays
    // so, even if the old text is typed again.
    if (wert == text)
        return;
    wert = text;
    m_zeilen[i].heil = false;
}
