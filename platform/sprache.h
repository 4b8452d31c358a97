#pragma once
// Die Sprache der Oberfläche: Deutsch oder Englisch, gewählt nach den Sprachen des Benutzers.
#include <QLocale>
#include <QStringList>

class QCoreApplication;

enum class Sprache { deutsch, englisch };

// Deutsch, wenn unter den Oberflächensprachen (QLocale::uiLanguages(), aus LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) Deutsch vor Englisch steht, sonst Englisch: auch wer keine der beiden
// nennt, liest eher Englisch.
Sprache sprache_wählen(const QStringList& oberflächensprachen);

// Das Gebietsschema für Zahlen und Daten in der gewählten Sprache: Deutsch wie in Deutschland,
// Englisch wie in der ersten englischen Oberflächensprache (en-GB, en-US …), sonst en-US.
QLocale gebietsschema(Sprache sprache, const QStringList& oberflächensprachen);

// Lädt die Übersetzung der Programme und die von Qts eigenen Knöpfen und Dialogen (qtbase aus
// qt6-translations-l10n) und setzt das Gebietsschema. Liefert false, wenn Qts Übersetzung fehlt;
// die Programme sprechen dann trotzdem die gewählte Sprache, nur Qts Knöpfe englisch.
bool sprache_einrichten(QCoreApplication& anwendung, Sprache sprache,
                        const QStringList& oberflächensprachen = {});

// Wählt nach den Oberflächensprachen des Systems und richtet die Sprache ein; false, wenn eine
// Übersetzung nicht geladen werden konnte.
bool sprache_des_systems_einrichten(QCoreApplication& anwendung);
