#pragma once

#include "palettes/PaletteDescription.h"
#include "palettes/PaletteGrid.h"

#include "widgets/FixedToolDialog.h"

#include <QPointer>
#include <array>
#include <optional>

class QLineEdit;
class QPushButton;

namespace tintora
{

class PalettePicture;

// A modal palette picker: a left release on a cell marks it, a right press
// clears the mark, OK (the button, Enter or a double click on the picture)
// writes the marked colour's red, green and blue into the hand-back boxes and
// closes; Cancel, Escape and the close box close without writing anything.
// The keyboard marks and chooses through the picture's cursor (PalettePicture).
//
// Each opening is a fresh instance: the caller creates the dialog with the
// main window as owner, sets the hand-back boxes, runs exec() and destroys it.
class PaletteDialog : public FixedToolDialog
{
    Q_OBJECT

  public:
    PaletteDialog(const PaletteDescription &description, QWidget *owner);

    // The boxes that receive the decimal texts, red first.
    void setHandBackBoxes(QLineEdit *red, QLineEdit *green, QLineEdit *blue);

    std::optional<PaletteCell> markedCell() const;
    PaletteColor pendingColor() const { return pending_; }

    // The client area for a layout whose sizes are outer window sizes.
    static QSize ClientSize(const PaletteDescription &description);

  protected:
  private slots:
    void picPalette_MouseDown(Qt::MouseButton button, float x, float y);
    void picPalette_MouseUp(Qt::MouseButton button, float x, float y);
    void picPalette_DblClick();
    void picPalette_KeyMark(PaletteCell cell);
    void cmdOK_Click();
    void cmdCancel_Click();

  private:
    void Mark(PaletteCell cell);

    const PaletteDescription &description_;
    PalettePicture *picPalette;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    PaletteColor pending_;
    std::array<QPointer<QLineEdit>, 3> handBack_;
};

} // namespace tintora
