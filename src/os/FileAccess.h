#pragma once

#include <QByteArray>

#include <sys/types.h>

namespace tintora
{

// Access checks on the file system's own path bytes, by this process's
// effective ids.

// Something of that name exists (a link counts by what it points to).
bool PathExists(const QByteArray &path);

// A folder this process may create files in, on a file system that is not
// mounted read-only.
bool FolderWritable(const QByteArray &path);

// This process may write the existing file of that mode. A file without any
// write permission bit is read-only for root as well: its owner said so, and
// access() would say yes to root whatever the bits are.
bool FileWritable(const QByteArray &path, mode_t mode);

} // namespace tintora
