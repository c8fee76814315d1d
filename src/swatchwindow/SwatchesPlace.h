#pragma once

class QWidget;

namespace tintora
{

class frmSwatches;

// Puts the Swatches window where it was left, when its title bar could
// still be reached there, or else beside its owner as the inspector is put
// (PlaceNearOwner), cut to the free area of the owner's screen.
void PlaceSwatches(frmSwatches *window, QWidget *owner);

} // namespace tintora
