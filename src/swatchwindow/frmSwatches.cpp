/*
 * Runs the Swatches window: it shows one set of the store, lets it be edited, imported and
 * exported, and reports chosen colours by signal. An edit goes to store_ first, and the controls
 * are then filled again from disk, so the list shows what the file holds, not what was asked for.
 * file_ names the current set's file, shown_ is the set as last read, in the order of the list's
 * rows, and filling_ is up while code fills the controls, so that their signals are not taken for
 * the user's. Reloading replaces the note, so messages are set after it.
 */
#include "swatchwindow/frmSwatches.h"

#include "clipboard/ClipboardReplace.h"
#include "formats/Formats.h"
#include "formats/UserFormat.h"
#include "os/NativePath.h"
#include "os/RegularFileRead.h"
#include "os/SafeFileWrite.h"
#include "settings/SwatchesOptions.h"
#include "settings/UserFormatOptions.h"
#include "swatches/Shades.h"
#include "swatches/SwatchExport.h"
#include "swatches/SwatchImport.h"
#include "swatchwindow/SwatchList.h"
#include "widgets/FRMS.h"
#include "windowing/WindowManager.h"

#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tintora
{

namespace
{

QIcon Chip(qint32 color, int size)
{
    QPixmap chip(size, size);
    // Red is in the lowest byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    chip.fill(QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF));
    QPainter frame(&chip);
    frame.setPen(QColor(0, 0, 0, 96));
    // A one-pixel outline reaches one pixel past the width and height given, hence size - 1; with
    // the full size its right and bottom edges would fall outside the pixmap.
    frame.drawRect(0, 0, size - 1, size - 1);
    return QIcon(chip);
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Enter belongs to the list: it chooses the swatch.
    button->setAutoDefault(false);
    return button;
}

QAction *AddItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// The row of `swatch` in `set`: `row` while it still holds it, else the
// first that does; -1 when the file no longer has it.
int FindSwatch(const SwatchSet &set, int row, const Swatch &swatch)
{
    // The row is tried first because a set may hold the same name and colour twice; a search alone
    // would always hit the first of them.
    if (row >= 0 && row < set.swatches.size() && set.swatches[row] == swatch)
        return row;
    return int(set.swatches.indexOf(swatch));
}

} // namespace

frmSwatches::frmSwatches(QWidget *owner, const QString &folder)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      store_(folder), valueText_(DefaultCssValueFormat().write)
{
    setObjectName(QStringLiteral("frmSwatches"));
    setWindowTitle(QStringLiteral("Swatches"));
    setAcceptDrops(true);
    BuildControls();
    // Only remembered here. The list stays empty until showEvent() reloads, and reload() copes
    // with a file that has gone since.
    file_ = OptSwatchesSetGet();
    RegisterLoadedForm(this);
}

frmSwatches::~frmSwatches() = default;

void frmSwatches::BuildControls()
{
    auto *outer = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    lblSet = new QLabel(QStringLiteral("&Set:"), this);
    lblSet->setObjectName(QStringLiteral("lblSet"));
    cboSet = new QComboBox(this);
    cboSet->setObjectName(QStringLiteral("cboSet"));
    cboSet->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboSet->setMinimumContentsLength(14);
    lblSet->setBuddy(cboSet);
    cmdSet = MakeButton(this, QStringLiteral("cmdSet"), QStringLiteral("Se&ts"));
    mnuSet = new QMenu(cmdSet);
    mnuSet->setObjectName(QStringLiteral("mnuSet"));
    connect(AddItem(mnuSet, QStringLiteral("mnuSetNew"), QStringLiteral("&New Set...")), &QAction::triggered,
            this, &frmSwatches::mnuSetNew_Click);
    connect(AddItem(mnuSet, QStringLiteral("mnuSetRename"), QStringLiteral("&Rename Set...")),
            &QAction::triggered, this, &frmSwatches::mnuSetRename_Click);
    connect(AddItem(mnuSet, QStringLiteral("mnuSetDuplicate"), QStringLiteral("&Duplicate Set...")),
            &QAction::triggered, this, &frmSwatches::mnuSetDuplicate_Click);
    mnuSet->addSeparator();
    connect(AddItem(mnuSet, QStringLiteral("mnuSetDelete"), QStringLiteral("De&lete Set...")),
            &QAction::triggered, this, &frmSwatches::mnuSetDelete_Click);
    cmdSet->setMenu(mnuSet);
    top->addWidget(lblSet);
    top->addWidget(cboSet, 1);
    top->addWidget(cmdSet);
    outer->addLayout(top);

    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    // Notes quote file names, set names and texts from imports; as plain text, a name with angle
    // brackets is shown as it is and not read as markup.
    lblNote->setTextFormat(Qt::PlainText);
    lblNote->setWordWrap(true);
    lblNote->hide();
    outer->addWidget(lblNote);

    lstSwatches = new SwatchList(this);
    lstSwatches->setObjectName(QStringLiteral("lstSwatches"));
    // Chips are as high as the text, so they follow the font.
    const int chip = fontMetrics().height();
    lstSwatches->setIconSize(QSize(chip, chip));
    // The name column starts wide enough for the longest CSS colour name with its chip and some
    // room around them.
    lstSwatches->header()->resizeSection(
        0, fontMetrics().horizontalAdvance(QStringLiteral("lightgoldenrodyellow")) + chip + 16);
    outer->addWidget(lstSwatches, 1);

    // Access keys: none of the main window's menu bar (F, E, V, O, H), whose
    // keys a tool window of it shares.
    auto *buttons = new QGridLayout;
    cmdAdd = MakeButton(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cmdShades = MakeButton(this, QStringLiteral("cmdShades"), QStringLiteral("&Make Shades..."));
    cmdImport = MakeButton(this, QStringLiteral("cmdImport"), QStringLiteral("&Import..."));
    cmdPaste = MakeButton(this, QStringLiteral("cmdPaste"), QStringLiteral("&Paste"));
    cmdExport = MakeButton(this, QStringLiteral("cmdExport"), QStringLiteral("E&xport"));
    cmdAdd->setToolTip(QStringLiteral("Add the selected color to the set (Ctrl+D in the main window)"));
    cmdPaste->setToolTip(QStringLiteral("Make a set of the colors in the clipboard's text"));
    buttons->addWidget(cmdAdd, 0, 0);
    buttons->addWidget(cmdShades, 0, 1);
    buttons->addWidget(cmdExport, 0, 2);
    buttons->addWidget(cmdImport, 1, 0);
    buttons->addWidget(cmdPaste, 1, 1);
    outer->addLayout(buttons);
    BuildExportMenu();

    connect(cboSet, &QComboBox::activated, this, &frmSwatches::cboSet_Activated);
    connect(cmdAdd, &QPushButton::clicked, this, &frmSwatches::cmdAdd_Click);
    connect(cmdShades, &QPushButton::clicked, this, &frmSwatches::cmdShades_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmSwatches::cmdImport_Click);
    connect(cmdPaste, &QPushButton::clicked, this, &frmSwatches::cmdPaste_Click);
    // The colour comes from the item itself, where ShowSet() put it, so a click needs no row
    // number.
    connect(lstSwatches, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { emit colorChosen(item->data(0, Qt::UserRole).toInt()); });
    connect(lstSwatches, &SwatchList::chooseRequested, this, [this](int row) {
        // The request carries a row of the list; it is checked against shown_ before it is used as
        // an index.
        if (row < shown_.set.swatches.size())
            emit colorChosen(shown_.set.swatches[row].color);
    });
    connect(lstSwatches, &SwatchList::copyRequested, this, [this](int row) {
        if (row >= shown_.set.swatches.size())
            return;
        auto data = std::make_unique<QMimeData>();
        // The same function fills the value column, so the text copied is the one the row shows.
        data->setText(valueText_(shown_.set.swatches[row].color));
        ReplaceClipboard(std::move(data));
    });
    // The lambda works on the set as the store has just read it, at the place `at` where the
    // swatch is now, which need not be the row that was asked for. The row is also the one to
    // select afterwards, so the next swatch moves under the selection.
    connect(lstSwatches, &SwatchList::removeRequested, this, [this](int row) {
        ChangeSwatch(
            row,
            [](SwatchSet &set, int at) {
                set.swatches.removeAt(at);
                return true;
            },
            row);
    });
    connect(lstSwatches, &SwatchList::moveRequested, this, [this](int from, int to) {
        ChangeSwatch(
            from,
            [to](SwatchSet &set, int at) {
                // `to` was counted in the list, and the file may have become shorter since: a
                // target of 9 in a set that now holds 6 swatches becomes 5.
                set.swatches.move(at, qBound(0, to, int(set.swatches.size()) - 1));
                return true;
            },
            to);
    });
    connect(lstSwatches, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        // itemChanged also comes when code sets a text or an icon. Without the check on filling_,
        // filling the list would start a rename for its rows.
        if (!filling_ && column == 0)
            Rename(item);
    });
    connect(lstSwatches, &SwatchList::filesDropped, this, [this](const QList<QUrl> &urls) {
        QStringList paths;
        for (const QUrl &url : urls)
            if (url.isLocalFile())
                paths << url.toLocalFile();
        ImportFiles(paths);
    });
}

// Builds the export menu from the format tables. Its actions keep references to the table entries,
// so those must live at least as long as this window. The user's own formats are added to the copy
// menu when it opens, and the CSS value choice at the end exports nothing but sets cssValue_ for
// later exports.
void frmSwatches::BuildExportMenu()
{
    mnuExport = new QMenu(cmdExport);
    mnuExport->setObjectName(QStringLiteral("mnuExport"));
    mnuExportCopy = mnuExport->addMenu(QStringLiteral("&Copy to Clipboard"));
    mnuExportCopy->setObjectName(QStringLiteral("mnuExportCopy"));
    mnuExportSave = mnuExport->addMenu(QStringLiteral("&Save to File"));
    mnuExportSave->setObjectName(QStringLiteral("mnuExportSave"));
    for (const SwatchExportFormat &format : SwatchExportFormats()) {
        const QString caption = QString::fromUtf8(format.caption);
        // A binary format has no text to put on the clipboard, so it is offered for files alone.
        if (!format.binary)
            connect(
                AddItem(mnuExportCopy, QStringLiteral("mnuExportCopy_") + QLatin1String(format.key), caption),
                &QAction::triggered, this, [this, &format] { ExportTo(format, false); });
        connect(AddItem(mnuExportSave, QStringLiteral("mnuExportSave_") + QLatin1String(format.key),
                        caption + QStringLiteral("...")),
                &QAction::triggered, this, [this, &format] { ExportTo(format, true); });
    }
    // The user's own formats come after a line, read each time the menu opens.
    connect(mnuExportCopy, &QMenu::aboutToShow, this, [this] {
        // The two properties mark what the last opening added, the line as well as the formats;
        // the fixed entries have neither and stay. Without this, each opening would add the same
        // formats again.
        for (QAction *action : mnuExportCopy->actions())
            if (action->property("userFormat").isValid() || action->property("userLine").isValid())
                delete action;
        const QList<UserColorFormat> user = OptUserFormatsGet();
        if (user.isEmpty())
            return;
        mnuExportCopy->addSeparator()->setProperty("userLine", true);
        for (int i = 0; i < user.size(); ++i) {
            // A single & in a menu caption marks an access key. Doubled, it is shown: "R&D" is
            // passed as "R&&D" and reads R&D.
            QAction *action = mnuExportCopy->addAction(
                QString(user[i].name).replace(QLatin1Char('&'), QStringLiteral("&&")));
            action->setProperty("userFormat", i);
            connect(action, &QAction::triggered, this, [this, i] { ExportUserFormat(i); });
        }
    });

    mnuExport->addSeparator();
    QMenu *values = mnuExport->addMenu(QStringLiteral("CSS &Values"));
    values->setObjectName(QStringLiteral("mnuExportCssValues"));
    // An action group is exclusive by default, so checking one value format unchecks the one
    // before.
    auto *group = new QActionGroup(values);
    for (const ColorFormat &format : ColorFormats()) {
        if (!IsCssValueFormat(format))
            continue;
        QAction *action = values->addAction(QString::fromUtf8(format.caption));
        action->setCheckable(true);
        // The default is recognised by its address, not by comparing its fields.
        action->setChecked(&format == &DefaultCssValueFormat());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, &format] { cssValue_ = &format; });
    }
    cmdExport->setMenu(mnuExport);
}

