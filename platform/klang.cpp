#include "platform/klang.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

QtKlang::QtKlang() = default;
QtKlang::~QtKlang() = default;

bool QtKlang::abspielen(const QString& pfad) {
    anhalten();
    if (!QFileInfo(pfad).isFile())
        return false;
    // Ein neuer Effekt je Klang: so schneidet der neue den alten sicher ab.
    m_effekt = std::make_unique<QSoundEffect>();
    m_effekt->setSource(QUrl::fromLocalFile(pfad));
    m_effekt->play();
    return true;
}

void QtKlang::anhalten() {
    if (m_effekt)
        m_effekt->stop();
    m_effekt.reset();
}
