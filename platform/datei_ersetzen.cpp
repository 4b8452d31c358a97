#include "platform/datei_ersetzen.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString grund_aus(const QFileDevice& datei, const QString& ersatz) {
    const QString text = datei.errorString();
    return text.isEmpty() || text == QLatin1String("Unknown error") ? ersatz : text;
}

enum class Ablage { gelungen, gescheitert, nicht_möglich };

// Qt 6.4 gibt der fertigen, namenlosen Datei (O_TMPFILE) vor dem Umbenennen den Namen
// "<Ziel>.XXXXXX" gleich neben dem Ziel. Wird der Prozess genau dazwischen beendet, bleibt dort
// eine zweite vollständige Datei liegen, die das Katalogwerkzeug als Katalog anbietet. Hier
// bekommt sie ihren Namen in einem eigenen versteckten Ordner und wird von dort an die Stelle
// des Ziels gesetzt: übrig bleiben kann nur dieser Ordner, keine Datei neben dem Ziel.
Ablage über_eigenen_ordner_ablegen(int fd, const QString& ziel, QString& grund) {
    if (QFileInfo(ziel).isSymLink())
        return Ablage::nicht_möglich; // Qt ersetzt dann die Datei, auf die er zeigt
    const QByteArray quelle = "/proc/self/fd/" + QByteArray::number(fd);
    char verweis[4096];
    const ssize_t länge = readlink(quelle.constData(), verweis, sizeof verweis - 1);
    if (länge <= 0 || !QByteArrayView(verweis, länge).endsWith(" (deleted)"))
        return Ablage::nicht_möglich; // Qt schreibt in eine benannte Datei; es ersetzt selbst
    if (fdatasync(fd) != 0) {
        grund = QString::fromLocal8Bit(std::strerror(errno));
        return Ablage::gescheitert;
    }
    QByteArray ordner = QFile::encodeName(QFileInfo(ziel).absolutePath()) + "/.ersetzen-XXXXXX";
    if (!mkdtemp(ordner.data()))
        return Ablage::nicht_möglich;
    const QByteArray neu = ordner + "/neu";
    if (linkat(AT_FDCWD, quelle.constData(), AT_FDCWD, neu.constData(), AT_SYMLINK_FOLLOW) != 0) {
        rmdir(ordner.constData());
        return Ablage::nicht_möglich;
    }
    Ablage ablage = Ablage::gelungen;
    if (std::rename(neu.constData(), QFile::encodeName(ziel).constData()) != 0) {
        grund = QString::fromLocal8Bit(std::strerror(errno));
        unlink(neu.constData());
        ablage = Ablage::gescheitert;
    }
    rmdir(ordner.constData());
    return ablage;
}
} // namespace

Dateiersetzung::Dateiersetzung(const QString& pfad) : m_datei(pfad) {
    if (QFileInfo(pfad).isDir()) {
        scheitern(
            QCoreApplication::translate("Fenstersystem", "An dieser Stelle steht ein Ordner."));
        return;
    }
    if (!m_datei.open(QIODevice::WriteOnly))
        scheitern(grund_aus(m_datei, QCoreApplication::translate(
                                         "Fenstersystem", "Die Datei lässt sich nicht anlegen.")));
}

Dateiersetzung::~Dateiersetzung() {
    if (!m_fertig && m_datei.isOpen())
        m_datei.cancelWriting();
}

void Dateiersetzung::scheitern(const QString& grund) {
    if (m_grund.isEmpty())
        m_grund = grund;
    if (m_datei.isOpen())
        m_datei.cancelWriting();
}

bool Dateiersetzung::schreiben(QByteArrayView daten) {
    if (!fehlerfrei())
        return false;
    const qint64 geschrieben = m_datei.write(daten.data(), daten.size());
    if (geschrieben != daten.size())
        scheitern(
            grund_aus(m_datei, QCoreApplication::translate(
                                   "Fenstersystem", "Es ließen sich nicht alle Bytes schreiben.")));
    return fehlerfrei();
}

Dateiergebnis Dateiersetzung::abschließen() {
    m_fertig = true;
    if (fehlerfrei() && !m_datei.flush())
        scheitern(grund_aus(
            m_datei, QCoreApplication::translate("Fenstersystem",
                                                 "Die Daten ließen sich nicht auf die Platte "
                                                 "schreiben (ist sie voll?).")));
    if (!fehlerfrei())
        return {false, m_grund};
    QString grund;
    switch (über_eigenen_ordner_ablegen(m_datei.handle(), m_datei.fileName(), grund)) {
    case Ablage::gelungen:
        m_datei.cancelWriting(); // schon an ihrem Platz; QSaveFile löscht nur Namenloses
        return {true, {}};
    case Ablage::gescheitert:
        scheitern(QCoreApplication::translate("Fenstersystem",
                                              "Die neue Datei ließ sich nicht an die "
                                              "Stelle der alten setzen: %1")
                      .arg(grund));
        return {false, m_grund};
    case Ablage::nicht_möglich:
        break;
    }
    if (!m_datei.commit())
        scheitern(grund_aus(m_datei, QCoreApplication::translate(
                                         "Fenstersystem", "Die neue Datei ließ sich nicht an die "
                                                          "Stelle der alten setzen.")));
    return {fehlerfrei(), m_grund};
}

Dateiergebnis datei_ersetzen(const QString& pfad, QByteArrayView inhalt) {
    Dateiersetzung ersetzung(pfad);
    ersetzung.schreiben(inhalt);
    return ersetzung.abschließen();
}

Dateiergebnis zeile_anhängen(const QString& pfad, QByteArrayView zeile) {
    if (QFileInfo(pfad).isDir())
        return {false,
                QCoreApplication::translate("Fenstersystem", "An dieser Stelle steht ein Ordner.")};
    QFile datei(pfad);
    // Ungepuffert: sonst versuchte resize() zuerst, den gescheiterten Rest nachzuschreiben, und
    // ließe den halben Satz stehen.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return {false,
                grund_aus(datei, QCoreApplication::translate(
                                     "Fenstersystem", "Die Datei lässt sich nicht öffnen."))};
    const qint64 alte_länge = datei.size();
    const qint64 geschrieben = datei.write(zeile.data(), zeile.size());
    if (geschrieben == zeile.size() && datei.flush())
        return {true, {}};
    const QString grund = grund_aus(
        datei, QCoreApplication::translate(
                   "Fenstersystem", "Die Zeile ließ sich nicht ganz schreiben (ist die Platte "
                                    "voll?)."));
    // Ein halber Satz wäre beim nächsten Lesen eine kaputte Frage.
    if (!datei.resize(alte_länge))
        return {false,
                QCoreApplication::translate("Fenstersystem", "%1 Der angefangene Satz ließ "
                                                             "sich nicht wieder entfernen: %2")
                    .arg(grund, datei.errorString())};
    return {false, grund};
}