QSize frmSwatches::fullSize() const
{
    return sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 44, fontMetrics().height() * 24));
}

// The least width the layout can do with, without the window frame; PlaceSwatches() adds the
// frame's margins.
int frmSwatches::narrowestWidth() const
{
    return minimumSizeHint().width();
}

void frmSwatches::setSelectedColor(qint32 color)
{
    // Kept for Add, and for Make Shades when no swatch of the list is selected. Nothing is
    // redrawn, as the window does not show this colour.
    selected_ = color;
}

// Sets how a colour is written, both in the value column and when a row is copied. The function is
// called for each row, so it must not be empty.
void frmSwatches::setValueText(std::function<QString(qint32)> valueText)
{
    valueText_ = std::move(valueText);
    refreshValues();
}

// Rewrites the value column alone, from shown_ and without reading the file, so that selection and
// rows stay as they are.
void frmSwatches::refreshValues()
{
    filling_ = true;
    for (int i = 0; i < lstSwatches->topLevelItemCount() && i < shown_.set.swatches.size(); ++i)
        lstSwatches->topLevelItem(i)->setText(1, valueText_(shown_.set.swatches[i].color));
    filling_ = false;
}

// Reads the sets again and shows the one in `file`, or the current one when `file` is empty. If
// that set is gone, the first takes its place; if there is none, the list is emptied and the note
// says why. This sets or clears the note in each case, so a caller with a message of its own must
// call Note() afterwards.
void frmSwatches::reload(const QString &file)
{
    if (!file.isEmpty())
        file_ = file;
    const QList<StoredSet> sets = store_.List();
    filling_ = true;
    cboSet->clear();
    int current = -1;
    for (const StoredSet &stored : sets) {
        // The file name goes along as the entry's data: it is what cboSet_Activated() reads, while
        // the caption is just the set's name, which two files may share.
        cboSet->addItem(stored.set.name, stored.file);
        if (stored.file == file_)
            current = cboSet->count() - 1;
    }
    if (current < 0 && !sets.isEmpty())
        current = 0;
    cboSet->setCurrentIndex(current);
    filling_ = false;
    const bool any = current >= 0;
    // Without a set there is nothing to rename, duplicate or delete, but a new one can still be
    // made.
    for (QAction *action : mnuSet->actions())
        if (action->objectName() != QLatin1String("mnuSetNew"))
            action->setEnabled(any);
    cmdExport->setEnabled(any);
    if (!any) {
        file_.clear();
        ShowSet(StoredSet{});
        if (store_.Folder().isEmpty())
            Note(QStringLiteral("There is no home folder: swatches cannot be kept."), true);
        else
            Note(QStringLiteral("No sets yet: Add starts one."));
        return;
    }
    const StoredSet &stored = sets[current];
    // The set was chosen by falling back to the first, so the stored choice follows it.
    if (file_ != stored.file) {
        file_ = stored.file;
        OptSwatchesSetSet(file_);
    }
    ShowSet(stored);
    Note(stored.problem, !stored.problem.isEmpty());
}

