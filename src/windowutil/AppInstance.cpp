/*
 * Creates the guard on first call; the QPointer turns null once it is destroyed, so no dangling
 * reference is returned.
 */
#include "windowutil/AppInstance.h"

#include "os/SingleInstance.h"

#include <QCoreApplication>
#include <QPointer>

namespace tintora
{

SingleInstance &AppInstance()
{
    static QPointer<SingleInstance> instance;
    if (!instance)
        instance = new SingleInstance(QStringLiteral("tintora"), QString(), QCoreApplication::instance());
    return *instance;
}

} // namespace tintora
