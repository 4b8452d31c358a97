/*
 * Draws the join code and keeps the panel around it up to date, while decisions about players,
 * locking and addresses go out through callbacks. The owner pushes link, players, addresses and
 * lock state in through the setters; user actions come back through the beim_ functions, which may
 * stay unset. Players are identified by their platz, stored in each list entry, not by name or
 * row. kompakt rearranges the same widgets for the running game instead of building a second view.
 */
#include "quiz/fenster/handytafel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <qrencode.h>

QrBild::QrBild(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("qrcode"));
    setMinimumSize(60, 60);
}

// The old modules go first: if encoding fails, for instance because the text is too long, the
// widget shows a blank white square instead of an outdated code.
void QrBild::setze_text(const QString& text) {
    m_module.clear();
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that fits at error correction level M;
    // the final 1 keeps upper and lower case apart, which a link needs.
    if (QRcode* qr = QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1)) {
        m_module.assign(std::size_t(qr->width), std::vector<bool>(std::size_t(qr->width)));
        // Only the lowest bit of each byte says dark or light; the library uses the higher bits
        // for other information about the module.
        for (int y = 0; y < qr->width; ++y)
            for (int x = 0; x < qr->width; ++x)
                m_module[std::size_t(y)][std::size_t(x)] = qr->data[y * qr->width + x] & 1;
        // The symbol was allocated by the library and has to be released by it; the modules are
        // copied by now.
        QRcode_free(qr);
    }
    setAccessibleName(QCoreApplication::translate("Quiz", "QR-Code: %1").arg(text));
    update();
}

void QrBild::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const int seite = std::min(width(), height());
    // White regardless of the palette, because the code needs light ground under and around its
    // dark modules. The square sits at the top left if the widget isn't square itself.
    maler.fillRect(QRect(0, 0, seite, seite), Qt::white);
    const int anzahl = int(m_module.size());
    if (anzahl == 0)
        return;
    // Vier Module Ruhezone rundum, sonst finden Kameras den Code schlecht.
    const int modul = std::max(1, seite / (anzahl + 8));
    // Whole pixels per module keep the edges sharp, and what the division leaves over goes into
    // the margin. With 100 pixels and 25 modules, a module is 100 / 33 = 3 pixels and the margin
    // (100 - 75) / 2 = 12, exactly four modules.
    const int rand = (seite - modul * anzahl) / 2;
    for (int y = 0; y < anzahl; ++y)
        for (int x = 0; x < anzahl; ++x)
            if (m_module[std::size_t(y)][std::size_t(x)])
                maler.fillRect(rand + x * modul, rand + y * modul, modul, modul, Qt::black);
}

Handytafel::Handytafel(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("handytafel"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x10, 0x21, 0x3a));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);

    m_qr = new QrBild(this);
    m_titel = new QLabel(QCoreApplication::translate("Quiz", "Mitspielen mit dem Handy"), this);
    m_link = new QLabel(this);
    m_code = new QLabel(this);
    for (QLabel* l : {m_titel, m_link, m_code}) {
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
    }
    m_titel->setObjectName(QStringLiteral("handytitel"));
    m_link->setObjectName(QStringLiteral("handylink"));
    m_link->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_link->setWordWrap(false); // ein Link, den man abtippt, bricht nicht mitten im Wort
    m_code->setObjectName(QStringLiteral("spielcode"));
    QFont groß = font();
    groß.setBold(true);
    groß.setPointSizeF(12);
    m_link->setFont(groß);
    groß.setPointSizeF(16);
    m_code->setFont(groß);

    m_adressen = new QComboBox(this);
    m_adressen->setObjectName(QStringLiteral("adresswahl"));
    m_adressen->setAccessibleName(QCoreApplication::translate("Quiz", "Adresse"));
    m_adressen->hide();
    // activated comes only from a choice by the user, so refilling the box in setze_adressen
    // doesn't call back.
    connect(m_adressen, &QComboBox::activated, this, [this] {
        if (beim_adresswechsel)
            beim_adresswechsel(m_adressen->currentText());
    });

    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("handyspieler"));
    m_liste->setAccessibleName(QCoreApplication::translate("Quiz", "Beigetreten"));
    m_entfernen = new QPushButton(QCoreApplication::translate("Quiz", "Entfernen"), this);
    m_entfernen->setObjectName(QStringLiteral("entfernenknopf"));
    m_sperren = new QPushButton(QCoreApplication::translate("Quiz", "Sperren"), this);
    m_sperren->setObjectName(QStringLiteral("sperrknopf"));
    m_sperren->setCheckable(true);
    // Reachable with Tab, but a mouse click doesn't take the focus away from where it was.
    for (QPushButton* b : {m_entfernen, m_sperren})
        b->setFocusPolicy(Qt::TabFocus);
    connect(m_entfernen, &QPushButton::clicked, this, [this] {
        // Without a current entry the click does nothing. The entry itself stays until
        // setze_spieler delivers a new list.
        const QListWidgetItem* eintrag = m_liste->currentItem();
        if (eintrag && beim_entfernen)
            beim_entfernen(eintrag->data(Qt::UserRole).toInt());
    });
    // toggled also fires when setze_gesperrt changes the state, so label and callback follow the
    // program as well as the user. Setting the state it already has emits nothing, which ends a
    // loop between callback and setter.
    connect(m_sperren, &QPushButton::toggled, this, [this](bool an) {
        m_sperren->setText(an ? QCoreApplication::translate("Quiz", "Entsperren")
                              : QCoreApplication::translate("Quiz", "Sperren"));
        if (beim_sperren)
            beim_sperren(an);
    });

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(m_titel);
    rechts->addWidget(m_code);
    rechts->addWidget(m_adressen);
    rechts->addStretch();
    auto* oben = new QHBoxLayout;
    // Kept because kompakt later turns the direction of this layout.
    m_oben = oben;
    oben->addWidget(m_qr, 1);
    oben->addLayout(rechts, 1);
    auto* knöpfe = new QHBoxLayout;
    knöpfe->addWidget(m_entfernen);
    knöpfe->addWidget(m_sperren);
    auto* ganz = new QVBoxLayout(this);
    ganz->setContentsMargins(4, 4, 4, 4);
    ganz->addLayout(oben, 3);
    // Der Link über die ganze Breite: auch eine lange Adresse steht auf einer Zeile.
    ganz->addWidget(m_link);
    ganz->addWidget(m_liste, 2);
    ganz->addLayout(knöpfe);
}

