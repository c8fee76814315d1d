// Picking a colour from the screen: Edit > Pick from Screen and Options >
// Copy on Pick, items of their own after the original menus' items.
#include "mainwindow/ScreenPick.h"
#include "mainwindow/SwatchesLink.h"
#include "mainwindow/frmMain.h"

#include "settings/PickOptions.h"

#include <QAction>
#include <QMenu>

namespace tintora
{

void frmMain::BuildPickMenu()
{
    mnuEdit->addSeparator()->setObjectName(QStringLiteral("mnuEditSep2"));
    mnuEditPickFromScreen = mnuEdit->addAction(QStringLiteral("Pick from &Screen"));
    mnuEditPickFromScreen->setObjectName(QStringLiteral("mnuEditPickFromScreen"));
    mnuEditPickFromScreen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    mnuEditPickFromScreen->setShortcutContext(Qt::WindowShortcut);

    mnuOptions->addSeparator()->setObjectName(QStringLiteral("mnuOptionsSep2"));
    mnuOptionsCopyOnPick = mnuOptions->addAction(QStringLiteral("&Copy on Pick"));
    mnuOptionsCopyOnPick->setObjectName(QStringLiteral("mnuOptionsCopyOnPick"));
    mnuOptionsCopyOnPick->setCheckable(true);

    // A pick from the menu waits for the menu to leave the screen; one by
    // the shortcut does not.
    WatchMenuClosing(mnuEdit);
    connect(mnuEditPickFromScreen, &QAction::triggered, this, &frmMain::mnuEditPickFromScreen_Click);
    connect(mnuOptionsCopyOnPick, &QAction::triggered, this, &frmMain::mnuOptionsCopyOnPick_Click);
}

void frmMain::mnuEditPickFromScreen_Click()
{
    PickOptions options;
    options.copy = mnuOptionsCopyOnPick->isChecked();
    options.afterMenu = MenuJustClosed(mnuEdit);
    // Shift-picks in a row collect a set while the Swatches window is open.
    options.taken = [this](qint32 color) { swatches_->shiftPickTaken(color); };
    StartScreenPick(*this, options);
}

void frmMain::mnuOptionsCopyOnPick_Click()
{
    // Stored at once, like Save Settings on Exit: the choice is the user's
    // whether or not the other options are saved.
    OptCopyOnPickSet(mnuOptionsCopyOnPick->isChecked());
}

} // namespace tintora
