/*
 * Describes a text store addressed by application, section and key, with an abstract interface and
 * an implementation on QSettings. Callers work against the interface, so another store can take
 * its place. Numbers and other types must be converted to text by the caller.
 */
#pragma once
// Der Einstellungsspeicher des Benutzers: Anwendung, Abschnitt, Schlüssel, Text.
#include <QList>
#include <QPair>
#include <QString>

class Einstellungen {
  public:
    virtual ~Einstellungen() = default;
    virtual void speichern(const QString& anwendung, const QString& abschnitt,
                           const QString& schlüssel, const QString& wert) = 0;
    // Returns vorgabe when nothing is stored. The empty default belongs to this declaration alone;
    // the override has none, so calls made directly on QtEinstellungen must pass all four
    // arguments.
    virtual QString lesen(const QString& anwendung, const QString& abschnitt,
                          const QString& schlüssel, const QString& vorgabe = {}) const = 0;
    // Key and value pairs of one section, the keys without the section prefix.
    virtual QList<QPair<QString, QString>> alle(const QString& anwendung,
                                                const QString& abschnitt) const = 0;
    virtual void abschnitt_löschen(const QString& anwendung, const QString& abschnitt) = 0;
    // Schreibt alles Gespeicherte auf die Platte; vor jedem Programmende.
    virtual void sichern() = 0;
};

// Über QSettings, Organisation "Holunderhof".
class QtEinstellungen : public Einstellungen {
  public:
    void speichern(const QString& anwendung, const QString& abschnitt, const QString& schlüssel,
                   const QString& wert) override;
    QString lesen(const QString& anwendung, const QString& abschnitt, const QString& schlüssel,
                  const QString& vorgabe) const override;
    QList<QPair<QString, QString>> alle(const QString& anwendung,
                                        const QString& abschnitt) const override;
    void abschnitt_löschen(const QString& anwendung, const QString& abschnitt) override;
    void sichern() override;
};
