#pragma once
// Edit > Copy As, which writes the colour in any format, and Edit > Paste
// Color, which takes one from the clipboard's text.

#include "formats/PastedColor.h"

#include <QObject>
#include <QString>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace tintora
{

class frmMain;
struct ColorFormat;

// The two items and the Copy As items behind them. The items are made when
// the Edit menu first opens and written each time Copy As opens, from the
// window's SelectedColor() and notation: nothing of it costs the start or the
// refresh. A Copy As item puts the colour it copied into Recent Colors.
class LiteralMenu : public QObject
{
    Q_OBJECT
  public:
    // Adds Copy As and Paste Color to `edit`, and Ctrl+Shift+C to the window.
    LiteralMenu(frmMain &window, QMenu *edit);

  signals:
    // Paste Color found a colour in the clipboard's text.
    void colorPasted(const tintora::PastedColor &pasted);
    // Ctrl+Shift+C: copy the hex of the current notation, as Edit > Copy >
    // Selected Color > Hex Value does.
    void copyHexRequested();

  private:
    void buildCopyAsItems();
    void showCopyAsCaptions();
    void mnuEditPasteColor_Click();

    frmMain &window_;
    QMenu *mnuEdit;
    QMenu *mnuEditCopyAs = nullptr;
    QAction *mnuEditPasteColor = nullptr;
    std::vector<std::pair<QAction *, const ColorFormat *>> copyAsItems_;
    std::vector<std::pair<QAction *, QString>> copyAsUserItems_;
};

} // namespace tintora
