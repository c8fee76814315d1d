#pragma once

#include <QString>

namespace tintora
{

// The display driver's name and file as the system's "SYSTEM.INI" gives them
// (section "boot.description" and "boot", key "DISPLAY.DRV"). Where it has no
// entry, what the windowing system and the kernel tell; "unknown" and
// "UNKNOWN" only where nothing is known. The file name is in upper case.
QString ReadDisplayDriverName();
QString ReadDisplayDriverFile();

} // namespace tintora
