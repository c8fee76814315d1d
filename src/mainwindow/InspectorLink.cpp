// View > Inspector and the inspector's place and state in the settings.
#include "mainwindow/InspectorLink.h"

#include "mainwindow/WindowPosition.h"
#include "mainwindow/frmMain.h"

#include "inspector/InspectorPlace.h"
#include "inspector/frmInspector.h"
#include "settings/INI.h"
#include "settings/InspectorOptions.h"
#include "settings/Options.h"

#include <QAction>
#include <QMenu>

namespace tintora
{

// Only the unchecked menu item is made here; inspector_ stays null until inspector() is first
// called by a click or by restore().
InspectorLink::InspectorLink(frmMain &window, QMenu *view, QAction *alwaysOnTop)
    : QObject(&window), window_(window), alwaysOnTop_(alwaysOnTop)
{
    mnuViewInspector = view->addAction(QStringLiteral("&Inspector"));
    mnuViewInspector->setObjectName(QStringLiteral("mnuViewInspector"));
    mnuViewInspector->setCheckable(true);
    // Connected to triggered, which setChecked() does not emit: the mark that shownChanged sets
    // later never comes back here as a click.
    connect(mnuViewInspector, &QAction::triggered, this, &InspectorLink::mnuViewInspector_Click);
}

frmInspector *InspectorLink::inspector()
{
    // A QPointer turns null when its object is destroyed, so a deleted inspector is made and
    // connected anew at the next call.
    if (inspector_)
        return inspector_;
    inspector_ = new frmInspector(&window_);
    // The connections below carry later changes only, so the present colour and Always on Top
    // state are handed over by hand first.
    inspector_->setTextColor(window_.SelectedColor());
    inspector_->setAlwaysOnTop(alwaysOnTop_->isChecked());
    connect(&window_, &frmMain::colorChanged, inspector_, &frmInspector::setTextColor);
    connect(alwaysOnTop_, &QAction::toggled, inspector_, &frmInspector::setAlwaysOnTop);
    connect(inspector_, &frmInspector::colorChosen, this, &InspectorLink::colorChosen);
    connect(inspector_, &frmInspector::shownChanged, mnuViewInspector, &QAction::setChecked);
    PlaceInspector(inspector_, &window_);
    return inspector_;
}

void InspectorLink::mnuViewInspector_Click()
{
    // The item checks itself when triggered; the inspector follows the mark.
    frmInspector *shown = inspector();
    if (mnuViewInspector->isChecked()) {
        shown->show();
        shown->raise();
    } else {
        shown->hide();
    }
}

void InspectorLink::restore()
{
    if (OptInspectorOpenGet() == 0 || (inspector_ && inspector_->isVisible()))
        return;
    // The mark goes first because the handler reads it to choose between show and hide;
    // setChecked() alone would open nothing.
    mnuViewInspector->setChecked(true);
    mnuViewInspector_Click();
    // The main window keeps the focus it had at start.
    window_.activateWindow();
}

void InspectorLink::saveState()
{
    if (!inspector_)
        return;
    // Open or closed is stored whenever an inspector exists; its position only while
    // OptSaveWindowPositionGet() is not zero.
    OptInspectorOpenSet(inspector_->isVisible());
    if (OptSaveWindowPositionGet() != 0) {
        WidgetPosition position(inspector_);
        IniFormPositionSave(position, IniFilePath, QString::fromLatin1(kInspectorSection),
                            QString::fromLatin1(kInspectorWindowKey));
    }
}

} // namespace tintora
