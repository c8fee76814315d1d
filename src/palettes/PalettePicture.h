#pragma once

#include "palettes/PaletteDescription.h"
#include "palettes/PaletteGrid.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace tintora
{

// `picPalette`: a sunken 3-D border round the palette picture and, over it,
// at most one tick. Mouse positions are reported in the picture's units. While
// a button is held the widget keeps the mouse (Qt's implicit grab), so a
// release may lie far outside it.
//
// From the keyboard: a cursor, drawn as the style's focus rectangle, shows
// once the picture has the focus by Tab or a key moves it (arrows, Home,
// End); Space marks the cell under it, Enter too, and Enter on the marked
// cell chooses it. A mouse press hides the cursor again.
class PalettePicture : public QWidget
{
    Q_OBJECT

  public:
    PalettePicture(const PaletteDescription &description, QWidget *parent);

    void setMark(PaletteCell cell, PaletteColor color);
    void clearMark();
    std::optional<PaletteCell> mark() const { return mark_; }
    // The keyboard's cell, and whether it shows.
    PaletteCell cursor() const { return cursor_; }
    bool cursorShown() const { return cursorShown_; }

    // Inside the border, in widget pixels.
    QRect drawingArea() const;

  signals:
    void MouseDown(Qt::MouseButton button, float x, float y);
    void MouseUp(Qt::MouseButton button, float x, float y);
    void DblClick();
    // Space or Enter on a cell not marked yet; Enter on the marked one.
    void KeyMark(PaletteCell cell);
    void KeyChoose();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

  private:
    QPointF toUser(const QMouseEvent *event) const;
    QRect cellRect(PaletteCell cell) const;
    void showCursor(PaletteCell cell);
    void describe();

    const PaletteDescription &description_;
    QImage image_; // drawn for the current drawing area
    std::optional<PaletteCell> mark_;
    PaletteColor markColor_;
    PaletteCell cursor_{1, 1};
    bool cursorShown_ = false;
};

} // namespace tintora
