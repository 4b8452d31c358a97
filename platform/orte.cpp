/*
 * Turns the kernel's mount table into the short list of places a user can pick. Text goes through
 * einhängungen_lesen, which makes one record per usable row, then orte_wählen filters, sorts and
 * deduplicates these behind the root and the home folder. Both work only on their arguments;
 * orte_des_rechners supplies the real table and home path and drops what is not a directory. If
 * the table cannot be opened, Qt's list of volumes takes its place.
 */
#include "platform/orte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>

namespace {
// \040 für das Leerzeichen und so fort; der Kern schützt so Leerzeichen, Tab, Zeilenende und
// den Rückstrich.
QString entschlüsselt(QByteArrayView feld) {
    QByteArray roh;
    roh.reserve(feld.size());
    for (qsizetype i = 0; i < feld.size(); ++i) {
        // The bounds check comes first, so a cut-off escape such as "\04" at the end of a field is
        // kept literally.
        const auto ist_oktal = [&](qsizetype j) {
            return j < feld.size() && feld[j] >= '0' && feld[j] <= '7';
        };
        if (feld[i] == '\\' && ist_oktal(i + 1) && ist_oktal(i + 2) && ist_oktal(i + 3)) {
            // For "\040" this gives 0*64 + 4*8 + 0 = 32, the space.
            roh.append(
                char((feld[i + 1] - '0') * 64 + (feld[i + 2] - '0') * 8 + (feld[i + 3] - '0')));
            i += 3;
        } else {
            roh.append(feld[i]);
        }
    }
    // Converted only once all bytes are collected, since a UTF-8 character can span several of
    // them.
    return QString::fromUtf8(roh);
}

// Dateisysteme, die nur der Kern oder das System braucht, und Abbilder, die Pakete (Snap,
// Live-Systeme) schreibgeschützt einhängen.
bool ist_systemdateisystem(const QString& typ) {
    static const QSet<QString> typen{
        "autofs",  "binfmt_misc", "bpf",        "cgroup",      "cgroup2",        "configfs",
        "cramfs",  "debugfs",     "devpts",     "devtmpfs",    "efivarfs",       "erofs",
        "fusectl", "hugetlbfs",   "mqueue",     "nsfs",        "overlay",        "proc",
        "pstore",  "ramfs",       "rpc_pipefs", "securityfs",  "squashfs",       "sysfs",
        "tmpfs",   "tracefs",     "nfsd",       "fuse.portal", "fuse.gvfsd-fuse"};
    return typen.contains(typ);
}

bool ist_abbild(const Einhängung& e) {
    // Both conditions must hold: an image mounted writable through a loop device stays in the
    // list.
    return e.nur_lesen && e.quelle.startsWith(QLatin1String("/dev/loop"));
}

bool liegt_in(const QString& pfad, const QString& ordner) {
    // The added slash keeps "/mediathek" from counting as a folder inside "/media".
    return pfad == ordner || pfad.startsWith(ordner + QLatin1Char('/'));
}

bool ist_benutzerdatenträger(const QString& ziel) {
    return liegt_in(ziel, QStringLiteral("/media")) ||
           liegt_in(ziel, QStringLiteral("/run/media")) || liegt_in(ziel, QStringLiteral("/mnt"));
}
} // namespace

QList<Einhängung> einhängungen_lesen(QByteArrayView einhängetabelle) {
    QList<Einhängung> ergebnis;
    for (const QByteArray& zeile : einhängetabelle.toByteArray().split('\n')) {
        // Kennung, Eltern, Gerätenummer, innen, Einhängepunkt, Optionen, [Zusatzfelder] "-",
        // Typ, Quelle, Optionen des Dateisystems.
        const QList<QByteArray> felder = zeile.split(' ');
        // The number of optional fields varies, so type and source are found relative to the
        // separator. With a single "shared:1" at index 6, the separator is 7, the type 8 and the
        // source 9.
        const qsizetype trenner = felder.indexOf("-");
        // Six fixed fields come before the separator. A missing one (-1) fails the same test, as
        // does the empty row after the final line break.
        if (felder.size() < 6 || trenner < 6 || trenner + 2 >= felder.size())
            continue;
        Einhängung e;
        e.innen = entschlüsselt(felder[3]);
        e.ziel = entschlüsselt(felder[4]);
        // Compares whole options, so "errors=remount-ro" would not count as read-only.
        e.nur_lesen = felder[5].split(',').contains("ro");
        e.typ = entschlüsselt(felder[trenner + 1]);
        e.quelle = entschlüsselt(felder[trenner + 2]);
        ergebnis.append(e);
    }
    return ergebnis;
}

