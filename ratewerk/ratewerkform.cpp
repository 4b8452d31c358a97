/*
 * Builds the question editor's window and joins it to the catalogue behind it. It has two modes,
 * told apart by m_bearbeitung.offen(): without an open catalogue the fields hold a new question,
 * which speichern() appends to the file named at the start; with one, changes in the fields go
 * straight into the shown entry and speichern2() writes the catalogue back. The enum Feld links
 * fields and entry, and eingabefeld(), feldtext() and feld_zeigen() translate between the two.
 * m_zeige_eintrag keeps the filling of the fields from counting as typing.
 */
#include "ratewerk/ratewerkform.h"

#include "common/inizeile.h"
#include "platform/ansager.h"
#include "platform/bild.h"
#include "platform/pfade.h"
#include "platform/twips.h"
#include "ratewerk/neueingabe.h"
#include "ratewerk/zugaenglichkeit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Innenmaße des Fensters; außen mit Titelleiste und Rahmen etwa 452 × 318 Pixel.
constexpr int innenbreite = 6690;
// At 15 twips to the pixel this is 446 by 289; a title bar of 29 pixels and a frame of 6 give the
// outer size above.
constexpr int innenhöhe = 4335;

// Bild- und Soundnamen haben keine Höchstlänge; beim Zeigen eines gelesenen Eintrags gelten
// auch die der anderen Felder nicht.
constexpr int ohne_grenze = 32767;

template <typename T> T* benannt(T* element, const QString& name) {
    element->setObjectName(name);
    return element;
}

// The reverse lies in feld_zeigen(), where anything other than OK shows as unticked.
QString spielknopf_wert(bool an) {
    return an ? QStringLiteral("OK") : QStringLiteral("NO");
}

// Der Text der Frage, wie er dasteht. toPlainText() machte aus jedem geschützten Leerzeichen
// ein gewöhnliches und veränderte so gelesene Fragen, ohne dass jemand sie anfasst.
QString klartext(const QPlainTextEdit* feld) {
    QString text = feld->document()->toRawText();
    // toRawText() marks paragraph ends with U+2029 and soft breaks with U+2028; both become a line
    // feed so that feld_zeigen() can compare the field with the entry.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// Schneidet ab, was über die Höchstlänge hinaus getippt oder eingefügt wurde: die Zeichen vor
// der Schreibmarke, also die eben hinzugekommenen.
void frage_begrenzen(QPlainTextEdit* feld) {
    // The limit sits on the widget because feld_zeigen() raises it for long entries. A missing
    // property reads as 0 and means no limit.
    const int grenze = feld->property("höchstlänge").toInt();
    const QString text = klartext(feld);
    const int zuviel = int(text.size()) - grenze;
    if (grenze <= 0 || zuviel <= 0)
        return;
    QTextCursor marke = feld->textCursor();
    const int bis = marke.position();
    // With a limit of 100, a length of 103 and the cursor at 50, the text from 47 to 50 goes. With
    // the cursor at 1 that removes one character, and the remaining two are cut from the end.
    const int von = std::max(0, bis - zuviel);
    marke.setPosition(von);
    marke.setPosition(bis, QTextCursor::KeepAnchor);
    // Removing text fires textChanged and so calls this function again; that ends once the text
    // fits and zuviel is no longer positive.
    marke.removeSelectedText();
    if (klartext(feld).size() > grenze) { // Schreibmarke stand zu weit vorn
        marke.movePosition(QTextCursor::End);
        marke.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor,
                           int(klartext(feld).size()) - grenze);
        marke.removeSelectedText();
    }
}
} // namespace

ratewerkform::ratewerkform(Umgebung& umgebung, QWidget* eltern)
    : QWidget(eltern), m_umgebung(umgebung) {
    setObjectName(QStringLiteral("ratewerkform"));
    setWindowTitle(QCoreApplication::translate("Ratewerk", "Fragen eingeben"));
    // Fester Rahmen, weder verkleinern noch vergrößern.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(innenbreite), px(innenhöhe));
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(8);
    setFont(schrift);
    m_startverzeichnis = QDir::currentPath();
    steuerelemente_anlegen();
    ratewerkfenster_vorlesbar_machen(*this);
}