void Handytafel::setze_link(const QString& link, const QString& link_mit_code,
                            const QString& code) {
    m_qr->setze_text(link_mit_code);
    m_link->setText(link);
    m_link->setAccessibleName(QCoreApplication::translate("Quiz", "Link: %1").arg(link));
    m_code->setText(QCoreApplication::translate("Quiz", "Code: %1").arg(code));
    m_code->setAccessibleName(QCoreApplication::translate("Quiz", "Spielcode: %1").arg(code));
}

void Handytafel::setze_spieler(const std::vector<Tafelspieler>& spieler) {
    // Remembered before clear() deletes the entries, so that a live update doesn't lose the
    // selection.
    const int gewählt =
        m_liste->currentItem() ? m_liste->currentItem()->data(Qt::UserRole).toInt() : -1;
    m_liste->clear();
    for (const Tafelspieler& s : spieler) {
        // Als Text, nie als Markup: QListWidget zeigt Einträge nur als Text.
        auto* eintrag = new QListWidgetItem(
            (s.verbunden ? QStringLiteral("● ") : QStringLiteral("○ ")) + s.name, m_liste);
        // The number that beim_entfernen later receives; rows shift when the list is rebuilt, this
        // value doesn't depend on them.
        eintrag->setData(Qt::UserRole, s.platz);
        // A screen reader gets the connection state in words instead of the circle symbol.
        eintrag->setData(Qt::AccessibleTextRole,
                         (s.verbunden ? QCoreApplication::translate("Quiz", "%1, verbunden")
                                      : QCoreApplication::translate("Quiz", "%1, nicht verbunden"))
                             .arg(s.name));
        // If the selected player has gone, no entry matches and the removal button has no target
        // through this step.
        if (s.platz == gewählt)
            m_liste->setCurrentItem(eintrag);
    }
    m_titel->setText(QCoreApplication::translate("Quiz", "Mitspielen mit dem Handy – %n dabei",
                                                 nullptr, int(spieler.size())));
}

void Handytafel::setze_adressen(const QStringList& adressen, const QString& gewählt) {
    m_adressen->clear();
    m_adressen->addItems(adressen);
    // Picks the entry with this text; an unknown text leaves the selection as it is.
    m_adressen->setCurrentText(gewählt);
    // With a single address there is nothing to choose.
    m_adressen->setVisible(adressen.size() > 1);
}

void Handytafel::setze_gesperrt(bool gesperrt) {
    m_sperren->setChecked(gesperrt);
}

void Handytafel::kompakt(bool ja) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_titel, m_link, m_liste, m_entfernen, m_sperren})
        w->setVisible(!ja);
    // Only hiding happens here: whether the box is shown depends on the number of addresses, which
    // setze_adressen knows.
    if (ja)
        m_adressen->hide();
    // Klein ist neben dem QR-Code kein Platz: der Code steht darunter, ganz lesbar.
    m_oben->setDirection(ja ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Index 0 is the QR code and 1 the column with the text, in the order they were added. Compact
    // gives the code all the spare height, otherwise both share the width equally.
    m_oben->setStretch(0, ja ? 4 : 1);
    m_oben->setStretch(1, ja ? 0 : 1);
    QFont schrift = m_code->font();
    schrift.setPointSizeF(ja ? 11 : 16);
    m_code->setFont(schrift);
    m_code->setAlignment(ja ? Qt::AlignHCenter : Qt::AlignLeft);
}
