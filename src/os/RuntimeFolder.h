#pragma once

#include <QString>

namespace tintora
{

// A folder that belongs to the current user alone (mode 0700), created when
// missing, for the instance socket: $XDG_RUNTIME_DIR when it is one, else
// tintora-<uid> in the temporary folder, else, when someone else holds that
// name, a folder of the program's own in the user's cache folder. Empty
// when none of them can be had.
QString PrivateRuntimeFolder();

// The same choice from explicit places, for tests: `runtime` and `temp` may
// be empty; `home` is the user's home folder, `cache` $XDG_CACHE_HOME.
QString PrivateRuntimeFolder(const QString &runtime, const QString &temp, const QString &home,
                             const QString &cache);

// True for a real folder (not a link) owned by this user that no one else
// may enter.
bool IsOwnedPrivateFolder(const QString &path);

} // namespace tintora
