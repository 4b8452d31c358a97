#pragma once
// Was ein Bildschirmleser über die Steuerelemente sagt, das nicht schon ihr sichtbarer Text
// sagt. Knöpfe und Beschriftungen lesen ihren Text selbst als Namen vor; Bilder, Textfelder
// und Knöpfe ohne Text brauchen einen Namen, und wo der Zusammenhang fehlt, eine Beschreibung.
#include <QString>

class QWidget;

// Setzt Namen (leer: der sichtbare Text bleibt der Name) und Beschreibung. Beim ersten Aufruf
// meldet sich von da an jedes Bildfeld als Bild, jedes schlichte Fenster als Fenster und jeder
// Schmuckrahmen als stumme Gruppe.
void vorlesen_als(QWidget* element, const QString& name, const QString& beschreibung = {});
// Dasselbe für das Steuerelement mit diesem Objektnamen im Fenster; es muss es geben.
void vorlesen_als(QWidget& fenster, const QString& objektname, const QString& name,
                  const QString& beschreibung = {});
