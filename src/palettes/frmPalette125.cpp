/*
 * Opens the shared palette dialog on the 125-colour description; behaviour comes from the base
 * class.
 */
#include "palettes/frmPalette125.h"

namespace tintora
{

frmPalette125::frmPalette125(QWidget *owner) : PaletteDialog(Palette125Description(), owner)
{
    setObjectName(QStringLiteral("frmPalette125"));
}

} // namespace tintora
