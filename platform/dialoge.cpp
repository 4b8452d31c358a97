/*
 * Shows modal messages, text prompts and file dialogs. The public methods of Dialoge fill in
 * defaults and handle the working directory, then call the protected virtual methods, which
 * QtDialoge implements with Qt's dialogs. Messages and prompts adapt to a full-screen parent
 * before they run. File dialogs share one setup routine, and their result goes through one
 * function that turns a path into a DateiWahl.
 */
#include "platform/dialoge.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace {
QString programmname() {
    return QCoreApplication::applicationName();
}

QMessageBox::Icon qt_symbol(Symbol symbol) {
    switch (symbol) {
    case Symbol::information:
        return QMessageBox::Information;
    case Symbol::frage:
        return QMessageBox::Question;
    case Symbol::warnung:
        return QMessageBox::Warning;
    case Symbol::fehler:
        return QMessageBox::Critical;
    case Symbol::keins:
        break;
    }
    return QMessageBox::NoIcon;
}

// An empty path yields the default DateiWahl, which counts as cancelled. Otherwise the path is
// made absolute and given the platform's separators.
DateiWahl gewählt(const QString& pfad) {
    DateiWahl wahl;
    if (pfad.isEmpty())
        return wahl;
    wahl.abgebrochen = false;
    wahl.pfad = QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
    wahl.name = QFileInfo(pfad).fileName();
    return wahl;
}

void dateidialog_einrichten(QFileDialog& fenster, const DateiDialog& dialog) {
    fenster.setWindowTitle(dialog.titel);
    if (!dialog.filter.isEmpty()) {
        fenster.setNameFilters(dialog.filter);
        // An index outside the list leaves the dialog's own filter choice: with two filters, only
        // 0 and 1 select one.
        if (dialog.gewählter_filter >= 0 && dialog.gewählter_filter < dialog.filter.size())
            fenster.selectNameFilter(dialog.filter.at(dialog.gewählter_filter));
    }
    if (!dialog.dateiname.isEmpty())
        fenster.selectFile(dialog.dateiname);
}
// Zeigt das Programm im Vollbild (Eigenschaften "vollbild" und "maßstab" seines Fensters), steht
// eine Meldung groß wie das Spiel und mittig auf dessen Bildschirm, damit man sie im Raum liest.
void wie_das_fenster(QDialog& dialog, const QWidget* fenster) {
    // A window without the property gives an invalid QVariant, which reads as false, so ordinary
    // windows leave the dialog unchanged.
    if (!fenster || !fenster->property("vollbild").toBool())
        return;
    const double maßstab = fenster->property("maßstab").toDouble();
    // Only enlarges: at 1.5 a 10-point font becomes 15 points, while a scale of 1 or less keeps
    // the normal size.
    if (maßstab > 1) {
        QFont schrift = dialog.font();
        schrift.setPointSizeF(schrift.pointSizeF() * maßstab);
        dialog.setFont(schrift);
    }
    // Der Bildschirm unter der Mitte des Fensters: den weiß das Fenstersystem sofort, das
    // eigene Wissen des Fensters folgt erst mit dem nächsten Ereignis.
    QScreen* schirm = QGuiApplication::screenAt(fenster->geometry().center());
    // screenAt() returns null when the centre lies on no screen, for instance with a window pushed
    // past the edge.
    if (!schirm)
        schirm = fenster->screen();
    if (schirm) {
        dialog.setScreen(schirm);
        // Deferred until exec() runs its event loop, because the frame size is not settled before
        // the dialog is shown. With the dialog as context object, the call is dropped if the
        // dialog is destroyed first.
        QTimer::singleShot(0, &dialog, [&dialog, schirm] {
            QRect ort = dialog.frameGeometry();
            ort.moveCenter(schirm->geometry().center());
            dialog.move(ort.topLeft());
        });
    }
}
} // namespace

// Takes the message by value so the missing title can be filled in without changing the caller's
// object.
Antwort Dialoge::zeigen(Meldung meldung) {
    if (meldung.titel.isEmpty())
        meldung.titel = programmname();
    return meldung_zeigen(meldung);
}

