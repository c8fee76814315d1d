#pragma once

#include <QString>

namespace tintora
{

// The user's home: $HOME when it is an absolute path, else the home the
// password database gives this process's user. Never the root folder: the
// empty text when no home is known.
QString HomeFolder();

// Where per-user configuration lives: $XDG_CONFIG_HOME when it is absolute,
// else HomeFolder() + "/.config"; the empty text when there is no home.
QString ConfigHome();

// Where per-user data lives: $XDG_DATA_HOME when it is absolute, else
// HomeFolder() + "/.local/share"; the empty text when there is no home.
QString DataHome();

} // namespace tintora
