#pragma once
// Zeilenverschlüsselung der Fragenkataloge: jedes Byte um einen festen Betrag verschoben.
#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace kodieren {

// 3 ist der größte Betrag, der ü (252) im Bereich hält, und der einzige von 1 bis 3,
// der kein gängiges Zeichen zum Anführungszeichen macht.
inline constexpr int verschiebung = 3;

// Ohne Überlauf: ein Zeichen außerhalb des Bereichs lässt das ganze Feld scheitern.
std::optional<QByteArray> zeile_kodieren(QByteArrayView klartext);
std::optional<QByteArray> zeile_dekodieren(QByteArrayView geheimtext);
// Entschlüsselt nach ziel (Platz für geheimtext.size() Zeichen), ohne eigenen Zwischenpuffer.
// ziel darf geheimtext nicht überlappen. Scheitert es, kommt false zurück, und was in ziel
// steht, gilt nicht.
bool dekodiert_nach(QByteArrayView geheimtext, char* ziel);

} // namespace kodieren
