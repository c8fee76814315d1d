// What the command line hands the window: a colour to select.
#include "mainwindow/frmMain.h"

#include "color/ColorValue.h"

namespace tintora
{

void frmMain::SelectColor(qint32 color)
{
    for (qint16 i = 1; i <= 3; ++i)
        WriteNumberBox(i, QString::number(ColorComponent(color & 0xFFFFFF, i)));
    // A colour sent on the command line is one the user chose.
    AddRecentColor(color & 0xFFFFFF);
}

} // namespace tintora