ratewerkform::~ratewerkform() = default;

// Places the controls, then connects them. The order counts: later widgets lie above earlier ones,
// and the signals connected at the end do not see the starting values.
void ratewerkform::steuerelemente_anlegen() {
    auto beschriftung = [this](const QString& name, const QString& text, QRect ort) {
        auto* l = benannt(new QLabel(text, this), name);
        l->setGeometry(ort);
        return l;
    };
    auto zeile = [this](const QString& name, QRect ort, int grenze) {
        auto* f = benannt(new QLineEdit(this), name);
        f->setGeometry(ort);
        f->setMaxLength(grenze);
        return f;
    };

    beschriftung(QStringLiteral("Label7"),
                 QCoreApplication::translate("Ratewerk", "Frage=max %1 Zeichen").arg(fragelänge),
                 twips(120, 60, 3000, 240));
    frage = benannt(new QPlainTextEdit(this), QStringLiteral("frage"));
    frage->setGeometry(twips(120, 300, 4200, 630));
    frage->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    frage->setTabChangesFocus(true);
    // QPlainTextEdit has no maximum length of its own. frage_begrenzen() is connected here, ahead
    // of feld_geändert() further down; Qt calls slots in the order of connection, so the entry
    // ends up with the text already cut.
    frage->setProperty("höchstlänge", fragelänge);
    connect(frage, &QPlainTextEdit::textChanged, frage, [this] { frage_begrenzen(frage); });

    const std::array<QString, 4> antworttitel{
        QCoreApplication::translate("Ratewerk", "Antwort 1=max %1 Zeichen").arg(antwortlänge),
        QCoreApplication::translate("Ratewerk", "Antwort 2"),
        QCoreApplication::translate("Ratewerk", "Antwort 3"),
        QCoreApplication::translate("Ratewerk", "Antwort 4")};
    for (int i = 0; i < 4; ++i) {
        // Label and field repeat every 585 twips: for i = 3 the label is at 2775 and the field
        // runs from 3015 to 3330, just above the row at 3420.
        const int oben = 1020 + i * 585;
        beschriftung(QStringLiteral("Label%1").arg(i + 1), antworttitel[size_t(i)],
                     twips(120, oben, 2900, 240));
        antwort[size_t(i)] = zeile(QStringLiteral("antwort%1").arg(i + 1),
                                   twips(120, oben + 240, 2900, 315), antwortlänge);
    }

    beschriftung(QStringLiteral("Label5"),
                 QCoreApplication::translate("Ratewerk", "Bilddatei (1.jpg)"),
                 twips(120, 3420, 1440, 240));
    bildpfad = zeile(QStringLiteral("bildpfad"), twips(120, 3660, 1380, 315), ohne_grenze);
    beschriftung(QStringLiteral("Label9"),
                 QCoreApplication::translate("Ratewerk", "Sounddatei (1.wav)"),
                 twips(1620, 3420, 1740, 240));
    soundpfad = zeile(QStringLiteral("soundpfad"), twips(1620, 3660, 1380, 315), ohne_grenze);
    for (QLineEdit* f : {bildpfad, soundpfad}) {
        f->setToolTip(QCoreApplication::translate("Ratewerk", "Doppelklick oder Return"));
        // QLineEdit has no signal for a double click; eventFilter() picks it up.
        f->installEventFilter(this);
    }
    // Return opens the dialog for an empty field; a name already typed is left alone.
    connect(bildpfad, &QLineEdit::returnPressed, this, [this] {
        if (bildpfad->text().isEmpty())
            bild_wählen();
    });
    connect(soundpfad, &QLineEdit::returnPressed, this, [this] {
        if (soundpfad->text().isEmpty())
            sound_wählen();
    });
    Check2 = benannt(
        new QCheckBox(QCoreApplication::translate("Ratewerk", "Play Knopf für WAV Datei anzeigen"),
                      this),
        QStringLiteral("Check2"));
    Check2->setGeometry(twips(1620, 4020, 3300, 255));
    Check2->setToolTip(
        QCoreApplication::translate("Ratewerk", "In QUIZ den WAV Abspielknopf anzeigen"));

    beschriftung(QStringLiteral("Label8"), feldbezeichnung(Feld::richtig),
                 twips(3420, 3420, 1500, 240));
    richtig = zeile(QStringLiteral("richtig"), twips(3420, 3660, 450, 315), richtiglänge);
    richtig->setAlignment(Qt::AlignCenter);
    // eventFilter() checks the value when the focus leaves.
    richtig->installEventFilter(this);

    Command1 = benannt(new QPushButton(QCoreApplication::translate("Ratewerk", "Speichern"), this),
                       QStringLiteral("Command1"));
    Command1->setGeometry(twips(4560, 3660, 975, 345));
    Command2 = benannt(new QPushButton(QCoreApplication::translate("Ratewerk", "Ende"), this),
                       QStringLiteral("Command2"));
    Command2->setGeometry(twips(5640, 3660, 930, 345));

    // Rechts oben: Stellung, Blätterknopf, Bearbeiten und Löschen.
    Label10 = beschriftung(QStringLiteral("Label10"), QString(), twips(4440, 120, 660, 255));
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UpDown1 = benannt(new QWidget(this), QStringLiteral("UpDown1"));
    UpDown1->setGeometry(twips(5160, 60, 255, 690));
    auto* stapel = new QVBoxLayout(UpDown1);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(0);
    hoch = benannt(new QToolButton(UpDown1), QStringLiteral("hoch"));
    runter = benannt(new QToolButton(UpDown1), QStringLiteral("runter"));
    hoch->setArrowType(Qt::UpArrow);
    runter->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {hoch, runter}) {
        b->setAutoRepeat(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        stapel->addWidget(b);
    }
    UpDown1->hide();
    bearbeitenknopf =
        benannt(new QPushButton(QCoreApplication::translate("Ratewerk", "Bearbeiten"), this),
                QStringLiteral("bearbeitenknopf"));
    bearbeitenknopf->setGeometry(twips(5520, 60, 1050, 345));
    löschknopf = benannt(new QPushButton(QCoreApplication::translate("Ratewerk", "Löschen"), this),
                         QStringLiteral("löschknopf"));
    löschknopf->setGeometry(twips(5520, 420, 1050, 345));
    löschknopf->hide();

    // Rechte Hälfte: die Bildvorschau mit ihrem Schalter.
    beschriftung(QStringLiteral("Label6"), QCoreApplication::translate("Ratewerk", "Bildvorschau"),
                 twips(4440, 900, 1260, 240));
    Check1 = benannt(new QCheckBox(this), QStringLiteral("Check1"));
    Check1->setGeometry(twips(5700, 885, 270, 270));
    // Ticked while still hidden, so the first blättern() already loads a preview.
    Check1->setChecked(true);
    Check1->hide();
    bild = benannt(new Bildfeld(this), QStringLiteral("bild"));
    bild->setGeometry(twips(4440, 1200, 2130, 2160));
    auto* rahmen = benannt(new QFrame(this), QStringLiteral("bildrahmen"));
    rahmen->setFrameShape(QFrame::Box);
    // One pixel larger on each side than the picture, and lowered because it is created later and
    // would otherwise lie above it.
    rahmen->setGeometry(bild->geometry().adjusted(-1, -1, 1, 1));
    rahmen->lower();

    // Reihenfolge beim Weiterschalten mit Tab.
    QWidget* vorher = frage;
    for (QWidget* w : std::initializer_list<QWidget*>{
             antwort[0], antwort[1], antwort[2], antwort[3], bildpfad, soundpfad, Check2, richtig,
             Command1, Command2, bearbeitenknopf, löschknopf, Check1, hoch, runter}) {
        setTabOrder(vorher, w);
        vorher = w;
    }

    // Im Bearbeiten geht jede Änderung eines Feldes sofort in den gezeigten Eintrag.
    connect(frage, &QPlainTextEdit::textChanged, this, [this] { feld_geändert(Feld::frage); });
    // i is captured by value, so the slot for i = 2 reports antwort3. The prefix Feld:: is needed
    // where a widget member has the same name as the enumerator, as with frage and richtig.
    for (int i = 0; i < 4; ++i)
        connect(antwort[size_t(i)], &QLineEdit::textChanged, this,
                [this, i] { feld_geändert(antwort1 + i); });
    connect(bildpfad, &QLineEdit::textChanged, this, [this] { feld_geändert(Feld::bildpfad); });
    connect(soundpfad, &QLineEdit::textChanged, this, [this] { feld_geändert(Feld::soundpfad); });
    connect(richtig, &QLineEdit::textChanged, this, [this] { feld_geändert(Feld::richtig); });
    connect(Check2, &QCheckBox::toggled, this, [this] { feld_geändert(playknopf); });

    // One button for both modes; an open catalogue decides which.
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (m_bearbeitung.offen())
            speichern2();
        else
            speichern();
    });
    // Ends without asking. Changes to an open catalogue are in memory until speichern2() and are
    // dropped here.
    connect(Command2, &QPushButton::clicked, this, [this] {
        hide();
        m_umgebung.ende.beenden(0);
    });
    connect(bearbeitenknopf, &QPushButton::clicked, this, [this] { bearbeiten(); });
    connect(löschknopf, &QPushButton::clicked, this, [this] { löschen(); });
    // Up moves forward through the catalogue, down moves back.
    connect(hoch, &QToolButton::clicked, this, [this] {
        m_bearbeitung.weiter();
        blättern();
    });
    connect(runter, &QToolButton::clicked, this, [this] {
        m_bearbeitung.zurück();
        blättern();
    });
    connect(Check1, &QCheckBox::clicked, this, [this] { vorschau_umschalten(); });
    frage->setFocus();
}

