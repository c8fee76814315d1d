/*
 * Wraps Qt's event delivery so that an exception leaving a handler ends in a report and a false
 * result.
 */
#include "app/TintoraApplication.h"

#include "errors/Guard.h"
#include "os/StartupTrace.h"

namespace tintora
{

TintoraApplication::TintoraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    StartupMark("application");
}

bool TintoraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // An object named "frmMain" is reported as "frmMain_Event"; an unnamed one goes by its
        // class name.
        const QString name =
            receiver && !receiver->objectName().isEmpty()
                ? receiver->objectName()
                : QString::fromLatin1(receiver ? receiver->metaObject()->className() : "event");
        ReportCurrentException(QStringLiteral("TINTORA"), name + QStringLiteral("_Event"));
        return false;
    }
}

} // namespace tintora
