/*
 * Works out where a submenu fits beside its parent and moves it there when it would cover the
 * parent. KeepSubmenuBesideParent attaches a filter to the submenu; on each Show event the filter
 * compares both menus' geometry and, only if they overlap, asks SubmenuPosition for a better
 * place.
 */
#include "widgets/SubmenuPlacement.h"

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace tintora
{

QPoint SubmenuPosition(const QRect &parent, const QSize &size, const QRect &screen, int top)
{
    // On a screen from 0 to 999, a parent from 700 to 899 leaves 100 on the right and 700 on the
    // left, so a submenu 250 wide opens at x = 450.
    const int roomRight = screen.right() - parent.right();
    const int roomLeft = parent.left() - screen.left();
    int x;
    if (roomRight >= size.width())
        x = parent.right() + 1;
    else if (roomLeft >= size.width())
        x = parent.left() - size.width();
    else if (screen.right() + 1 - size.width() > parent.left())
        x = screen.right() + 1 - size.width(); // over the parent's shortcuts, its captions left clear
    else
        x = screen.left();
    // The left edge wins over the right one, so a submenu wider than the screen still shows its
    // beginning; y favours the top edge likewise.
    x = std::max(screen.left(), std::min(x, screen.right() + 1 - size.width()));
    int y = std::min(top, screen.bottom() + 1 - size.height());
    y = std::max(y, screen.top());
    return {x, y};
}

namespace
{

class SubmenuKeeper : public QObject
{
  public:
    // Being a child of the submenu, the filter lives as long as submenu_ does. The parent menu may
    // go earlier, hence its QPointer.
    SubmenuKeeper(QMenu *submenu, QMenu *parent) : QObject(submenu), submenu_(submenu), parent_(parent) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == submenu_ && event->type() == QEvent::Show && parent_ && parent_->isVisible()) {
            const QRect own = submenu_->geometry();
            const QRect parent = parent_->geometry();
            if (own.intersects(parent)) {
                const QRect screen = submenu_->screen()->availableGeometry();
                const QPoint place = SubmenuPosition(parent, own.size(), screen, own.top());
                if (place != own.topLeft())
                    submenu_->move(place);
            }
        }
        // The event is only watched; the submenu still has to handle it.
        return false;
    }

  private:
    QMenu *submenu_;
    QPointer<QMenu> parent_;
};

} // namespace

void KeepSubmenuBesideParent(QMenu *submenu, QMenu *parent)
{
    submenu->installEventFilter(new SubmenuKeeper(submenu, parent));
}

} // namespace tintora
