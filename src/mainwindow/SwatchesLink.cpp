// View > Swatches, Edit > Add to Swatches and the window's place and state
// in the settings.
#include "mainwindow/SwatchesLink.h"

#include "mainwindow/WindowPosition.h"
#include "mainwindow/frmMain.h"

#include "color/HexNotation.h"
#include "settings/INI.h"
#include "settings/Options.h"
#include "settings/SwatchesOptions.h"
#include "swatches/SwatchStore.h"
#include "swatchwindow/SwatchesPlace.h"
#include "swatchwindow/frmSwatches.h"
#include "widgets/FRMS.h"

#include <QAction>
#include <QMenu>

namespace tintora
{

// Makes only the two menu items; the swatches window itself waits for swatches(). The link is a
// child of the main window and is deleted with it.
SwatchesLink::SwatchesLink(frmMain &window, QMenu *edit, QAction *editBefore, QMenu *view,
                           QAction *alwaysOnTop, const QList<QAction *> &notations)
    : QObject(&window), window_(window), alwaysOnTop_(alwaysOnTop), notations_(notations)
{
    mnuEditAddToSwatches = new QAction(QStringLiteral("Add to S&watches"), edit);
    mnuEditAddToSwatches->setObjectName(QStringLiteral("mnuEditAddToSwatches"));
    mnuEditAddToSwatches->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuEditAddToSwatches->setShortcutContext(Qt::WindowShortcut);
    edit->insertAction(editBefore, mnuEditAddToSwatches);
    connect(mnuEditAddToSwatches, &QAction::triggered, this, &SwatchesLink::mnuEditAddToSwatches_Click);

    mnuViewSwatches = view->addAction(QStringLiteral("&Swatches"));
    mnuViewSwatches->setObjectName(QStringLiteral("mnuViewSwatches"));
    mnuViewSwatches->setCheckable(true);
    // triggered rather than toggled: setChecked() emits only toggled, so shownChanged can move the
    // mark without running the click handler again. Code here that sets the mark by hand has to
    // call the handler itself.
    connect(mnuViewSwatches, &QAction::triggered, this, &SwatchesLink::mnuViewSwatches_Click);
}

// Builds the window on the first call and returns the same one after that. The QPointer turns null
// if the window is ever deleted, and the next call then builds a new one.
frmSwatches *SwatchesLink::swatches()
{
    if (swatches_)
        return swatches_;
    swatches_ = new frmSwatches(&window_, SwatchStore::DefaultFolder());
    // The present state is handed over by hand, since the signals connected below tell only of
    // later changes.
    swatches_->setSelectedColor(window_.SelectedColor());
    // Asks for the notation at each call, so a notation change needs no new function here, only
    // refreshValues().
    swatches_->setValueText([this](qint32 color) { return HexEntryText(color, window_.CurrentNotation()); });
    swatches_->setAlwaysOnTop(alwaysOnTop_->isChecked());
    connect(&window_, &frmMain::colorChanged, swatches_, &frmSwatches::setSelectedColor);
    connect(alwaysOnTop_, &QAction::toggled, swatches_, &frmSwatches::setAlwaysOnTop);
    for (QAction *notation : notations_)
        connect(notation, &QAction::toggled, swatches_, &frmSwatches::refreshValues);
    connect(swatches_, &frmSwatches::colorChosen, this, &SwatchesLink::colorChosen);
    connect(swatches_, &frmSwatches::shownChanged, mnuViewSwatches, &QAction::setChecked);
    // The window's own dialogs: the main window leaves the topmost band too.
    connect(swatches_, &frmSwatches::dialogShown, this, [this](bool shown) {
        if (alwaysOnTop_->isChecked())
            FormFloatOnDesktop(&window_, !shown);
    });
    PlaceSwatches(swatches_, &window_);
    return swatches_;
}

void SwatchesLink::mnuViewSwatches_Click()
{
    // The item checks itself when triggered; the window follows the mark.
    frmSwatches *shown = swatches();
    if (mnuViewSwatches->isChecked()) {
        shown->show();
        shown->raise();
    } else {
        shown->hide();
    }
}

void SwatchesLink::mnuEditAddToSwatches_Click()
{
    // The set the colour goes to is in sight afterwards.
    frmSwatches *shown = swatches();
    if (!shown->isVisible()) {
        // The mark goes first because the handler reads it: called with the mark off, it would
        // hide the window.
        mnuViewSwatches->setChecked(true);
        mnuViewSwatches_Click();
        window_.activateWindow();
    }
    shown->addColor(window_.SelectedColor());
}

void SwatchesLink::shiftPickTaken(qint32 color)
{
    // Looks at swatches_ and not swatches(), so that a pick never builds the window; while it is
    // closed the colour is dropped here.
    if (swatches_ && swatches_->isVisible())
        swatches_->addColor(color);
}

void SwatchesLink::restore()
{
    if (OptSwatchesOpenGet() == 0 || (swatches_ && swatches_->isVisible()))
        return;
    mnuViewSwatches->setChecked(true);
    mnuViewSwatches_Click();
    // The main window keeps the focus it had at start.
    window_.activateWindow();
}

// Has to run while the window is still on screen: once hidden it would be stored as closed, and
// restore() would not open it at the next start.
void SwatchesLink::saveState()
{
    if (!swatches_)
        return;
    OptSwatchesOpenSet(swatches_->isVisible());
    // The open state is stored either way; the place only when the option for window positions is
    // on.
    if (OptSaveWindowPositionGet() != 0) {
        WidgetPosition position(swatches_);
        IniFormPositionSave(position, IniFilePath, QString::fromLatin1(kSwatchesSection),
                            QString::fromLatin1(kSwatchesWindowKey));
    }
}

} // namespace tintora
