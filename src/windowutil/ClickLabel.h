#pragma once

#include "windowutil/ClickTracker.h"

#include <QLabel>

namespace tintora
{

// A transparent label that reports a click (press and release on it).
class ClickLabel : public QLabel
{
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget *parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    ClickTracker clicks_;
};

} // namespace tintora
