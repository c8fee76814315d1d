/*
 * Keeps an enlarged image of the frozen screen around the pointer, with two lines of text, and
 * paints both into a small window. follow(), zoomBy() and setSample() change the state, call
 * render() to rebuild image and texts, then ask for a repaint. paintEvent() mostly just draws what
 * render() left, and rebuilds it only when the image is missing or made for another ratio. Sizes
 * here are either device pixels (image, placement) or logical pixels (widget, text), with the
 * monitor's scale between them.
 */
#include "picker/LoupeWindow.h"

#include "color/ColorValue.h"
#include "picker/LoupeImage.h"
#include "picker/PixelSample.h"
#include "windowing/ScreenCapture.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace tintora
{

namespace
{

QColor ToSwatchColor(qint32 color)
{
    return QColor(ColorComponent(color, 1), ColorComponent(color, 2), ColorComponent(color, 3));
}

} // namespace

namespace
{

constexpr int kGap = 24;    // logical pixels between the pointer and the loupe
constexpr int kPadding = 4; // around the text
constexpr QRgb kFrameColor = 0xFF000000;

int DeviceArea(qreal scale)
{
    // 160 logical pixels at a scale of 1.25 are 200 device pixels.
    return int(std::lround(LoupeWindow::kArea * scale));
}

int DeviceBorder(qreal scale)
{
    // Never 0, so the frame and the rings stay visible at scales below 1; a scale of 1.5 gives 2.
    return std::max(1, int(std::lround(scale)));
}

} // namespace

// The frame is held by reference and must outlive the window. Nothing shows until the first
// follow().
LoupeWindow::LoupeWindow(const ScreenFrame &frame, HexNotation notation)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint),
      frame_(frame), notation_(notation), zoomIndex_(DefaultLoupeZoomIndex())
{
    setObjectName(QStringLiteral("LoupeWindow"));
    setWindowTitle(QStringLiteral("Tintora Loupe"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // With this set Qt does not clear the background, so paintEvent() has to cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

int LoupeWindow::zoom() const
{
    return LoupeZoomSteps()[zoomIndex_];
}

QSize LoupeWindow::logicalSize(qreal scale) const
{
    const int side = DeviceArea(scale) + 2 * DeviceBorder(scale);
    // Rounded up so that the image's last device pixels fit: at 1.5 the side is 240 + 2 * 2 = 244,
    // which is 162.67 logical pixels and becomes 163.
    const int zoomSide = int(std::ceil(side / scale));
    // The widest value line there can be, with room to spare for the font.
    const QFontMetrics metrics = fontMetrics();
    const int widest =
        std::max(metrics.horizontalAdvance(QStringLiteral("RGB = 255, 255, 255")),
                 metrics.height() + kPadding + metrics.horizontalAdvance(QStringLiteral("No monitor here")));
    const int text = 2 * metrics.height() + 2 * kPadding;
    return QSize(std::max(zoomSide, widest + 2 * kPadding), zoomSide + text);
}

void LoupeWindow::render(qreal scale)
{
    const int area = DeviceArea(scale);
    const int border = DeviceBorder(scale);
    const int cell = LoupeCellSize(zoom(), scale);
    const int side = area + 2 * border;
    // The image is reused while side and scale stay the same. The frame colour is filled in only
    // here, as RenderLoupe paints just the area inside the border.
    if (image_.width() != side || image_.devicePixelRatio() != scale) {
        image_ = QImage(side, side, QImage::Format_RGB32);
        image_.setDevicePixelRatio(scale);
        image_.fill(kFrameColor);
    }
    RenderLoupe(image_, QPoint(border, border), frame_.image, pointer_, area, cell, border,
                LoupeShowsGrid(zoom()), sample_);
    centre_ = frame_.pixel(pointer_);
    // Off every monitor there is no colour, even where the sample's square reaches pixels that a
    // monitor shows; SampleColor alone would average those.
    sampleColor_ = centre_ ? SampleColor(frame_, pointer_, sample_) : std::nullopt;
    if (sampleColor_) {
        const qint32 color = *sampleColor_;
        hexText_ = HexEntryText(color, notation_);
        rgbText_ =
            RgbLabelCaption(ColorComponent(color, 1), ColorComponent(color, 2), ColorComponent(color, 3));
    } else {
        hexText_ = QStringLiteral("No monitor here");
        rgbText_.clear();
    }
}

void LoupeWindow::follow(QPoint pointer, const MonitorGeometry &monitor)
{
    pointer_ = pointer;
    const bool rescaled = monitor.scale != monitor_.scale || monitor.device != monitor_.device;
    monitor_ = monitor;
    const QSize size = logicalSize(monitor.scale);
    if (size != this->size() || rescaled)
        setFixedSize(size);
    const QSize device(int(std::lround(size.width() * monitor.scale)),
                       int(std::lround(size.height() * monitor.scale)));
    placed_ = LoupeRect(pointer, device, monitor.device, int(std::lround(kGap * monitor.scale)));
    const QPointF logical = DeviceToLogical(monitor, QPointF(placed_.topLeft()));
    // Halves round upwards on both sides of zero: -10.5 becomes -10, where lround would give -11.
    const QPoint at(int(std::floor(logical.x() + 0.5)), int(std::floor(logical.y() + 0.5)));
    // Read before show(), so that a hidden window counts as moved and is raised below even if its
    // position is unchanged.
    const bool moved = pos() != at || !isVisible();
    if (moved)
        move(at);
    render(monitor.scale);
    if (!isVisible())
        show();
    // Above everything, a main window kept on top included.
    if (moved)
        raise();
    update();
}

void LoupeWindow::zoomBy(int steps)
{
    const int last = int(LoupeZoomSteps().size()) - 1;
    // Steps past either end stop at the last zoom there, and nothing is redrawn if that is the
    // current one.
    const int index = std::clamp(zoomIndex_ + steps, 0, last);
    if (index == zoomIndex_)
        return;
    zoomIndex_ = index;
    render(monitor_.scale);
    update();
}

void LoupeWindow::setSample(int size)
{
    size = ValidSampleSize(size);
    if (size == sample_)
        return;
    sample_ = size;
    render(monitor_.scale);
    update();
}

void LoupeWindow::paintEvent(QPaintEvent *)
{
    // Drawn at the window's own ratio, which follows the screen Qt put it
    // on; device pixels of the image land one to one on the screen's.
    const qreal scale = devicePixelRatioF();
    if (image_.isNull() || image_.devicePixelRatio() != scale)
        render(scale);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF4, 0xF4, 0xF4));
    const QSizeF imageSize = QSizeF(image_.size()) / scale;
    painter.drawImage(QRectF(QPointF(0, 0), imageSize), image_);

    const int top = int(std::ceil(imageSize.height()));
    const int line = fontMetrics().height();
    // First line: a swatch of the pixel and its hex value; second: its RGB.
    const QRect swatch(kPadding, top + kPadding + 2, line - 4, line - 4);
    painter.setPen(Qt::black);
    if (sampleColor_) {
        painter.fillRect(swatch, ToSwatchColor(*sampleColor_));
        // A one pixel pen draws a rectangle one pixel wider and higher than its size, so this
        // keeps the outline on the swatch.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    }
    const int hexLeft = kPadding + line + kPadding / 2;
    painter.drawText(QRect(hexLeft, top + kPadding, width() - hexLeft - kPadding, line),
                     Qt::AlignLeft | Qt::AlignVCenter, hexText_);
    painter.drawText(QRect(kPadding, top + kPadding + line, width() - 2 * kPadding, line),
                     Qt::AlignLeft | Qt::AlignVCenter, rgbText_);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // Frames the text area; its upper edge lies on the last logical row that the image reaches.
    painter.drawRect(rect().adjusted(0, 0, -1, -1).adjusted(0, top - 1, 0, 0));
}

} // namespace tintora
