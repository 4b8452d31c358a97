// Das Demo-Spiel bleibt spielbar: Konfiguration, Kataloge, Bilder und Klänge passen zusammen,
// und die Kataloge sind genau das, was das Werkzeug aus den Quelltexten baut.
#include "common/katalogzeile.h"
#include "common/zeilen.h"
#include "demo/werkzeug/katalogquelle.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Der Ordner des deutschen Demo-Spiels; DEMO_ORDNER in der Umgebung nennt ein anderes (das
// englische).
QString demopfad(const QString& relativ) {
    return qEnvironmentVariable("DEMO_ORDNER", QStringLiteral(DEMO_ORDNER)) + QLatin1Char('/') +
           relativ;
}

// A file that cannot be opened looks the same as an empty one, so callers have to check the
// content before drawing conclusions from it.
QByteArray dateiinhalt(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

// Decodes the literals of this source as UTF-8, so umlauts in keys, messages and expected error
// texts arrive intact.
QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The full set of expected keys. One test demands a value for each of them, another uses them to
// recognise whose line it is looking at.
const QStringList iniSchluessel = {
    s("Titel"),     s("Button1"), s("Button2"), s("Button3"), s("Timer"),  s("Text1"), s("Text2"),
    s("Starttext"), s("Frage1"),  s("Frage2"),  s("Frage3"),  s("Frage4"), s("Datei"), s("Sound"),
    s("Hilfe"),     s("Info1"),   s("Info2"),   s("Info3"),   s("Info4"),  s("Info5"), s("Info6"),
    s("Ende"),      s("Pause"),   s("Score"),   s("Multi")};

// Zeilen der quiz.ini ohne CR LF, in Windows-1252.
QList<QByteArray> iniZeilen() {
    QList<QByteArray> zeilen = dateiinhalt(demopfad(s("quiz.ini"))).split('\n');
    // The line ending after the last line leaves an empty element when splitting: "a\r\nb\r\n"
    // gives "a\r", "b\r" and "". Just this one is dropped; empty lines elsewhere stay visible.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    for (QByteArray& zeile : zeilen)
        if (zeile.endsWith('\r'))
            zeile.chop(1);
    return zeilen;
}

std::optional<QByteArray> iniWert(const QString& schluessel) {
    // The equals sign belongs to the prefix, so a key that merely begins the same way does not
    // match. Both sides are compared in lower case, and the first match wins.
    const QByteArray praefix = schluessel.toLatin1().toLower() + '=';
    for (const QByteArray& zeile : iniZeilen())
        if (zeile.toLower().startsWith(praefix))
            return zeile.mid(praefix.size());
    // A missing key gives nullopt, a key without a value an empty array; callers can tell the two
    // apart.
    return std::nullopt;
}

// Datensätze einer Katalogdatei; jede Zeile endet mit CR LF.
QList<QByteArray> katalogzeilen(const QString& name) {
    const QByteArray inhalt = dateiinhalt(demopfad(s("daten/") + name));
    QList<QByteArray> zeilen = inhalt.split('\n');
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    // The CR is kept so that fragezeile can check it. Everyone else has to take it off with
    // chopped(1) before calling datensatz_lesen.
    return zeilen; // mit CR am Ende
}

struct Wavkopf {
    QString fehler; // leer, wenn der Kopf lesbar war
    quint16 format = 0;
    quint16 kanaele = 0;
    quint32 abtastrate = 0;
    quint16 bits = 0;
    quint32 datenbytes = 0;
    // Divides by the bytes per second. At 22050 Hz, one channel and 16 bits that is 22050 * 16 / 8
    // = 44100, so 66150 bytes last 1.5 seconds. A header with a zero in it gives 0 instead of a
    // division by zero.
    double sekunden() const {
        return abtastrate && kanaele && bits
                   ? double(datenbytes) / (abtastrate * kanaele * bits / 8)
                   : 0.0;
    }
};

// Walks through the blocks of a WAV file and collects format and data size. Errors are returned in
// fehler, and the fields filled up to then are not to be used.
Wavkopf wavLesen(const QByteArray& d) {
    Wavkopf kopf;
    // Neither helper checks bounds; the size checks below must come before each read.
    const auto u16 = [&](qsizetype p) { return qFromLittleEndian<quint16>(d.constData() + p); };
    const auto u32 = [&](qsizetype p) { return qFromLittleEndian<quint32>(d.constData() + p); };
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") {
        kopf.fehler = s("kein RIFF/WAVE");
        return kopf;
    }
    // The RIFF size does not include its own eight-byte header: a file of 100 bytes must say 92.
    if (u32(4) != quint32(d.size() - 8)) {
        kopf.fehler = s("RIFF-Größe passt nicht zur Datei");
        return kopf;
    }
    bool fmt = false, daten = false;
    qsizetype pos = 12;
    // A block header takes eight bytes, four for the name and four for the size. Fewer remaining
    // bytes end the walk.
    while (pos + 8 <= d.size()) {
        const QByteArray id = d.mid(pos, 4);
        const quint32 groesse = u32(pos + 4);
        // The size is widened before adding, so that a huge value from the file does not wrap
        // around in 32 bits and slip through.
        if (pos + 8 + qsizetype(groesse) > d.size()) {
            kopf.fehler = s("Block ") + QString::fromLatin1(id) + s(" reicht über das Ende");
            return kopf;
        }
        // The last value read lies at pos + 22 and 23, that is in bytes 14 and 15 of the content,
        // so 16 bytes are needed. A shorter block is skipped and ends up as missing.
        if (id == "fmt " && groesse >= 16) {
            kopf.format = u16(pos + 8);
            kopf.kanaele = u16(pos + 10);
            kopf.abtastrate = u32(pos + 12);
            kopf.bits = u16(pos + 22);
            fmt = true;
        } else if (id == "data") {
            kopf.datenbytes = groesse;
            daten = true;
        }
        // Blocks start at even offsets: a size of 5 is followed by one padding byte, so the walk
        // moves on by 8 + 5 + 1 = 14.
        pos += 8 + groesse + (groesse & 1);
    }
    // Checked after the loop, because the two blocks may be mixed with others in the file.
    if (!fmt || !daten)
        kopf.fehler = s("fmt- oder data-Block fehlt");
    return kopf;
}

