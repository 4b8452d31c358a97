/*
 * Checks the catalogue line format from several sides: writing an entry as a quoted line, reading
 * it back, refusing bytes that cannot be stored and reporting damaged lines. The finder of field
 * bounds is held against the general reader, with its lines placed between locked memory pages so
 * that a read outside them crashes. Further tests split whole files into lines and count them by
 * three different rules. Several tests start from one example entry and change a field or two;
 * table-driven ones fetch their columns by name from the matching _data function.
 */
#include "common/katalogzeile.h"
#include "common/kodieren.h"
#include "common/zeilen.h"

#include <QTest>

#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
// Leaves antwort_2, antwort_4, sounddatei and the reserve unset; leereAntwortenWerdenLeereFelder
// relies on the empty answers and the empty reserve.
FrageEintrag beispiel() {
    FrageEintrag e;
    e.fragetext = "Wie hei\xdf"
                  "t die Hauptstadt von \xd6sterreich?";
    e.antwort_1 = "Wien";
    e.antwort_3 = "Graz";
    e.bilddatei = "wien.jpg";
    e.richtige_nummer = "1";
    e.playknopf_anzeigen = "NO";
    return e;
}

// Zählt die Felder einer geschriebenen Zeile über ihre Anführungszeichen.
int anführungszeichen(const QByteArray& zeile) {
    // Gives two per field as long as no field content holds a quote itself, which the writer
    // refuses as bricht_die_zeile.
    return int(zeile.count('"'));
}

// Legt die Zeile so in den Speicher, dass gleich davor und dahinter eine gesperrte Seite liegt:
// liest ein Leser auch nur ein Byte außerhalb, stürzt der Test ab, statt zufällig zu bestehen.
class Eingezäunt {
  public:
    // vorn: die Zeile beginnt gleich hinter der gesperrten Seite, sonst endet sie davor.
    Eingezäunt(const QByteArray& zeile, bool vorn) {
#ifdef Q_OS_UNIX
        const qsizetype seite = sysconf(_SC_PAGESIZE);
        // Rounds up to whole pages with at least one byte to spare, so an empty line still gets a
        // page. With 4096-byte pages, 100 bytes give (0 + 1) * 4096 = 4096, and exactly 4096 bytes
        // give 8192.
        const qsizetype innen = (zeile.size() / seite + 1) * seite;
        // One more page on each side for the two locked ones: 4096 + 2 * 4096 = 12288 for a short
        // line.
        m_größe = size_t(innen + 2 * seite);
        void* p =
            mmap(nullptr, m_größe, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // A failure leaves the constructor here, before m_block is set. MAP_FAILED is not a null
        // pointer, so storing it would make the destructor unmap an address that was never mapped.
        QVERIFY(p != MAP_FAILED);
        m_block = static_cast<char*>(p);
        // mprotect needs page-aligned addresses; both locked pages have one because seite and
        // innen are multiples of the page size.
        mprotect(m_block, size_t(seite), PROT_NONE);
        mprotect(m_block + seite + innen, size_t(seite), PROT_NONE);
        // At the front the line starts at offset 4096, right behind the locked page. Otherwise its
        // last byte touches the rear one: 100 bytes start at 4096 + 4096 - 100 = 8092 and end at
        // 8191, and the locked page begins at 8192.
        m_zeile = vorn ? m_block + seite : m_block + seite + innen - zeile.size();
        std::memcpy(m_zeile, zeile.constData(), size_t(zeile.size()));
        m_größe_zeile = zeile.size();
#else
        Q_UNUSED(vorn);
        // Without mmap there are no locked pages: the line is a plain copy of exactly its length,
        // and vorn makes no difference.
        m_kopie = QByteArray(zeile.constData(), zeile.size());
#endif
    }
    ~Eingezäunt() {
#ifdef Q_OS_UNIX
        if (m_block)
            munmap(m_block, m_größe);
#endif
    }
    // A copy would hold the same m_block and unmap it a second time.
    Eingezäunt(const Eingezäunt&) = delete;
    Eingezäunt& operator=(const Eingezäunt&) = delete;
    // The view points into memory owned by this object and must not outlive it.
    QByteArrayView zeile() const {
#ifdef Q_OS_UNIX
        return QByteArrayView(m_zeile, m_größe_zeile);
#else
        return m_kopie;
#endif
    }

  private:
#ifdef Q_OS_UNIX
    // Start of the whole mapping including the front locked page; munmap needs this address, not
    // m_zeile.
    char* m_block = nullptr;
    char* m_zeile = nullptr;
    size_t m_größe = 0;
    qsizetype m_größe_zeile = 0;
#else
    QByteArray m_kopie;
#endif
};
} // namespace

