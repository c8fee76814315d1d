#include "widgets/AppIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

// The resource lives in a static library; nothing would pull its object file
// in without this reference (and it must be made outside any namespace).
static void InitAppIconResource()
{
    Q_INIT_RESOURCE(tintora);
}

namespace tintora
{

QIcon AppIcon()
{
    InitAppIconResource();
    // The sizes a title bar, a task bar and the About box ask for; the SVG
    // and the larger PNGs serve the installed desktop entry. They are built
    // in as their pixels: reading a PNG at start would bring in the decoder
    // (and, left to find the format itself, every image format plugin).
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        const QResource pixels(QStringLiteral(":/icons/tintora-%1.rgba").arg(size));
        if (pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qint64(size) * size * 4)
            continue;
        const QImage image(pixels.data(), size, size, size * 4, QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace tintora