// Fills the list from `stored` and makes it the set that row numbers refer to. The items are new,
// so pointers to earlier ones are dead after this call.
void frmSwatches::ShowSet(const StoredSet &stored)
{
    shown_ = stored;
    // Taken before clear(), which leaves no current row.
    const int row = lstSwatches->currentRow();
    filling_ = true;
    lstSwatches->clear();
    const int chip = lstSwatches->iconSize().height();
    for (const Swatch &swatch : stored.set.swatches) {
        auto *item = new QTreeWidgetItem(lstSwatches, {swatch.name, valueText_(swatch.color)});
        item->setIcon(0, Chip(swatch.color, chip));
        item->setData(0, Qt::UserRole, swatch.color);
        // Without Qt::ItemIsDropEnabled a row is no target itself: a drag within the list shows
        // its indicator above or below a row, as SwatchList::dropEvent() needs.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
    }
    if (lstSwatches->topLevelItemCount() > 0) {
        // The selection stays at its row number. If the last of 5 rows was removed, row 4 becomes
        // 3; if there was no current row, -1 becomes 0, the first.
        const int at = qBound(0, row, lstSwatches->topLevelItemCount() - 1);
        lstSwatches->setCurrentItem(lstSwatches->topLevelItem(at));
    }
    filling_ = false;
}

