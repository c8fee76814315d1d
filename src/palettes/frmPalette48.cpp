/*
 * Opens the shared palette dialog on the 48-colour description; behaviour comes from the base
 * class.
 */
#include "palettes/frmPalette48.h"

namespace tintora
{

frmPalette48::frmPalette48(QWidget *owner) : PaletteDialog(Palette48Description(), owner)
{
    setObjectName(QStringLiteral("frmPalette48"));
}

} // namespace tintora
