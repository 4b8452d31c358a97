#pragma once
// Welche Orte die Laufwerksliste anbietet: was ein Dateidialog des Desktops zeigt, nicht jede
// Einhängung des Rechners. Die Wurzel zuerst, dann der eigene Ordner, dann Datenträger, die ein
// Benutzer eingehängt hat (USB-Stick, Speicherkarte, zweite Platte unter /mnt).
#include <QByteArrayView>
#include <QList>
#include <QString>

// Eine Zeile der Einhängetabelle des Kerns (/proc/self/mountinfo).
struct Einhängung {
    QString ziel;   // Einhängepunkt
    QString quelle; // Gerät oder Herkunft, etwa /dev/sdb1
    QString typ;    // Dateisystem, etwa ext4, vfat, squashfs
    QString innen;  // der eingehängte Ordner innerhalb seines Dateisystems; nicht "/": Bindung
    bool nur_lesen = false;
};

// Liest die Einhängetabelle; unlesbare Zeilen entfallen. Leerzeichen und andere Sonderzeichen
// stehen dort als \ooo (oktal) und kommen entschlüsselt zurück.
QList<Einhängung> einhängungen_lesen(QByteArrayView einhängetabelle);

struct Ort {
    enum Art { rechner, heim, datenträger };
    QString wurzel; // Pfad des Ortes
    QString name;   // so, wie ein Mensch ihn erkennt
    Art art = datenträger;
    bool operator==(const Ort&) const = default;
};

// Die Orte in Anzeigereihenfolge: "/" (immer, als "Rechner"), der persönliche Ordner (wenn es
// ihn gibt und er nicht "/" ist), dann je einmal die Datenträger unter /media, /run/media und
// /mnt, nach Pfad geordnet und nach ihrem Ordnernamen benannt (so benennt der Desktop sie nach
// ihrer Bezeichnung). Pseudo-Dateisysteme, schreibgeschützte Abbilder und Bindungen zählen
// nicht; ein Gerät, das mehrfach eingehängt ist, erscheint einmal.
QList<Ort> orte_wählen(const QList<Einhängung>& einhängungen, const QString& heim);

// Die Orte dieses Rechners: Einhängetabelle des Kerns, persönlicher Ordner des Benutzers. Ohne
// Einhängetabelle (anderes System) die Wurzel und der persönliche Ordner.
QList<Ort> orte_des_rechners();
