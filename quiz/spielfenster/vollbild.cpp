#include "quiz/spielfenster/vollbild.h"

#include "platform/programmende.h"
#include "quiz/spielfenster/textfeld.h"
#include "quiz/spielfenster/zeichnungen.h"
#include "quiz/twips.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {
// Was ein Steuerelement im Entwurf war; einmal gemerkt, solange der Maßstab 1 ist.
constexpr const char* ort_merker = "entwurf_ort";
constexpr const char* schrift_merker = "entwurf_schrift";
constexpr const char* größe_merker = "entwurf_größe";
// Die schwarzen Balken gehören nicht zum Entwurf.
constexpr const char* balken_merker = "balken";

bool ist_balken(const QWidget& w) {
    return w.property(balken_merker).toBool();
}

QFont im_maßstab(QFont schrift, double maßstab) {
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift_im_maßstab(schrift.pointSizeF(), maßstab));
    else if (schrift.pixelSize() > 0)
        schrift.setPixelSize(std::max(1, int(std::lround(schrift.pixelSize() * maßstab))));
    return schrift;
}

bool vom_layout_geführt(QWidget& element) {
    QWidget* eltern = element.parentWidget();
    return eltern && eltern->layout() && eltern->layout()->indexOf(&element) >= 0;
}

// Erst alles merken, dann setzen: sonst hielte ein Element die schon vergrößerte Schrift seines
// Fensters für seinen Entwurf.
// Im Entwurf (Maßstab 1) zählt jede Schrift; ein Element, das erst im Vollbild dazukommt und
// keine eigene Schrift hat, erbt die vergrößerte seines Fensters und bleibt dabei.
void element_merken(QWidget& element, bool im_entwurf) {
    if (!vom_layout_geführt(element) && !element.property(ort_merker).isValid())
        element.setProperty(ort_merker, element.geometry());
    if ((im_entwurf || element.testAttribute(Qt::WA_SetFont)) &&
        !element.property(schrift_merker).isValid())
        element.setProperty(schrift_merker, element.font());
    for (QObject* kind : element.children())
        if (auto* w = qobject_cast<QWidget*>(kind); w && !w->isWindow())
            element_merken(*w, im_entwurf);
}

void element_anwenden(QWidget& element, const Einpassung& einpassung, bool direkt) {
    if (!vom_layout_geführt(element)) {
        Einpassung innen = einpassung;
        if (!direkt)
            innen.spielfläche.moveTopLeft(QPoint(0, 0));
        element.setGeometry(einpassen(element.property(ort_merker).toRect(), innen));
    }
    if (element.property(schrift_merker).isValid()) {
        element.setFont(
            im_maßstab(element.property(schrift_merker).value<QFont>(), einpassung.maßstab));
    }
    for (QObject* kind : element.children())
        if (auto* w = qobject_cast<QWidget*>(kind); w && !w->isWindow())
            element_anwenden(*w, einpassung, false);
}

// Nach dem Setzen der Schriften: Felder, die ihre Schrift dem Text anpassen, tun es neu, und
// eine einzeilige Beschriftung schneidet nichts ab, auch wenn die größere Schrift ein paar
// Pixel breiter oder höher läuft als der Maßstab.
void nachbessern(QWidget& wurzel, double maßstab) {
    // Textfeld hat kein eigenes Metaobjekt: findChildren<Textfeld*> fände jede Beschriftung.
    for (auto* l : wurzel.findChildren<QLabel*>())
        if (auto* feld = dynamic_cast<Textfeld*>(l); feld && feld->einpassen_bis() > 0)
            feld->schrift_einpassen(feld->einpassen_bis());
    if (maßstab == 1)
        return;
    for (auto* l : wurzel.findChildren<QLabel*>()) {
        if (dynamic_cast<Textfeld*>(l) || l->wordWrap() || l->text().isEmpty())
            continue;
        const QSize nötig = l->sizeHint().expandedTo(l->size());
        if (nötig != l->size())
            l->resize(nötig);
    }
}
} // namespace