// Makes the enum known to Qt's meta-type system, through which the zustand column of
// beschaedigteZeilen_data passes its values. The macro has to stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Zeilenzustand)

class tst_katalogzeile : public QObject {
    Q_OBJECT
  private slots:
    void leereAntwortenWerdenLeereFelder() {
        const auto ergebnis = datensatz_schreiben(beispiel());
        QVERIFY(!ergebnis.fehler);
        const QByteArray& zeile = ergebnis.zeile;
        QVERIFY(zeile.endsWith("\r\n"));
        QCOMPARE(zeile.count("\r\n"), 1);
        // 26 fields with two quotes each; empty fields keep their pair.
        QCOMPARE(anführungszeichen(zeile), 52);
        // Felder 3 und 5 (Antwort 2 und 4) sind "".
        Zeilenzustand zustand;
        const auto felder = felder_lesen(zeile.chopped(2), &zustand);
        QCOMPARE(zustand, Zeilenzustand::vollständig);
        QCOMPARE(felder[2], QByteArray());
        QCOMPARE(felder[4], QByteArray());
        // The reserve takes the last 17 fields, 10 to 26, and each empty one is still written as a
        // comma and two quotes.
        QVERIFY(zeile.endsWith(QByteArray(",\"\"").repeated(17) + "\r\n"));
    }

    void geschriebenUndGelesenIstDasselbe() {
        FrageEintrag e = beispiel();
        e.reserve[0] = "frei, mit Komma";
        // Byte 255 is allowed here because reserve fields are not shifted; in an answer the same
        // byte is refused, see the row for Antwort 4 below.
        e.reserve[16] = "\xe4\xf6\xfc\xff";
        const auto ergebnis = datensatz_schreiben(e);
        QVERIFY(!ergebnis.fehler);
        const GeleseneZeile gelesen = datensatz_lesen(ergebnis.zeile.chopped(2));
        QCOMPARE(gelesen.zustand, Zeilenzustand::vollständig);
        QCOMPARE(gelesen.nicht_entschlüsselt, 0);
        QVERIFY(gelesen.eintrag == e);
        // Reservefelder stehen unverschlüsselt in der Zeile.
        QVERIFY(ergebnis.zeile.contains("\"frei, mit Komma\""));
    }

    void zeichenDasZumKommaWirdKommtGanzZurueck() {
        FrageEintrag e = beispiel();
        // The byte that the shift turns into a comma: 44 - 3 = 41, a closing parenthesis. The
        // question "a)b)" therefore stands in the line as "d,e,", and a reader that split at bare
        // commas would cut it apart.
        const char zumKomma = char(',' - kodieren::verschiebung);
        e.fragetext = QByteArray("a") + zumKomma + "b" + zumKomma;
        const auto ergebnis = datensatz_schreiben(e);
        QVERIFY(!ergebnis.fehler);
        QVERIFY(ergebnis.zeile.left(10).contains(','));
        // The line goes in with its CR LF still attached, unlike in the test above. antwort_1 is
        // compared as well, since a wrongly split question would push the following fields out of
        // place.
        QCOMPARE(datensatz_lesen(ergebnis.zeile).eintrag.fragetext, e.fragetext);
        QCOMPARE(datensatz_lesen(ergebnis.zeile).eintrag.antwort_1, QByteArray("Wien"));
    }

