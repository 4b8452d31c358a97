/*
 * Runs the main window, in which the user picks question catalogues and merges them into one
 * output file. A double click in the file list puts a catalogue into m_auswahl and, if that
 * succeeds, into List1; a double click in List1 removes it from both. The two must keep the same
 * order, since the row in List1 serves as the index into m_auswahl. zusammenführen() hands the
 * selection over and empties it after success. The settings editor is a window of its own, created
 * on demand and deleted along with this one.
 */
#include "katalogix/katalogixform.h"

#include "katalogix/fensterlage.h"
#include "katalogix/inieditorform.h"
#include "katalogix/zugaenglichkeit.h"
#include "platform/ansager.h"
#include "platform/listen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
QPushButton* fetter_knopf(const QString& text, QWidget* eltern) {
    auto* knopf = new QPushButton(text, eltern);
    QFont schrift = knopf->font();
    schrift.setBold(true);
    knopf->setFont(schrift);
    return knopf;
}
} // namespace

// The working directory is recorded once at construction, so a later change of it does not affect
// the value that zusammenführen() passes on.
KATALOGIXform::KATALOGIXform(Umgebung& umgebung, QWidget* eltern)
    : QWidget(eltern), m_umgebung(umgebung), m_startverzeichnis(QDir::currentPath()) {
    setObjectName(QStringLiteral("KATALOGIXform"));
    setWindowTitle(QCoreApplication::translate("Katalogix", "QUIZ Kataloge zusammenführen"));
    steuerelemente_anlegen();
    katalogixfenster_vorlesbar_machen(*this);
    feste_fenstergröße(*this, QSize(640, 470));
    // Proposes the initial folder as output. It reads Dir1 and writes Text3, so both have to exist
    // by now.
    ausgabename_setzen();
}

// The editor is created without a parent, so Qt does not delete it with this window. If it is
// already gone, the QPointer is null and the delete does nothing.
KATALOGIXform::~KATALOGIXform() {
    delete m_editor;
}

void KATALOGIXform::steuerelemente_anlegen() {
    auto benennen = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    // Links der Dateibrowser.
    Label2 = new QLabel(QCoreApplication::translate("Katalogix", "Dateiauswahl"), this);
    benennen(Label2, "Label2")->setGeometry(8, 8, 264, 18);
    Drive1 = new Laufwerksliste(this);
    benennen(Drive1, "Drive1")->setGeometry(8, 28, 264, 72);
    Dir1 = new Ordnerliste(this);
    benennen(Dir1, "Dir1")->setGeometry(8, 106, 264, 150);
    Label4 =
        new QLabel(QCoreApplication::translate("Katalogix", "Doppelklick zum hinzufügen"), this);
    benennen(Label4, "Label4")->setGeometry(8, 262, 264, 18);
    File1 = new Dateiliste(this);
    benennen(File1, "File1")->setGeometry(8, 282, 264, 180);
    File1->setSelectionMode(QAbstractItemView::SingleSelection);

    // Rechts Ausgabename, Knöpfe, Auswahl und Summen.
    Label1 =
        new QLabel(QCoreApplication::translate("Katalogix", "Name des Ausgabekataloges"), this);
    benennen(Label1, "Label1")->setGeometry(284, 8, 348, 18);
    Text3 = new QLineEdit(this);
    benennen(Text3, "Text3")->setGeometry(284, 28, 348, 24);
    Command1 =
        fetter_knopf(QCoreApplication::translate("Katalogix", "&Kataloge zusammenführen"), this);
    benennen(Command1, "Command1")->setGeometry(284, 62, 348, 30);
    Command2 = fetter_knopf(QCoreApplication::translate("Katalogix", "&QUIZ - INI Editor"), this);
    benennen(Command2, "Command2")->setGeometry(284, 96, 348, 30);
    Command3 = fetter_knopf(QCoreApplication::translate("Katalogix", "&Ende"), this);
    benennen(Command3, "Command3")->setGeometry(284, 130, 348, 30);
    Label5 =
        new QLabel(QCoreApplication::translate("Katalogix", "Doppelklick zum entfernen"), this);
    benennen(Label5, "Label5")->setGeometry(284, 170, 348, 18);
    List1 = new QListWidget(this);
    benennen(List1, "List1")->setGeometry(284, 190, 348, 220);

    // Index 0 is the size in bytes and index 1 the number of files; summen_zeigen() fills Text1 by
    // the same indices.
    const char* überschriften[2] = {QT_TRANSLATE_NOOP("Katalogix", "Dateiengröße/Bytes"),
                                    QT_TRANSLATE_NOOP("Katalogix", "Dateienanzahl")};
    for (int i = 0; i < 2; ++i) {
        // Puts the two columns side by side: x is 284 for the first and 462 for the second, which
        // leaves 8 pixels between fields 170 wide.
        const int x = 284 + i * 178;
        Label3[i] = new QLabel(QCoreApplication::translate("Katalogix", überschriften[i]), this);
        Label3[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
        Label3[i]->setGeometry(x, 416, 170, 18);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setGeometry(x, 436, 170, 24);
        Text1[i]->setReadOnly(true);
        Text1[i]->setAlignment(Qt::AlignCenter);
        QPalette farben = Text1[i]->palette();
        farben.setColor(QPalette::Base, QColor(192, 255, 255)); // blasses Cyan
        Text1[i]->setPalette(farben);
    }

    // Stands before the connections below because Qt calls slots in the order they were connected:
    // whatever this sets up between the lists runs ahead of ausgabename_setzen(), which asks Dir1
    // for its folder.
    listen_verbinden(*Drive1, *Dir1, *File1);
    // Jeder Ordnerwechsel, auch der über das Laufwerk, schlägt den Ordner als Ausgabe vor.
    connect(Dir1, &Ordnerliste::ordnerGewechselt, this, [this] { ausgabename_setzen(); });
    connect(Drive1, &Laufwerksliste::laufwerkGewechselt, this, [this] { ausgabename_setzen(); });
    connect(File1, &Dateiliste::dateiGeoeffnet, this,
            [this](const QString& pfad) { katalog_hinzufügen(QFileInfo(pfad).fileName()); });
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* eintrag) { katalog_entfernen(List1->row(eintrag)); });
    connect(Command1, &QPushButton::clicked, this, [this] { zusammenführen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { editor_zeigen(); });
    connect(Command3, &QPushButton::clicked, this, [this] { beenden(); });
}

