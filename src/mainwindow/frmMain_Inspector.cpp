// View > Inspector: the contrast inspector beside the main window, following
// its colour and its Always on Top, its place and state kept in the settings.
#include "mainwindow/WindowPosition.h"
#include "mainwindow/frmMain.h"

#include "inspector/InspectorPlace.h"
#include "inspector/frmInspector.h"
#include "settings/INI.h"
#include "settings/InspectorOptions.h"
#include "settings/Options.h"
#include "windowing/WindowManager.h"

#include <QAction>
#include <QMenu>

namespace tintora
{

void frmMain::BuildInspectorMenu()
{
    mnuViewInspector = mnuView->addAction(QStringLiteral("&Inspector"));
    mnuViewInspector->setObjectName(QStringLiteral("mnuViewInspector"));
    mnuViewInspector->setCheckable(true);
    connect(mnuViewInspector, &QAction::triggered, this, &frmMain::mnuViewInspector_Click);
}

frmInspector *frmMain::Inspector()
{
    if (inspector_)
        return inspector_;
    inspector_ = new frmInspector(this);
    inspector_->setTextColor(SelectedColor());
    inspector_->setAlwaysOnTop(mnuOptionsAlwaysOnTop->isChecked());
    connect(this, &frmMain::colorChanged, inspector_, &frmInspector::setTextColor);
    connect(mnuOptionsAlwaysOnTop, &QAction::toggled, inspector_, &frmInspector::setAlwaysOnTop);
    connect(inspector_, &frmInspector::colorChosen, this, [this](qint32 color) {
        EnterColor(color);
        ColorTaken(color, ColorSource::Inspector);
    });
    connect(inspector_, &frmInspector::shownChanged, mnuViewInspector, &QAction::setChecked);
    PlaceInspector(inspector_, this);
    return inspector_;
}

void frmMain::mnuViewInspector_Click()
{
    // The item checks itself when triggered; the inspector follows the mark.
    frmInspector *inspector = Inspector();
    if (mnuViewInspector->isChecked()) {
        inspector->show();
        inspector->raise();
    } else {
        inspector->hide();
    }
}

void frmMain::InspectorRestore()
{
    if (OptInspectorOpenGet() == 0 || (inspector_ && inspector_->isVisible()))
        return;
    mnuViewInspector->setChecked(true);
    mnuViewInspector_Click();
    // The main window keeps the focus it had at start.
    activateWindow();
}

void frmMain::InspectorSaveState()
{
    // Part of the main window's save: written only when saving is on. An
    // inspector never opened in this run leaves what is stored.
    if (!inspector_)
        return;
    OptInspectorOpenSet(inspector_->isVisible());
    if (OptSaveWindowPositionGet() != 0) {
        WidgetPosition position(inspector_);
        IniFormPositionSave(position, IniFilePath, QString::fromLatin1(kInspectorSection),
                            QString::fromLatin1(kInspectorWindowKey));
    }
}

} // namespace tintora