    void unschreibbareZeichenWerdenAbgelehnt_data() {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<int>("zeichen");
        QTest::addColumn<int>("grund");
        const int bereich = int(Schreibfehlergrund::außerhalb_des_bereichs);
        const int bricht = int(Schreibfehlergrund::bricht_die_zeile);
        // 253 + 3 = 256 no longer fits into a byte; 252 is the highest value that can be encoded.
        QTest::newRow("253 in der Frage") << 1 << QByteArray("ok\xfd") << 253 << bereich;
        QTest::newRow("255 in Antwort 4") << 5 << QByteArray("\xff") << 255 << bereich;
        // What counts is the shifted byte: 31 + 3 = 34 is the quote, and in the next two rows 10 +
        // 3 = 13 is CR and 7 + 3 = 10 is LF.
        QTest::newRow("wird zum Anführungszeichen") << 2 << QByteArray("a\x1f") << 31 << bricht;
        QTest::newRow("LF wird CR") << 1 << QByteArray("eins\nzwei") << 10 << bricht;
        QTest::newRow("7 wird LF") << 8 << QByteArray("\x07") << 7 << bricht;
        // Reserve fields are written as they are, so here the quote or CR itself would break the
        // line, without any shift.
        QTest::newRow("Anführungszeichen im Reservefeld")
            << 12 << QByteArray("a\"b") << 34 << bricht;
        QTest::newRow("CR im Reservefeld") << 26 << QByteArray("a\rb") << 13 << bricht;
    }
    void unschreibbareZeichenWerdenAbgelehnt() {
        QFETCH(int, feld);
        QFETCH(QByteArray, wert);
        QFETCH(int, zeichen);
        QFETCH(int, grund);
        FrageEintrag e = beispiel();
        e.feld(feld) = wert;
        const auto ergebnis = datensatz_schreiben(e);
        QVERIFY(ergebnis.fehler);
        // A refused entry yields no partial line that a caller could write by mistake.
        QVERIFY(ergebnis.zeile.isEmpty());
        QCOMPARE(ergebnis.fehler->feld, feld);
        // The error carries the byte as it stood in the entry, not the shifted one: 31, not 34.
        QCOMPARE(int(ergebnis.fehler->zeichen), zeichen);
        QCOMPARE(int(ergebnis.fehler->grund), grund);
    }

    void beschaedigteZeilen_data() {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<Zeilenzustand>("zustand");
        QTest::addColumn<QByteArray>("feld1");
        QTest::addColumn<QByteArray>("feld26");
        // 1 + 24 + 1 = 26 fields, with distinct first and last values so that a reader off by one
        // field shows up in feld26.
        const QByteArray voll = QByteArray("\"a\"") + QByteArray(",\"x\"").repeated(24) + ",\"z\"";
        QTest::newRow("vollständig")
            << voll << Zeilenzustand::vollständig << QByteArray("a") << QByteArray("z");
        QTest::newRow("leer") << QByteArray() << Zeilenzustand::zu_wenige_felder << QByteArray()
                              << QByteArray();
        QTest::newRow("drei Felder")
            << QByteArray("\"a\",\"b\",\"c\"") << Zeilenzustand::zu_wenige_felder << QByteArray("a")
            << QByteArray();
        QTest::newRow("27 Felder") << voll + ",\"zu viel\"" << Zeilenzustand::zu_viele_felder
                                   << QByteArray("a") << QByteArray("z");
        // The trailing comma already opens a 27th field, although nothing follows it.
        QTest::newRow("Komma am Ende")
            << voll + "," << Zeilenzustand::zu_viele_felder << QByteArray("a") << QByteArray("z");
        QTest::newRow("offenes Anführungszeichen")
            << QByteArray("\"a\",\"bis zum Ende, ohne Schluss")
            << Zeilenzustand::offenes_anführungszeichen << QByteArray("a") << QByteArray();
        // Fields without quotes are accepted, and the blank before the comma does not belong to
        // the value.
        QTest::newRow("ohne Anführungszeichen")
            << QByteArray("a , b") << Zeilenzustand::zu_wenige_felder << QByteArray("a")
            << QByteArray();
        QTest::newRow("nur ein Anführungszeichen")
            << QByteArray("\"") << Zeilenzustand::offenes_anführungszeichen << QByteArray()
            << QByteArray();
    }
    void beschaedigteZeilen() {
        QFETCH(QByteArray, zeile);
        QFETCH(Zeilenzustand, zustand);
        QFETCH(QByteArray, feld1);
        QFETCH(QByteArray, feld26);
        // Auf einer Kopie ohne Reserve dahinter: der Leser darf nicht über sein Ende lesen.
        QByteArray genau(zeile.constData(), zeile.size());
        Zeilenzustand gelesen;
        const auto felder = felder_lesen(QByteArrayView(genau), &gelesen);
        QCOMPARE(gelesen, zustand);
        QCOMPARE(felder[0], feld1);
        // Read even for the empty line, so felder_lesen has to provide all 26 entries, with
        // missing ones empty.
        QCOMPARE(felder[25], feld26);
    }

