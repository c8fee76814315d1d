// Load, resize and unload: the options are applied when the window opens and
// saved when it closes.
#include "mainwindow/InspectorLink.h"
#include "mainwindow/SwatchesLink.h"
#include "mainwindow/WindowPosition.h"
#include "mainwindow/frmMain.h"

#include "color/ComponentText.h"
#include "os/StartupTrace.h"
#include "settings/INI.h"
#include "settings/Options.h"
#include "settings/PickOptions.h"
#include "widgets/DesktopShortfallNote.h"
#include "widgets/FRMS.h"
#include "windowing/WindowManager.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>

namespace tintora
{

namespace
{

// Restores the window's options before it is shown and saves them when it closes. LoadAndShow runs
// Form_Load and then shows the window; closeEvent runs Form_Unload once, which saves if the option
// says so and then calls the exit handler. That handler is one static function shared by all
// windows, quitting the application unless SetExitHandler replaces it.
std::function<void()> &ExitHandler()
{
    static std::function<void()> handler = [] { QCoreApplication::quit(); };
    return handler;
}

} // namespace

// An empty function is allowed: Form_Unload tests for it, and closing then does nothing beyond the
// save.
void frmMain::SetExitHandler(std::function<void()> handler)
{
    ExitHandler() = std::move(handler);
}

void frmMain::LoadAndShow()
{
    Form_Load();
    StartupMark("loaded");
    show();
    hsbRGB(1)->setFocus(Qt::ActiveWindowFocusReason);
    StartupMark("shown");
}

void frmMain::Form_Load()
{
    FormBackground(this);
    if (OptSaveWindowPositionGet() != 0) {
        WidgetPosition position(this);
        IniFormPositionLoad(position, IniFilePath, QStringLiteral("Settings"), QStringLiteral("WinMain"));
    } else {
        FormCenterOnScreen(this);
    }
    // WriteNumberBox runs the change handling even if the box already shows the stored number,
    // where setText alone would send no change. A stored 300 ends up as 255.
    WriteNumberBox(1, QString::number(OptColorRedGet()));
    WriteNumberBox(2, QString::number(OptColorGreenGet()));
    WriteNumberBox(3, QString::number(OptColorBlueGet()));
    if (OptAlwaysOnTopGet() != 0) {
        mnuOptionsAlwaysOnTop->setChecked(true);
        FormFloatOnDesktop(this, true);
    }
    if (OptSaveSettingsGet() != 0)
        mnuOptionsSaveSettingsOnExit->setChecked(true);
    mnuOptionsCopyOnPick->setChecked(OptCopyOnPickGet() != 0);
    const QString notation = OptHexNotationGet();
    // Any other stored text means None, including the empty string Form_Unload writes for it.
    if (notation == QStringLiteral("HTML"))
        mnuOptionsHexNotationHTML->setChecked(true);
    else if (notation == QStringLiteral("VB"))
        mnuOptionsHexNotationVisualBasic->setChecked(true);
    else
        mnuOptionsHexNotationNone->setChecked(true);
    // Last on purpose: until now hsbHex_Change has ignored ramp movements caused by loading.
    RefreshEnabled = true;
}

void frmMain::Form_Resize()
{
    if (mnuOptionsAlwaysOnTop->isChecked())
        FormFloatOnDesktop(this, true);
}

void frmMain::Form_Unload()
{
    // Reads the stored option, which the menu item writes as soon as it is clicked, so a choice
    // made just before closing counts.
    if (OptSaveSettingsGet() != 0) {
        // The keys of one save land together: a kill leaves the old settings
        // or the new, never a colour of two halves.
        IniSaveBatch save(IniFilePath);
        // A box can still be empty here if it has not lost the focus, which is when it normally
        // gets its 0.
        for (int i = 1; i <= 3; ++i)
            if (txtRGB(i)->text().isEmpty())
                txtRGB(i)->setText(QStringLiteral("0"));
        OptColorRedSet(BoxDecimalText(txtRGB(1)->text()));
        OptColorGreenSet(BoxDecimalText(txtRGB(2)->text()));
        OptColorBlueSet(BoxDecimalText(txtRGB(3)->text()));
        OptAlwaysOnTopSet(mnuOptionsAlwaysOnTop->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        if (mnuOptionsHexNotationHTML->isChecked())
            OptHexNotationSet(QStringLiteral("HTML"));
        else if (mnuOptionsHexNotationVisualBasic->isChecked())
            OptHexNotationSet(QStringLiteral("VB"));
        else
            OptHexNotationSet(QString());
        const bool minimized = isMinimized();
        // Where the desktop places windows itself the place is not the
        // user's: the stored one stays.
        const bool placedByDesktop = !CurrentDesktopAbilities().placesAsAsked ||
                                     DesktopShortfallNoted(DesktopShortfall::StoredPosition);
        if (!minimized && OptSaveWindowPositionGet() != 0 && !placedByDesktop) {
            WidgetPosition position(this);
            IniFormPositionSave(position, IniFilePath, QStringLiteral("Settings"), QStringLiteral("WinMain"));
        }
        inspector_->saveState();
        swatches_->saveState();
    }
    // Runs after the save batch has gone out of scope, so the handler may end the application.
    if (ExitHandler())
        ExitHandler()();
}

void frmMain::mnuOptionsAlwaysOnTop_Click()
{
    // The item checks itself when triggered; the window follows the mark.
    FormFloatOnDesktop(this, mnuOptionsAlwaysOnTop->isChecked());
}

void frmMain::mnuOptionsSaveSettingsOnExit_Click()
{
    OptSaveSettingsSet(mnuOptionsSaveSettingsOnExit->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Closing is under way once; FormUnload reads the same mark.
    if (FormUnloading(this)) {
        event->accept();
        return;
    }
    // Set before Form_Unload, so a second close event arriving during it, or from the exit
    // handler, is accepted without saving again.
    SetFormUnloading(this, true);
    Form_Unload();
    event->accept();
}

void frmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Minimizing, maximizing and restoring get here; dragging the window's edge does not.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    Form_Resize();
}

} // namespace tintora
