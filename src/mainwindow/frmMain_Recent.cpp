// View > Recent Colors: the colours the user took on purpose, newest first.
#include "mainwindow/BoxText.h"
#include "mainwindow/SwatchIcon.h"
#include "mainwindow/frmMain.h"

#include "color/ColorValue.h"
#include "color/HexNotation.h"
#include "palettes/PaletteDialog.h"
#include "settings/Options.h"
#include "widgets/PackedColor.h"

#include <QAction>
#include <QMenu>

namespace tintora
{

void frmMain::BuildRecentMenu()
{
    mnuViewRecentColors = mnuView->addMenu(QStringLiteral("&Recent Colors"));
    mnuViewRecentColors->setObjectName(QStringLiteral("mnuViewRecentColors"));
    mnuViewRecentColors->menuAction()->setObjectName(QStringLiteral("mnuViewRecentColors"));
    // Filled as it opens, so that the list is read only when first wanted
    // and the items follow the notation; until then it holds Clear alone.
    connect(mnuViewRecentColors, &QMenu::aboutToShow, this, &frmMain::FillRecentMenu);
    AddRecentClearItem(false);
}

void frmMain::AddRecentClearItem(bool enabled)
{
    mnuViewRecentColorsClear = mnuViewRecentColors->addAction(QStringLiteral("&Clear Recent Colors"));
    mnuViewRecentColorsClear->setObjectName(QStringLiteral("mnuViewRecentColorsClear"));
    mnuViewRecentColorsClear->setEnabled(enabled);
    connect(mnuViewRecentColorsClear, &QAction::triggered, this, &frmMain::mnuViewRecentColorsClear_Click);
}

RecentColorStore &frmMain::RecentColors()
{
    // Read when first needed, not on the way to the first window.
    if (!recent_)
        recent_.emplace(IniFilePath);
    return *recent_;
}

void frmMain::FillRecentMenu()
{
    mnuViewRecentColors->clear();
    const QList<qint32> colors = RecentColors().list().colors();
    const HexNotation notation = CurrentNotation();
    for (qsizetype i = 0; i < colors.size(); ++i) {
        const qint32 color = colors[i];
        // A menu caption shows "&&" as the one "&" of "&H".
        QString text = HexEntryText(color, notation);
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *item = mnuViewRecentColors->addAction(SwatchIcon(ToQColor(color)), text);
        item->setObjectName(QStringLiteral("mnuViewRecentColorsColor%1").arg(i + 1));
        item->setData(color);
        connect(item, &QAction::triggered, this, [this, color] { mnuViewRecentColorsColor_Click(color); });
    }
    if (!colors.isEmpty())
        mnuViewRecentColors->addSeparator()->setObjectName(QStringLiteral("mnuViewRecentColorsSep1"));
    AddRecentClearItem(!colors.isEmpty());
}

void frmMain::AddRecentColor(qint32 color)
{
    if (RecentColors().Add(color))
        FillRecentMenu();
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

void frmMain::mnuViewRecentColorsClear_Click()
{
    if (RecentColors().Clear())
        FillRecentMenu();
}

} // namespace tintora
