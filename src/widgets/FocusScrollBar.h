#pragma once

#include <QScrollBar>

namespace tintora
{

// A scroll bar that shows when it has the keyboard focus, as classic desktop
// scroll bars do: the style's focus rectangle inside the thumb. Fusion draws
// no focus on scroll bars at all.
class FocusScrollBar : public QScrollBar
{
    Q_OBJECT
  public:
    explicit FocusScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    // Where the focus rectangle goes: the thumb, two pixels in.
    QRect focusRect() const;

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tintora
