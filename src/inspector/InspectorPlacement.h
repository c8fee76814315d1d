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

// How the inspector came to stand where PlaceNearOwner puts it.
enum class PlacementSide { Right, Left, Below, Above, RightEdge, LeftEdge };

struct Placement {
    QRect frame; // place and size of the window's frame
    PlacementSide side = PlacementSide::Right;
};

// Where the inspector's frame goes, wholly inside `area` (the free area of
// the screen that holds the owner), and how large it may be: `preferred` or
// less, never narrower than `minimumWidth` unless the area is. In turn:
// right of the owner with tops aligned, left of it, below it, above it (each
// `gap` pixels away, at the preferred size cut to the area); else against
// the edge of the area on the side with more room beside the owner's
// controls, narrowed to that room so that they stay visible, or to
// `minimumWidth` where even that would cover some of them.
Placement PlaceNearOwner(const QRect &ownerFrame, const QRect &ownerControls, const QSize &preferred,
                         int minimumWidth, const QRect &area, int gap);

// Whether a frame placed there can still be taken by its title bar: the top
// `grip` pixels of it, at least `grip` wide, lie on one of the areas.
bool FrameReachable(const QRect &frame, const QList<QRect> &areas, int grip);

// Left and Top (twips) of a window-position record "Left, Top, Width,
// Height"; none for a record that is empty or damaged, quietly.
std::optional<QPoint> RecordPlaceTwips(const QString &record);

} // namespace tintora
