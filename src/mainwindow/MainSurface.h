#pragma once

#include <QWidget>
#include <functional>

class QPainter;

namespace tintora
{

// The main window's client area: it carries the controls and paints the
// window's background picture, then hands the painter to the window's own
// paint handling (the scroll bars' sunken borders).
class MainSurface : public QWidget
{
    Q_OBJECT
  public:
    using PaintHandler = std::function<void(QPainter &painter)>;
    MainSurface(QWidget *owner, PaintHandler paint);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QWidget *owner_;
    PaintHandler paint_;
};

} // namespace tintora
