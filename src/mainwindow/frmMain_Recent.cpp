// The window's side of View > Recent Colors (RecentColorsMenu): what goes
// into the list, and a chosen colour coming back.
#include "mainwindow/RecentColorsMenu.h"
#include "mainwindow/frmMain.h"

#include "color/ColorValue.h"
#include "palettes/PaletteDialog.h"

namespace tintora
{

void frmMain::BuildRecentMenu()
{
    recent_ = new RecentColorsMenu(
        mnuView, [this] { return CurrentNotation(); }, this);
    connect(recent_, &RecentColorsMenu::colorChosen, this, &frmMain::mnuViewRecentColorsColor_Click);
}

void frmMain::AddRecentColor(qint32 color)
{
    recent_->add(color);
}

void frmMain::AddRecentPaletteChoice(const PaletteDialog &dialog)
{
    if (dialog.result() != QDialog::Accepted)
        return;
    const PaletteColor chosen = dialog.pendingColor();
    AddRecentColor(ComposeColor(chosen.red, chosen.green, chosen.blue));
}

// The colour enters as a palette's does: through the number boxes, red
// first, each moving its scroll bar and refreshing the window.
void frmMain::mnuViewRecentColorsColor_Click(qint32 color)
{
    WriteNumberBox(1, QString::number(ColorComponent(color, 1)));
    WriteNumberBox(2, QString::number(ColorComponent(color, 2)));
    WriteNumberBox(3, QString::number(ColorComponent(color, 3)));
}

} // namespace tintora
