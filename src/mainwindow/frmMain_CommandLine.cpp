// What the command line hands the window: a colour to select.
#include "mainwindow/frmMain.h"

#include "color/ColorValue.h"

namespace tintora
{

void frmMain::SelectColor(qint32 color)
{
    EnterColor(color & 0xFFFFFF);
    // A colour sent on the command line is one the user chose.
    AddRecentColor(color & 0xFFFFFF);
}

} // namespace tintora