// Ein Quelltext mit einer gültigen Frage, dahinter weitere Zeilen für denselben Block.
QByteArray frageblock(const QByteArray& zusatz = {}) {
    // The block has four lines, and zusatz follows without a blank line, so it still belongs to
    // the same question. fehlerNenntDieZeile counts on these four lines.
    return "Frage: Wie viele Beine hat eine Spinne?\n"
           "1: sechs\n"
           "3: acht\n"
           "Richtig: 3\n" +
           zusatz;
}

} // namespace

// Three kinds of tests share this class: those that read the finished demo folder, those that feed
// short source texts to the parsers, and those that run the building tool as a process. The first
// kind depends on the folder chosen by demopfad, the others bring their own data.
class tst_demo : public QObject {
    Q_OBJECT
  private slots:
    void iniHatCrLfUndKeineLeerzeilen() {
        const QByteArray inhalt = dateiinhalt(demopfad(s("quiz.ini")));
        QVERIFY(!inhalt.isEmpty());
        QVERIFY(inhalt.endsWith("\r\n"));
        // Equal counts mean that no LF stands alone; the next line says the same for CR.
        QCOMPARE(inhalt.count('\n'), inhalt.count("\r\n"));
        QCOMPARE(inhalt.count('\r'), inhalt.count("\r\n"));
        QVERIFY(!inhalt.contains("\r\n\r\n"));
        // Windows-1252, nicht UTF-8: „Über“ steht mit einem einzigen Byte da.
        QVERIFY(inhalt.contains("=\xdc"
                                "ber"));
        QVERIFY(!inhalt.contains("\xc3\x9c"));
    }

    void iniZeileNenntNurIhrenSchluessel() {
        const QList<QByteArray> zeilen = iniZeilen();
        // At least one line per key; together with the check for exactly one own key per line this
        // also rules out comments and unknown keys.
        QVERIFY(zeilen.size() >= iniSchluessel.size());
        for (const QByteArray& zeile : zeilen) {
            const QByteArray klein = zeile.toLower();
            int eigene = 0;
            for (const QString& schluessel : iniSchluessel) {
                const QByteArray k = schluessel.toLatin1().toLower() + '=';
                // Found at 0, the key owns the line; found later, it hides in the value of another
                // key. "Text1=Timer=5" would fail because of "timer=", while "Button1=Ende"
                // passes, since "ende" has no equals sign behind it.
                const qsizetype stelle = klein.indexOf(k);
                if (stelle == 0)
                    ++eigene;
                else if (stelle > 0)
                    QFAIL(qPrintable(s("In „") + QString::fromLatin1(zeile) + s("“ steckt ") +
                                     schluessel + s("=")));
            }
            QVERIFY2(eigene == 1, zeile.constData());
        }
    }

    void iniWerte_data() {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QByteArray>("wert");
        QTest::newRow("Datei") << s("Datei") << QByteArray("quiz.dat");
        QTest::newRow("Ende") << s("Ende") << QByteArray("ende.dat");
        QTest::newRow("Timer") << s("Timer") << QByteArray("3000");
        QTest::newRow("Pause") << s("Pause") << QByteArray("1.5");
        QTest::newRow("Hilfe") << s("Hilfe") << QByteArray("1");
        QTest::newRow("Sound") << s("Sound") << QByteArray("1");
        QTest::newRow("Score") << s("Score") << QByteArray("1");
        QTest::newRow("Multi") << s("Multi") << QByteArray("0");
        QTest::newRow("Button1") << s("Button1") << QByteArray("Ende");
        QTest::newRow("Button2") << s("Button2") << QByteArray("Start");
        // The literal is split because b is a hexadecimal digit: written in one piece, the escape
        // would swallow the first letters of "ber".
        QTest::newRow("Button3") << s("Button3")
                                 << QByteArray("\xdc"
                                               "ber");
        QTest::newRow("Text1") << s("Text1") << QByteArray("Punkte");
        QTest::newRow("Text2") << s("Text2") << QByteArray("Frage");
    }
    void iniWerte() {
        QFETCH(QString, schluessel);
        QFETCH(QByteArray, wert);
        const auto gelesen = iniWert(schluessel);
        // Stops at a missing key before the optional is dereferenced below.
        QVERIFY2(gelesen, qPrintable(schluessel));
        QCOMPARE(*gelesen, wert);
    }