void frmSwatches::Note(const QString &text, bool error)
{
    lblNote->setText(text);
    lblNote->setStyleSheet(error ? QStringLiteral("color: #a00000;") : QString());
    // An empty text hides the label, so the list gets its room.
    lblNote->setVisible(!text.isEmpty());
}

// Takes over what a store operation returned: the set's file becomes the current one, the controls
// are filled from disk, and a failure is shown. It reloads after a failure too, so that a text
// typed into the list gives way to what the file holds. A negative selectRow leaves the selection
// to ShowSet().
bool frmSwatches::Apply(const StoreOutcome &outcome, int selectRow)
{
    if (!outcome.stored.file.isEmpty())
        file_ = outcome.stored.file;
    if (outcome.ok)
        OptSwatchesSetSet(file_);
    reload();
    // After reload(), which would otherwise replace the error with its own note.
    if (!outcome.ok)
        Note(outcome.error, true);
    // The row is bounded because it was counted before the change: removing row 4 of 5 asks for
    // row 4 again and gets 3.
    if (selectRow >= 0 && lstSwatches->topLevelItemCount() > 0)
        lstSwatches->setCurrentItem(
            lstSwatches->topLevelItem(qBound(0, selectRow, lstSwatches->topLevelItemCount() - 1)));
    return outcome.ok;
}

