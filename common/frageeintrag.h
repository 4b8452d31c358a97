/*
 * Holds one question as raw bytes, reachable by member name or by its one-based position in the
 * line. Nine named fields and seventeen reserve fields make up the 26.
 */
#pragma once
// Eine Frage eines Katalogs: 26 Felder in Dateireihenfolge.
#include <QByteArray>
#include <array>

struct FrageEintrag {
    static constexpr int feldanzahl = 26;
    static constexpr int verschlüsselte_felder = 9;

    QByteArray fragetext;
    QByteArray antwort_1;
    QByteArray antwort_2;
    QByteArray antwort_3;
    QByteArray antwort_4;
    QByteArray bilddatei;
    QByteArray richtige_nummer;
    QByteArray sounddatei;
    QByteArray playknopf_anzeigen;
    // reserve_10 bis reserve_26: unverändert durchgereicht.
    std::array<QByteArray, 17> reserve;

    // Feld nach seiner Nummer in der Zeile, 1 bis 26.
    QByteArray& feld(int nummer);
    // The cast is harmless because the other overload only selects a reference and changes
    // nothing; the mapping thus exists once.
    const QByteArray& feld(int nummer) const {
        return const_cast<FrageEintrag*>(this)->feld(nummer);
    }
    bool operator==(const FrageEintrag&) const = default;
};

// Numbers 10 to 26 become reserve indices 0 to 16. Outside 1 to 26, at() throws std::out_of_range;
// 0 also ends there, since -10 turns into a huge size_t.
inline QByteArray& FrageEintrag::feld(int nummer) {
    switch (nummer) {
    case 1:
        return fragetext;
    case 2:
        return antwort_1;
    case 3:
        return antwort_2;
    case 4:
        return antwort_3;
    case 5:
        return antwort_4;
    case 6:
        return bilddatei;
    case 7:
        return richtige_nummer;
    case 8:
        return sounddatei;
    case 9:
        return playknopf_anzeigen;
    default:
        return reserve.at(static_cast<size_t>(nummer - 10));
    }
}
