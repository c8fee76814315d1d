/*
 * Works out window places from rectangles and text alone, holding no state between calls. A stored
 * record is parsed into a point, a frame at such a point is tested against the screens' areas, and
 * a fresh place beside an owner is found by trying four sides in turn and then an edge of the
 * area.
 */
#include "inspector/InspectorPlacement.h"

#include <QStringList>

namespace tintora
{

Placement PlaceNearOwner(const QRect &ownerFrame, const QRect &ownerControls, const QSize &preferred,
                         int minimumWidth, const QRect &area, int gap)
{
    const int width = qMin(preferred.width(), area.width());
    const int height = qMin(preferred.height(), area.height());
    // Edges are x + width, one past the last pixel; QRect::right() is one less and would shift the
    // fit tests by a pixel.
    const int areaRight = area.x() + area.width();
    const int areaBottom = area.y() + area.height();
    const auto clamped = [](int v, int low, int high) { return qMax(low, qMin(v, high)); };
    const int besideY = clamped(ownerFrame.y(), area.y(), areaBottom - height);
    const int underX = clamped(ownerFrame.x(), area.x(), areaRight - width);

    const int right = ownerFrame.x() + ownerFrame.width() + gap;
    if (right + width <= areaRight)
        return {QRect(right, besideY, width, height), PlacementSide::Right};
    const int left = ownerFrame.x() - gap - width;
    if (left >= area.x())
        return {QRect(left, besideY, width, height), PlacementSide::Left};
    const int below = ownerFrame.y() + ownerFrame.height() + gap;
    if (below + height <= areaBottom)
        return {QRect(underX, below, width, height), PlacementSide::Below};
    const int above = ownerFrame.y() - gap - height;
    if (above >= area.y())
        return {QRect(underX, above, width, height), PlacementSide::Above};

    // Nowhere whole: against the edge of the area, as narrow as keeps the
    // controls clear, down to the narrowest the inspector still works at.
    const int roomRight = areaRight - (ownerControls.x() + ownerControls.width()) - gap;
    const int roomLeft = ownerControls.x() - gap - area.x();
    const int narrowest = qMin(minimumWidth, width);
    const bool onRight = roomRight >= roomLeft;
    // Wanting 300 with a minimum of 100, a room of 180 gives 180, while a room of 60, or a
    // negative one, gives 100 and overlaps the controls.
    const int narrowed = qMax(narrowest, qMin(width, onRight ? roomRight : roomLeft));
    if (onRight)
        return {QRect(areaRight - narrowed, besideY, narrowed, height), PlacementSide::RightEdge};
    return {QRect(area.x(), besideY, narrowed, height), PlacementSide::LeftEdge};
}

bool FrameReachable(const QRect &frame, const QList<QRect> &areas, int grip)
{
    const QRect bar(frame.topLeft(), QSize(frame.width(), grip));
    for (const QRect &area : areas) {
        const QRect on = bar.intersected(area);
        // One area must hold the whole grip: with a grip of 24, a bar showing 12 pixels on each of
        // two screens does not count.
        if (on.width() >= grip && on.height() >= qMin(grip, bar.height()))
            return true;
    }
    return false;
}

std::optional<QPoint> RecordPlaceTwips(const QString &record)
{
    // An empty record splits into one empty field and so fails the count below. Fields after the
    // second are not looked at.
    const QStringList fields = record.split(QStringLiteral(", "));
    if (fields.size() < 2)
        return std::nullopt;
    bool okLeft = false, okTop = false;
    const int left = fields[0].trimmed().toInt(&okLeft);
    const int top = fields[1].trimmed().toInt(&okTop);
    if (!okLeft || !okTop || left < -32768 || left > 32767 || top < -32768 || top > 32767)
        return std::nullopt;
    return QPoint(left, top);
}

} // namespace tintora
