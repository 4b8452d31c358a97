// Ersatz für libFuzzer: spielt die genannten Dateien (oder alle Dateien genannter Ordner)
// nacheinander in das Fuzz-Ziel ein. Ohne Sanitizer gebaut, für valgrind: libwmf selbst ist
// nicht instrumentiert, Lesefehler darin sieht nur valgrind.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

// Nur für Ziele mit eigenem Abwandeln (fuzz_wmf); beim Nachspielen wird nichts abgewandelt.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t*, std::size_t größe, std::size_t) {
    return größe;
}

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    QStringList dateien;
    for (int i = 1; i < argc; ++i) {
        const QString pfad = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(pfad).isDir()) {
            QDirIterator gang(pfad, QDir::Files);
            while (gang.hasNext())
                dateien << gang.next();
        } else {
            dateien << pfad;
        }
    }
    dateien.sort();
    for (const QString& pfad : dateien) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "kann %s nicht lesen\n", qPrintable(pfad));
            return 1;
        }
        const QByteArray daten = datei.readAll();
        std::fprintf(stderr, "%s\n", qPrintable(pfad));
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(daten.constData()),
                               std::size_t(daten.size()));
    }
    std::fprintf(stderr, "%lld Eingaben\n", static_cast<long long>(dateien.size()));
    return 0;
}
