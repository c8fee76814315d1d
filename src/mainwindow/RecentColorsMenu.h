#pragma once
// View > Recent Colors: the colours the user took on purpose, newest first,
// kept in the settings file.

#include "color/HexNotation.h"
#include "recent/RecentColorStore.h"

#include <QObject>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace tintora
{

// The submenu and the list behind it. The list is read when first wanted,
// not on the way to the first window; the items are written as the menu
// opens, so that they follow the notation.
class RecentColorsMenu : public QObject
{
    Q_OBJECT
  public:
    // Adds the submenu to `view`; `notation` says how its items are written.
    RecentColorsMenu(QMenu *view, std::function<HexNotation()> notation, QObject *parent);

    // Puts a colour (0x00BBGGRR) first and stores the list at once.
    void add(qint32 color);

  signals:
    // An item was chosen: the window takes its colour.
    void colorChosen(qint32 color);

  private:
    RecentColorStore &store();
    void fill();
    void addClearItem(bool enabled);
    void mnuViewRecentColorsClear_Click();

    QMenu *mnuViewRecentColors = nullptr;
    QAction *mnuViewRecentColorsClear = nullptr;
    std::function<HexNotation()> notation_;
    std::optional<RecentColorStore> store_;
};

} // namespace tintora