// Overwrites whatever stands in Text3, including a name the user has typed, with the folder and
// its trailing separator. The user then only has to append a file name.
void KATALOGIXform::ausgabename_setzen() {
    Text3->setText(ordner_mit_trenner(Dir1->ordner()));
}

// Asks m_auswahl first and adds the row after it has accepted the path. On failure neither
// changes, so rows and indices stay in step.
void KATALOGIXform::katalog_hinzufügen(const QString& dateiname) {
    const QString pfad = ordner_mit_trenner(File1->ordner()) + dateiname;
    if (!m_auswahl.hinzufügen(pfad)) {
        // Verschwunden oder gesperrt: die Dateiliste zeigt danach, was wirklich da ist.
        File1->aktualisieren();
        m_umgebung.dialoge.zeigen(katalog_unlesbar_meldung(pfad),
                                  QCoreApplication::translate("Katalogix", "Fehler"),
                                  Symbol::information);
        return;
    }
    List1->addItem(pfad);
    summen_zeigen();
}

void KATALOGIXform::katalog_entfernen(int index) {
    // QListWidget::row() returns -1 for an entry it does not hold; this check catches that as well
    // as an index past the end.
    if (index < 0 || index >= m_auswahl.anzahl())
        return;
    m_auswahl.entfernen(index);
    // takeItem() takes the entry out of the list and hands its ownership to the caller, so it has
    // to be deleted here.
    delete List1->takeItem(index);
    summen_zeigen();
}

void KATALOGIXform::summen_zeigen() {
    // Removing the last catalogue leaves "0" in both fields, whereas a finished merge empties
    // them.
    Text1[0]->setText(QString::number(m_auswahl.gesamt_bytes()));
    Text1[1]->setText(QString::number(m_auswahl.anzahl()));
    // Der Fokus bleibt in der Dateiliste; die Summen ändern sich daneben.
    ansagen(*this,
            QCoreApplication::translate("Katalogix", "%n Kataloge ausgewählt, zusammen %1 Bytes.",
                                        nullptr, int(m_auswahl.anzahl()))
                .arg(m_auswahl.gesamt_bytes()));
}

void KATALOGIXform::zusammenführen() {
    using Ausgang = Zusammenführung::Ausgang;
    const QString ausgabe = Text3->text();
    const Zusammenführung ergebnis =
        kataloge_zusammenführen(ausgabe, m_auswahl.einträge(), m_startverzeichnis);
    // The message is built once for every outcome; the switch decides on title, symbol and what
    // happens next. Only the finished case gets past it to the clearing below, so all others keep
    // the selection.
    const QString meldung = zusammenführung_meldung(ergebnis, ausgabe);
    const QString fehler = QCoreApplication::translate("Katalogix", "Fehler");
    switch (ergebnis.ausgang) {
    case Ausgang::ausgabe_ungültig:
        m_umgebung.dialoge.zeigen(meldung, fehler, Symbol::information);
        Text3->setFocus();
        Text3->deselect();
        // With the cursor at the end and nothing selected, typing appends to the proposed folder
        // instead of replacing it.
        Text3->setCursorPosition(int(Text3->text().size()));
        return;
    case Ausgang::keine_kataloge:
    case Ausgang::nur_ein_katalog:
        m_umgebung.dialoge.zeigen(meldung, fehler, Symbol::information);
        return;
    case Ausgang::schreibfehler:
        // Die Auswahl bleibt, damit der Anwender es nach dem Beheben gleich noch einmal versucht.
        m_umgebung.dialoge.zeigen(meldung, fehler, Symbol::fehler);
        return;
    case Ausgang::fertig:
        break;
    }
    m_umgebung.dialoge.zeigen(meldung, QCoreApplication::translate("Katalogix", "Hinweis"),
                              Symbol::information);
    // The selection and its display are emptied together, otherwise the rows would no longer match
    // the indices.
    m_auswahl.leeren();
    List1->clear();
    File1->aktualisieren(); // liegt die Ausgabe im gezeigten Ordner, steht sie gleich zur Wahl
    Text1[0]->clear();
    Text1[1]->clear();
}

void KATALOGIXform::editor_zeigen() {
    // The pointer is null before the first call and after the editor was closed by its title bar,
    // and a fresh one is built then. An editor that was merely hidden comes back with its entries.
    if (!m_editor)
        m_editor = new inieditorform(m_umgebung);
    m_editor->show();
    m_editor->raise();
    m_editor->activateWindow();
}

void KATALOGIXform::beenden() {
    // Deleting the editor sets the QPointer to null, so the delete in the destructor finds nothing
    // left to do.
    delete m_editor;
    hide();
    m_umgebung.ende.beenden(0);
}

void KATALOGIXform::closeEvent(QCloseEvent* ereignis) {
    // Das Schließfeld endet wie "Ende": der Editor geht mit.
    ereignis->accept();
    beenden();
}
