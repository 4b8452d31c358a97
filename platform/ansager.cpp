/*
 * Speaks a text through the screen reader by renaming a hidden-and-reshown child widget. A request
 * stores its text and starts a zero-delay timer; the timeout publishes whatever text is stored by
 * then, so a burst yields one announcement. Roles come from an accessibility factory that
 * recognises both widget types.
 */
#include "platform/ansager.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace {
class Ansagemeldung : public QWidget {
  public:
    using QWidget::QWidget;
};

// Returning nullptr leaves other objects to Qt's remaining factories. The type is tested by cast
// because Ansagemeldung has no Q_OBJECT and so reports itself as a plain QWidget.
QAccessibleInterface* ansagerolle(const QString&, QObject* objekt) {
    if (auto* leiste = dynamic_cast<Ansager*>(objekt))
        return new QAccessibleWidget(leiste, QAccessible::StatusBar);
    if (auto* meldung = dynamic_cast<Ansagemeldung*>(objekt))
        return new QAccessibleWidget(meldung, QAccessible::Notification);
    return nullptr;
}

void unsichtbar(QWidget* w) {
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setFocusPolicy(Qt::NoFocus);
    w->setGeometry(0, 0, 1, 1);
}
} // namespace

Ansager::Ansager(QWidget* fenster) : QWidget(fenster) {
    // The static guard installs the factory once per process, however many windows get an Ansager.
    static const bool angemeldet = [] {
        QAccessible::installFactory(ansagerolle);
        return true;
    }();
    Q_UNUSED(angemeldet);
    // Dieses Element ist die Leiste; die Meldung liegt darin.
    m_meldung = new Ansagemeldung(this);
    m_meldung->setObjectName(QStringLiteral("ansage"));
    unsichtbar(m_meldung);
    m_meldung->hide();
    setObjectName(QStringLiteral("ansager"));
    unsichtbar(this);
    m_gleich = new QTimer(this);
    m_gleich->setSingleShot(true);
    m_gleich->setInterval(0);
    connect(m_gleich, &QTimer::timeout, this, [this] { hinaus(); });
}

void Ansager::sagen(const QString& text) {
    m_text = text;
    m_gleich->start();
}

QString Ansager::gesagt() const {
    return m_meldung->accessibleName();
}

void Ansager::hinaus() {
    // An empty text sends nothing: the previous name stays and beim_sagen is not called.
    if (m_text.isEmpty())
        return;
    m_meldung->setAccessibleName(m_text);
    m_meldung->hide();
    m_meldung->show();
    if (beim_sagen)
        beim_sagen(m_text);
}

void ansagen(QWidget& fenster, const QString& text) {
    // Direct children only, so an Ansager belonging to a nested window is not borrowed.
    auto* ansager = fenster.findChild<Ansager*>(QString(), Qt::FindDirectChildrenOnly);
    if (!ansager)
        ansager = new Ansager(&fenster);
    ansager->sagen(text);
}
