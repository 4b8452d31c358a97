/*
 * Three Qt list widgets browse mounted drives, a folder tree and a folder's files, and one
 * function wires them together. A choice in one list goes out as a signal, and the receiver sets
 * its own state, rebuilds its rows and may signal in turn. The chain ends because a list announces
 * only a real change and the drive handler ignores a drive the folder already lies on. Drive and
 * folder rows keep their path as item data, since the visible text is a label or indented.
 */
#include "platform/listen.h"

#include "platform/orte.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStyle>

#include <algorithm>

namespace {
// Resolves symlinks so that paths compare by their real location. A path that does not exist gives
// an empty string, which laufwerk_von() takes as "no drive".
QString echter_pfad(const QString& pfad) {
    if (pfad.isEmpty())
        return {};
    return QFileInfo(pfad).canonicalFilePath();
}

// The slash is appended so that whole path components match: /mnt/ab does not lie under /mnt/a.
// The root needs its own case, because "/" plus a slash would look for "//" and match nothing.
bool liegt_unter(const QString& pfad, const QString& wurzel) {
    if (wurzel == QLatin1String("/"))
        return pfad.startsWith(wurzel);
    return pfad == wurzel || pfad.startsWith(wurzel + QLatin1Char('/'));
}

QString eingerückt(int ebene, const QString& text) {
    return QString(ebene * 2, u' ') + text;
}
} // namespace

Laufwerksliste::Laufwerksliste(QWidget* eltern) : QListWidget(eltern) {
    setObjectName(QStringLiteral("laufwerksliste"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!m_füllen)
            emit laufwerkGewechselt(laufwerk());
    });
    aktualisieren();
    setze_laufwerk(QDir::currentPath());
}

// The old root is read before clear() removes the item holding it. While m_füllen is set, row
// changes stay silent, so a rebuild yields at most one signal at the end. If the old drive is
// gone, nothing is selected and that signal carries an empty string, which the handler in
// listen_verbinden() skips.
void Laufwerksliste::aktualisieren() {
    const QString bisher = laufwerk();
    const QList<Ort> orte = orte_des_rechners();
    m_füllen = true;
    clear();
    for (const Ort& d : orte) {
        const QString text = d.name.isEmpty() || d.name == d.wurzel
                                 ? d.wurzel
                                 : QStringLiteral("%1 (%2)").arg(d.name, d.wurzel);
        const QStyle::StandardPixmap symbol = d.art == Ort::rechner ? QStyle::SP_ComputerIcon
                                              : d.art == Ort::heim  ? QStyle::SP_DirHomeIcon
                                                                    : QStyle::SP_DriveHDIcon;
        auto* eintrag = new QListWidgetItem(style()->standardIcon(symbol), text, this);
        eintrag->setData(pfadrolle, d.wurzel);
        if (d.wurzel == bisher)
            setCurrentItem(eintrag);
    }
    m_füllen = false;
    if (laufwerk() != bisher)
        emit laufwerkGewechselt(laufwerk());
}

QString Laufwerksliste::laufwerk() const {
    const QListWidgetItem* eintrag = currentItem();
    return eintrag ? eintrag->data(pfadrolle).toString() : QString();
}

QString Laufwerksliste::laufwerk_von(const QString& pfad) const {
    const QString echt = echter_pfad(pfad);
    if (echt.isEmpty())
        return {};
    // Eingehängtes liegt in anderen Laufwerken; das innerste, also längste, passt.
    QString beste;
    for (int i = 0; i < count(); ++i) {
        const QString wurzel = item(i)->data(pfadrolle).toString();
        // With the roots / and /media/x, the path /media/x/a lies under both; length 8 beats
        // length 1, so /media/x wins whatever the row order.
        if (liegt_unter(echt, wurzel) && wurzel.size() > beste.size())
            beste = wurzel;
    }
    return beste;
}

// Selecting a row that is already current emits nothing, so a repeated call returns true without a
// signal.
bool Laufwerksliste::setze_laufwerk(const QString& pfad) {
    const QString wurzel = laufwerk_von(pfad);
    if (wurzel.isEmpty())
        return false;
    for (int i = 0; i < count(); ++i)
        if (item(i)->data(pfadrolle).toString() == wurzel)
            setCurrentRow(i);
    return true;
}

Ordnerliste::Ordnerliste(QWidget* eltern) : QListWidget(eltern) {
    setObjectName(QStringLiteral("ordnerliste"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* eintrag) {
        // The rebuild this triggers deletes the activated item; toString() has already made a
        // separate string, so the path outlives it.
        setze_ordner(eintrag->data(pfadrolle).toString());
    });
    setze_ordner(QDir::currentPath());
}

bool Ordnerliste::setze_ordner(const QString& pfad) {
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    const QString neu = info.canonicalFilePath();
    const bool gewechselt = neu != m_ordner;
    // Stored before the rebuild, because aktualisieren() starts from m_ordner and treats a
    // differing result as a fallback that it announces itself.
    m_ordner = neu;
    aktualisieren();
    if (gewechselt)
        emit ordnerGewechselt(m_ordner);
    return true;
}

