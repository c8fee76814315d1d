#pragma once

#include <QColor>
#include <QLineEdit>

namespace tintora
{

// A number box: white digits on its component's colour. The colour is
// painted by the box itself, so the refresh changes it with a repaint
// instead of a palette change, which costs a quarter of a refresh.
class NumberBox : public QLineEdit
{
    Q_OBJECT
  public:
    explicit NumberBox(QWidget *parent = nullptr);

    QColor backColor() const { return back_; }
    void setBackColor(const QColor &color);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QColor back_ = Qt::white;
};

} // namespace tintora
