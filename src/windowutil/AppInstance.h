#pragma once

namespace tintora
{

class SingleInstance;

// The single-instance guard of this process, created on first use. It goes
// down with the application object, taking its socket along.
SingleInstance &AppInstance();

} // namespace tintora
