/*
 * Runs the editor window for the quiz settings, which are read from an INI file and written to
 * one. steuerelemente_anlegen() walks through ini_felder and keeps for each index either a text
 * field or a checkbox, so wert() and wert_setzen() can treat both kinds alike. öffnen() reads a
 * file whole and then overwrites the controls whose keys it found; speichern_als() collects the
 * values, has the contents built and then asks for a target. The rows for mobile phones and full
 * screen lie outside ini_felder and have flags of their own, which help decide whether their keys
 * are written.
 */
#include "katalogix/inieditorform.h"

#include "katalogix/fensterlage.h"
#include "katalogix/zugaenglichkeit.h"
#include "platform/datei_ersetzen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {
// Ties an object name to its place in the window. The name must equal IniFeld::steuerelement
// letter for letter, as lage_von() compares whole strings. The numbers are x, y, width and height:
// {8, 178, 150, 24} lies 28 pixels below {8, 150, 150, 24}.
struct Lage {
    const char* name;
    QRect rechteck;
};
// Wo jedes Feld und Kästchen steht: links die Knopfbeschriftungen, oben Kataloge und Titel,
// darunter der Starttext, in der Mitte die Infozeilen, rechts Antwortfelder und Zeiten.
constexpr Lage lagen[] = {{"Text17", {8, 150, 150, 24}},   {"Text18", {8, 178, 150, 24}},
                          {"Text19", {8, 206, 150, 24}},   {"Text20", {8, 234, 150, 24}},
                          {"Text21", {8, 262, 150, 24}},   {"Text1", {172, 28, 180, 24}},
                          {"Text2", {362, 28, 180, 24}},   {"Text3", {552, 28, 220, 24}},
                          {"Text8", {172, 84, 600, 24}},   {"Text9", {172, 142, 190, 24}},
                          {"Text10", {172, 170, 190, 24}}, {"Text11", {172, 198, 190, 24}},
                          {"Text12", {172, 226, 190, 24}}, {"Text13", {172, 254, 190, 24}},
                          {"Text14", {172, 282, 190, 24}}, {"Text4", {376, 142, 230, 24}},
                          {"Text5", {376, 170, 230, 24}},  {"Text6", {376, 198, 230, 24}},
                          {"Text7", {376, 226, 230, 24}},  {"Text15", {376, 262, 70, 24}},
                          {"Text16", {376, 296, 70, 24}},  {"Check3", {172, 322, 220, 22}},
                          {"Check1", {400, 322, 220, 22}}, {"Check2", {172, 348, 220, 22}},
                          {"Check4", {400, 348, 220, 22}}};

// The macro marks the texts for translation and leaves the literals as they are.
// steuerelemente_anlegen() translates them while building the boxes and has to use the same
// context, "Katalogix".
constexpr const char* kästchentexte[][2] = {
    {"Check1", QT_TRANSLATE_NOOP("Katalogix", "Richtige Antwort anzeigen")},
    {"Check2", QT_TRANSLATE_NOOP("Katalogix", "Sound Dateien abspielen")},
    {"Check3", QT_TRANSLATE_NOOP("Katalogix", "Highscore einschalten")},
    {"Check4", QT_TRANSLATE_NOOP("Katalogix", "Mehrspielermodus anbieten")}};

// An unknown name yields an empty rectangle, and its control would have no area to show. A new
// entry in ini_felder therefore needs one in lagen as well.
QRect lage_von(const char* name) {
    for (const Lage& l : lagen)
        if (qstrcmp(l.name, name) == 0)
            return l.rechteck;
    return {};
}

// Die Felder, die beim Betreten ihren ganzen Text markieren: Titel bis Pausezeit.
bool markiert_beim_betreten(const QString& name) {
    if (!name.startsWith(QLatin1String("Text")))
        return false;
    // Cuts off "Text" and reads the rest as a number: "Text16" gives 16 and true, "Text17" gives
    // 17 and false. A rest that is no number becomes 0 and so false too.
    const int nummer = name.mid(4).toInt();
    return nummer >= 3 && nummer <= 16;
}

DateiDialog dateidialog(const QString& titel) {
    DateiDialog dialog;
    dialog.titel = titel;
    dialog.nachfragen_vor_neuanlage = true;
    dialog.schreibschutz_verbergen = true;
    return dialog;
}
} // namespace

int Schalterkästchen::zustand() const {
    switch (checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        break;
    }
    return 2;
}