void ratewerkform::starten() {
    // Remembered before the first dialog, because the working folder follows later choices while
    // DATEN has to stay under the folder the program started in.
    m_startverzeichnis = QDir::currentPath();
    Eingabe eingabe;
    eingabe.titel = QCoreApplication::translate("Ratewerk", "Dateiname");
    eingabe.aufforderung =
        QCoreApplication::translate("Ratewerk", "Geben Sie bitte einen Dateinamen ein\r\n"
                                                "zB.: (QUIZ.DAT)\r\n"
                                                "Diese Datei wird im Verzeichnis DATEN\\\r\n"
                                                "neu angelegt oder erweitert, wenn sie\r\n"
                                                "bereits vorhanden ist.\r\n"
                                                "Kein Name=Datei bearbeiten");
    m_dateiname = ohne_randleerzeichen(m_umgebung.dialoge.eingabe(eingabe));
    // An empty name leads straight to editing. m_dateiname stays empty then, and bearbeiten()
    // reads from it that there is no entry of new questions to fall back on.
    if (m_dateiname.isEmpty())
        bearbeiten();
    show();
    frage->setFocus();
}

// --- Neue Fragen -------------------------------------------------------------------------

Eintrag ratewerkform::eingabe_lesen() const {
    Eintrag neu;
    for (int f = 0; f < feldanzahl; ++f)
        neu.feld[size_t(f)] = feldtext(f);
    return neu;
}

