/*
 * Works out positions from rectangles alone and touches no window. BesideOwner picks a place,
 * FrameReachable judges one, and RecordPlaceTwips reads one from text, in twips rather than
 * pixels.
 */
#include "inspector/InspectorPlacement.h"

#include <QStringList>

namespace tintora
{

QPoint BesideOwner(const QRect &ownerFrame, const QSize &frame, const QRect &area, int gap)
{
    // QRect::right() is the last pixel inside, hence the 1: an owner at 100, 400 wide, has right()
    // 499, and with a gap of 8 the frame starts at 508.
    const int right = ownerFrame.right() + 1 + gap;
    const int left = ownerFrame.left() - gap - frame.width();
    int x;
    if (right + frame.width() <= area.right() + 1)
        x = right;
    else if (left >= area.left())
        x = left;
    else
        x = area.right() - ownerFrame.right() >= ownerFrame.left() - area.left() ? right : left;
    // The left limit is applied last, so a frame wider than the area keeps its left edge visible.
    x = qMax(area.left(), qMin(x, area.right() + 1 - frame.width()));
    const int y = qMax(area.top(), qMin(ownerFrame.top(), area.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

bool FrameReachable(const QRect &frame, const QList<QRect> &areas, int grip)
{
    const QRect bar(frame.topLeft(), QSize(frame.width(), grip));
    for (const QRect &area : areas) {
        const QRect on = bar.intersected(area);
        // Each area is judged alone; pieces on two screens are not added up.
        if (on.width() >= grip && on.height() >= qMin(grip, bar.height()))
            return true;
    }
    return false;
}

std::optional<QPoint> RecordPlaceTwips(const QString &record)
{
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
