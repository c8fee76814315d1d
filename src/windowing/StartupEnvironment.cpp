/*
 * Gives QT_XCB_GL_INTEGRATION the default "none", for Qt to read at startup.
 */
#include "windowing/StartupEnvironment.h"

#include "os/OwnEnvironment.h"

namespace tintora
{

void ChooseStartupEnvironment()
{
    SetOwnEnvironmentDefault("QT_XCB_GL_INTEGRATION", QByteArrayLiteral("none"));
}

} // namespace tintora
