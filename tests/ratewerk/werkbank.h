#pragma once
// Hilfen für die Tests des Editors: ein temporärer Startordner, Vorlagekataloge, eine kleine
// echte Platte, die voll läuft, und ein Kindprozess mit Größengrenze für Dateien.
#include "schreibproben.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

inline QByteArray vorlage(const QString& name) {
    return datei_lesen(QStringLiteral(VORLAGEN "/") + name);
}

inline bool bild_speichern(const QString& pfad, const QColor& farbe) {
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild.save(pfad, "PNG");
}

// Ein leerer Ordner, der während des Tests das aktuelle Verzeichnis ist.
class Startordner {
  public:
    explicit Startordner(const QString& basis = {})
        : m_alt(QDir::currentPath()),
          m_ordner(basis.isEmpty() ? QDir::tempPath() + QStringLiteral("/ratewerk-XXXXXX")
                                   : basis + QStringLiteral("/start-XXXXXX")) {
        QDir::setCurrent(m_ordner.path());
    }
    ~Startordner() { QDir::setCurrent(m_alt); }
    QString pfad(const QString& name = {}) const {
        return name.isEmpty() ? m_ordner.path() : m_ordner.filePath(name);
    }
    bool gültig() const { return m_ordner.isValid(); }

  private:
    QString m_alt;
    QTemporaryDir m_ordner;
};

// Eine kleine tmpfs-Platte, die sich wirklich füllen lässt. Nur als root; sonst bleibt
// grund gesetzt und der Test wird mit ihm übersprungen.
class Kleinplatte {
  public:
    explicit Kleinplatte(int kilobyte, bool nur_lesen = false) {
        if (::geteuid() != 0) {
            grund = "ohne root lässt sich keine tmpfs-Platte einhängen";
            return;
        }
        if (!m_punkt.isValid()) {
            grund = "kein temporärer Ordner für den Einhängepunkt";
            return;
        }
        // Ein eigener Einhängebereich für den Testprozess: endet er, auch mitten im Test,
        // verschwindet die Platte mit ihm.
        static const bool eigener_bereich =
            ::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (!eigener_bereich) {
            grund = "kein eigener Einhängebereich: " + QByteArray(strerror(errno));
            return;
        }
        const QByteArray optionen = "size=" + QByteArray::number(kilobyte) + "k";
        const QByteArray punkt = QFile::encodeName(m_punkt.path());
        if (::mount("tmpfs", punkt.constData(), "tmpfs", nur_lesen ? MS_RDONLY : 0,
                    optionen.constData()) != 0) {
            grund = "tmpfs ließ sich nicht einhängen: " + QByteArray(strerror(errno));
            return;
        }
        m_eingehängt = true;
    }
    ~Kleinplatte() {
        if (m_eingehängt)
            ::umount2(QFile::encodeName(m_punkt.path()).constData(), MNT_DETACH);
    }
    bool bereit() const { return m_eingehängt; }
    QString pfad(const QString& name = {}) const {
        return name.isEmpty() ? m_punkt.path() : m_punkt.filePath(name);
    }
    // Schreibt eine Fülldatei, bis kein freier Block mehr bleibt.
    bool füllen(const QString& name = QStringLiteral("füllung")) const {
        QFile datei(pfad(name));
        if (!datei.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'x');
        while (datei.write(block) == block.size() && datei.flush()) {
        }
        return true;
    }
    QByteArray grund;

  private:
    QTemporaryDir m_punkt;
    bool m_eingehängt = false;
};

// Führt aufgabe in einem Kindprozess aus, in dem keine Datei über grenze Bytes wachsen kann
// (RLIMIT_FSIZE; SIGXFSZ ignoriert, damit write() scheitert statt den Prozess zu beenden).
// Liefert den Rückgabewert der Aufgabe oder -1, wenn das Kind anders endete.
inline int mit_dateigrenze(rlim_t grenze, const std::function<int()>& aufgabe) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{grenze, grenze};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(99);
        ::_exit(aufgabe());
    }
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