// Takes any number other than 0 and 1 as grey, so 2 and -1 both end in the third state. zustand()
// gives 2 for it.
void Schalterkästchen::setze_zustand(int zustand) {
    setCheckState(zustand == 0 ? Qt::Unchecked : zustand == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

// Replaces Qt's own step, which goes through all three states once a box is tristate; setting the
// grey state makes it so. Without this override a click could bring grey back.
void Schalterkästchen::nextCheckState() {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

inieditorform::inieditorform(Umgebung& umgebung, QWidget* eltern)
    : QWidget(eltern), m_umgebung(umgebung) {
    setObjectName(QStringLiteral("inieditorform"));
    setWindowTitle(QCoreApplication::translate("Katalogix", "QUIZ.INI Editor"));
    // Das Schließfeld entlädt das Fenster; beim nächsten Zeigen beginnt es mit den Vorgaben.
    setAttribute(Qt::WA_DeleteOnClose);
    steuerelemente_anlegen();
    inieditor_vorlesbar_machen(*this);
    feste_fenstergröße(*this, QSize(780, 466));
    // The default of Text15 is set before its textChanged signal is connected, so the hint has to
    // be filled once by hand. This needs Label8 and Text15, hence the place after
    // steuerelemente_anlegen().
    zeitlimit_zeigen();
}

void inieditorform::handyfelder_anlegen() {
    // Unter den Kästchen eine Zeile für das Spiel mit Handys im lokalen Netz.
    auto beschriftung = [this](const char* name, const QString& text, QRect lage, QWidget* feld) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(lage);
        label->setBuddy(feld);
        return label;
    };
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The position in this list is the stored value: handywerte() writes currentIndex() and
    // öffnen() sets it again, so the third entry stands for 2. Reordering the entries would change
    // the meaning of existing files.
    Combo1->addItems({QCoreApplication::translate("Katalogix", "Aus"),
                      QCoreApplication::translate("Katalogix", "Buzzer"),
                      QCoreApplication::translate("Katalogix", "Alle antworten")});
    Combo1->setGeometry(172, 398, 180, 26);
    Text22 = new QLineEdit(this);
    Text22->setObjectName(QStringLiteral("Text22"));
    Text22->setGeometry(362, 399, 110, 24);
    Text22->setPlaceholderText(QString::number(handy_vorgabeport));
    Text23 = new QLineEdit(this);
    Text23->setObjectName(QStringLiteral("Text23"));
    Text23->setGeometry(482, 399, 180, 24);
    Text23->setPlaceholderText(QCoreApplication::translate("Katalogix", "automatisch"));
    beschriftung("Label10", QCoreApplication::translate("Katalogix", "Spiel mit &Handys"),
                 {172, 378, 180, 18}, Combo1);
    beschriftung(
        "Label11",
        QCoreApplication::translate("Katalogix", "&Port (leer: %1)").arg(handy_vorgabeport),
        {362, 378, 110, 18}, Text22);
    beschriftung("Label12",
                 QCoreApplication::translate("Katalogix", "IPv4-&Adresse (leer: automatisch)"),
                 {482, 378, 290, 18}, Text23);
}

void inieditorform::vollbildfelder_anlegen() {
    // Unter den Handys eine Zeile für die Vorführung auf Beamer oder großem Bildschirm.
    Check5 = new QCheckBox(QCoreApplication::translate("Katalogix", "&Vollbild (Beamer)"), this);
    Check5->setObjectName(QStringLiteral("Check5"));
    Check5->setGeometry(172, 434, 180, 22);
    Spin1 = new QSpinBox(this);
    Spin1->setObjectName(QStringLiteral("Spin1"));
    Spin1->setRange(0, 99);
    // The special text appears in place of the lowest value of the range. value() still returns 0
    // then, and vollbildwerte() takes that 0 as the default.
    Spin1->setSpecialValueText(QCoreApplication::translate("Katalogix", "der letzte"));
    Spin1->setGeometry(482, 433, 120, 24);
    auto* label = new QLabel(QCoreApplication::translate("Katalogix", "auf &Bildschirm"), this);
    label->setObjectName(QStringLiteral("Label13"));
    label->setGeometry(362, 436, 110, 18);
    label->setBuddy(Spin1);
}

// Leaves a key unset if it stands on its default and no opened file carried it. With Check5
// ticked, Spin1 on 0 and no file opened, the first value becomes "1" and the second stays unset;
// had a file brought the second key, it would be written as "0".
VollbildWerte inieditorform::vollbildwerte() const {
    const std::array<QString, vollbild_schlüsselanzahl> werte{
        Check5->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
        QString::number(Spin1->value())};
    const std::array<bool, vollbild_schlüsselanzahl> vorgabe{!Check5->isChecked(),
                                                             Spin1->value() == 0};
    VollbildWerte vollbild;
    for (size_t i = 0; i < vollbild.size(); ++i)
        if (m_vollbild_in_datei[i] || !vorgabe[i])
            vollbild[i] = werte[i];
    return vollbild;
}

// Follows the same rule as vollbildwerte(), with empty text as the default of both fields. The
// order of the values has to follow HandySchlüssel, because öffnen() picks the values for the same
// controls by that enumeration.
HandyWerte inieditorform::handywerte() const {
    const std::array<QString, handy_schlüsselanzahl> werte{QString::number(Combo1->currentIndex()),
                                                           Text22->text(), Text23->text()};
    const std::array<bool, handy_schlüsselanzahl> vorgabe{
        Combo1->currentIndex() == 0, Text22->text().isEmpty(), Text23->text().isEmpty()};
    HandyWerte handy;
    for (size_t i = 0; i < handy.size(); ++i)
        if (m_handy_in_datei[i] || !vorgabe[i])
            handy[i] = werte[i];
    return handy;
}

void inieditorform::steuerelemente_anlegen() {
    auto beschriftung = [this](const char* name, const QString& text, QRect lage) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(lage);
        label->setWordWrap(true);
        return label;
    };
    auto knopf = [this](const char* name, const QString& text, int y) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(name));
        k->setGeometry(8, y, 150, 28);
        return k;
    };
    Command1 = knopf("Command1", QCoreApplication::translate("Katalogix", "&Öffnen"), 8);
    Command3 = knopf("Command3", QCoreApplication::translate("Katalogix", "&Speichern als"), 40);
    Command4 = knopf("Command4", QCoreApplication::translate("Katalogix", "&Ende"), 72);

    beschriftung(
        "Label7",
        QCoreApplication::translate("Katalogix", "Beschriftung der Schalter (Siehe Quiz.txt)"),
        {8, 110, 150, 36});
    beschriftung("Label1", QCoreApplication::translate("Katalogix", "Fragenkatalog"),
                 {172, 8, 180, 18});
    beschriftung("Label2", QCoreApplication::translate("Katalogix", "Endekatalog"),
                 {362, 8, 180, 18});
    beschriftung("Label3", QCoreApplication::translate("Katalogix", "Beschriftung der Titelleiste"),
                 {552, 8, 220, 18});
    beschriftung("Label4",
                 QCoreApplication::translate("Katalogix", "Starttext in der \"Fragebox\""),
                 {172, 64, 600, 18});
    beschriftung("Label6", QCoreApplication::translate("Katalogix", "\"Über\" Infozeilen"),
                 {172, 122, 190, 18});
    beschriftung("Label5",
                 QCoreApplication::translate("Katalogix", "Starttext in den Antwortfeldern"),
                 {376, 122, 230, 18});
    Label8 = beschriftung(
        "Label8",
        QCoreApplication::translate("Katalogix", "Zeitlimit = 7*Millisekunden (Siehe Quiz.txt)"),
        {452, 256, 320, 34});
    beschriftung("Label9",
                 QCoreApplication::translate("Katalogix", "Pausezeit zwischen Fragen in Sekunden"),
                 {452, 290, 320, 30});

    // Index i is shared by ini_felder, m_felder and m_kästchen. Each round fills one of the two
    // arrays and leaves the other null there, and wert() tells the two kinds apart by that null.
    for (size_t i = 0; i < ini_felder.size(); ++i) {
        const IniFeld& feld = ini_felder[i];
        const QString name = QLatin1String(feld.steuerelement);
        if (feld.schalter) {
            QString text;
            for (const auto& [kästchen, beschrift] : kästchentexte)
                if (name == QLatin1String(kästchen))
                    text = QCoreApplication::translate("Katalogix", beschrift);
            auto* k = new Schalterkästchen(text, this);
            k->setObjectName(name);
            k->setGeometry(lage_von(feld.steuerelement));
            k->setze_zustand(QByteArray(feld.vorgabe).toInt());
            m_kästchen[i] = k;
            continue;
        }
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setGeometry(lage_von(feld.steuerelement));
        // With 0 no limit is set here and Qt's own applies. The limit comes before the text, so
        // the default is cut to it as well.
        if (feld.höchstlänge > 0)
            box->setMaxLength(feld.höchstlänge);
        box->setText(ini_vorgabe(feld));
        box->setCursorPosition(0);
        const int nummer = name.mid(4).toInt();
        if (nummer >= 17 && nummer <= 21) { // die Knopfbeschriftungen auf hellgrauem Grund
            QPalette farben = box->palette();
            farben.setColor(QPalette::Base, QColor(224, 224, 224));
            box->setPalette(farben);
        }
        // The filter has two uses: fields 3 to 16 select their text on focus, fields 1 and 2 open
        // a file dialog on a double click. From 17 on there is none.
        if (markiert_beim_betreten(name) || nummer == 1 || nummer == 2)
            box->installEventFilter(this);
        if (nummer == 1 || nummer == 2)
            box->setToolTip(QCoreApplication::translate("Katalogix", "Doppelklick"));
        m_felder[i] = box;
    }

    handyfelder_anlegen();
    vollbildfelder_anlegen();

    connect(Command1, &QPushButton::clicked, this, [this] { öffnen(); });
    connect(Command3, &QPushButton::clicked, this, [this] { speichern_als(); });
    // Hides instead of closing, so WA_DeleteOnClose does not apply and the entries are still there
    // when the window is shown again.
    connect(Command4, &QPushButton::clicked, this, [this] { hide(); });
    // Finds the field by the object name given in the loop above, so ini_felder has to contain a
    // text field Text15. textChanged also fires on setText(), so a value loaded by öffnen()
    // updates the hint too.
    QLineEdit* zeit = findChild<QLineEdit*>(QStringLiteral("Text15"));
    connect(zeit, &QLineEdit::textChanged, this, [this] { zeitlimit_zeigen(); });
}

