#pragma once
// Die Tastatur eines echten X-Servers für Tests unter tests/support/mit_xvfb.sh: Belegung
// wechseln (setxkbmap), die Num-Taste einrasten und Tasten drücken, wie ein Mensch es täte
// (xdotool über XTEST an das Fenster mit dem Fokus).
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

class XTastatur {
  public:
    // Ein Xvfb beginnt ohne eingerastete Num-Taste; ein Wechsel der Belegung lässt sie, wie sie
    // ist.
    bool belegung(const char* name) {
        if (m_belegung == name)
            return true;
        if (!ausführen(QStringLiteral("setxkbmap"), {QString::fromLatin1(name)}))
            return false;
        m_belegung = name;
        return true;
    }
    bool num(bool an) {
        if (m_num == an)
            return true;
        if (!drücken("Num_Lock"))
            return false;
        m_num = an;
        return true;
    }
    // Eine Taste für "xdotool key": ein Name ("q", "shift+q", "F1") oder eine Tastennummer ab 10.
    bool drücken(const char* taste) {
        return ausführen(QStringLiteral("xdotool"),
                         {QStringLiteral("key"), QString::fromLatin1(taste)});
    }
    QString fehler;

  private:
    bool ausführen(const QString& programm, const QStringList& argumente) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programm, argumente);
        if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            fehler = programm + QLatin1Char(' ') + argumente.join(QLatin1Char(' ')) +
                     QStringLiteral(": ") + QString::fromLocal8Bit(p.readAll()) + p.errorString();
            return false;
        }
        return true;
    }
    QByteArray m_belegung;
    bool m_num = false;
};
