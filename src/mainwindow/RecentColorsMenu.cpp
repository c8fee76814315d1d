// View > Recent Colors, its items made as it opens.
#include "mainwindow/RecentColorsMenu.h"

#include "mainwindow/SwatchIcon.h"

#include "color/HexNotation.h"
#include "settings/Options.h"
#include "widgets/PackedColor.h"

#include <QAction>
#include <QMenu>

namespace tintora
{

RecentColorsMenu::RecentColorsMenu(QMenu *view, std::function<HexNotation()> notation, QObject *parent)
    : QObject(parent), notation_(std::move(notation))
{
    mnuViewRecentColors = view->addMenu(QStringLiteral("&Recent Colors"));
    mnuViewRecentColors->setObjectName(QStringLiteral("mnuViewRecentColors"));
    mnuViewRecentColors->menuAction()->setObjectName(QStringLiteral("mnuViewRecentColors"));
    // Until it first opens it holds Clear alone.
    connect(mnuViewRecentColors, &QMenu::aboutToShow, this, &RecentColorsMenu::fill);
    // Disabled because the stored list has not been read yet; the first fill() replaces this item
    // with one enabled according to the list.
    addClearItem(false);
}

// Emplaced once and then kept as long as this object, so fill(), add() and the Clear handler all
// work on the same list.
RecentColorStore &RecentColorsMenu::store()
{
    // Read when first needed, not on the way to the first window.
    if (!store_)
        store_.emplace(IniFilePath);
    return *store_;
}

void RecentColorsMenu::addClearItem(bool enabled)
{
    mnuViewRecentColorsClear = mnuViewRecentColors->addAction(QStringLiteral("&Clear Recent Colors"));
    mnuViewRecentColorsClear->setObjectName(QStringLiteral("mnuViewRecentColorsClear"));
    mnuViewRecentColorsClear->setEnabled(enabled);
    connect(mnuViewRecentColorsClear, &QAction::triggered, this,
            &RecentColorsMenu::mnuViewRecentColorsClear_Click);
}

// Rebuilds the whole submenu from the store: colours, then a separator if there are any, then
// Clear.
void RecentColorsMenu::fill()
{
    // clear() deletes the actions the menu owns, Clear among them, so mnuViewRecentColorsClear
    // points at nothing valid until addClearItem() sets it again at the end.
    mnuViewRecentColors->clear();
    const QList<qint32> colors = store().list().colors();
    // Asked once for each fill, so one opening shows a single notation and a change of it appears
    // at the next.
    const HexNotation notation = notation_();
    for (qsizetype i = 0; i < colors.size(); ++i) {
        const qint32 color = colors[i];
        // A menu caption shows "&&" as the one "&" of "&H".
        QString text = HexEntryText(color, notation);
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *item = mnuViewRecentColors->addAction(SwatchIcon(ToQColor(color)), text);
        item->setObjectName(QStringLiteral("mnuViewRecentColorsColor%1").arg(i + 1));
        item->setData(color);
        // The colour is captured by value: the item keeps its own even if the list changes order
        // later.
        connect(item, &QAction::triggered, this, [this, color] { emit colorChosen(color); });
    }
    if (!colors.isEmpty())
        mnuViewRecentColors->addSeparator()->setObjectName(QStringLiteral("mnuViewRecentColorsSep1"));
    addClearItem(!colors.isEmpty());
}

void RecentColorsMenu::add(qint32 color)
{
    // The items are rebuilt only when the store answers true; otherwise they stay until the menu
    // next opens.
    if (store().Add(color))
        fill();
}

void RecentColorsMenu::mnuViewRecentColorsClear_Click()
{
    if (store().Clear())
        fill();
}

} // namespace tintora