// Clearing fires textChanged, which has no effect while no catalogue is open.
void ratewerkform::eingabe_leeren() {
    frage->clear();
    for (QLineEdit* f : antwort)
        f->clear();
    bildpfad->clear();
    richtig->clear();
    soundpfad->clear();
    Check2->setChecked(false);
}

void ratewerkform::speichern() {
    // Done on each save, before the question is checked: folder and file can therefore exist
    // although the question is then turned down.
    const Katalogziel ziel = katalog_bereitstellen(m_startverzeichnis, m_dateiname);
    // Comes before the error test because a new folder and a failure to open the file can occur
    // together.
    if (ziel.ordner_angelegt)
        m_umgebung.dialoge.zeigen(
            QCoreApplication::translate("Ratewerk", "Neues Verzeichnis [DATEN] angelegt."),
            QCoreApplication::translate("Ratewerk", "[DATEN\\] nicht gefunden !"),
            Symbol::information);
    if (!ziel.fehler.isEmpty()) {
        m_umgebung.dialoge.zeigen(ziel.fehler, {}, Symbol::fehler);
        return;
    }
    const Eintrag neu = eingabe_lesen();
    if (const auto fehler = frage_prüfen(neu)) {
        m_umgebung.dialoge.zeigen(fehler->meldung);
        eingabefeld(fehler->feld)->setFocus();
        return;
    }
    // Sonst prüft das Verlassen des Feldes; hier fängt es, was auf anderem Weg hineinkam.
    if (!richtig_zulässig(neu.feld[Feld::richtig])) {
        richtig_prüfen();
        return;
    }
    const Anhängeergebnis ergebnis = frage_anhängen(ziel.pfad, neu);
    if (!ergebnis.ok()) {
        m_umgebung.dialoge.zeigen(ergebnis.fehler, {}, Symbol::fehler);
        if (ergebnis.feld >= 0 && ergebnis.feld < feldanzahl)
            eingabefeld(ergebnis.feld)->setFocus();
        return;
    }
    // Cleared after the append has succeeded; the returns for a failed check or append leave the
    // other input in place for another try.
    eingabe_leeren();
    frage->setFocus();
    ++m_gespeichert;
    // Label10 shows this count in this mode and the position while editing.
    Label10->setText(QString::number(m_gespeichert));
    // Der Fokus springt ins leere Fragefeld; dass gespeichert wurde, sagt die Zahl.
    ansagen(*this,
            QCoreApplication::translate("Ratewerk", "Gespeichert, %n Fragen in dieser Sitzung.",
                                        nullptr, int(m_gespeichert)));
}

