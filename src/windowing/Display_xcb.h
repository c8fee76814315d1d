#pragma once

#include <QString>

namespace tintora::xcb
{

// The X server's vendor string, e.g. "The X.Org Foundation"; empty when the
// program does not run on X11.
QString ServerVendor();

} // namespace tintora::xcb
