/*
 * Runs a program as a child process with its standard output on a pipe, and collects elapsed time,
 * CPU time, peak memory and exit status in a Lauf. It also prepares start folders by copying a
 * game's files, and reduces several runs to the median of one chosen figure.
 */
#include "bench/kindprozess.h"

#include "bench/katalogerzeugung.h"

#include <QDir>
#include <QFile>
#include <cstdio>

#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

Lauf kind_messen(const QByteArray& programm, const QByteArray& ordner,
                 const QList<QByteArray>& argumente, bool auf_bereit_warten) {
    Lauf lauf;
    int rohr[2];
    if (pipe(rohr) != 0)
        return lauf;
    // The pointers borrow the bytes of programm and argumente, which outlive the call; execv needs
    // the closing null pointer.
    std::vector<char*> argv{const_cast<char*>(programm.constData())};
    for (const QByteArray& a : argumente)
        argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    const double anfang = wanduhr();
    const pid_t kind = fork();
    if (kind == 0) {
        dup2(rohr[1], 1);
        close(rohr[0]);
        close(rohr[1]);
        // The folder changes before execv, so a relative program path is resolved inside ordner.
        if (chdir(ordner.constData()) != 0)
            _exit(127);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QUIZ_BEREIT_MELDEN", "1", 1);
        execv(programm.constData(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stdio buffers inherited
        // from the parent.
        _exit(127);
    }
    // While the parent held this write end, read would never report the end of the output.
    close(rohr[1]);
    std::string gelesen;
    char puffer[256];
    ssize_t n;
    // The line may arrive split over two reads, so the whole collected text is searched, and
    // before each read, to avoid blocking once it is there.
    while (!(auf_bereit_warten && gelesen.find("bereit\n") != std::string::npos) &&
           (n = read(rohr[0], puffer, sizeof puffer)) > 0)
        gelesen.append(puffer, size_t(n));
    lauf.sekunden = wanduhr() - anfang;
    lauf.bereit = gelesen.find("bereit\n") != std::string::npos;
    close(rohr[0]);
    int status = 0;
    rusage r{};
    // Yields the usage of exactly this child. After death by signal, status stays -1.
    wait4(kind, &status, 0, &r);
    if (WIFEXITED(status))
        lauf.status = WEXITSTATUS(status);
    lauf.rechenzeit = double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
                      double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    // Linux reports ru_maxrss in KiB: 51200 becomes 50 MiB.
    lauf.höchststand_mib = double(r.ru_maxrss) / 1024.0;
    return lauf;
}

namespace {
// Stops at the first failure and leaves what was already copied. QFile::copy never overwrites, so
// an existing target file counts as a failure.
bool ordner_kopieren(const QString& von, const QString& nach) {
    QDir().mkpath(nach);
    const QDir quelle(von);
    for (const QFileInfo& e :
         quelle.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString ziel = nach + QLatin1Char('/') + e.fileName();
        if (e.isDir() ? !ordner_kopieren(e.filePath(), ziel) : !QFile::copy(e.filePath(), ziel))
            return false;
    }
    return true;
}
} // namespace

bool spiel_kopieren(const QString& von, const QString& nach) {
    QDir().mkpath(nach);
    if (QFile::copy(von + "/quiz.ini", nach + "/quiz.ini") &&
        ordner_kopieren(von + "/daten", nach + "/daten") &&
        ordner_kopieren(von + "/sound", nach + "/sound"))
        return true;
    std::fprintf(stderr, "Startordner %s ließ sich nicht anlegen\n", qPrintable(nach));
    return false;
}

// The member pointer picks the figure, for example &Lauf::rechenzeit.
double median_der_läufe(const std::vector<Lauf>& läufe, double Lauf::*größe) {
    std::vector<double> werte;
    for (const Lauf& l : läufe)
        werte.push_back(l.*größe);
    return median(werte);
}
