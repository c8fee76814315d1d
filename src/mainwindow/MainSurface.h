#pragma once

#include <QWidget>

namespace tintora
{

class frmMain;

// The main window's client area: it carries the controls and paints the
// background picture and the scroll bars' sunken borders.
class MainSurface : public QWidget
{
    Q_OBJECT
  public:
    explicit MainSurface(frmMain *owner);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    frmMain *owner_;
};

} // namespace tintora
