#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace tintora
{

// Our own private-profile functions, shaped like the ones the settings code
// was written against. Texts are 8-bit (Latin-1); the format is ProfileText.h's.

// Files are read up to this size. A longer file is read as its first 16 MiB
// and never written, so that nothing of it is lost.
constexpr qint64 kProfileSizeLimit = 16 * 1024 * 1024;

// A file is read again only when it has changed: what was read (or written)
// last is kept for a few files while their identity, size and times stay
// the same.

// Copies the value of key in section, or defaultValue without its trailing
// blanks when the file, the section or the key is missing, into buffer, cut to bufferSize - 1 bytes and
// NUL-terminated. Returns the number of bytes copied. A file that is a folder,
// not a regular file, not readable or reached through another user's link
// counts as missing.
qint32 GetPrivateProfileStringA(const QByteArray &section, const QByteArray &key,
                                const QByteArray &defaultValue, char *buffer, qint32 bufferSize,
                                const QString &fileName);

// Stores key=value in section, creating the file and its folder when missing.
// The file is replaced in one step where it can be and written in place where
// it cannot (WriteFileSafely). Returns 1 on success and 0 when nothing was
// written: the file cannot be read or written, is too large, is reached
// through another user's link (FollowTrustedLinks) or through a link to
// nothing, or the texts would break the file's structure. Our own stale
// temporaries in the file's folder go first.
qint32 WritePrivateProfileStringA(const QByteArray &section, const QByteArray &key, const QByteArray &value,
                                  const QString &fileName);

// While staging is on for a file, writes to it are judged as ever (a write
// refused is refused alone, and returns 0) but held back; reads of it see
// them. ProfileStagingEnd() then stores them all in one write of the file, so
// that a crash leaves the file as it was or with every one of them. One file
// at a time: Begin returns false, and stages nothing, while another is on.
// End returns whether the held writes reached the file.
bool ProfileStagingBegin(const QString &fileName);
bool ProfileStagingEnd();

// Holds the lock every write of the file takes around its read and its
// replacement (FolderLock), for a read and a write of one's own that belong
// together: another process's write waits, this process's go ahead.
class ProfileLock
{
  public:
    explicit ProfileLock(const QString &fileName);
    ~ProfileLock();
    ProfileLock(const ProfileLock &) = delete;
    ProfileLock &operator=(const ProfileLock &) = delete;

  private:
    struct Held;
    std::unique_ptr<Held> held_;
};

// While reading is on for a file, its reads on this thread see it as the
// first of them found it: the reads of one action cost one read of the file
// and agree with each other. Writes of the file in between are seen. One file
// at a time: Begin returns false, and changes nothing, while another is on;
// it nests for the same file. Each Begin that returned true needs its End.
bool ProfileReadingBegin(const QString &fileName);
void ProfileReadingEnd();

// Removes what writers of the file, killed at work, left in its folder.
void ProfileRemoveStaleTemporaries(const QString &fileName);

// The file a profile name stands for: a name without a folder lies in
// IniSystemDirectory().
QString ProfileFilePath(const QString &fileName);

} // namespace tintora
