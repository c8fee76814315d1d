#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace tintora
{

class frmInspector;

// Puts the inspector where it was left, when its title bar could still be
// reached there, or else near its owner (PlaceNearOwner), on the screen
// that holds the owner and sized to it: wherever it stands, it is cut to
// that screen's free area and scrolls what no longer shows.
void PlaceInspector(frmInspector *inspector, QWidget *owner);

// What a tool window placed beside its owner is measured against, for the
// inspector and the swatches alike: every screen's free area, and the
// owner's controls on the screen (its child widgets but the menu bar, whose
// items sit at its left).
QList<QRect> ScreenAreas();
QRect ControlsOnScreen(QWidget *owner);

} // namespace tintora
