#pragma once

#include <QByteArray>

namespace tintora
{

// An advisory lock that several processes writing one file take around
// their read, change and replacement of it, so that none replaces the file
// with a copy read before another's change. It is taken on the folder that
// holds the file, since the file itself is replaced by each write (and a
// lock file of its own would be one more file left in the user's folder, and
// could not be made where only the file is writable). Within a process the
// lock nests: a second lock of the same folder while one is held is granted
// at once.
//
// A lock that cannot be had (the folder cannot be opened, or another process
// holds it longer than a few seconds) is waited for no longer: the write
// goes ahead as it would without one. held() tells which.
class FolderLock
{
  public:
    explicit FolderLock(const QByteArray &path);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool held() const { return held_; }

  private:
    QByteArray folder_;
    bool held_ = false;
};

} // namespace tintora
