/*
 * Keeps one process-wide flag telling whether a press has reached the program, which callers can
 * hand to CopyNeedsInput with the platform name. An event filter on the application sets the flag
 * at the first press and then removes itself; nothing sets it back.
 */
#include "windowing/CopyInput.h"

#include <QCoreApplication>
#include <QEvent>

namespace tintora
{

namespace
{

bool g_inputSeen = false;

class PressWatcher : public QObject
{
  public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            g_inputSeen = true;
            // One is enough: the filter goes, and with it its cost.
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void WatchInputForCopies()
{
    static bool watching = false;
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application nothing is marked as watching, so a later call can still install the
    // filter.
    if (watching || !app)
        return;
    watching = true;
    app->installEventFilter(new PressWatcher(app));
}

bool InputSeenForCopies()
{
    return g_inputSeen;
}

bool CopyNeedsInput(const QString &platformName, bool inputSeen)
{
    return platformName.startsWith(QLatin1String("wayland")) && !inputSeen;
}

} // namespace tintora
