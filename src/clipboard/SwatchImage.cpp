/*
 * Draws a swatch as one evenly filled picture and puts it on the clipboard. ClipboardCopySwatch
 * gets the pixel ratio from ScreenRatio, SwatchImage sizes and fills the image for it, and
 * ReplaceClipboard takes ownership of the finished mime data.
 */
#include "clipboard/SwatchImage.h"

#include "clipboard/ClipboardReplace.h"
#include "widgets/PackedColor.h"
#include "widgets/Twips.h"

#include <QColor>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <memory>

namespace tintora
{

namespace
{

// The swatch's drawing area inside its 2-pixel 3-D border.
constexpr int kSwatchWidthTwips = 1875;
constexpr int kSwatchHeightTwips = 555;

qreal ScreenRatio(const QWidget *swatch)
{
    const QScreen *screen = swatch ? swatch->screen() : nullptr;
    // A null swatch, or one without a screen, falls back to the primary screen, asked for only
    // when a QGuiApplication exists.
    if (!screen && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace

QImage SwatchImage(qint32 color, qreal devicePixelRatio)
{
    // A zero, negative, infinite or NaN ratio gives no usable pixel size, so 1 replaces it.
    const qreal ratio = std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize logical = TwipsSize(kSwatchWidthTwips, kSwatchHeightTwips);
    // For example, a logical width of 125 at ratio 1.5 rounds from 187.5 to 188 pixels.
    const QSize physical(int(std::lround(logical.width() * ratio)),
                         int(std::lround(logical.height() * ratio)));

    QImage image(physical, QImage::Format_RGB32);
    image.fill(ToQColor(color));
    image.setDevicePixelRatio(ratio);
    return image;
}

void ClipboardCopySwatch(qint32 color, const QWidget *swatch)
{
    auto data = std::make_unique<QMimeData>();
    // Qt offers an image as every format its writers know, image/png and
    // image/bmp among them.
    data->setImageData(SwatchImage(color, ScreenRatio(swatch)));
    ReplaceClipboard(std::move(data));
}

} // namespace tintora