void ratewerkform::richtig_prüfen() {
    if (m_prüfe_richtig || richtig_zulässig(richtig->text()))
        return;
    // The dialog can take the focus from richtig, and that brings eventFilter() back here; the
    // flag stops a second message.
    m_prüfe_richtig = true;
    m_umgebung.dialoge.zeigen(QCoreApplication::translate("Ratewerk", "1,2,3 oder 4 eingeben !"),
                              QCoreApplication::translate("Ratewerk", "Falscher Wert :-("),
                              Symbol::fehler);
    richtig->clear();
    richtig->setFocus();
    m_prüfe_richtig = false;
}

// --- Bearbeiten eines Katalogs ------------------------------------------------------------

void ratewerkform::bearbeiten() {
    Command1->show();
    DateiDialog dialog;
    dialog.titel = QCoreApplication::translate("Ratewerk", "Bearbeiten eines Fragenkataloges");
    dialog.nachfragen_vor_neuanlage = true;
    // Repeats while opening fails and no file name was given. With a name, a failure or a
    // cancelled dialog returns to the entry of new questions; without one, cancelling ends the
    // program.
    for (;;) {
        const DateiWahl wahl = m_umgebung.dialoge.öffnen(dialog);
        if (wahl.abgebrochen) {
            if (m_dateiname.isEmpty()) {
                hide();
                m_umgebung.ende.beenden(0);
            }
            return;
        }
        const auto geöffnet = m_bearbeitung.öffnen(wahl.pfad);
        // Success can carry a message too: damaged lines were opened and the user is warned.
        if (geöffnet) {
            if (!geöffnet.meldung.isEmpty())
                m_umgebung.dialoge.zeigen(geöffnet.meldung, {}, Symbol::warnung);
            break;
        }
        m_umgebung.dialoge.zeigen(geöffnet.meldung, {}, Symbol::fehler);
        // Beim Start ohne Namen gibt es nichts anderes zu tun als einen Katalog zu wählen.
        if (!m_dateiname.isEmpty())
            return;
    }
    bearbeitung_beginnen();
}

// Hiding bearbeitenknopf keeps a second catalogue from being opened over unsaved changes.
void ratewerkform::bearbeitung_beginnen() {
    UpDown1->show();
    löschknopf->show();
    Check1->show();
    bearbeitenknopf->hide();
    blättern();
}

// Maps a value of Feld to its widget. Check2 is returned for playknopf but also for a number
// outside the list, so where a failed save may name a reserve field, the range is tested first.
QWidget* ratewerkform::eingabefeld(int feld) const {
    switch (feld) {
    case Feld::frage:
        return frage;
    case antwort1:
    case antwort2:
    case antwort3:
    case antwort4:
        return antwort[size_t(feld - antwort1)];
    case Feld::bildpfad:
        return bildpfad;
    case Feld::richtig:
        return richtig;
    case Feld::soundpfad:
        return soundpfad;
    default:
        return Check2;
    }
}

