#include "platform/AppIcon.h"

#include <QImageReader>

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
    // Sharp at every size where Qt's SVG plugins are installed; the PNG sizes
    // otherwise. (An SVG icon without them is not null, just empty.)
    if (QImageReader::supportedImageFormats().contains("svg"))
        return QIcon(QStringLiteral(":/icons/org.tintora.Tintora.svg"));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tintora-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace tintora
