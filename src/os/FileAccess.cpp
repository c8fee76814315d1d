/*
 * Answers existence and write questions by asking the kernel about raw path bytes; an empty path
 * or a failed call gives false.
 */
#include "os/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora
{

bool PathExists(const QByteArray &path)
{
    struct stat st = {};
    return !path.isEmpty() && ::stat(path.constData(), &st) == 0;
}

bool FolderWritable(const QByteArray &path)
{
    // Creating an entry needs search permission on the folder too, hence X_OK beside W_OK.
    struct stat st = {};
    return !path.isEmpty() && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::faccessat(AT_FDCWD, path.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool FileWritable(const QByteArray &path, mode_t mode)
{
    return !path.isEmpty() && (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0;
}

} // namespace tintora
