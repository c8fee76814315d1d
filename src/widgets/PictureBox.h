#pragma once

#include "widgets/ClickTracker.h"

#include <QColor>
#include <QWidget>

namespace tintora
{

// A picture box: a solid background inside a 2-pixel sunken 3-D border,
// clickable. Its drawing area is the rectangle inside the border.
class PictureBox : public QWidget
{
    Q_OBJECT
  public:
    explicit PictureBox(QWidget *parent = nullptr);

    QColor backColor() const { return back_; }
    void setBackColor(const QColor &color);
    QRect drawingArea() const;

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    QColor back_ = Qt::white;
    ClickTracker clicks_;
};

// The classic sunken 3-D border, kSunkenBorderPixels wide, drawn inside `outer`.
constexpr int kSunkenBorderPixels = 2;
void DrawSunkenBorder(class QPainter &painter, const QRect &outer);

} // namespace tintora
