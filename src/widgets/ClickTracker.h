#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace tintora
{

// A click as the program's controls count it: the left button pressed on the
// control and released on it.
class ClickTracker
{
  public:
    void press(const QMouseEvent *event) { pressed_ = event->button() == Qt::LeftButton; }

    // True when this release completes a click on `control`.
    bool release(const QWidget *control, const QMouseEvent *event)
    {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           control->rect().contains(event->position().toPoint());
        pressed_ = false;
        return click;
    }

  private:
    bool pressed_ = false;
};

} // namespace tintora
