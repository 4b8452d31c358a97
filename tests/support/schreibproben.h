#pragma once
// Echt scheiternde Schreibvorgänge für Tests: eine Dateigrößengrenze
// oder eine volle kleine tmpfs, jeweils in einem Kindprozess, damit der Testprozess unberührt
// bleibt. Der Kindprozess berichtet als Text: leer heißt alles wie erwartet, "SKIP: " am Anfang
// heißt, die Umgebung lässt den Versuch nicht zu.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

inline QByteArray datei_lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

inline bool datei_schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() &&
           datei.flush();
}

inline QString im_kindprozess(const std::function<QString()>& handlung) {
    int rohr[2];
    if (pipe(rohr) != 0)
        return QStringLiteral("pipe scheitert");
    const pid_t kind = fork();
    if (kind == 0) {
        ::close(rohr[0]);
        const QByteArray bericht = handlung().toUtf8();
        [[maybe_unused]] auto n = ::write(rohr[1], bericht.constData(), size_t(bericht.size()));
        ::close(rohr[1]);
        _exit(0);
    }
    ::close(rohr[1]);
    QByteArray bericht;
    char puffer[512];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        bericht.append(puffer, n);
    ::close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    if (!WIFEXITED(status))
        return QStringLiteral("Kindprozess abgestürzt (Signal %1)").arg(WTERMSIG(status));
    return QString::fromUtf8(bericht);
}

// Im Kindprozess: Dateien werden höchstens grenze Bytes groß; write() scheitert dann, statt dass
// SIGXFSZ den Prozess beendet.
inline QString mit_dateigrößengrenze(qint64 grenze, const std::function<QString()>& handlung) {
    return im_kindprozess([&]() -> QString {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{rlim_t(grenze), rlim_t(grenze)};
        if (setrlimit(RLIMIT_FSIZE, &r) != 0)
            return QStringLiteral("setrlimit scheitert");
        return handlung();
    });
}

// Im Kindprozess: an ort eine kleine tmpfs, bis zum Rand gefüllt (nur als root).
inline QString auf_voller_platte(const QString& ort, const std::function<QString()>& handlung) {
    return im_kindprozess([&]() -> QString {
        if (getuid() != 0 || unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("SKIP: kein eigener Einhängebereich (nicht root)");
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", QFile::encodeName(ort).constData(), "tmpfs", 0, "size=256k") != 0)
            return QStringLiteral("SKIP: tmpfs lässt sich nicht einhängen");
        return handlung();
    });
}

// Füllt den Datenträger von ordner bis zum letzten Block.
inline void platte_füllen(const QString& ordner) {
    QFile füller(ordner + QStringLiteral("/füller"));
    if (!füller.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    while (füller.write(block) == block.size()) {
    }
}
