#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QMenu;

namespace tintora
{

// Where a submenu of `size` opens beside its parent menu (`parent`, global
// coordinates) on `screen`, its top at `top`: right of the parent when it
// fits there, else left of it. When it fits on neither side it must cover
// part of the parent: against the screen's right edge, over the parent's
// right side (its shortcuts), where that leaves the parent's left side (its
// captions) in view; else against the left edge. Moved up when it would end
// below the screen.
QPoint SubmenuPosition(const QRect &parent, const QSize &size, const QRect &screen, int top);

// Keeps `submenu` beside the menu it opens from: when the toolkit has placed
// it over that menu although the screen has room beside it, it is moved to
// SubmenuPosition as it shows.
void KeepSubmenuBesideParent(QMenu *submenu, QMenu *parent);

} // namespace tintora