    void iniAlleSchluesselGesetzt_data() {
        QTest::addColumn<QString>("schluessel");
        for (const QString& schluessel : iniSchluessel)
            QTest::newRow(qPrintable(schluessel)) << schluessel;
    }
    void iniAlleSchluesselGesetzt() {
        QFETCH(QString, schluessel);
        const auto wert = iniWert(schluessel);
        QVERIFY2(wert, qPrintable(schluessel));
        // A key with nothing but blanks behind it counts as not set.
        QVERIFY(!wert->trimmed().isEmpty());
    }

    void dateienDesSpiels_data() {
        QTest::addColumn<QString>("pfad");
        // If the key is missing, the question mark goes into the path, so the row fails at the
        // file check instead of the data function reading an empty optional.
        QTest::newRow("Katalog") << s("daten/") +
                                        QString::fromLatin1(iniWert(s("Datei")).value_or("?"));
        QTest::newRow("Schluss") << s("daten/") +
                                        QString::fromLatin1(iniWert(s("Ende")).value_or("?"));
        QTest::newRow("Startbild") << s("daten/quiz.jpg");
        for (int i = 1; i <= 3; ++i)
            QTest::newRow(qPrintable(QString::number(i) + s(".wav")))
                << s("sound/") + QString::number(i) + s(".wav");
    }
    void dateienDesSpiels() {
        QFETCH(QString, pfad);
        QVERIFY2(QFileInfo(demopfad(pfad)).isFile(), qPrintable(pfad));
        QVERIFY(QFileInfo(demopfad(pfad)).size() > 0);
    }

    void fragezeile_data() {
        QTest::addColumn<QByteArray>("zeile");
        // One row per catalogue line, named from 1, so a failure names the question. An unreadable
        // catalogue gives no rows at all; that case is caught by katalogUmfang, which demands at
        // least 15 lines.
        const QList<QByteArray> zeilen = katalogzeilen(s("quiz.dat"));
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            QTest::newRow(qPrintable(s("Frage %1").arg(i + 1))) << zeilen[i];
    }
    void fragezeile() {
        QFETCH(QByteArray, zeile);
        // Splitting at LF leaves the CR as the last byte. Once it is off, a further CR would be a
        // stray line ending inside the record.
        QVERIFY(zeile.endsWith('\r'));
        zeile.chop(1);
        QVERIFY(!zeile.contains('\r'));
        // katalogzeilen drops only the one empty element at the end, so a blank line in the
        // catalogue shows up here.
        QVERIFY(!leerzeichen_entfernen(zeile).isEmpty());
        // Two quotes for each of the 26 fields, so none may appear inside a field, encoded or not.
        QCOMPARE(zeile.count('"'), 2 * FrageEintrag::feldanzahl);
        const GeleseneZeile gelesen = datensatz_lesen(zeile);
        QCOMPARE(gelesen.zustand, Zeilenzustand::vollständig);
        QCOMPARE(gelesen.nicht_entschlüsselt, 0);
        const FrageEintrag& e = gelesen.eintrag;
        QVERIFY(!e.fragetext.isEmpty());
        QVERIFY(e.fragetext.size() <= max_fragetext);
        QVERIFY(!e.antwort_1.isEmpty());
        QVERIFY(!e.antwort_3.isEmpty());
        // Fields 2 to 5 are answers 1 to 4.
        for (int a = 2; a <= 5; ++a)
            QVERIFY(e.feld(a).size() <= max_antwort);
        // One character, so that forms such as "03" or "3 " are refused before toInt could accept
        // them.
        QCOMPARE(e.richtige_nummer.size(), 1);
        const int richtig = e.richtige_nummer.toInt();
        QVERIFY(richtig >= 1 && richtig <= 4);
        // Answer n is field n + 1: for "3" this looks at field 4, antwort_3. The answer marked as
        // correct must not be empty.
        QVERIFY(!e.feld(richtig + 1).isEmpty());
        QVERIFY(e.playknopf_anzeigen == "OK" || e.playknopf_anzeigen == "NO");
        // A play button needs a sound to play.
        if (e.playknopf_anzeigen == "OK")
            QVERIFY(!e.sounddatei.isEmpty());
        for (const QByteArray& reserve : e.reserve)
            QVERIFY(reserve.isEmpty());
        // Both names are optional, but a name that is given must belong to a file next to the
        // catalogue.
        for (const QByteArray& name : {e.bilddatei, e.sounddatei})
            if (!name.isEmpty())
                QVERIFY2(QFileInfo(demopfad(s("daten/") + QString::fromLatin1(name))).isFile(),
                         name.constData());
    }

