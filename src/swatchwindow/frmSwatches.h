#pragma once

#include "swatches/SwatchStore.h"

#include <QDialog>
#include <QtGlobal>

#include <functional>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;

namespace tintora
{

struct ColorFormat;
struct SwatchExportFormat;
class SwatchList;

// The Swatches window: the user's swatch sets, one shown at a time, a tool
// window beside the main window, not modal. Every change goes straight to
// the set's file (swatches/SwatchStore.h) and the list is filled again from
// what the file then holds; a set is read again whenever the window shows
// or comes to the front, so that what another program wrote is seen.
class frmSwatches : public QDialog
{
    Q_OBJECT
  public:
    // `folder` holds the sets; empty when there is no home to keep them in.
    frmSwatches(QWidget *owner, const QString &folder);
    ~frmSwatches() override;

    // The main window's colour (0x00BBGGRR): what Add adds and what Make
    // Shades starts from when no swatch is selected.
    void setSelectedColor(qint32 color);
    // How a value is written: the main window's current notation.
    void setValueText(std::function<QString(qint32)> valueText);
    // Writes the values again, after the notation changed.
    void refreshValues();
    void setAlwaysOnTop(bool on);

    // Adds `color` to the shown set (a new set "Swatches" when there is
    // none), named `name` or after its nearest CSS colour. Says so when it
    // cannot.
    void addColor(qint32 color, const QString &name = QString());

    // The file of the set shown; empty when none.
    QString currentFile() const { return file_; }
    // Reads the sets again and shows `file` (the one shown when empty).
    void reload(const QString &file = QString());

    QSize fullSize() const;
    int narrowestWidth() const;

  signals:
    // A swatch chosen (click, Enter): for the main window to take.
    void colorChosen(qint32 color);
    // Shown or hidden by the program or the user.
    void shownChanged(bool shown);
    // A dialog of this window's opens (true) or closes (false): the main
    // window leaves the topmost band meanwhile, as for its own dialogs.
    void dialogShown(bool shown);

  protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    void BuildControls();
    void BuildExportMenu();
    void ShowSet(const StoredSet &stored);
    void Note(const QString &text, bool error = false);
    bool Apply(const StoreOutcome &outcome, int selectRow = -1);
    bool EnsureSet();
    // Runs a change on the shown set's swatch at `row`, found again by its
    // name and colour should the file have changed since it was shown.
    void ChangeSwatch(int row, const std::function<bool(SwatchSet &, int)> &edit, int selectAfter = -1);
    void ApplyTopmost();
    template <typename Dialog> auto RunDialog(Dialog dialog);

    void cboSet_Activated(int index);
    void cmdAdd_Click();
    void cmdShades_Click();
    void cmdImport_Click();
    void cmdPaste_Click();
    void mnuSetNew_Click();
    void mnuSetRename_Click();
    void mnuSetDuplicate_Click();
    void mnuSetDelete_Click();
    void ExportTo(const SwatchExportFormat &format, bool file);
    void ExportUserFormat(int index);
    void ImportFiles(const QStringList &paths);
    void Rename(QTreeWidgetItem *item);

    SwatchStore store_;
    QString file_;
    StoredSet shown_;
    qint32 selected_ = 0;
    bool alwaysOnTop_ = false;
    bool blocked_ = false;
    bool filling_ = false;
    const ColorFormat *cssValue_ = nullptr;
    std::function<QString(qint32)> valueText_;

    QLabel *lblSet = nullptr;
    QComboBox *cboSet = nullptr;
    QPushButton *cmdSet = nullptr;
    QMenu *mnuSet = nullptr;
    QLabel *lblNote = nullptr;
    SwatchList *lstSwatches = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdShades = nullptr;
    QPushButton *cmdImport = nullptr;
    QPushButton *cmdPaste = nullptr;
    QPushButton *cmdExport = nullptr;
    QMenu *mnuExport = nullptr;
    QMenu *mnuExportCopy = nullptr;
    QMenu *mnuExportSave = nullptr;
};

} // namespace tintora
