// The window's side of View > Inspector (InspectorLink): a colour the
// inspector hands over is taken as the user's choice.
#include "mainwindow/InspectorLink.h"
#include "mainwindow/frmMain.h"

namespace tintora
{

void frmMain::BuildInspectorMenu()
{
    inspector_ = new InspectorLink(*this, mnuView, mnuOptionsAlwaysOnTop);
    connect(inspector_, &InspectorLink::colorChosen, this, [this](qint32 color) {
        EnterColor(color);
        ColorTaken(color, ColorSource::Inspector);
    });
}

void frmMain::InspectorRestore()
{
    inspector_->restore();
}

} // namespace tintora