void maßstab_anwenden(QWidget& wurzel, const Einpassung& einpassung) {
    const QVariant bisher = wurzel.property("maßstab");
    const bool im_entwurf = !bisher.isValid() || bisher.toDouble() == 1.0;
    if (!wurzel.property(schrift_merker).isValid())
        wurzel.setProperty(schrift_merker, wurzel.font());
    for (QObject* kind : wurzel.children())
        if (auto* w = qobject_cast<QWidget*>(kind); w && !w->isWindow() && !ist_balken(*w))
            element_merken(*w, im_entwurf);
    wurzel.setProperty("maßstab", einpassung.maßstab);
    wurzel.setFont(im_maßstab(wurzel.property(schrift_merker).value<QFont>(), einpassung.maßstab));
    for (QObject* kind : wurzel.children())
        if (auto* w = qobject_cast<QWidget*>(kind); w && !w->isWindow() && !ist_balken(*w))
            element_anwenden(*w, einpassung, true);
    nachbessern(wurzel, einpassung.maßstab);
}

// --- Bildschirmschoner -----------------------------------------------------------------

namespace {
QDBusMessage schoner_aufruf(const QString& methode) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), methode);
}
} // namespace

Bildschirmschoner::Bildschirmschoner(QObject* eltern) : QObject(eltern) {}

Bildschirmschoner::~Bildschirmschoner() {
    sofort_freigeben();
}

void Bildschirmschoner::halten() {
    ausführen(m_wächter.halten());
}

void Bildschirmschoner::freigeben() {
    ausführen(m_wächter.freigeben());
}

void Bildschirmschoner::sofort_freigeben() {
    ausführen(m_wächter.freigeben(), true);
}

void Bildschirmschoner::ausführen(Wachhalter::Auftrag auftrag, bool warten) {
    if (auftrag == Wachhalter::Auftrag::nichts)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Ohne Sitzungsbus gibt es niemanden, der den Bildschirm abschaltet und fragt.
        if (auftrag == Wachhalter::Auftrag::anfragen)
            m_wächter.fehler();
        return;
    }
    if (auftrag == Wachhalter::Auftrag::freigeben) {
        QDBusMessage nachricht = schoner_aufruf(QStringLiteral("UnInhibit"));
        nachricht << m_wächter.nummer();
        if (warten)
            bus.call(nachricht, QDBus::Block, 2000);
        else
            bus.asyncCall(nachricht);
        return;
    }
    QDBusMessage nachricht = schoner_aufruf(QStringLiteral("Inhibit"));
    nachricht << QStringLiteral("quiz")
              << QCoreApplication::translate("Quiz", "Quiz wird im Vollbild vorgeführt");
    auto* beobachter = new QDBusPendingCallWatcher(bus.asyncCall(nachricht, 5000), this);
    connect(
        beobachter, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* b) {
            const QDBusPendingReply<uint> antwort = *b;
            b->deleteLater();
            ausführen(antwort.isError() ? m_wächter.fehler() : m_wächter.antwort(antwort.value()));
        });
}

// --- Vorführung ----------------------------------------------------------------------------

Vorfuehrung::Vorfuehrung(QWidget& fenster, Programmende& ende) : m_fenster(fenster) {
    m_fenster.installEventFilter(this);
    // Jeder Weg hinaus gibt den Bildschirmschoner frei, auch das sofortige Ende.
    ende.vorher([schoner = QPointer<Bildschirmschoner>(&m_schoner)] {
        if (schoner)
            schoner->sofort_freigeben();
    });
    const auto geändert = [this] {
        QTimer::singleShot(0, this, [this] { bildschirme_geändert(); });
    };
    // F11 steht in keiner Tastentabelle des Spiels; es schaltet nur um.
    auto* taste = new QShortcut(QKeySequence(Qt::Key_F11), &m_fenster);
    connect(taste, &QShortcut::activated, this, [this] { umschalten(); });
    connect(qApp, &QGuiApplication::screenAdded, this, geändert);
    connect(qApp, &QGuiApplication::screenRemoved, this, geändert);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, geändert);
}

Vorfuehrung::~Vorfuehrung() = default;

