#pragma once
// View > Swatches and Edit > Add to Swatches: the user's swatch sets in a
// window beside the main window, following its colour, notation and Always
// on Top, its place and state kept in the settings.

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace tintora
{

class frmMain;
class frmSwatches;

// The window is made when first wanted; until then nothing of it costs the
// start. It reads the main window's colour through SelectedColor() and its
// notation through CurrentNotation(), and follows its colorChanged().
class SwatchesLink : public QObject
{
    Q_OBJECT
  public:
    // Adds Edit > Add to Swatches (Ctrl+D) to `edit` before `editBefore`
    // (or last) and View > Swatches to `view`. The window follows
    // `alwaysOnTop` and writes its values again when one of `notations`
    // changes.
    SwatchesLink(frmMain &window, QMenu *edit, QAction *editBefore, QMenu *view, QAction *alwaysOnTop,
                 const QList<QAction *> &notations);

    // Opens the window when the settings say it was open at the last exit.
    void restore();
    // Part of the main window's save: written only when saving is on. A
    // window never opened in this run leaves what is stored.
    void saveState();
    // A colour taken with Shift in a pick that goes on: into the shown set,
    // while the window is open.
    void shiftPickTaken(qint32 color);

  signals:
    // A swatch chosen in the window: the main window takes the colour.
    void colorChosen(qint32 color);

  private:
    frmSwatches *swatches();
    void mnuViewSwatches_Click();
    void mnuEditAddToSwatches_Click();

    frmMain &window_;
    QAction *alwaysOnTop_;
    QList<QAction *> notations_;
    QAction *mnuViewSwatches = nullptr;
    QAction *mnuEditAddToSwatches = nullptr;
    QPointer<frmSwatches> swatches_;
};

} // namespace tintora
