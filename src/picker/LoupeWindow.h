#pragma once

#include "color/HexNotation.h"
#include "picker/LoupeGeometry.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace tintora
{

struct ScreenFrame;

// The small always-on-top window beside the pointer: the frozen screen's
// pixels around the pointer enlarged without smoothing, the centre pixel
// ringed, and under them that pixel's value in the current notation and as
// RGB. It never takes the focus or the mouse.
class LoupeWindow : public QWidget
{
    Q_OBJECT
  public:
    LoupeWindow(const ScreenFrame &frame, HexNotation notation);

    // Shows the pixels around `pointer` (device pixels) and places the
    // window beside it on `monitor`, at that monitor's scale.
    void follow(QPoint pointer, const MonitorGeometry &monitor);
    void zoomBy(int steps);
    // The sample the pick takes (1, 3 or 5 device pixels square), ringed in
    // the zoom area; the texts show its colour.
    void setSample(int size);
    int sample() const { return sample_; }

    int zoom() const;
    QPoint pointer() const { return pointer_; }
    // Where the window was placed, device pixels.
    QRect placedRect() const { return placed_; }
    // The centre pixel, none off every monitor.
    std::optional<QRgb> centrePixel() const { return centre_; }
    // The colour the sample gives (0x00BBGGRR), none off every monitor.
    std::optional<qint32> sampleColor() const { return sampleColor_; }
    QString hexText() const { return hexText_; }
    QString rgbText() const { return rgbText_; }
    // The zoom area as drawn, device pixels.
    const QImage &zoomImage() const { return image_; }

    // The zoom area's side, logical pixels.
    static constexpr int kArea = 160;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void render(qreal scale);
    QSize logicalSize(qreal scale) const;

    const ScreenFrame &frame_;
    HexNotation notation_;
    int zoomIndex_;
    QPoint pointer_;
    MonitorGeometry monitor_;
    QRect placed_;
    QImage image_;
    std::optional<QRgb> centre_;
    int sample_ = 1;
    std::optional<qint32> sampleColor_;
    QString hexText_;
    QString rgbText_;
};

} // namespace tintora