    void katalogUmfang() {
        const QList<QByteArray> zeilen = katalogzeilen(s("quiz.dat"));
        QVERIFY(zeilen.size() >= 15);
        int mitKnopf = 0, mitBild = 0;
        QSet<QByteArray> fragen;
        for (const QByteArray& zeile : zeilen) {
            const FrageEintrag e = datensatz_lesen(zeile.chopped(1)).eintrag;
            // The condition is added as 0 or 1. A sound without a button does not count here.
            mitKnopf += e.playknopf_anzeigen == "OK" && !e.sounddatei.isEmpty();
            mitBild += !e.bilddatei.isEmpty();
            fragen.insert(e.fragetext);
        }
        QVERIFY(mitKnopf >= 2);
        QVERIFY(mitBild >= 3);
        // The set keeps equal texts once, so a repeated question makes it smaller than the list.
        QCOMPARE(fragen.size(), zeilen.size()); // keine Frage doppelt
    }

    void schlusskatalog() {
        const QByteArray inhalt = dateiinhalt(demopfad(s("daten/ende.dat")));
        // Two CR LF and two LF in total: exactly two lines, and none of them ends with LF alone.
        QCOMPARE(inhalt.count("\r\n"), 2);
        QCOMPARE(inhalt.count('\n'), 2);
        QVERIFY(inhalt.endsWith("\r\n"));
        const QList<QByteArray> zeilen = katalogzeilen(s("ende.dat"));
        QCOMPARE(zeilen.size(), 2);
        for (const QByteArray& zeile : zeilen) {
            const GeleseneZeile gelesen = datensatz_lesen(zeile.chopped(1));
            QCOMPARE(gelesen.zustand, Zeilenzustand::vollständig);
            QCOMPARE(gelesen.nicht_entschlüsselt, 0);
            QVERIFY(!gelesen.eintrag.fragetext.isEmpty());
            for (const QByteArray& name : {gelesen.eintrag.bilddatei, gelesen.eintrag.sounddatei})
                if (!name.isEmpty())
                    QVERIFY2(QFileInfo(demopfad(s("daten/") + QString::fromLatin1(name))).isFile(),
                             name.constData());
        }
    }