// Sees to it that file_ names a set that exists, and makes one if need be. The disk is asked, not
// shown_, as another program may have deleted the file since. False means that the new set could
// not be made; Apply() has then shown the error.
bool frmSwatches::EnsureSet()
{
    if (!file_.isEmpty() && store_.Read(file_).found)
        return true;
    return Apply(store_.Create(SwatchSet{QStringLiteral("Swatches"), 0, {}}));
}

// Edits one swatch in the file as it is now. The row is only a hint: the swatch shown there is
// looked up again by name and colour inside the store's change. If another program has put a
// swatch above row 3, it is found at 4, and `edit` gets 4. If the swatch is gone, the edit
// declines, nothing is written, and the reload shows the present state.
void frmSwatches::ChangeSwatch(int row, const std::function<bool(SwatchSet &, int)> &edit, int selectAfter)
{
    if (row < 0 || row >= shown_.set.swatches.size())
        return;
    const Swatch expected = shown_.set.swatches[row];
    Apply(store_.Change(file_,
                        [&](SwatchSet &set) {
                            const int at = FindSwatch(set, row, expected);
                            return at >= 0 && edit(set, at);
                        }),
          selectAfter);
}

// Appends a colour to the current set, making a set first when there is none. An empty name, or
// one that is empty once cleaned, gives way to the nearest CSS name, and either is numbered if
// taken: a second "teal" becomes "teal-2".
void frmSwatches::addColor(qint32 color, const QString &name)
{
    if (!EnsureSet())
        return;
    int added = -1;
    Apply(store_.Change(file_, [&](SwatchSet &set) {
        const QString clean = CleanSwatchName(name);
        set.swatches.append(
            Swatch{UniqueSwatchName(set, clean.isEmpty() ? NearestCssName(color) : clean), color});
        // Noted inside the edit, as only there the real length is known: the file may hold more
        // swatches than the list showed. It stays -1 when the edit was not run.
        added = int(set.swatches.size()) - 1;
        return true;
    }));
    // After a failed write the list has no such row, so the selection is left alone.
    if (added >= 0 && added < lstSwatches->topLevelItemCount())
        lstSwatches->setCurrentItem(lstSwatches->topLevelItem(added));
}

// Runs when the text of a name has changed in the list. The item already shows the new text, so
// each way out of here has to end with the list filled again or the name in the file.
void frmSwatches::Rename(QTreeWidgetItem *item)
{
    const int row = lstSwatches->indexOfTopLevelItem(item);
    const QString name = CleanSwatchName(item->text(0));
    if (row < 0 || row >= shown_.set.swatches.size())
        return;
    // Nothing to save: filling the list from shown_ puts the old name back, also where the typed
    // text differed just by blanks at its ends.
    if (name.isEmpty() || name == shown_.set.swatches[row].name) {
        ShowSet(shown_);
        return;
    }
    ChangeSwatch(
        row,
        [name](SwatchSet &set, int at) {
            // `at` is excepted, so the swatch's own old name does not count as taken. Typing
            // "blue" while another swatch has it gives "blue-2", which the reload then shows.
            set.swatches[at].name = UniqueSwatchName(set, name, at);
            return true;
        },
        row);
}

