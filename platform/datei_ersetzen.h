#pragma once
// Eine Datei ganz ersetzen, ohne dass bei einem Fehler etwas verloren geht, und eine Zeile
// anhängen, ohne dass ein halber Satz stehen bleibt.
//
// QSaveFile allein genügt nicht: Qt 6.4 meldet commit() auch dann als gelungen, wenn die Platte
// voll ist, und hinterlässt eine leere oder abgeschnittene Datei. Deshalb zählt hier jedes
// geschriebene Byte, und ein ausdrückliches flush() muss gelingen, bevor die neue Datei die alte
// ersetzt; sonst bleibt sie, wie sie war, und der Grund kommt zurück. Die neue Datei bekommt ihren
// Namen in einem eigenen versteckten Ordner, nicht neben dem Ziel: wird der Prozess beim
// Umbenennen beendet, liegt keine zweite Katalogdatei daneben.
#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

// Eigener Name neben dem Schreibergebnis einer Katalogzeile (common/katalogzeile.h).
struct Dateiergebnis {
    bool ok = false;
    QString grund; // deutsch, leer bei Erfolg
    explicit operator bool() const { return ok; }
};

// Für Ausgaben, die stückweise entstehen (etwa eine Zusammenführung großer Kataloge).
// Die Datei am Ziel bleibt unberührt, bis abschließen() gelingt.
class Dateiersetzung {
  public:
    explicit Dateiersetzung(const QString& pfad);
    ~Dateiersetzung(); // ohne abschließen(): verworfen, das Ziel bleibt

    Dateiersetzung(const Dateiersetzung&) = delete;
    Dateiersetzung& operator=(const Dateiersetzung&) = delete;

    // Nach dem ersten Fehler wird nichts mehr geschrieben; false zeigt ihn an.
    bool schreiben(QByteArrayView daten);
    bool fehlerfrei() const { return m_grund.isEmpty(); }
    Dateiergebnis abschließen();

  private:
    void scheitern(const QString& grund);
    QSaveFile m_datei;
    QString m_grund;
    bool m_fertig = false;
};

Dateiergebnis datei_ersetzen(const QString& pfad, QByteArrayView inhalt);

// Hängt zeile (mit ihrem Zeilenende) in einem Zug an; die Datei entsteht, wenn sie fehlt.
// Scheitert das Schreiben, wird die Datei auf ihre alte Länge zurückgeschnitten.
Dateiergebnis zeile_anhängen(const QString& pfad, QByteArrayView zeile);
