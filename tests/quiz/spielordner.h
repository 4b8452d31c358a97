/*
 * Turns test questions into the bytes of a catalogue file and provides a temporary start folder to
 * put them in. The catalogue is written by the program's own record writer, so the tests read the
 * format the program produces. While a Spielordner lives, the current directory of the whole
 * process points into it, so two of them must not overlap in any other order than nested.
 */
#pragma once
// Ein Startordner für einen Testlauf des Spielers: quiz.ini, daten/, sound/ in einem
// temporären Ordner, der während des Tests das aktuelle Verzeichnis ist.
#include "common/katalogzeile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

struct Testfrage {
    QByteArray text{}, a1{}, a2{}, a3{}, a4{}, richtig{}, bild{}, klang{}, play = "NO";
};

inline FrageEintrag eintrag(const Testfrage& t) {
    FrageEintrag e;
    e.fragetext = t.text;
    e.antwort_1 = t.a1;
    e.antwort_2 = t.a2;
    e.antwort_3 = t.a3;
    e.antwort_4 = t.a4;
    e.richtige_nummer = t.richtig;
    e.bilddatei = t.bild;
    e.sounddatei = t.klang;
    e.playknopf_anzeigen = t.play;
    return e;
}

inline QByteArray katalog(const QList<Testfrage>& fragen) {
    QByteArray datei;
    for (const Testfrage& t : fragen) {
        const auto zeile = datensatz_schreiben(eintrag(t));
        // A record the writer rejects ends the whole test run, because every later check would
        // rest on an incomplete catalogue.
        if (zeile.fehler)
            qFatal("Testkatalog nicht schreibbar");
        datei += zeile.zeile;
    }
    return datei;
}

// N einfache Fragen "Frage i" mit der richtigen Antwort (i % 4) + 1.
inline QList<Testfrage> einfache_fragen(int anzahl) {
    QList<Testfrage> fragen;
    for (int i = 1; i <= anzahl; ++i) {
        Testfrage t;
        t.text = "Frage " + QByteArray::number(i);
        t.a1 = "Eins " + QByteArray::number(i);
        t.a2 = "Zwei " + QByteArray::number(i);
        t.a3 = "Drei " + QByteArray::number(i);
        t.a4 = "Vier " + QByteArray::number(i);
        // The right answer moves with the question: 1 gives 2, 3 gives 4, and 4 wraps round to 1.
        t.richtig = QByteArray::number((i % 4) + 1);
        fragen.append(t);
    }
    return fragen;
}

class Spielordner {
  public:
    // The old directory has to be noted here, before the body changes it.
    Spielordner() : m_alt(QDir::currentPath()) {
        QDir(m_ordner.path()).mkpath(QStringLiteral("daten"));
        QDir(m_ordner.path()).mkpath(QStringLiteral("sound"));
        for (const char* name : {"sound/1.wav", "sound/2.wav", "sound/3.wav"})
            schreiben(QLatin1String(name), "RIFF");
        QDir::setCurrent(m_ordner.path());
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time QTemporaryDir deletes it.
    ~Spielordner() { QDir::setCurrent(m_alt); }

    QString pfad(const QString& name) const { return m_ordner.filePath(name); }
    void schreiben(const QString& name, const QByteArray& inhalt) const {
        QFile datei(pfad(name));
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
    }
    void bild(const QString& name, const QColor& farbe) const {
        QImage bild(40, 30, QImage::Format_RGB32);
        bild.fill(farbe);
        QVERIFY(bild.save(pfad(name), "PNG"));
    }

  private:
    QTemporaryDir m_ordner;
    QString m_alt;
};
