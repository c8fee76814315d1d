#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// Where the inspector goes on the screen. Pure geometry, in pixels, on
// frames (the window with the window manager's border).
namespace tintora
{

// Beside the owner: to its right with tops aligned when that fits the
// screen's free area, else to its left, else on the side with more room,
// kept inside the area as far as it fits.
QPoint BesideOwner(const QRect &ownerFrame, const QSize &frame, const QRect &area, int gap);

// Whether a frame placed there can still be taken by its title bar: the top
// `grip` pixels of it, at least `grip` wide, lie on one of the areas.
bool FrameReachable(const QRect &frame, const QList<QRect> &areas, int grip);

// Left and Top (twips) of a window-position record "Left, Top, Width,
// Height"; none for a record that is empty or damaged, quietly.
std::optional<QPoint> RecordPlaceTwips(const QString &record);

} // namespace tintora