    // Der schnelle Weg des Spielers muss dasselbe Zeilenende finden wie zeilen_durchgehen und
    // dieselben Felder sehen wie der allgemeine Leser, oder ablehnen. Die Zeilen mit langem erstem
    // Feld legen Anführungszeichen auf jede Stelle um die Grenzen der 64-Byte-Blöcke, in denen er
    // sucht.
    void schnellerWegSiehtDieselbenFelder_data() {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<bool>("schnell");
        const QByteArray geschrieben = datensatz_schreiben(beispiel()).zeile.chopped(2);
        // Each repeat is four bytes and one field. So rest.first(4 * 8) adds eight fields to the
        // first one, and rest.first(4 * 7) puts seven between the first and the long last one:
        // nine fields either way.
        const QByteArray rest = QByteArray(",\"x\"").repeated(25);
        QTest::newRow("wie geschrieben, 9") << geschrieben << 9 << true;
        QTest::newRow("wie geschrieben, 26") << geschrieben << 26 << true;
        QTest::newRow("26 leere Felder")
            << QByteArray("\"\"") + QByteArray(",\"\"").repeated(25) << 26 << true;
        // Only the requested fields matter here: a surplus field is no reason to refuse, whereas
        // felder_lesen reports zu_viele_felder for 27.
        QTest::newRow("27 Felder, 26 gelesen")
            << QByteArray("\"a\"") + rest + ",\"y\"" << 26 << true;
        QTest::newRow("kurz, 2 von 2") << QByteArray("\"a\",\"b\"") << 2 << true;
        QTest::newRow("kurz, 9 von 2") << QByteArray("\"a\",\"b\"") << 9 << false;
        QTest::newRow("Komma im Feld") << QByteArray("\"a\",\",\",\"b\"") << 3 << true;
        // Anything between quote and comma makes the fast way refuse, be it a blank, a tab or a
        // second quote; such lines are left to the general reader.
        QTest::newRow("Leerzeichen vorn") << QByteArray(" \"a\"") + rest << 9 << false;
        QTest::newRow("Leerzeichen nach Komma") << QByteArray("\"a\", \"b\"") + rest << 9 << false;
        QTest::newRow("Tab vor Komma") << QByteArray("\"a\"\t,\"b\"") + rest << 9 << false;
        QTest::newRow("zwei Anführungszeichen")
            << QByteArray("\"a\"\",\"\"b\"") + rest << 9 << false;
        QTest::newRow("offen") << QByteArray("\"a\",\"b") << 9 << false;
        // Das zweite Feld schlösse erst das Anführungszeichen der nächsten Zeile.
        QTest::newRow("offen, 2 Felder") << QByteArray("\"a\",\"b") << 2 << false;
        QTest::newRow("ohne Anführungszeichen") << QByteArray("a,b,c,d,e,f,g,h,i") << 9 << false;
        QTest::newRow("leer") << QByteArray() << 9 << false;
        // The closing quote stands at offset länge + 1 and so moves from 1 to 141, across the
        // block borders at 64 and 128. With 62 characters it is the last byte of the first block,
        // with 63 the first byte of the second.
        for (int länge = 0; länge <= 140; ++länge)
            QTest::addRow("erstes Feld %d Zeichen", länge)
                << "\"" + QByteArray(länge, 'k') + "\"" + rest.first(4 * 8) << 9 << true;
        // Zeilen, die im letzten, angebrochenen Block enden, auch kürzer als 16 Bytes.
        for (int länge = 0; länge <= 70; ++länge)
            QTest::addRow("letztes Feld %d Zeichen", länge)
                << "\"a\"" + rest.first(4 * 7) + ",\"" + QByteArray(länge, 'k') + "\"" << 9 << true;
    }
    void schnellerWegSiehtDieselbenFelder() {
        QFETCH(QByteArray, zeile);
        QFETCH(int, anzahl);
        QFETCH(bool, schnell);
        // Allein und mit Folgezeilen, deren Anführungszeichen nicht mitzählen dürfen.
        const QByteArray folgezeile = "\"q\",\"q\"" + QByteArray(",\"q\"").repeated(30);
        for (const QByteArray& danach : {QByteArray(), "\r\n" + folgezeile, "\n" + folgezeile,
                                         "\r" + folgezeile, QByteArray("\r\n")})
            for (const bool vorn : {false, true}) {
                const Eingezäunt umzäunt(zeile + danach, vorn);
                const QByteArrayView text = umzäunt.zeile();
                std::array<Feldgrenze, FrageEintrag::feldanzahl> grenzen{};
                const Regelzeile z = regelzeile_finden(text, grenzen.data(), anzahl);
                // The line end must be right even when the fields are refused, so this check comes
                // before the jump to the next round.
                QCOMPARE(z.ende, zeile.size());
                QCOMPARE(z.felder_gefunden, schnell);
                if (!schnell)
                    continue;
                const Feldansichten allgemein = felder_ansehen(text.first(z.ende), nullptr, anzahl);
                for (int k = 0; k < anzahl; ++k) {
                    // grenzen holds offsets from the start of the text, the general reader holds
                    // views into it. The difference of the pointers makes them comparable, also
                    // for an empty field, whose view must still point between its quotes.
                    QCOMPARE(grenzen[size_t(k)].anfang, allgemein[size_t(k)].data() - text.data());
                    QCOMPARE(grenzen[size_t(k)].länge, allgemein[size_t(k)].size());
                }
            }
    }

