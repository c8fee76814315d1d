#pragma once

namespace tintora
{

class SingleInstance;

// The single-instance guard of this process, created on first use.
SingleInstance &AppInstance();

} // namespace tintora
