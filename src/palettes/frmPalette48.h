#pragma once

#include "palettes/PaletteDialog.h"

namespace tintora
{

// View > Palette > 48 Colors: 8 columns by 6 rows.
class frmPalette48 : public PaletteDialog
{
    Q_OBJECT

  public:
    explicit frmPalette48(QWidget *owner);
};

} // namespace tintora