QString ratewerkform::feldtext(int feld) const {
    if (feld == playknopf)
        return spielknopf_wert(Check2->isChecked());
    if (feld == Feld::frage)
        return klartext(frage);
    // The cast holds because the two fields that are not line edits have returned above.
    return static_cast<QLineEdit*>(eingabefeld(feld))->text();
}

void ratewerkform::feld_zeigen(int feld, const QString& text) {
    // Gelesene Texte werden ganz gezeigt; die Höchstlänge gilt nur für das, was dazukommt.
    if (feld == playknopf) {
        Check2->setChecked(text == QLatin1String("OK"));
    } else if (feld == Feld::frage) {
        // The limit must rise before the text goes in, or frage_begrenzen() would cut it: a
        // question 20 characters over fragelänge gets its own length as the limit. The next entry
        // shown sets it anew.
        frage->setProperty("höchstlänge", std::max<int>(fragelänge, int(text.size())));
        // Setting equal text would still throw away the cursor position and the undo history.
        if (klartext(frage) != text)
            frage->setPlainText(text);
    } else {
        auto* zeile = static_cast<QLineEdit*>(eingabefeld(feld));
        const int grenze = feld == Feld::richtig                               ? richtiglänge
                           : feld == Feld::bildpfad || feld == Feld::soundpfad ? ohne_grenze
                                                                               : antwortlänge;
        // The same order is needed here, as setText() cuts at the maximum. A smaller limit may
        // also cut the previous entry's text still in the field, a change that m_zeige_eintrag
        // keeps out of the catalogue.
        zeile->setMaxLength(std::max<int>(grenze, int(text.size())));
        zeile->setText(text);
    }
}

// Runs on the change signals of the fields. setze_feld() ignores equal text, so a signal without a
// real change leaves the line intact.
void ratewerkform::feld_geändert(int feld) {
    // Beim Zeigen steht schon im Eintrag, was die Felder anzeigen.
    if (m_bearbeitung.offen() && !m_zeige_eintrag)
        m_bearbeitung.setze_feld(feld, feldtext(feld));
}

void ratewerkform::blättern() {
    if (!m_bearbeitung.offen())
        return;
    const Eintrag eintrag = m_bearbeitung.aktuell();
    // Without the flag, showing would count as editing: going from a ticked entry to one whose
    // playknopf is empty unticks Check2, and NO would be written into that entry, so its line
    // would be rebuilt on saving.
    m_zeige_eintrag = true;
    for (int f = 0; f < feldanzahl; ++f)
        feld_zeigen(f, eintrag.feld[size_t(f)]);
    m_zeige_eintrag = false;
    Label10->setText(m_bearbeitung.stellung());
    // Beim Blättern hat der Knopf den Fokus; was nun in den Feldern steht, sagt niemand sonst.
    ansagen(*this, QCoreApplication::translate("Ratewerk", "Frage %1 von %2: %3")
                       .arg(m_bearbeitung.position() + 1)
                       .arg(m_bearbeitung.anzahl())
                       .arg(eintrag.feld[size_t(Feld::frage)]));
    // Asks for no message, since a missing picture would otherwise interrupt the user while
    // leafing.
    if (Check1->isChecked() && !bildpfad->text().isEmpty())
        vorschau_laden(false);
}

// Replaces the question's text with the mark; textChanged carries it into the entry, and saving
// leaves that entry out. Typing another question over it before saving takes the deletion back.
void ratewerkform::löschen() {
    frage->setPlainText(Katalogbearbeitung::löschmarke());
}

void ratewerkform::speichern2() {
    const auto ergebnis = m_bearbeitung.speichern();
    if (!ergebnis) {
        m_umgebung.dialoge.zeigen(ergebnis.meldung, {}, Symbol::fehler);
        if (ergebnis.eintrag >= 0) {
            // Position and fields have to change first, or the focus would land in a field of
            // another question.
            m_bearbeitung.gehe_zu(ergebnis.eintrag);
            blättern();
            if (ergebnis.feld >= 0 && ergebnis.feld < feldanzahl)
                eingabefeld(ergebnis.feld)->setFocus();
        }
        return;
    }
    // The catalogue is closed now. Left visible, Command1 would take the question still shown for
    // a new one and call speichern().
    UpDown1->hide();
    Check1->hide();
    Label10->clear();
    löschknopf->hide();
    Command1->hide();
    bearbeitenknopf->hide();
}

