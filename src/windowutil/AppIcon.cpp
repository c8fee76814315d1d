#include "windowutil/AppIcon.h"

#include <QImageReader>
#include <QPixmap>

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
    // The PNG sizes a title bar, a task bar and the About box ask for. Asking
    // Qt which image plugins exist, or handing the window manager 256 x 256
    // pixels, costs more at start-up than the icon is worth; the SVG serves
    // the installed desktop entry. The files are PNG: a reader left to find
    // that out asks every image plugin, and so loads them all.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/tintora-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace tintora