// Runs one of this window's own dialogs, given as a function that returns when the dialog is
// closed. The window leaves the topmost band before the dialog opens and goes back after it has
// closed, since a topmost window could cover it. dialogShown() brackets the call, so a listener
// gets true and false in pairs.
template <typename Dialog> auto frmSwatches::RunDialog(Dialog dialog)
{
    blocked_ = true;
    ApplyTopmost();
    emit dialogShown(true);
    auto result = dialog();
    emit dialogShown(false);
    blocked_ = false;
    ApplyTopmost();
    return result;
}

void frmSwatches::cboSet_Activated(int index)
{
    if (filling_ || index < 0)
        return;
    file_ = cboSet->itemData(index).toString();
    OptSwatchesSetSet(file_);
    reload();
}

void frmSwatches::cmdAdd_Click()
{
    addColor(selected_);
}

void frmSwatches::cmdShades_Click()
{
    const int row = lstSwatches->currentRow();
    // The current row can be unselected, so both are checked: the shades come from a swatch only
    // when it is visibly selected, else from selected_.
    const bool fromSwatch =
        row >= 0 && row < shown_.set.swatches.size() && lstSwatches->currentItem()->isSelected();
    const qint32 color = fromSwatch ? shown_.set.swatches[row].color : selected_;
    const QString suggested = fromSwatch ? shown_.set.swatches[row].name : NearestCssName(color);
    bool ok = false;
    const QString name = RunDialog([&] {
        return QInputDialog::getText(
            this, QStringLiteral("Make Shades"),
            QStringLiteral("Name of the set of shades of %1:").arg(DefaultCssValueFormat().write(color)),
            QLineEdit::Normal, suggested, &ok);
    });
    const QString base = CleanSwatchName(name);
    // A cancelled dialog and a name that is blank once cleaned both end here, before anything is
    // made.
    if (!ok || base.isEmpty())
        return;
    SwatchSet set{base, 0, {}};
    for (const Shade &shade : MakeShades(color))
        set.swatches.append(Swatch{ShadeName(base, shade.step), shade.color});
    // The shades become a set of their own and leave the current one alone; the store numbers the
    // set's name if it is taken.
    Apply(store_.Create(set));
}

// Makes one new set for each file. A file that fails adds its line to the notes and the others go
// on, so one bad file in a drop does not stop the rest. The note has a line for each file and is
// shown as an error if at least one failed.
void frmSwatches::ImportFiles(const QStringList &paths)
{
    QStringList notes;
    QString lastFile;
    bool failed = false;
    for (const QString &path : paths) {
        const RegularFileContent content = ReadRegularFile(NativePath(path), kMaxImportBytes);
        const QString shownName = QFileInfo(path).fileName();
        if (content.state == FileReadState::Missing || content.state == FileReadState::Unusable) {
            notes << QStringLiteral("%1 cannot be read").arg(shownName);
            failed = true;
            continue;
        }
        // The second argument tells the reader that it has just the start of a longer file.
        SwatchImport import = ImportSwatches(content.bytes, content.state == FileReadState::Cut);
        if (!import.ok) {
            notes << QStringLiteral("%1: %2").arg(shownName, import.error);
            failed = true;
            continue;
        }
        // completeBaseName() drops the last suffix only: brand.min.css gives "brand.min".
        if (import.set.name.isEmpty())
            import.set.name = QFileInfo(path).completeBaseName();
        const StoreOutcome made = store_.Create(import.set);
        if (!made.ok) {
            notes << made.error;
            failed = true;
            continue;
        }
        lastFile = made.stored.file;
        // Count and name are taken from the stored set: the store may have numbered the name, and
        // this is the one the user will find in the box.
        QString line = QStringLiteral("%1 (%2): %3 color(s) into \"%4\"")
                           .arg(shownName, import.kind)
                           .arg(made.stored.set.swatches.size())
                           .arg(made.stored.set.name);
        if (!import.notes.isEmpty())
            line += QStringLiteral("; ") + import.notes.join(QStringLiteral("; "));
        notes << line;
    }
    // Shows the last set that was made. If none was, lastFile is empty and the current set stays.
    reload(lastFile);
    Note(notes.join(QLatin1Char('\n')), failed);
}

