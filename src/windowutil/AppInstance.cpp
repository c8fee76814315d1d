#include "windowutil/AppInstance.h"

#include "os/SingleInstance.h"

namespace tintora
{

SingleInstance &AppInstance()
{
    static SingleInstance *instance = new SingleInstance(QStringLiteral("tintora"));
    return *instance;
}

} // namespace tintora
