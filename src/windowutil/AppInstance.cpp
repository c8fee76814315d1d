#include "windowutil/AppInstance.h"

#include "platform/SingleInstance.h"

namespace tintora
{

SingleInstance &AppInstance()
{
    static SingleInstance *instance = new SingleInstance(QStringLiteral("tintora"));
    return *instance;
}

} // namespace tintora