// --- Bilder und Klänge ---------------------------------------------------------------------

void ratewerkform::bild_wählen() {
    DateiDialog dialog;
    dialog.titel = QStringLiteral("BMP/JPG/GIF/WMF");
    dialog.filter = {QCoreApplication::translate("Ratewerk", "Bilder (*.bmp *.jpg *.gif *.wmf)"),
                     QCoreApplication::translate("Ratewerk", "Alle (*)")};
    dialog.nachfragen_vor_neuanlage = true;
    const DateiWahl wahl = m_umgebung.dialoge.öffnen(dialog);
    if (wahl.abgebrochen)
        return;
    // The field takes the name, while the picture is loaded by its path. In editing, this and the
    // clear() below both reach the entry through textChanged, so a rejected file leaves it without
    // a picture name.
    bildpfad->setText(wahl.name);
    const Bildladen geladen = bild->laden(QDir::fromNativeSeparators(wahl.pfad));
    if (geladen == Bildladen::kein_bild) {
        m_umgebung.dialoge.zeigen(
            QCoreApplication::translate("Ratewerk", "Dateityp wird nicht unterstützt :-("));
        bildpfad->clear();
    } else if (geladen == Bildladen::schriften_fehlen) {
        // Das Bild ist in Ordnung, nur diesem Rechner fehlen die Schriften: der Name bleibt.
        m_umgebung.dialoge.zeigen(bildladen_text(geladen), {}, Symbol::warnung);
    }
}

void ratewerkform::sound_wählen() {
    DateiDialog dialog;
    dialog.titel = QStringLiteral("WAV");
    dialog.filter = {QCoreApplication::translate("Ratewerk", "Sound (*.wav)"),
                     QCoreApplication::translate("Ratewerk", "Alle (*)")};
    dialog.nachfragen_vor_neuanlage = true;
    const DateiWahl wahl = m_umgebung.dialoge.öffnen(dialog);
    if (!wahl.abgebrochen)
        soundpfad->setText(wahl.name);
}

void ratewerkform::vorschau_laden(bool melden) {
    // Namen ohne Ordner gelten im Arbeitsordner, der dem zuletzt gewählten Ordner folgt.
    const QString pfad = pfad_auflösen(QDir::currentPath(), bildpfad->text());
    if (bild->laden(pfad) == Bildladen::datei_fehlt && melden)
        m_umgebung.dialoge.zeigen(QCoreApplication::translate("Ratewerk", "Bild nicht gefunden."),
                                  QCoreApplication::translate("Ratewerk", "FEHLER"),
                                  Symbol::fehler);
}

// Check1 already has its new state here. While it is off, blättern() loads nothing, so the picture
// held may belong to an earlier question and is loaded afresh.
void ratewerkform::vorschau_umschalten() {
    if (!Check1->isChecked()) {
        bild->hide();
        return;
    }
    bild->show();
    if (bildpfad->text().isEmpty())
        bild->leeren();
    else
        vorschau_laden(true);
}

// --- Ereignisse ----------------------------------------------------------------------------

bool ratewerkform::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Returning true keeps the double click from the line edit, which would select a word.
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        if (objekt == bildpfad) {
            bild_wählen();
            return true;
        }
        if (objekt == soundpfad) {
            sound_wählen();
            return true;
        }
    }
    // FocusOut is not swallowed: the field itself still has to handle losing the focus.
    if (objekt == richtig && ereignis->type() == QEvent::FocusOut) {
        // Nur wenn der Fokus im Fenster weiterwandert, nicht beim Wechsel in ein anderes.
        const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
            richtig_prüfen();
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void ratewerkform::closeEvent(QCloseEvent* ereignis) {
    // Das Schließfeld beendet wie "Ende": Gespeichertes steht schon im Katalog.
    ereignis->accept();
    m_umgebung.ende.beenden(0);
}
