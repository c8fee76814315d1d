#pragma once

#include <QByteArray>

namespace tintora
{

// Paths as the file system's own bytes.

// The folder part of a path: "." for a bare name, "/" for a name in the root.
QByteArray FolderOfPath(const QByteArray &path);

} // namespace tintora
