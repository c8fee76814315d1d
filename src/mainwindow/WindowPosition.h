#pragma once

#include "settings/INI.h"

#include <QRect>

class QWidget;

namespace tintora
{

// A top-level widget as the window-position record sees it: its frame in
// twips, on the primary screen.
class WidgetPosition : public PositionedWindow
{
  public:
    explicit WidgetPosition(QWidget *window) : window_(window) {}
    double Left() const override;
    double Top() const override;
    double Width() const override;
    double Height() const override;
    qint16 BorderStyle() const override;
    double ScreenWidth() const override;
    double ScreenHeight() const override;
    void Move(double left, double top, double width, double height) override;

  private:
    QWidget *window_;
};

// Whether a framed window there shows at least `grip` pixels both ways on
// some screen, enough to take it by its title bar.
bool ReachableOnAnyScreen(const QRect &frame, int grip);

} // namespace tintora
