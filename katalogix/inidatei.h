#pragma once
// Was der Konfigurationseditor aus einer quiz.ini übernimmt und was er hineinschreibt.
// Ohne Fenster: das Fenster zeigt die Werte nur und verdrahtet seine Felder.
#include "common/inizeile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>
#include <optional>

struct IniFeld {
    IniSchlüssel schlüssel;
    const char* steuerelement; // Name des Feldes bzw. Kästchens im Fenster
    const char* vorgabe; // UTF-8; die Texte darunter in der Sprache des Benutzers: ini_vorgabe
    int höchstlänge;     // 0: ohne eigene Grenze
    bool schalter;       // Kästchen mit den Zuständen 0, 1, 2
};

// Die 25 Felder in der Reihenfolge, in der sie geschrieben werden.
extern const std::array<IniFeld, ini_schlüsselanzahl> ini_felder;

const IniFeld& ini_feld(IniSchlüssel schlüssel);
// Was ein Feld zeigt, solange keine Datei etwas anderes sagt: Beschriftungen und Hinweise für
// die Spieler in der Sprache des Benutzers, denn ein neues Spiel schreibt sie in seine quiz.ini.
QString ini_vorgabe(const IniFeld& feld);

// Was beim Öffnen einer Datei in die Felder kommt, in der Reihenfolge des Anwendens: jede nicht
// leere Zeile wie beim Spieler; Werte auf die Höchstlänge gekürzt; ein Schalterwert nur, wenn er
// genau 0, 1 oder 2 lautet.
QList<IniTreffer> ini_datei_lesen(QByteArrayView inhalt);

// Die Handy-Schlüssel einer Datei: je Schlüssel der letzte Wert, wie ihn der Spieler liest;
// leer (nullopt), wo die Datei ihn nicht trägt. Der Modus ist 0, 1 oder 2; was der Spieler
// nicht kennt, spielt ohne Handys und steht deshalb als 0 da.
using HandyWerte = std::array<std::optional<QString>, handy_schlüsselanzahl>;
HandyWerte handy_datei_lesen(QByteArrayView inhalt);

// Vollbild= und Bildschirm= einer Datei, ebenso: je Schlüssel der letzte Wert, wie ihn der
// Spieler liest (Vollbild 0 oder 1, Bildschirm die Nummer oder 0 für die Vorgabe); leer, wo die
// Datei ihn nicht trägt.
using VollbildWerte = std::array<std::optional<QString>, vollbild_schlüsselanzahl>;
VollbildWerte vollbild_datei_lesen(QByteArrayView inhalt);

// Die ganze Datei: 25 Zeilen "Schlüssel=Wert" mit CR LF, in Windows-1252, danach die
// Handy- und die Vollbild-Schlüssel, die einen Wert haben, in ihrer Reihenfolge. Ohne sie bleibt
// eine Datei, die ohne Handys und Vollbild gemacht wurde, Byte für Byte dieselbe.
struct IniDateiInhalt {
    QByteArray bytes;
    QString fehler; // leer, wenn alles darstellbar war
};
IniDateiInhalt ini_datei_bauen(const std::array<QString, ini_schlüsselanzahl>& werte,
                               const HandyWerte& handy = {}, const VollbildWerte& vollbild = {});

// Der Hinweis neben der Wartezeit: sechs Schritte dieser Länge sind die Antwortzeit.
QString zeitlimit_hinweis(const QString& millisekunden);