Antwort Dialoge::zeigen(const QString& text, const QString& titel, Symbol symbol, Knöpfe knöpfe,
                        bool systemmodal) {
    return zeigen(Meldung{text, titel, symbol, knöpfe, systemmodal});
}

QString Dialoge::eingabe(Eingabe eingabe) {
    if (eingabe.titel.isEmpty())
        eingabe.titel = programmname();
    return eingabe_zeigen(eingabe);
}

DateiWahl Dialoge::öffnen(const DateiDialog& dialog) {
    DateiWahl wahl = öffnen_zeigen(dialog);
    // Cancelling leaves the working directory alone, and so does speichern(). The path is
    // converted back from native separators before Qt takes it apart.
    if (!wahl.abgebrochen)
        QDir::setCurrent(QFileInfo(QDir::fromNativeSeparators(wahl.pfad)).absolutePath());
    return wahl;
}

DateiWahl Dialoge::speichern(const DateiDialog& dialog) {
    return speichern_zeigen(dialog);
}

Antwort QtDialoge::meldung_zeigen(const Meldung& meldung) {
    // Systemmodal: die Frage steht für sich über allen Fenstern, auch wenn unser Fenster
    // gerade verkleinert ist (ein Kind des verkleinerten Fensters bliebe sonst unsichtbar).
    QMessageBox box(qt_symbol(meldung.symbol), meldung.titel, meldung.text,
                    meldung.knöpfe == Knöpfe::ja_nein ? QMessageBox::Yes | QMessageBox::No
                                                      : QMessageBox::Ok,
                    meldung.systemmodal ? nullptr : m_eltern);
    if (meldung.systemmodal) {
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    wie_das_fenster(box, m_eltern);
    const int knopf = box.exec();
    // An OK message answers ok however it was closed, so callers need not handle a dismissed box.
    if (meldung.knöpfe == Knöpfe::ok)
        return Antwort::ok;
    // Anything but Yes counts as nein, including closing the box with Escape.
    return knopf == QMessageBox::Yes ? Antwort::ja : Antwort::nein;
}

QString QtDialoge::eingabe_zeigen(const Eingabe& eingabe) {
    QInputDialog dialog(m_eltern);
    dialog.setWindowTitle(eingabe.titel);
    dialog.setLabelText(eingabe.aufforderung);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(eingabe.vorgabe);
    wie_das_fenster(dialog, m_eltern);
    // Confirming an empty field and cancelling both return an empty text, so callers cannot tell
    // them apart.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

DateiWahl QtDialoge::öffnen_zeigen(const DateiDialog& dialog) {
    QFileDialog fenster(m_eltern);
    dateidialog_einrichten(fenster, dialog);
    fenster.setAcceptMode(QFileDialog::AcceptOpen);
    fenster.setFileMode(QFileDialog::ExistingFile);
    if (fenster.exec() != QDialog::Accepted || fenster.selectedFiles().isEmpty())
        return {};
    return gewählt(fenster.selectedFiles().constFirst());
}

DateiWahl QtDialoge::speichern_zeigen(const DateiDialog& dialog) {
    // Declining to create the file starts over with a fresh dialog and the original suggestion;
    // cancelling the dialog itself ends the loop.
    for (;;) {
        QFileDialog fenster(m_eltern);
        dateidialog_einrichten(fenster, dialog);
        fenster.setAcceptMode(QFileDialog::AcceptSave);
        fenster.setFileMode(QFileDialog::AnyFile);
        if (fenster.exec() != QDialog::Accepted || fenster.selectedFiles().isEmpty())
            return {};
        const QString pfad = fenster.selectedFiles().constFirst();
        // Asks only about new files. For an existing one, QFileDialog in save mode already asks by
        // default whether to overwrite it.
        if (dialog.nachfragen_vor_neuanlage && !QFileInfo::exists(pfad)) {
            const auto antwort = QMessageBox::question(
                m_eltern, dialog.titel,
                QCoreApplication::translate("Fenstersystem",
                                            "%1 existiert nicht.\nSoll die Datei erstellt werden?")
                    .arg(QFileInfo(pfad).fileName()));
            if (antwort != QMessageBox::Yes)
                continue;
        }
        return gewählt(pfad);
    }
}
