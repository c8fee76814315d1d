#pragma once

#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

namespace tintora
{

// A monitor as the picker sees it: its rectangle in device pixels (the X
// screen's own coordinates, what the frozen frame and the pointer use) and
// where Qt puts it in logical coordinates.
struct MonitorGeometry {
    QString name;
    QRect device;
    // Qt keeps a screen's top-left corner at its device position and scales
    // only within the screen; a screen Qt placed elsewhere says so here.
    QPoint logicalOrigin;
    qreal scale = 1; // device pixels per logical pixel
};

// A screen as Qt reports it: logical geometry and device pixel ratio.
struct LogicalScreen {
    QString name;
    QRect geometry;
    qreal scale = 1;
};

// The Qt screen of each monitor (device rectangles from the windowing
// system): the one of the same name, else the one whose corner sits at the
// monitor's device corner, else the one covering most of the monitor in
// device pixels; a monitor no screen matches keeps its corner at scale 1.
QList<MonitorGeometry> MatchMonitors(const QList<QPair<QString, QRect>> &monitors,
                                     const QList<LogicalScreen> &screens);
// For each monitor, the index of the screen MatchMonitors chose, or -1.
QList<int> MatchMonitorScreens(const QList<QPair<QString, QRect>> &monitors,
                               const QList<LogicalScreen> &screens);

QPointF DeviceToLogical(const MonitorGeometry &monitor, QPointF device);
QPointF LogicalToDevice(const MonitorGeometry &monitor, QPointF logical);

// The index of the monitor that shows the device pixel. A pixel on none (a
// gap between monitors of different sizes) belongs to the nearest one, the
// first of equally near ones. -1 only for an empty list.
int MonitorAt(const QList<MonitorGeometry> &monitors, QPoint device);

// The loupe's rectangle, device pixels: `gap` right of and below the
// pointer; flipped to the left of it or above it where it would leave the
// monitor there; pushed back onto the monitor if it fits neither way.
QRect LoupeRect(QPoint pointer, QSize loupe, const QRect &monitor, int gap);

// Where a nudge of (dx, dy) device pixels takes the pointer: the target when
// some monitor shows it, so that nudges cross from one monitor to the next;
// otherwise the target kept on the monitor the pointer is on.
QPoint NudgedPointer(QPoint pointer, int dx, int dy, const QList<MonitorGeometry> &monitors);

// The zoom steps of the loupe: logical pixels per screen pixel.
const QList<int> &LoupeZoomSteps();
int DefaultLoupeZoomIndex();

// The side of one screen pixel in the loupe, device pixels: the zoom at the
// monitor's scale, whole device pixels so that every cell is equally wide.
int LoupeCellSize(int zoom, qreal scale);

// Grid lines between the cells from this zoom (logical pixels a screen
// pixel) on, the same at every scale.
bool LoupeShowsGrid(int zoom);

// Which screen pixel, as an offset from the centre one, covers the device
// pixel `position` of the zoom area when the centre cell starts at `origin`.
int LoupeSourceOffset(int position, int origin, int cellSize);

} // namespace tintora