void Vorfuehrung::entwurfsgröße_setzen(QSize innen) {
    m_entwurf = innen;
    if (m_vollbild)
        neu_einpassen();
    else
        m_fenster.setFixedSize(innen);
}

void Vorfuehrung::entwurf_setzen(QWidget* element, const QRect& ort) {
    element->setProperty(ort_merker, ort);
    Einpassung e = m_einpassung;
    if (!m_vollbild)
        e = Einpassung{1, QRect(QPoint(0, 0), m_entwurf)};
    element->setGeometry(einpassen(ort, e));
}

QScreen* Vorfuehrung::bildschirm() const {
    // Gezählt von links nach rechts (dann von oben), wie man sie vor sich sieht; Qt selbst
    // ordnet nach dem Hauptbildschirm und der Reihenfolge des Anschließens.
    QList<QScreen*> schirme = QGuiApplication::screens();
    std::stable_sort(schirme.begin(), schirme.end(), [](QScreen* a, QScreen* b) {
        const QPoint p = a->geometry().topLeft(), q = b->geometry().topLeft();
        return p.x() != q.x() ? p.x() < q.x() : p.y() < q.y();
    });
    const int i = bildschirm_wählen(einstellung.bildschirm, int(schirme.size()));
    return i < 0 ? nullptr : schirme.at(i);
}

void Vorfuehrung::zeigen() {
    if (!m_gezeigt)
        m_vollbild = einstellung.an;
    m_gezeigt = true;
    if (m_vollbild) {
        vollbild_setzen();
        return;
    }
    m_fenster.show();
    if (QScreen* schirm = QGuiApplication::primaryScreen())
        mittig_setzen(&m_fenster, schirm->availableGeometry());
}

void Vorfuehrung::wieder_zeigen() {
    if (m_vollbild)
        vollbild_setzen();
    else
        m_fenster.showNormal();
}

void Vorfuehrung::zurücktreten() {
    // Auf dem Beamer bliebe sonst der Schreibtisch zu sehen; die Frage steht ohnehin vorn.
    if (!m_vollbild)
        m_fenster.showMinimized();
}

void Vorfuehrung::umschalten() {
    if (!m_gezeigt)
        return;
    m_vollbild = !m_vollbild;
    if (m_vollbild)
        vollbild_setzen();
    else
        fenster_setzen();
}

void Vorfuehrung::vollbild_setzen() {
    QScreen* ziel = bildschirm();
    if (!ziel)
        return;
    m_fenster.setMinimumSize(0, 0);
    m_fenster.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_fenster.setProperty("vollbild", true);
    m_fenster.setScreen(ziel);
    m_fenster.setGeometry(ziel->geometry());
    m_fenster.showFullScreen();
    // Ohne Fensterverwaltung (oder bevor sie reagiert) steht das Fenster sonst nicht genau
    // auf dem Bildschirm.
    if (m_fenster.geometry() != ziel->geometry())
        m_fenster.setGeometry(ziel->geometry());
    neu_einpassen();
    m_schoner.halten();
}

void Vorfuehrung::fenster_setzen() {
    // Zurück ins Fenster auf demselben Bildschirm, mittig.
    QScreen* schirm = QGuiApplication::screenAt(m_fenster.geometry().center());
    if (!schirm)
        schirm = m_fenster.screen();
    m_fenster.setProperty("vollbild", false);
    m_fenster.showNormal();
    m_fenster.setFixedSize(m_entwurf);
    neu_einpassen();
    if (schirm)
        mittig_setzen(&m_fenster, schirm->availableGeometry());
    m_schoner.freigeben();
}

void Vorfuehrung::neu_einpassen() {
    if (m_entwurf.isEmpty())
        return;
    m_einpassung = m_vollbild ? einpassen(m_entwurf, m_fenster.size())
                              : Einpassung{1, QRect(QPoint(0, 0), m_entwurf)};
    maßstab_anwenden(m_fenster, m_einpassung);
    balken_setzen();
    // Das Bild des Play-Knopfs neu in seiner Größe malen, nie ein vergrößertes kleines.
    if (auto* play = m_fenster.findChild<QPushButton*>(QStringLiteral("playknopf"))) {
        const int rand = int(std::lround(6 * m_einpassung.maßstab));
        const QSize größe = play->size() - QSize(rand, rand);
        const double dichte = m_fenster.devicePixelRatioF();
        QPixmap bild = QPixmap::fromImage(
            play_bild(int(std::ceil(std::max(größe.width(), 1) * dichte / 2.0))));
        bild.setDevicePixelRatio(bild.width() / double(std::max(größe.width(), 1)));
        play->setIcon(QIcon(bild));
        play->setIconSize(größe);
    }
}

