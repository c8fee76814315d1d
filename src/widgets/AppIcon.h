#pragma once

#include <QIcon>

namespace tintora
{

// The program's own icon, built into the executable.
QIcon AppIcon();

} // namespace tintora