    void zeilenenden_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << 2;
        QTest::newRow("nur CR") << QByteArray("a\rb\r") << 2;
        QTest::newRow("nur LF") << QByteArray("a\nb") << 2;
        // The CR after the CR LF ends a line of its own: "a", an empty line and "b".
        QTest::newRow("gemischt") << QByteArray("a\r\n\rb\n") << 3;
        QTest::newRow("leer") << QByteArray() << 0;
    }
    void zeilenenden() {
        QFETCH(QByteArray, datei);
        QFETCH(int, zeilen);
        QCOMPARE(zeilen_teilen(datei).size(), zeilen);
    }

    void dreiArtenZuZaehlen_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("spieler");
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("werkzeug");
        QTest::newRow("sauber") << QByteArray("\"1\"\r\n\"2\"\r\n\"3\"\r\n") << 3 << 3 << 3;
        // The one row where the counts differ: blank lines lower the editor's number, while player
        // and tool skip them.
        QTest::newRow("Leerzeile dazwischen und zwei am Ende")
            << QByteArray("\"1\"\r\n\r\n\"2\"\r\n\"3\"\r\n\r\n\r\n") << 3 << 2 << 3;
        QTest::newRow("nur Leerzeichen") << QByteArray("   \r\n\"1\"\r\n") << 1 << 1 << 1;
        QTest::newRow("leere Datei") << QByteArray() << 0 << 0 << 0;
        QTest::newRow("ohne letztes Zeilenende") << QByteArray("\"1\"\r\n\"2\"") << 2 << 2 << 2;
    }
    void dreiArtenZuZaehlen() {
        QFETCH(QByteArray, datei);
        QFETCH(int, spieler);
        QFETCH(int, editor);
        QFETCH(int, werkzeug);
        QCOMPARE(fragen_zählen_spieler(datei), spieler);
        QCOMPARE(fragen_zählen_editor(datei), editor);
        QCOMPARE(zeilen_zum_kopieren(datei).size(), werkzeug);
    }

    void werkzeugKopiertZeilenUnveraendert() {
        // Blanks around fields must survive, the empty line is dropped, and the last line counts
        // without a line ending.
        const QByteArray datei("  \"ab\" , \"c\"  \r\n\r\n\"x\"");
        const auto zeilen = zeilen_zum_kopieren(datei);
        QCOMPARE(zeilen, (QList<QByteArray>{"  \"ab\" , \"c\"  ", "\"x\""}));
    }
};

QTEST_APPLESS_MAIN(tst_katalogzeile)
#include "tst_katalogzeile.moc"