void Vorfuehrung::balken_setzen() {
    // Was im Entwurf unter dem Fensterrand liegt (die Spielerleiste, solange sie nicht gebraucht
    // wird), bliebe im Vollbild sonst in den Balken zu sehen: die Balken liegen darüber.
    const QRect ganz = m_fenster.rect();
    const QRect spiel = m_einpassung.spielfläche;
    const std::array<QRect, 4> orte{
        QRect(ganz.topLeft(), QPoint(ganz.right(), spiel.top() - 1)),
        QRect(QPoint(ganz.left(), spiel.bottom() + 1), ganz.bottomRight()),
        QRect(QPoint(ganz.left(), spiel.top()), QPoint(spiel.left() - 1, spiel.bottom())),
        QRect(QPoint(spiel.right() + 1, spiel.top()), QPoint(ganz.right(), spiel.bottom()))};
    for (size_t i = 0; i < orte.size(); ++i) {
        if (!m_balken[i]) {
            m_balken[i] = new QWidget(&m_fenster);
            m_balken[i]->setProperty(balken_merker, true);
            QPalette p = m_balken[i]->palette();
            p.setColor(QPalette::Window, Qt::black);
            m_balken[i]->setPalette(p);
            m_balken[i]->setAutoFillBackground(true);
        }
        m_balken[i]->setGeometry(orte[i]);
        m_balken[i]->setVisible(m_vollbild && !orte[i].isEmpty());
        m_balken[i]->raise();
    }
}

void Vorfuehrung::nebenfenster(QWidget* fenster) {
    if (!fenster->property(größe_merker).isValid())
        fenster->setProperty(größe_merker, fenster->size());
    const QSize entwurf = fenster->property(größe_merker).toSize();
    double maßstab = 1;
    // Vor dem Spielfenster (die Aufstellung) gilt schon, was die quiz.ini verlangt.
    const bool vollbild = m_gezeigt ? m_vollbild : einstellung.an;
    QScreen* schirm = vollbild ? bildschirm() : nullptr;
    if (schirm && !entwurf.isEmpty()) {
        // Groß wie das Spiel, aber nie größer als der Bildschirm.
        const double spiel =
            m_gezeigt ? m_einpassung.maßstab : einpassen(m_entwurf, schirm->size()).maßstab;
        const QSize platz = schirm->availableGeometry().size() * 0.9;
        maßstab = std::min({spiel, double(platz.width()) / entwurf.width(),
                            double(platz.height()) / entwurf.height()});
    }
    const Einpassung e{maßstab, QRect(QPoint(0, 0), entwurf * maßstab)};
    maßstab_anwenden(*fenster, e);
    fenster->setFixedSize(e.spielfläche.size());
    if (schirm)
        mittig_setzen(fenster, schirm->geometry());
}

bool Vorfuehrung::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &m_fenster && ereignis->type() == QEvent::Resize && m_vollbild)
        neu_einpassen();
    return QObject::eventFilter(objekt, ereignis);
}

void Vorfuehrung::bildschirme_geändert() {
    if (!m_gezeigt || m_fenster.isHidden())
        return;
    if (m_vollbild) {
        vollbild_setzen(); // der gewählte Bildschirm nach der neuen Liste
        return;
    }
    // Im Fenster: nur wenn sein Bildschirm fort ist, wieder mittig auf den ersten.
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().intersects(m_fenster.frameGeometry()))
            return;
    if (QScreen* schirm = QGuiApplication::primaryScreen())
        mittig_setzen(&m_fenster, schirm->availableGeometry());
}
