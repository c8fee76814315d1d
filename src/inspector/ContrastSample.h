#pragma once

#include <QWidget>

namespace tintora
{

// Text in the text colour on the background colour, at a normal and a large
// size (WCAG's large text: 18 pt), so that the user sees what the ratio means.
// It paints its colours itself: a palette change would cost more than the
// whole paint.
class ContrastSample : public QWidget
{
    Q_OBJECT
  public:
    explicit ContrastSample(QWidget *parent = nullptr);

    void setColors(const QColor &text, const QColor &background);
    QColor textColor() const { return text_; }
    QColor backgroundColor() const { return background_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The two sample lines as drawn.
    static QString NormalSampleText();
    static QString LargeSampleText();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    QFont normalFont() const;
    QFont largeFont() const;

    QColor text_ = Qt::black;
    QColor background_ = Qt::white;
};

} // namespace tintora
