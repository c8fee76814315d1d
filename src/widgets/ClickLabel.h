#pragma once

#include "widgets/CaptionLabel.h"
#include "widgets/ClickTracker.h"

namespace tintora
{

// A transparent caption label that reports a click (press and release on it).
class ClickLabel : public CaptionLabel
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
