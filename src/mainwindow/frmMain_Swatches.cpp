// The window's side of View > Swatches (SwatchesLink): a swatch chosen there
// is set as a palette's colour is.
#include "mainwindow/SwatchesLink.h"
#include "mainwindow/frmMain.h"

#include <QAction>
#include <QMenu>

namespace tintora
{

void frmMain::BuildSwatchesMenu()
{
    // Among the colour commands, before the separator that sets off the pick.
    QAction *before = nullptr;
    for (QAction *a : mnuEdit->actions())
        if (a->objectName() == QLatin1String("mnuEditSep2"))
            before = a;
    swatches_ = new SwatchesLink(
        *this, mnuEdit, before, mnuView, mnuOptionsAlwaysOnTop,
        {mnuOptionsHexNotationHTML, mnuOptionsHexNotationVisualBasic, mnuOptionsHexNotationNone});
    connect(swatches_, &SwatchesLink::colorChosen, this, [this](qint32 color) { EnterColor(color); });
}

void frmMain::SwatchesRestore()
{
    swatches_->restore();
}

} // namespace tintora
