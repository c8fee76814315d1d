#pragma once

#include "palettes/PaletteDialog.h"

namespace tintora
{

// View > Palette > 125 Colors: 25 columns by 5 rows.
class frmPalette125 : public PaletteDialog
{
    Q_OBJECT

  public:
    explicit frmPalette125(QWidget *owner);
};

} // namespace tintora