void frmSwatches::cmdImport_Click()
{
    const QStringList paths = RunDialog([this] {
        return QFileDialog::getOpenFileNames(
            this, QStringLiteral("Import Swatches"), QString(),
            QStringLiteral(
                "Palettes and code (*.gpl *.ase *.css *.scss *.less *.js *.ts *.json *.txt);;All files (*)"));
    });
    if (!paths.isEmpty())
        ImportFiles(paths);
}

void frmSwatches::cmdPaste_Click()
{
    const QString text = QGuiApplication::clipboard()->text();
    // Checked first, so that an empty clipboard gets a message of its own.
    if (text.trimmed().isEmpty()) {
        Note(QStringLiteral("The clipboard holds no text."), true);
        return;
    }
    SwatchImport import =
        ImportSwatchesFromText(QStringView(text).first(qMin(text.size(), qsizetype(kMaxImportBytes))));
    if (!import.ok) {
        Note(QStringLiteral("The clipboard: %1").arg(import.error), true);
        return;
    }
    import.set.name = QStringLiteral("Clipboard");
    const StoreOutcome made = store_.Create(import.set);
    // The line goes up only after Apply() has reloaded and only on success; on failure the store's
    // error is already in the note and must stay.
    if (Apply(made)) {
        QString line = QStringLiteral("The clipboard: %1 color(s) into \"%2\"")
                           .arg(made.stored.set.swatches.size())
                           .arg(made.stored.set.name);
        if (!import.notes.isEmpty())
            line += QStringLiteral("; ") + import.notes.join(QStringLiteral("; "));
        Note(line);
    }
}

// Exports the set as its file holds it now, not as the list last showed it, so another program's
// changes are included. `file` chooses between a file, asked for in a dialog, and the clipboard.
void frmSwatches::ExportTo(const SwatchExportFormat &format, bool file)
{
    const StoredSet stored = store_.Read(file_);
    const QByteArray bytes = ExportSwatches(format, stored.set, cssValue_);
    if (!file) {
        auto data = std::make_unique<QMimeData>();
        data->setText(QString::fromUtf8(bytes));
        ReplaceClipboard(std::move(data));
        // The caption is written for a menu; its access key mark has no place in a sentence.
        Note(QStringLiteral("\"%1\" copied as %2.")
                 .arg(stored.set.name, QString::fromUtf8(format.caption).remove(QLatin1Char('&'))));
        return;
    }
    const QString suggested = stored.set.name + QLatin1Char('.') + QLatin1String(format.extension);
    const QString path = RunDialog(
        [&] { return QFileDialog::getSaveFileName(this, QStringLiteral("Export Swatches"), suggested); });
    if (path.isEmpty())
        return;
    const QByteArray native = NativePath(path);
    // None of the old content is wanted, hence the limit of 0. What counts is the state: a path
    // found unusable is refused before the writer is called.
    const RegularFileContent existing = ReadRegularFile(native, 0);
    if (existing.state == FileReadState::Unusable || !WriteFileSafely(native, bytes, existing))
        Note(QStringLiteral("%1 could not be written (is the disk full, or the folder read-only?)").arg(path),
             true);
    else
        Note(QStringLiteral("\"%1\" written to %2.").arg(stored.set.name, path));
}

void frmSwatches::ExportUserFormat(int index)
{
    const QList<UserColorFormat> user = OptUserFormatsGet();
    // The list is read again at the click, and may have become shorter since the menu was filled.
    if (index >= user.size())
        return;
    const StoredSet stored = store_.Read(file_);
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromUtf8(ExportSwatchesAs(user[index], stored.set)));
    ReplaceClipboard(std::move(data));
    Note(QStringLiteral("\"%1\" copied as %2.").arg(stored.set.name, user[index].name));
}

