#pragma once

#include <QByteArray>

namespace tintora
{

// Access checks on the file system's own path bytes, by this process's
// effective ids.

// Something of that name exists (a link counts by what it points to).
bool PathExists(const QByteArray &path);

// A folder this process may create files in, on a file system that is not
// mounted read-only.
bool FolderWritable(const QByteArray &path);

// This process may write the existing file.
bool FileWritable(const QByteArray &path);

} // namespace tintora
