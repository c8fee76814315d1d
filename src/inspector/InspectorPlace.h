#pragma once

class QWidget;

namespace tintora
{

class frmInspector;

// Puts the inspector where it was left, when its title bar could still be
// reached there, or else near its owner (PlaceNearOwner), on the screen
// that holds the owner and sized to it: wherever it stands, it is cut to
// that screen's free area and scrolls what no longer shows.
void PlaceInspector(frmInspector *inspector, QWidget *owner);

} // namespace tintora