void frmSwatches::mnuSetNew_Click()
{
    bool ok = false;
    const QString name = RunDialog([&] {
        // The suggested name is free already, but the user may type another; Create() makes the
        // final name unique under the lock.
        return QInputDialog::getText(this, QStringLiteral("New Set"), QStringLiteral("Name of the new set:"),
                                     QLineEdit::Normal, store_.UniqueSetName(QStringLiteral("Swatches")),
                                     &ok);
    });
    // A blank name is turned down here because the store would replace it with "Swatches".
    // Otherwise the name is passed as typed, since UniqueSetName() cleans it.
    if (ok && !CleanSwatchName(name).isEmpty())
        Apply(store_.Create(SwatchSet{name, 0, {}}));
}

void frmSwatches::mnuSetRename_Click()
{
    bool ok = false;
    const QString name = RunDialog([&] {
        return QInputDialog::getText(this, QStringLiteral("Rename Set"),
                                     QStringLiteral("New name of the set:"), QLineEdit::Normal,
                                     shown_.set.name, &ok);
    });
    // An unchanged name is not passed on, so the file is not rewritten for nothing.
    if (ok && !CleanSwatchName(name).isEmpty() && name != shown_.set.name)
        Apply(store_.Rename(file_, name));
}

void frmSwatches::mnuSetDuplicate_Click()
{
    bool ok = false;
    const QString name = RunDialog([&] {
        return QInputDialog::getText(this, QStringLiteral("Duplicate Set"),
                                     QStringLiteral("Name of the copy:"), QLineEdit::Normal,
                                     store_.UniqueSetName(shown_.set.name), &ok);
    });
    if (ok && !CleanSwatchName(name).isEmpty())
        Apply(store_.Duplicate(file_, name));
}

void frmSwatches::mnuSetDelete_Click()
{
    const auto answer = RunDialog([this] {
        // No is the default button, so pressing Enter does not delete.
        return QMessageBox::question(
            this, QStringLiteral("Delete Set"),
            QStringLiteral("Delete the set \"%1\" and its file %2?").arg(shown_.set.name, shown_.file),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    });
    if (answer != QMessageBox::Yes)
        return;
    const StoreOutcome removed = store_.Remove(file_);
    // With file_ empty, reload() turns to the first set left. After a failure it is kept, so the
    // same set stays in view under the error.
    if (removed.ok)
        file_.clear();
    reload();
    if (!removed.ok)
        Note(removed.error, true);
}

void frmSwatches::setAlwaysOnTop(bool on)
{
    alwaysOnTop_ = on;
    ApplyTopmost();
}

// Brings the window's place in the stacking order in line with the setting, except while a dialog
// is open. A hidden window is left alone; showEvent() calls this again, so a setting changed
// meanwhile takes effect then.
void frmSwatches::ApplyTopmost()
{
    if (!isVisible())
        return;
    const bool on = alwaysOnTop_ && !blocked_;
    // Asked first, so the window is touched only when its state differs.
    if (IsWindowTopmost(this) != on)
        FormFloatOnDesktop(this, on);
}

// Follows modal dialogs and the return of the focus before the base class handles the event. The
// reload on activation waits while a name is being edited, because clearing the list would take
// the editor and the typed text with it.
bool frmSwatches::event(QEvent *event)
{
    // A modal dialog of the main window's is open: out of the topmost band
    // until it closes, so that nothing of ours covers it.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        blocked_ = event->type() == QEvent::WindowBlocked;
        ApplyTopmost();
    }
    // Back to the front: the file may have been changed by another program.
    if (event->type() == QEvent::WindowActivate && !filling_ && !lstSwatches->editing())
        reload();
    return QDialog::event(event);
}

void frmSwatches::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // The window was not opened anew, so there is no reload here and no signal.
    if (event->spontaneous())
        return;
    reload();
    // The keys of the list (F2, Delete, Alt+Up, Enter) work from the start.
    lstSwatches->setFocus();
    ApplyTopmost();
    emit shownChanged(true);
}

void frmSwatches::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The counterpart of showEvent(): minimising does not count as closing, so shownChanged()
    // reports true and false for the same kind of change.
    if (!event->spontaneous())
        emit shownChanged(false);
}

} // namespace tintora
