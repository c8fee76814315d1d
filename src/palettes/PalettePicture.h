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
class PalettePicture : public QWidget
{
    Q_OBJECT

  public:
    PalettePicture(const PaletteDescription &description, QWidget *parent);

    void setMark(PaletteCell cell, PaletteColor color);
    void clearMark();
    std::optional<PaletteCell> mark() const { return m_mark; }

    // Inside the border, in widget pixels.
    QRect drawingArea() const;

  signals:
    void MouseDown(Qt::MouseButton button, float x, float y);
    void MouseUp(Qt::MouseButton button, float x, float y);
    void DblClick();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

  private:
    QPointF toUser(const QMouseEvent *event) const;

    const PaletteDescription &m_description;
    QImage m_image; // drawn for the current drawing area
    std::optional<PaletteCell> m_mark;
    PaletteColor m_markColor;
};

} // namespace tintora
