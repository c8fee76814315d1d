#pragma once

#include <QString>

namespace tintora
{

// Where per-user configuration lives: $XDG_CONFIG_HOME, or $HOME/.config when
// that is unset, empty or relative.
QString ConfigHome();

} // namespace tintora