void Ordnerliste::aktualisieren() {
    // Ist der Ordner inzwischen verschwunden, geht es zum nächsten noch vorhandenen darüber.
    QString ordner = m_ordner;
    // The root is its own parent, so reaching it without finding a folder empties the string and
    // ends the loop. The list is then left empty, while m_ordner keeps its value for the next
    // attempt.
    while (!ordner.isEmpty() && !QFileInfo(ordner).isDir()) {
        const QString darüber = QFileInfo(ordner).absolutePath();
        ordner = darüber == ordner ? QString() : darüber;
    }

    clear();
    if (ordner.isEmpty())
        return;

    QStringList weg;
    QDir d(ordner);
    // Walks upwards but prepends, so the root comes first: /a/b gives "/", "/a", "/a/b" at levels
    // 0 to 2. Its subfolders then follow at level 3, indented by six spaces.
    do
        weg.prepend(d.absolutePath());
    while (d.cdUp());

    const QIcon offen = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon zu = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (int ebene = 0; ebene < weg.size(); ++ebene) {
        const QString& p = weg.at(ebene);
        // The root has no file name, so its full path serves as the label.
        const QString name = QFileInfo(p).fileName().isEmpty() ? p : QFileInfo(p).fileName();
        auto* eintrag = new QListWidgetItem(offen, eingerückt(ebene, name), this);
        eintrag->setData(pfadrolle, p);
    }
    setCurrentRow(int(weg.size()) - 1);

    const QFileInfoList unterordner = QDir(ordner).entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& u : unterordner) {
        auto* eintrag = new QListWidgetItem(zu, eingerückt(int(weg.size()), u.fileName()), this);
        eintrag->setData(pfadrolle, u.absoluteFilePath());
    }

    // Reached with a difference only after falling back to a parent. The signal comes last so that
    // receivers find the rows and ordner() already up to date.
    if (ordner != m_ordner) {
        m_ordner = ordner;
        emit ordnerGewechselt(m_ordner);
    }
}

Dateiliste::Dateiliste(QWidget* eltern) : QListWidget(eltern) {
    setObjectName(QStringLiteral("dateiliste"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* eintrag) {
        // Rows hold bare file names, so the folder has to be put in front here.
        emit dateiGeoeffnet(QDir(m_ordner).filePath(eintrag->text()));
    });
}

bool Dateiliste::setze_ordner(const QString& pfad) {
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.isDir())
        return false;
    const QString neu = info.canonicalFilePath();
    if (neu != m_ordner) {
        m_ordner = neu;
        // Without this, aktualisieren() would carry the selection over by name and mark a file in
        // the new folder that merely shares its name.
        clear(); // die Markierung gehört zum alten Ordner
    }
    aktualisieren();
    return true;
}

// Selected files that still match stay selected; the others lose their mark along with their row.
void Dateiliste::setze_muster(const QString& muster) {
    m_muster = muster;
    aktualisieren();
}

void Dateiliste::aktualisieren() {
    const QStringList markiert = gewählte_dateien();
    clear();
    if (m_ordner.isEmpty())
        return;
    // "*.dat; ;*.txt" becomes the two filters "*.dat" and "*.txt". If no part remains, the empty
    // filter list lets every file name through.
    QStringList filter;
    for (const QString& teil : m_muster.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!teil.trimmed().isEmpty())
            filter.append(teil.trimmed());
    // Versteckte Dateien gehören dazu. Ein Systemattribut kennt das Dateisystem hier nicht, solche
    // Dateien sind gewöhnliche Dateien. Pipes, Sockets und Geräte bleiben draußen: das Öffnen
    // einer Pipe würde hängen. Ohne QDir::CaseSensitive gilt das Muster ohne Schreibweise.
    const QStringList namen =
        QDir(m_ordner).entryList(filter, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : namen) {
        auto* eintrag = new QListWidgetItem(name, this);
        // Selection belongs to the view, so this works only because the item was created with the
        // list as its parent.
        eintrag->setSelected(markiert.contains(name));
    }
}

QStringList Dateiliste::dateien() const {
    QStringList namen;
    for (int i = 0; i < count(); ++i)
        namen.append(item(i)->text());
    return namen;
}

QStringList Dateiliste::gewählte_dateien() const {
    QStringList namen;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            namen.append(item(i)->text());
    return namen;
}

void listen_verbinden(Laufwerksliste& laufwerke, Ordnerliste& ordner, Dateiliste& dateien) {
    // The lists may be destroyed independently of each other, so the handlers hold guarded
    // pointers that turn null instead of dangling.
    QPointer<Laufwerksliste> lw(&laufwerke);
    QPointer<Ordnerliste> ol(&ordner);
    QPointer<Dateiliste> dl(&dateien);
    QObject::connect(&laufwerke, &Laufwerksliste::laufwerkGewechselt, &ordner,
                     [lw, ol](const QString& wurzel) {
                         // Kommt der Wechsel vom Ordner selbst, bleibt er, wo er ist.
                         if (!lw || wurzel.isEmpty() || lw->laufwerk_von(ol->ordner()) == wurzel)
                             return;
                         // A failed change leaves the folder untouched. Moving the drive row back
                         // signals once more, and the check above stops it, since the folder
                         // already lies on that drive.
                         if (!ol->setze_ordner(wurzel))
                             lw->setze_laufwerk(ol->ordner()); // Laufwerk nicht lesbar: zurück
                     });
    QObject::connect(&ordner, &Ordnerliste::ordnerGewechselt, &dateien,
                     [lw, dl](const QString& pfad) {
                         dl->setze_ordner(pfad);
                         // The drive list is neither sender nor context of this connection, so its
                         // destruction does not end it and the pointer must be tested.
                         if (lw)
                             lw->setze_laufwerk(pfad);
                     });
    // The folder list chose its folder in its constructor, before these connections existed, so
    // the other two are brought into line by hand.
    dateien.setze_ordner(ordner.ordner());
    laufwerke.setze_laufwerk(ordner.ordner());
}