QList<Ort> orte_wählen(const QList<Einhängung>& einhängungen, const QString& heim) {
    QList<Ort> orte{{QStringLiteral("/"), QCoreApplication::translate("Fenstersystem", "Rechner"),
                     Ort::rechner}};
    // An empty home path means the folder could not be resolved.
    if (!heim.isEmpty() && heim != QLatin1String("/"))
        orte.append(
            {heim, QCoreApplication::translate("Fenstersystem", "Persönlicher Ordner"), Ort::heim});

    QList<Einhängung> datenträger;
    for (const Einhängung& e : einhängungen) {
        if (!ist_benutzerdatenträger(e.ziel) || ist_systemdateisystem(e.typ) || ist_abbild(e) ||
            e.innen != QLatin1String("/"))
            continue;
        datenträger.append(e);
    }
    // Must run before the deduplication, because the first mount of a device wins: /dev/sdb1 on
    // both /mnt/b and /media/a is listed as /media/a.
    std::stable_sort(datenträger.begin(), datenträger.end(),
                     [](const auto& a, const auto& b) { return a.ziel < b.ziel; });
    QSet<QString> gesehen;
    for (const Einhängung& e : datenträger) {
        // Ein Gerät an zwei Stellen ist ein Datenträger; Quellen ohne Gerät (Netz, FUSE) zählen
        // nach ihrem Einhängepunkt.
        const QString schlüssel = e.quelle.startsWith(QLatin1String("/dev/")) ? e.quelle : e.ziel;
        // The set holds devices and mount points alike, so a second mount on the same target is
        // dropped even if its source differs. The places already listed are checked too, which
        // stops a home folder that is itself a mount from appearing twice.
        if (gesehen.contains(schlüssel) || gesehen.contains(e.ziel) ||
            std::any_of(orte.cbegin(), orte.cend(),
                        [&](const Ort& o) { return o.wurzel == e.ziel; }))
            continue;
        gesehen << schlüssel << e.ziel;
        orte.append({e.ziel, e.ziel.section(QLatin1Char('/'), -1), Ort::datenträger});
    }
    return orte;
}

QList<Ort> orte_des_rechners() {
    // Resolves symbolic links so that the path can be compared with mount points; it is empty if
    // the folder does not exist.
    const QString heim = QFileInfo(QDir::homePath()).canonicalFilePath();
    QFile tabelle(QStringLiteral("/proc/self/mountinfo"));
    if (tabelle.open(QIODevice::ReadOnly)) {
        QList<Ort> orte = orte_wählen(einhängungen_lesen(tabelle.readAll()), heim);
        // Was inzwischen verschwunden oder kein Ordner ist, lässt sich nicht öffnen.
        orte.removeIf([](const Ort& o) { return !QFileInfo(o.wurzel).isDir(); });
        return orte;
    }
    // Ohne Einhängetabelle (Windows): die Laufwerke, wie der Explorer sie zeigt.
    QList<Ort> orte;
    for (const QStorageInfo& d : QStorageInfo::mountedVolumes())
        if (d.isValid() && d.isReady() && QFileInfo(d.rootPath()).isDir())
            orte.append({d.rootPath(), d.displayName(), Ort::datenträger});
    // Keeps the result from being empty when no volume is ready.
    if (orte.isEmpty())
        orte.append({QDir::rootPath(), QString(), Ort::rechner});
    return orte;
}
