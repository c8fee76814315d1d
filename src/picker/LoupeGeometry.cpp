/*
 * Does the coordinate arithmetic for a magnifying loupe that follows the pointer over several
 * monitors. Monitors are first paired with Qt's screens, which gives each an origin and scale for
 * converting between device and logical pixels. Further functions place the loupe, move the
 * pointer by small steps and relate positions in the zoomed area to screen pixels. Nothing here
 * keeps state apart from the constant list of zoom steps.
 */
#include "picker/LoupeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tintora
{

QList<int> MatchMonitorScreens(const QList<QPair<QString, QRect>> &monitors,
                               const QList<LogicalScreen> &screens)
{
    auto byName = [&](const QString &name) {
        // An empty name matches nothing; otherwise an unnamed monitor would pair with the first
        // unnamed screen.
        for (int i = 0; !name.isEmpty() && i < screens.size(); ++i)
            if (screens[i].name == name)
                return i;
        return -1;
    };
    auto byCorner = [&](const QRect &device) {
        for (int i = 0; i < screens.size(); ++i)
            if (screens[i].geometry.topLeft() == device.topLeft())
                return i;
        return -1;
    };
    auto byOverlap = [&](const QRect &device) {
        int best = -1;
        qint64 bestArea = 0;
        for (int i = 0; i < screens.size(); ++i) {
            // The corner is already a device position, so only the size is scaled: a 1280 x 720
            // screen at scale 1.5 covers 1920 x 1080 device pixels from the same corner.
            const QRect screenDevice(screens[i].geometry.topLeft(),
                                     screens[i].geometry.size() * screens[i].scale);
            const QRect common = screenDevice.intersected(device);
            const qint64 area = qint64(common.width()) * common.height();
            // Starting from area 0 with a strict comparison, a screen that doesn't overlap is
            // never chosen, and the first of equally large overlaps wins.
            if (area > bestArea) {
                best = i;
                bestArea = area;
            }
        }
        return best;
    };
    QList<int> chosen;
    // One entry is appended per monitor, matched or not, so the result lines up with the input by
    // index. Two monitors may get the same screen, as with mirrored outputs.
    for (const auto &[name, device] : monitors) {
        int match = byName(name);
        if (match < 0)
            match = byCorner(device);
        if (match < 0)
            match = byOverlap(device);
        chosen.append(match);
    }
    return chosen;
}

QList<MonitorGeometry> MatchMonitors(const QList<QPair<QString, QRect>> &monitors,
                                     const QList<LogicalScreen> &screens)
{
    const QList<int> chosen = MatchMonitorScreens(monitors, screens);
    QList<MonitorGeometry> out;
    for (int i = 0; i < monitors.size(); ++i) {
        // These defaults stay when no screen matched; with them both conversions below return
        // their input unchanged.
        MonitorGeometry m{monitors[i].first, monitors[i].second, monitors[i].second.topLeft(), 1};
        if (chosen[i] >= 0) {
            m.logicalOrigin = screens[chosen[i]].geometry.topLeft();
            m.scale = screens[chosen[i]].scale;
        }
        out.append(m);
    }
    return out;
}

QPointF DeviceToLogical(const MonitorGeometry &monitor, QPointF device)
{
    // With device corner and logical origin both at (1920, 0) and scale 2, device (2120, 100) is
    // 200 and 100 in from the corner and becomes logical (2020, 50). The scale must not be zero.
    return QPointF(monitor.logicalOrigin) + (device - QPointF(monitor.device.topLeft())) / monitor.scale;
}

QPointF LogicalToDevice(const MonitorGeometry &monitor, QPointF logical)
{
    return QPointF(monitor.device.topLeft()) + (logical - QPointF(monitor.logicalOrigin)) * monitor.scale;
}

namespace
{

// Squared distance from a point to the nearest pixel of a rectangle.
qint64 DistanceSquared(const QRect &rect, QPoint p)
{
    // QRect's right() and bottom() are the last pixels inside, so the first pixel beyond an edge
    // is at distance 1 and a contained one at 0.
    const qint64 dx = p.x() < rect.left()    ? rect.left() - p.x()
                      : p.x() > rect.right() ? p.x() - rect.right()
                                             : 0;
    const qint64 dy = p.y() < rect.top()      ? rect.top() - p.y()
                      : p.y() > rect.bottom() ? p.y() - rect.bottom()
                                              : 0;
    return dx * dx + dy * dy;
}

// Needs a rectangle of at least one pixel, since std::clamp requires its lower bound not to exceed
// the upper.
QPoint Clamped(QPoint p, const QRect &rect)
{
    return QPoint(std::clamp(p.x(), rect.left(), rect.right()), std::clamp(p.y(), rect.top(), rect.bottom()));
}

} // namespace

int MonitorAt(const QList<MonitorGeometry> &monitors, QPoint device)
{
    int best = -1;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (int i = 0; i < monitors.size(); ++i) {
        const qint64 d = DistanceSquared(monitors[i].device, device);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

QRect LoupeRect(QPoint pointer, QSize loupe, const QRect &monitor, int gap)
{
    int x = pointer.x() + gap;
    // With a monitor ending at 1919, pointer 1850, gap 20 and a loupe 160 wide, the right side
    // would reach 2029, so the loupe flips to start at 1670. Each axis decides by itself.
    if (x + loupe.width() - 1 > monitor.right())
        x = pointer.x() - gap - loupe.width();
    int y = pointer.y() + gap;
    if (y + loupe.height() - 1 > monitor.bottom())
        y = pointer.y() - gap - loupe.height();
    // Neither side fits (a monitor smaller than twice the loupe): stay on it.
    x = std::max(monitor.left(), std::min(x, monitor.right() + 1 - loupe.width()));
    // In both lines the max is applied last, so a loupe larger than the monitor keeps its top-left
    // corner on it and runs over at the right or bottom.
    y = std::max(monitor.top(), std::min(y, monitor.bottom() + 1 - loupe.height()));
    return QRect(QPoint(x, y), loupe);
}

QPoint NudgedPointer(QPoint pointer, int dx, int dy, const QList<MonitorGeometry> &monitors)
{
    const QPoint target = pointer + QPoint(dx, dy);
    if (monitors.isEmpty())
        return target;
    for (const MonitorGeometry &m : monitors)
        if (m.device.contains(target))
            return target;
    // The monitor is looked up from the old position, not the target, so a nudge into a gap can't
    // jump elsewhere. On a monitor ending at 1919, a nudge of 10 from 1915 stops at 1919. The list
    // isn't empty here, so the index is valid.
    return Clamped(target, monitors[MonitorAt(monitors, pointer)].device);
}

const QList<int> &LoupeZoomSteps()
{
    static const QList<int> steps{2, 3, 4, 6, 8, 10, 12, 16, 20, 24, 32};
    return steps;
}

int DefaultLoupeZoomIndex()
{
    // An index into LoupeZoomSteps: adding or removing a step before it changes the default zoom.
    return 5; // 10 logical pixels a screen pixel: 16 pixels across
}

int LoupeCellSize(int zoom, qreal scale)
{
    // Zoom 10 at scale 1.25 gives 12.5, rounded to 13. The minimum of 1 keeps the divisions by the
    // cell size valid.
    return std::max(1, int(std::lround(zoom * scale)));
}

bool LoupeShowsGrid(int zoom)
{
    return zoom >= 16;
}

int LoupeSourceOffset(int position, int origin, int cellSize)
{
    const int d = position - origin;
    // Floor division: pixels left of the centre cell belong to negative offsets.
    return d >= 0 ? d / cellSize : -((-d + cellSize - 1) / cellSize);
}

} // namespace tintora
