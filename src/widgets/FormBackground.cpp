// A window's background picture, kept as a property of the window.
#include "widgets/FormBackground.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace tintora
{

namespace
{

// The setter and the getter below share this name; a mismatch would make the getter return a null
// picture.
constexpr char kBackgroundPictureProperty[] = "backgroundPicture";

} // namespace

void FormBackground(QWidget *window)
{
    if (!window)
        return;
    const auto controls = window->findChildren<QWidget *>();
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCoreApplication::processEvents();
    QString dir = QCoreApplication::applicationDirPath();
    // Only a root directory path already ends in a slash.
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    const QString path = dir + QStringLiteral("BACKGRND.BMP");
    if (!QFileInfo(path).isFile())
        return;
    QPixmap picture;
    if (!picture.load(path, "BMP"))
        return;
    // Stored only after a successful load, so a failed one leaves any earlier picture in place.
    window->setProperty(kBackgroundPictureProperty, picture);
    window->update();
}

QPixmap FormBackgroundPicture(const QWidget *window)
{
    // An unset property converts to a null QPixmap.
    return window ? window->property(kBackgroundPictureProperty).value<QPixmap>() : QPixmap();
}

} // namespace tintora