    void bilder_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("quiz.jpg") << s("quiz.jpg");
        for (const QString& katalog : {s("quiz.dat"), s("ende.dat")})
            for (const QByteArray& zeile : katalogzeilen(katalog)) {
                // Rows are named after the picture, so a failure points at the file and not at the
                // question.
                const QByteArray bild = datensatz_lesen(zeile.chopped(1)).eintrag.bilddatei;
                if (!bild.isEmpty())
                    QTest::newRow(bild.constData()) << QString::fromLatin1(bild);
            }
    }
    void bilder() {
        QFETCH(QString, name);
        QImageReader leser(demopfad(s("daten/") + name));
        // Decodes the whole picture rather than just its header, so a damaged file is noticed too.
        const QImage bild = leser.read();
        QVERIFY2(!bild.isNull(), qPrintable(leser.errorString()));
        QVERIFY(bild.width() >= 320 && bild.height() >= 240);
        // Das Bildfeld ist 4:3; stärker abweichende Bilder würden sichtbar verzerrt.
        const double seitenverhaeltnis = double(bild.width()) / bild.height();
        // 640 x 480 gives 1.333 and passes; 400 x 320 gives 1.25, is off by 0.083 and fails.
        QVERIFY2(qAbs(seitenverhaeltnis - 4.0 / 3.0) < 0.05,
                 qPrintable(QString::number(seitenverhaeltnis)));
    }

    void alleBildformateVertreten() {
        QSet<QString> endungen;
        for (const QByteArray& zeile : katalogzeilen(s("quiz.dat"))) {
            const QByteArray bild = datensatz_lesen(zeile.chopped(1)).eintrag.bilddatei;
            // Endings are collected in lower case, so a picture named .GIF counts as gif.
            if (!bild.isEmpty())
                endungen.insert(QFileInfo(QString::fromLatin1(bild)).suffix().toLower());
        }
        QVERIFY(endungen.contains(s("jpg")));
        QVERIFY(endungen.contains(s("bmp")));
        QVERIFY(endungen.contains(s("gif")));
    }

    void klaenge_data() {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<double>("hoechstdauer");
        // The three numbered sounds have to stay below 1.5 seconds, the ones named in the
        // catalogues below 5.
        for (int i = 1; i <= 3; ++i)
            QTest::newRow(qPrintable(s("sound/%1.wav").arg(i))) << s("sound/%1.wav").arg(i) << 1.5;
        for (const QString& katalog : {s("quiz.dat"), s("ende.dat")})
            for (const QByteArray& zeile : katalogzeilen(katalog)) {
                const QByteArray klang = datensatz_lesen(zeile.chopped(1)).eintrag.sounddatei;
                if (!klang.isEmpty())
                    QTest::newRow(klang.constData())
                        << s("daten/") + QString::fromLatin1(klang) << 5.0;
            }
    }
    void klaenge() {
        QFETCH(QString, pfad);
        QFETCH(double, hoechstdauer);
        // A missing file arrives as an empty array and is reported as not being RIFF/WAVE.
        const Wavkopf kopf = wavLesen(dateiinhalt(demopfad(pfad)));
        QVERIFY2(kopf.fehler.isEmpty(), qPrintable(kopf.fehler));
        QCOMPARE(kopf.format, quint16(1)); // PCM
        QCOMPARE(kopf.bits, quint16(16));
        QCOMPARE(kopf.kanaele, quint16(1));
        QVERIFY(kopf.abtastrate == 22050 || kopf.abtastrate == 44100);
        QVERIFY(kopf.datenbytes > 0);
        QVERIFY(kopf.sekunden() > 0.1);
        QVERIFY2(kopf.sekunden() < hoechstdauer, qPrintable(QString::number(kopf.sekunden())));
    }

    void katalogIstAusDerQuelleGebaut_data() {
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<QString>("katalog");
        QTest::addColumn<bool>("ende");
        QTest::newRow("Fragen") << s("quelle/fragen.txt") << s("daten/quiz.dat") << false;
        QTest::newRow("Schluss") << s("quelle/ende.txt") << s("daten/ende.dat") << true;
    }
    void katalogIstAusDerQuelleGebaut() {
        QFETCH(QString, quelle);
        QFETCH(QString, katalog);
        QFETCH(bool, ende);
        const QByteArray text = dateiinhalt(demopfad(quelle));
        QVERIFY(!text.isEmpty());
        // The two source texts have different rules, questions on one side and the two closing
        // cases on the other, but both give a Quelle that katalog_schreiben can turn into a file.
        const Quelle gelesen = ende ? ende_lesen(text) : fragen_lesen(text);
        // The parsers keep valid blocks even when others fail, so the error list must be empty
        // before the entries are used.
        QVERIFY2(gelesen.fehler.isEmpty(), qPrintable(gelesen.fehler.join(QLatin1Char('\n'))));
        QString meldung;
        const auto gebaut = katalog_schreiben(gelesen.einträge, &meldung);
        QVERIFY2(gebaut, qPrintable(meldung));
        // Compared byte for byte: after any change to a source text that affects the result, the
        // catalogue has to be built again.
        QVERIFY2(*gebaut == dateiinhalt(demopfad(katalog)),
                 "Katalog veraltet: bash scripts/demo_erzeugen.sh ausführen");
    }

    void windows1252_data() {
        QTest::addColumn<uint>("zeichen");
        QTest::addColumn<int>("byte"); // -1: gibt es nicht
        QTest::newRow("A") << uint('A') << int('A');
        // From 0xA0 on, the code point and the byte are the same; the rows from Euro to ž need the
        // table for 0x80 to 0x9F, for example U+20AC to 0x80.
        QTest::newRow("ä") << 0xE4u << 0xE4;
        QTest::newRow("Ö") << 0xD6u << 0xD6;
        QTest::newRow("ß") << 0xDFu << 0xDF;
        QTest::newRow("geschütztes Leerzeichen") << 0xA0u << 0xA0;
        QTest::newRow("Euro") << 0x20ACu << 0x80;
        QTest::newRow("Anführungszeichen unten") << 0x201Eu << 0x84;
        QTest::newRow("Anführungszeichen oben") << 0x201Cu << 0x93;
        QTest::newRow("Halbgeviertstrich") << 0x2013u << 0x96;
        QTest::newRow("Ÿ") << 0x178u << 0x9F;
        QTest::newRow("ž") << 0x17Eu << 0x9E;
        // Control characters are refused although they would fit into a byte; a line break in a
        // field would tear the record apart.
        QTest::newRow("Tabulator") << 0x09u << -1;
        QTest::newRow("Zeilenumbruch") << 0x0Au << -1;
        QTest::newRow("DEL") << 0x7Fu << -1;
        QTest::newRow("C1-Steuerzeichen") << 0x81u << -1;
        // Windows-1252 assigns no character to this byte, so the code point must not simply be
        // passed through.
        QTest::newRow("Lücke bei 0x8D") << 0x8Du << -1;
        // Looks like a hyphen but is a character of its own, U+2212, for which the code page has
        // no byte.
        QTest::newRow("Minuszeichen") << 0x2212u << -1;
        QTest::newRow("Ł") << 0x141u << -1;
        QTest::newRow("Emoji") << 0x1F600u << -1;
    }
    void windows1252() {
        QFETCH(uint, zeichen);
        QFETCH(int, byte);
        const auto ergebnis = windows1252_zeichen(char32_t(zeichen));
        QCOMPARE(ergebnis.has_value(), byte >= 0);
        // The comparison expects 0 to 255, so the result has to be an unsigned byte; as a signed
        // char, 0xE4 would come out as -28.
        if (ergebnis)
            QCOMPARE(int(*ergebnis), byte);
    }

    void fragenQuelle_data() {
        QTest::addColumn<QByteArray>("text");
        // Otherwise a fragment that must appear in the joined messages, not the complete wording.
        QTest::addColumn<QString>("fehler"); // leer: muss gelingen
        QTest::addColumn<QByteArray>("antwort1");
        QTest::newRow("gültig") << frageblock() << QString() << QByteArray("sechs");
        // A comment line does not end the block, and the three UTF-8 bytes of the euro sign become
        // the single byte 0x80.
        QTest::newRow("CR LF und Kommentar im Block")
            << QByteArray("Frage: F?\r\n# Notiz\r\n1: \xe2\x82\xac 5\r\n3: b\r\nRichtig: 1\r\n")
            << QString() << QByteArray("\x80 5");
        QTest::newRow("BOM am Anfang")
            << QByteArray("\xef\xbb\xbf") + frageblock() << QString() << QByteArray("sechs");
        QTest::newRow("Schlüssel groß geschrieben")
            << QByteArray("FRAGE: F?\n1: \xc3\xa4\n3: b\nRICHTIG: 1\n") << QString()
            << QByteArray("\xe4");
        // Only the first colon separates key and value; later ones belong to the text.
        QTest::newRow("Doppelpunkt im Wert")
            << QByteArray("Frage: Uhrzeit 12:30?\n1: ja: sicher\n3: b\nRichtig: 1\n") << QString()
            << QByteArray("ja: sicher");
        QTest::newRow("Antwort 3 fehlt")
            << QByteArray("Frage: F?\n1: a\nRichtig: 1\n") << s("Antwort 3") << QByteArray();
        // A key without a value is treated like a missing answer.
        QTest::newRow("Antwort 1 leer")
            << QByteArray("Frage: F?\n1:\n3: b\nRichtig: 3\n") << s("Antwort 1") << QByteArray();
        QTest::newRow("Frage fehlt")
            << QByteArray("1: a\n3: b\nRichtig: 1\n") << s("keine Frage") << QByteArray();
        QTest::newRow("richtig 5") << frageblock().replace("Richtig: 3", "Richtig: 5")
                                   << s("1, 2, 3 oder 4") << QByteArray();
        QTest::newRow("richtig fehlt")
            << frageblock().replace("Richtig: 3\n", "") << s("1, 2, 3 oder 4") << QByteArray();
        // The number 4 itself is valid, but the block has no answer 4 to go with it.
        QTest::newRow("richtige Antwort leer") << frageblock().replace("Richtig: 3", "Richtig: 4")
                                               << s("Antwort 4 ist leer") << QByteArray();
        QTest::newRow("Antwort 30 Zeichen")
            << frageblock("2: " + QByteArray(30, 'x') + "\n") << s("30 Zeichen") << QByteArray();
        // 29 characters are the longest answer that passes; the row above shows 30 failing.
        QTest::newRow("Antwort 29 Zeichen")
            << frageblock("2: " + QByteArray(29, 'x') + "\n") << QString() << QByteArray("sechs");
        QTest::newRow("Frage 101 Zeichen")
            << QByteArray("Frage: " + QByteArray(101, 'f') + "\n1: a\n3: b\nRichtig: 1\n")
            << s("101 Zeichen") << QByteArray();
        // 29 times ü are 58 bytes in UTF-8 but 29 in Windows-1252, so the length must be measured
        // after the conversion.
        QTest::newRow("Umlaute zählen einfach")
            << QByteArray("Frage: F\n1: " + QByteArray("\xc3\xbc").repeated(29) +
                          "\n3: b\nRichtig: 1\n")
            << QString() << QByteArray(29, '\xfc');
        QTest::newRow("Zeichen ohne Windows-1252") << frageblock("2: \xc5\x81\xc3\xb3"
                                                                 "d\xc5\xba\n")
                                                   << s("U+0141") << QByteArray();
        // ÿ exists in Windows-1252 as byte 255, so the conversion succeeds; it is the shift to 258
        // that no longer fits.
        QTest::newRow("ÿ nicht verschlüsselbar")
            << frageblock("2: \xc3\xbf\n") << s("verschl") << QByteArray();
        // A single 0xE4 is ä in Windows-1252, but in UTF-8 it announces two more bytes, which the
        // line ending is not.
        QTest::newRow("kein UTF-8") << frageblock("2: \xe4\n") << s("UTF-8") << QByteArray();
        QTest::newRow("unbekannter Schlüssel")
            << frageblock("Antwort: x\n") << s("Unbekannter Schlüssel") << QByteArray();
        QTest::newRow("Zeile ohne Doppelpunkt")
            << frageblock("einfach so\n") << s("Schlüssel: Wert") << QByteArray();
        QTest::newRow("Schlüssel doppelt")
            << frageblock("1: noch eine\n") << s("zweimal") << QByteArray();
        QTest::newRow("Playknopf ohne Klang")
            << frageblock("Playknopf: ja\n") << s("braucht einen Klang") << QByteArray();
        // A sound is given, so the error can only come from the value of Playknopf.
        QTest::newRow("Playknopf vielleicht") << frageblock("Klang: a.wav\nPlayknopf: vielleicht\n")
                                              << s("„ja“ oder „nein“") << QByteArray();
        QTest::newRow("Bild mit Ordner")
            << frageblock("Bild: bilder/a.jpg\n") << s("einfacher Dateiname") << QByteArray();
        QTest::newRow("Bild als PNG")
            << frageblock("Bild: a.png\n") << s("Endungen") << QByteArray();
        QTest::newRow("Klang als MP3")
            << frageblock("Klang: a.mp3\n") << s("Endungen") << QByteArray();
        QTest::newRow("leer") << QByteArray("# nur ein Kommentar\n\n") << s("Keine einzige Frage")
                              << QByteArray();
    }
    void fragenQuelle() {
        QFETCH(QByteArray, text);
        QFETCH(QString, fehler);
        QFETCH(QByteArray, antwort1);
        const Quelle quelle = fragen_lesen(text);
        if (fehler.isEmpty()) {
            QVERIFY2(quelle.fehler.isEmpty(), qPrintable(quelle.fehler.join(QLatin1Char('\n'))));
            QCOMPARE(quelle.einträge.size(), 1);
            QCOMPARE(quelle.einträge[0].antwort_1, antwort1);
        } else {
            // Each failing row holds a single faulty block or none, so no entry may be left over.
            QVERIFY(quelle.einträge.isEmpty());
            QVERIFY(!quelle.fehler.isEmpty());
            QVERIFY2(quelle.fehler.join(QLatin1Char('\n')).contains(fehler),
                     qPrintable(quelle.fehler.join(QLatin1Char('\n'))));
        }
    }

    void fehlerNenntDieZeile() {
        const Quelle quelle =
            fragen_lesen(frageblock() + "\n" + frageblock("4: \xf0\x9f\x98\x80\n"));
        QCOMPARE(quelle.fehler.size(), 1);
        QVERIFY2(quelle.fehler[0].startsWith(s("Zeile 10:")), qPrintable(quelle.fehler[0]));
        QCOMPARE(quelle.einträge.size(), 1); // der gültige Block bleibt
    }

    void fragenFelder() {
        // Several blank lines separate two blocks just like one. The upper-case file ending is
        // accepted and kept, and the second block leaves out the button so that its default can be
        // checked.
        const Quelle quelle = fragen_lesen("Frage: Was ist \xe2\x80\x9e"
                                           "das\xe2\x80\x9c?\n1: a\n2: b\n3: c\n4: d\nRichtig: 4\n"
                                           "Bild: x.GIF\nKlang: y.wav\nPlayknopf: Ja\n\n\n" +
                                           frageblock() + "Klang: z.wav\n");
        QVERIFY2(quelle.fehler.isEmpty(), qPrintable(quelle.fehler.join(QLatin1Char('\n'))));
        QCOMPARE(quelle.einträge.size(), 2);
        const FrageEintrag& e = quelle.einträge[0];
        // The quotation marks are three bytes each in UTF-8 and become 0x84 and 0x93. The literal
        // is split because d and a would otherwise count as part of the escape.
        QCOMPARE(e.fragetext, QByteArray("Was ist \x84"
                                         "das\x93?"));
        QCOMPARE(e.antwort_4, QByteArray("d"));
        QCOMPARE(e.richtige_nummer, QByteArray("4"));
        QCOMPARE(e.bilddatei, QByteArray("x.GIF"));
        QCOMPARE(e.sounddatei, QByteArray("y.wav"));
        QCOMPARE(e.playknopf_anzeigen, QByteArray("OK"));
        const FrageEintrag& f = quelle.einträge[1];
        QCOMPARE(f.antwort_2, QByteArray());
        // Without a Playknopf line the entry says NO, even though this block has a sound.
        QCOMPARE(f.playknopf_anzeigen, QByteArray("NO"));
        // Names come in the order of the blocks, within a block the picture before the sound.
        QCOMPARE(genannte_dateien(quelle.einträge),
                 (QStringList{s("x.GIF"), s("y.wav"), s("z.wav")}));
    }

    void endeQuelle_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("fehler");
        const QByteArray schade = "Fall: nicht alle richtig\nText: Schade\n1: z1\n";
        const QByteArray super = "Fall: alle richtig\nText: Super\nBild: s.jpg\n";
        QTest::newRow("richtige Reihenfolge") << schade + "\n" + super << QString();
        // Both orders must give the same result: endeQuelle expects the case "nicht alle richtig"
        // at index 0 and "alle richtig" at index 1 either way.
        QTest::newRow("vertauscht") << super + "\n" + schade << QString();
        QTest::newRow("nur ein Block") << schade << s("genau zwei");
        QTest::newRow("drei Blöcke") << schade + "\n" + super + "\n" + super << s("genau zwei");
        // Two blocks, so the number is right; the error must name the repeated case.
        QTest::newRow("Fall doppelt") << schade + "\n" + schade << s("zweimal");
        QTest::newRow("Fall unbekannt")
            << schade + "\n" + QByteArray(super).replace("alle richtig", "fast") << s("„fall“");
        QTest::newRow("Text fehlt")
            << schade + "\n" + QByteArray(super).replace("Text: Super\n", "") << s("keinen Text");
        QTest::newRow("Zeile zu lang") << schade + "\n" + super + "4: " + QByteArray(30, 'z') + "\n"
                                       << s("30 Zeichen");
    }
    void endeQuelle() {
        QFETCH(QByteArray, text);
        QFETCH(QString, fehler);
        const Quelle quelle = ende_lesen(text);
        if (fehler.isEmpty()) {
            QVERIFY2(quelle.fehler.isEmpty(), qPrintable(quelle.fehler.join(QLatin1Char('\n'))));
            QCOMPARE(quelle.einträge.size(), 2);
            QCOMPARE(quelle.einträge[0].fragetext, QByteArray("Schade"));
            QCOMPARE(quelle.einträge[0].antwort_1, QByteArray("z1"));
            QCOMPARE(quelle.einträge[1].fragetext, QByteArray("Super"));
            QCOMPARE(quelle.einträge[1].bilddatei, QByteArray("s.jpg"));
        } else {
            // Unlike fragen_lesen, which keeps the valid question blocks, a single faulty block
            // leaves no entries here, since the closing catalogue needs both.
            QVERIFY(quelle.einträge.isEmpty());
            QVERIFY2(quelle.fehler.join(QLatin1Char('\n')).contains(fehler),
                     qPrintable(quelle.fehler.join(QLatin1Char('\n'))));
        }
    }

    void werkzeug_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QByteArray>("quelle");
        QTest::addColumn<QStringList>("vorhanden"); // Dateien, die neben dem Ziel liegen
        QTest::addColumn<int>("datensaetze");       // -1: muss scheitern
        QTest::newRow("zwei Fragen")
            << s("fragen") << frageblock() + "\n" + frageblock().replace("Spinne", "Ameise")
            << QStringList() << 2;
        QTest::newRow("mit vorhandenem Bild")
            << s("fragen") << frageblock("Bild: a.jpg\n") << QStringList{s("a.jpg")} << 1;
        QTest::newRow("Bild fehlt")
            << s("fragen") << frageblock("Bild: a.jpg\n") << QStringList() << -1;
        // The file exists only with a different case. This must fail even where the file system
        // itself would accept it, since the game folder may be used on one that does not.
        QTest::newRow("Klang anders geschrieben")
            << s("fragen") << frageblock("Klang: A.wav\n") << QStringList{s("a.wav")} << -1;
        QTest::newRow("fehlerhafte Frage")
            << s("fragen") << frageblock("2: \xe2\x88\x92\n") << QStringList() << -1;
        // The source has the cases in reverse order; the tool must still put them in the fixed
        // order, as the comparison with ende_lesen checks.
        QTest::newRow("Schluss") << s("ende")
                                 << QByteArray(
                                        "Fall: alle richtig\nText: a\n\nFall: nicht alle richtig\n"
                                        "Text: b\n")
                                 << QStringList() << 2;
        QTest::newRow("Schluss mit einem Block")
            << s("ende") << QByteArray("Fall: alle richtig\nText: a\n") << QStringList() << -1;
        QTest::newRow("unbekannte Art") << s("antworten") << frageblock() << QStringList() << -1;
    }
    void werkzeug() {
        QFETCH(QString, art);
        QFETCH(QByteArray, quelle);
        QFETCH(QStringList, vorhanden);
        QFETCH(int, datensaetze);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString quellpfad = ordner.filePath(s("quelle.txt"));
        QFile q(quellpfad);
        QVERIFY(q.open(QIODevice::WriteOnly));
        q.write(quelle);
        // Closing writes the buffered text to disk before the tool opens the file.
        q.close();
        for (const QString& name : vorhanden) {
            QFile f(ordner.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // One byte is enough: the tool must find the file under its exact name but does not
            // have to decode it.
            f.write("x");
        }
        // The target lies in the same folder as the named files, because the tool looks for
        // pictures and sounds next to the catalogue.
        const QString ziel = ordner.filePath(s("ziel.dat"));
        if (datensaetze < 0) {
            // Ein alter Katalog bleibt bei einem Fehler unverändert.
            QFile alt(ziel);
            // alt is closed at the end of this block, so the old content is on disk before the
            // process starts.
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alt\r\n");
        }
        QProcess prozess;
        prozess.start(s(KATALOG_BAUEN), {art, quellpfad, ziel});
        // Also fails if the tool could not be started or takes longer than 20 seconds.
        QVERIFY(prozess.waitForFinished(20000));
        const QString ausgabe = QString::fromUtf8(prozess.readAllStandardError());
        if (datensaetze < 0) {
            // Tells a reported error from a crash: the tool must end by itself with code 1 and say
            // something on the error output.
            QCOMPARE(prozess.exitStatus(), QProcess::NormalExit);
            QCOMPARE(prozess.exitCode(), 1);
            QVERIFY(!ausgabe.isEmpty());
            // The old catalogue must be untouched, so the tool may not open the target for writing
            // before the source has proved to be in order.
            QCOMPARE(dateiinhalt(ziel), QByteArray("alt\r\n"));
        } else {
            QVERIFY2(prozess.exitCode() == 0, qPrintable(ausgabe));
            const QByteArray katalog = dateiinhalt(ziel);
            QCOMPARE(katalog.count("\r\n"), qsizetype(datensaetze));
            // The expected bytes come from the same functions called directly, so this checks what
            // the tool adds: arguments, file access and the choice of parser.
            const auto erwartet = katalog_schreiben(
                (art == s("ende") ? ende_lesen(quelle) : fragen_lesen(quelle)).einträge);
            QVERIFY(erwartet);
            QCOMPARE(katalog, *erwartet);
        }
    }
};

// QProcess needs a QCoreApplication, which this macro creates without requiring a display.
QTEST_GUILESS_MAIN(tst_demo)
#include "tst_demo.moc"