// Focus events are passed on after the selection is scheduled, so the field still handles them
// itself. A double click on Text1 or Text2 is consumed with true; otherwise the field would go on
// to select a word.
bool inieditorform::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* box = qobject_cast<QLineEdit*>(objekt);
    if (!box)
        return QWidget::eventFilter(objekt, ereignis);
    const QString name = box->objectName();
    // With box as its context, the pending call is dropped if the field is deleted before the
    // timer fires.
    if (ereignis->type() == QEvent::FocusIn && markiert_beim_betreten(name)) {
        // Erst nach dem Mausklick, der den Fokus brachte: sonst setzte er die Einfügemarke und
        // höbe die Markierung gleich wieder auf.
        QTimer::singleShot(0, box, [this, box] { SelectAll(box); });
    } else if (ereignis->type() == QEvent::MouseButtonDblClick) {
        if (name == QLatin1String("Text1")) {
            katalog_wählen(box, QCoreApplication::translate("Katalogix", "Fragenkatalog öffnen"));
            return true;
        }
        if (name == QLatin1String("Text2")) {
            katalog_wählen(box, QCoreApplication::translate("Katalogix", "Endekatalog öffnen"));
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void inieditorform::SelectAll(QLineEdit* Editctr) {
    Editctr->setSelection(0, int(Editctr->text().size()));
}

void inieditorform::zeitlimit_zeigen() {
    Label8->setText(zeitlimit_hinweis(findChild<QLineEdit*>(QStringLiteral("Text15"))->text()));
}

QString inieditorform::wert(size_t feld) const {
    if (m_kästchen[feld])
        return QString::number(m_kästchen[feld]->zustand());
    return m_felder[feld]->text();
}

// The loop runs on after a hit, so every entry with this key gets the value. For a box, text that
// is no number counts as 0 and clears it.
void inieditorform::wert_setzen(IniSchlüssel schlüssel, const QString& wert) {
    for (size_t i = 0; i < ini_felder.size(); ++i) {
        if (ini_felder[i].schlüssel != schlüssel)
            continue;
        if (m_kästchen[i])
            m_kästchen[i]->setze_zustand(wert.toInt());
        else
            m_felder[i]->setText(wert);
    }
}

// Merges a file into the window: a key without a value in the file keeps what is shown now.
// Cancelling or a failed read returns before any control is touched.
void inieditorform::öffnen() {
    const DateiWahl wahl = m_umgebung.dialoge.öffnen(
        dateidialog(QCoreApplication::translate("Katalogix", "Fragenkatalog öffnen")));
    if (wahl.abgebrochen)
        return;
    const QString pfad = QDir::fromNativeSeparators(wahl.pfad);
    QFile datei(pfad);
    QByteArray inhalt;
    bool gelesen = QFileInfo(pfad).isFile() && datei.open(QIODevice::ReadOnly);
    if (gelesen) {
        inhalt = datei.readAll();
        // After a failure readAll() can return nothing or just a part, so the error state is
        // needed to tell a failed read from an empty file.
        gelesen = datei.error() == QFileDevice::NoError;
    }
    if (!gelesen) {
        m_umgebung.dialoge.zeigen(QCoreApplication::translate("Katalogix", "Fehler beim öffnen"),
                                  QCoreApplication::translate("Katalogix", "Fehler"),
                                  Symbol::fehler);
        return;
    }
    for (const IniTreffer& treffer : ini_datei_lesen(inhalt))
        wert_setzen(treffer.schlüssel, treffer.wert);
    const HandyWerte handy = handy_datei_lesen(inhalt);
    // The flags are switched on here and not off again. If a first file has a port and a second
    // has none, Text22 keeps the port and the key is still written on saving.
    for (size_t i = 0; i < handy.size(); ++i)
        m_handy_in_datei[i] = m_handy_in_datei[i] || handy[i].has_value();
    if (const auto& modus = handy[size_t(HandySchlüssel::handy)])
        Combo1->setCurrentIndex(modus->toInt());
    if (const auto& port = handy[size_t(HandySchlüssel::handyport)])
        Text22->setText(*port);
    if (const auto& adresse = handy[size_t(HandySchlüssel::handyadresse)])
        Text23->setText(*adresse);
    const VollbildWerte vollbild = vollbild_datei_lesen(inhalt);
    for (size_t i = 0; i < vollbild.size(); ++i)
        m_vollbild_in_datei[i] = m_vollbild_in_datei[i] || vollbild[i].has_value();
    if (const auto& an = vollbild[size_t(VollbildSchlüssel::vollbild)])
        Check5->setChecked(*an == QLatin1String("1"));
    if (const auto& nummer = vollbild[size_t(VollbildSchlüssel::bildschirm)])
        Spin1->setValue(nummer->toInt());
}

// Builds the whole contents in memory first. If ini_datei_bauen() reports an error, the user sees
// it before choosing a name, and no file is touched.
void inieditorform::speichern_als() {
    std::array<QString, ini_schlüsselanzahl> werte;
    for (size_t i = 0; i < werte.size(); ++i)
        werte[i] = wert(i);
    const IniDateiInhalt inhalt = ini_datei_bauen(werte, handywerte(), vollbildwerte());
    if (!inhalt.fehler.isEmpty()) {
        m_umgebung.dialoge.zeigen(inhalt.fehler, QCoreApplication::translate("Katalogix", "Fehler"),
                                  Symbol::fehler);
        return;
    }
    const DateiWahl wahl = m_umgebung.dialoge.speichern(
        dateidialog(QCoreApplication::translate("Katalogix", "QUIZ INI Datei speichern unter...")));
    if (wahl.abgebrochen)
        return;
    Dateiersetzung ziel(QDir::fromNativeSeparators(wahl.pfad));
    if (!ziel.fehlerfrei()) {
        m_umgebung.dialoge.zeigen(
            QCoreApplication::translate("Katalogix", "Kann Datei nicht erstellen"),
            QCoreApplication::translate("Katalogix", "Fehler"), Symbol::fehler);
        return;
    }
    ziel.schreiben(inhalt.bytes);
    // The result of abschließen() decides whether saving counts as done; its reason goes into the
    // message.
    const Dateiergebnis ergebnis = ziel.abschließen();
    if (!ergebnis)
        m_umgebung.dialoge.zeigen(QCoreApplication::translate(
                                      "Katalogix", "Die Einstellungen wurden nicht gespeichert:\n%1"
                                                   "\nEine vorhandene Datei dieses Namens ist "
                                                   "unverändert.")
                                      .arg(ergebnis.grund),
                                  QCoreApplication::translate("Katalogix", "Fehler"),
                                  Symbol::fehler);
}

// Puts the name and not the path into the field, unlike öffnen(), which needs wahl.pfad to read
// the file. On cancelling, the old entry stays.
void inieditorform::katalog_wählen(QLineEdit* feld, const QString& titel) {
    const DateiWahl wahl = m_umgebung.dialoge.öffnen(dateidialog(titel));
    if (!wahl.abgebrochen)
        feld->setText(wahl.name);
}
