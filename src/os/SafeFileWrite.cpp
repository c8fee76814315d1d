#include "os/SafeFileWrite.h"

#include "os/FileAccess.h"
#include "os/NativePath.h"

#include <QRandomGenerator>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tintora
{

namespace
{

// Our temporaries: a fixed prefix and a few random letters, never longer than
// this whatever the file they stand in for is called.
constexpr char kTemporaryPrefix[] = ".tintora-save-";
constexpr int kTemporaryRandomLength = 8;
constexpr char kTemporaryLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

// A writer takes far less than this; one whose temporary is older was killed.
constexpr time_t kStaleAfterSeconds = 5;

bool IsTemporaryName(const char *name)
{
    const qsizetype prefix = qsizetype(sizeof kTemporaryPrefix - 1);
    if (std::strncmp(name, kTemporaryPrefix, size_t(prefix)) != 0 ||
        std::strlen(name) != size_t(prefix + kTemporaryRandomLength))
        return false;
    for (const char *c = name + prefix; *c != '\0'; ++c) {
        if (std::strchr(kTemporaryLetters, *c) == nullptr)
            return false;
    }
    return true;
}

QByteArray InFolder(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

bool WriteAt(int fd, const char *data, qsizetype size, off_t offset)
{
    while (size > 0) {
        const ssize_t done = ::pwrite(fd, data, size_t(size), offset);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        size -= done;
        offset += done;
    }
    return true;
}

// What root makes in another user's folder becomes that user's, so that
// the user's own runs can change it later. Nobody else can give a file
// away; for them this does nothing.
void GiveToFolderOwner(int fd, const QByteArray &folder)
{
    struct stat holder = {};
    if (::geteuid() == 0 && ::stat(folder.constData(), &holder) == 0 && holder.st_uid != 0)
        (void)::fchown(fd, holder.st_uid, holder.st_gid);
}

// mkdir -p; new folders get the umask's permissions and their parent's owner
// (GiveToFolderOwner).
bool MakeFolders(const QByteArray &folder)
{
    struct stat st = {};
    if (::stat(folder.constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    if (errno != ENOENT)
        return false;
    const QByteArray parent = FolderOfPath(folder);
    if (parent != folder && !MakeFolders(parent))
        return false;
    if (::mkdir(folder.constData(), 0777) != 0)
        return errno == EEXIST;
    // Through a descriptor: the parent's owner could have put a link in its place.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        GiveToFolderOwner(fd, parent);
        ::close(fd);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

int CreateTemporary(const QByteArray &folder, mode_t mode, QByteArray &path)
{
    QRandomGenerator *random = QRandomGenerator::global();
    for (int attempt = 0; attempt < 64; ++attempt) {
        QByteArray name = kTemporaryPrefix;
        for (int i = 0; i < kTemporaryRandomLength; ++i)
            name += kTemporaryLetters[random->bounded(int(sizeof kTemporaryLetters - 1))];
        path = InFolder(folder, name);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

enum class Replacement { Done, NotHere, Failed };

bool NotAllowed(int error)
{
    return error == EACCES || error == EPERM;
}

Replacement Replace(const QByteArray &path, const QByteArray &folder, const QByteArray &bytes,
                    const RegularFileContent &existing)
{
    const bool exists = existing.state == FileReadState::Whole;
    QByteArray temporary;
    // A new file gets the umask's permissions; a copy stays private until it
    // has the old file's owner and mode.
    const int fd = CreateTemporary(folder, exists ? 0600 : 0666, temporary);
    if (fd < 0)
        return NotAllowed(errno) ? Replacement::NotHere : Replacement::Failed;
    auto abandon = [&](Replacement outcome) {
        ::close(fd);
        ::unlink(temporary.constData());
        return outcome;
    };
    if (!exists)
        GiveToFolderOwner(fd, folder);
    if (exists) {
        struct stat st = {};
        if (::fstat(fd, &st) != 0)
            return abandon(Replacement::Failed);
        // Owner first: a change of owner clears the set-id bits.
        if ((st.st_uid != existing.facts.owner || st.st_gid != existing.facts.group) &&
            ::fchown(fd, existing.facts.owner, existing.facts.group) != 0)
            return abandon(NotAllowed(errno) ? Replacement::NotHere : Replacement::Failed);
        if (::fchmod(fd, existing.facts.mode & 07777) != 0)
            return abandon(Replacement::Failed);
    }
    if (!WriteAt(fd, bytes.constData(), bytes.size(), 0) || ::fsync(fd) != 0)
        return abandon(Replacement::Failed);
    if (::close(fd) != 0) {
        ::unlink(temporary.constData());
        return Replacement::Failed;
    }
    if (::rename(temporary.constData(), path.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        // A sticky folder keeps others from replacing a file they do not own.
        return exists && (NotAllowed(error) || error == EBUSY) ? Replacement::NotHere : Replacement::Failed;
    }
    SyncFolder(folder);
    return Replacement::Done;
}

bool WriteInPlace(const QByteArray &path, const QByteArray &bytes, const RegularFileContent &existing)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    auto fail = [fd](int error) {
        ::close(fd);
        errno = error;
        return false;
    };
    struct stat st = {};
    // Only the file that was read, in case another took its name meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != existing.facts.device ||
        st.st_ino != existing.facts.inode)
        return fail(EBUSY);
    // The whole new length is reserved before a byte changes: a full disk
    // otherwise cuts the file at the last block it had. When there is no
    // room, the file stays exactly as it was.
    if (bytes.size() > st.st_size) {
        const int error = ::posix_fallocate(fd, 0, off_t(bytes.size()));
        if (error != 0) {
            ::ftruncate(fd, st.st_size);
            return fail(error);
        }
    }
    // What is unchanged at the start is not written again: less to tear.
    qsizetype same = 0;
    const qsizetype common = std::min(bytes.size(), existing.bytes.size());
    while (same < common && bytes[same] == existing.bytes[same])
        ++same;
    bool ok = WriteAt(fd, bytes.constData() + same, bytes.size() - same, off_t(same));
    ok = ok && (bytes.size() == existing.bytes.size() || ::ftruncate(fd, off_t(bytes.size())) == 0);
    if (!ok) {
        // The old bytes go back into the room they had.
        const int error = errno;
        WriteAt(fd, existing.bytes.constData() + same, existing.bytes.size() - same, off_t(same));
        ::ftruncate(fd, off_t(existing.bytes.size()));
        ::fsync(fd);
        return fail(error);
    }
    ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool WriteFile(const QByteArray &path, const QByteArray &bytes, const RegularFileContent &existing)
{
    if (path.isEmpty() || path.contains('\0'))
        return false;
    const QByteArray folder = FolderOfPath(path);
    if (existing.state == FileReadState::Missing)
        return MakeFolders(folder) && Replace(path, folder, bytes, existing) == Replacement::Done;
    if (existing.state != FileReadState::Whole || !FileWritable(path, existing.facts.mode))
        return false;
    if (existing.facts.links == 1) {
        switch (Replace(path, folder, bytes, existing)) {
        case Replacement::Done:
            return true;
        case Replacement::Failed:
            return false;
        case Replacement::NotHere:
            break;
        }
    }
    return WriteInPlace(path, bytes, existing);
}

} // namespace

bool WriteFileSafely(const QByteArray &path, const QByteArray &bytes, const RegularFileContent &existing)
{
    if (WriteFile(path, bytes, existing))
        return true;
    const int error = errno;
    // Once: every later save finds the same full disk.
    static bool told = false;
    if ((error == ENOSPC || error == EDQUOT) && !std::exchange(told, true)) {
        qWarning("tintora: no room left on the disk for %s; it is kept as it was, and changes are not saved",
                 path.constData());
    }
    errno = error;
    return false;
}

void RemoveStaleTemporaries(const QByteArray &path)
{
    if (path.isEmpty() || path.contains('\0'))
        return;
    // Ours, or made ours for the file's owner when root wrote the owner's file.
    const uid_t self = ::geteuid();
    struct stat file = {};
    const uid_t owner = ::stat(path.constData(), &file) == 0 ? file.st_uid : self;
    // Nothing can be removed from a folder we may not write, and an installed
    // program's folder is a long one to read at every start.
    const QByteArray folderPath = FolderOfPath(path);
    if (::faccessat(AT_FDCWD, folderPath.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return;
    DIR *folder = ::opendir(folderPath.constData());
    if (folder == nullptr)
        return;
    const int fd = ::dirfd(folder);
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(folder)) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        struct stat st = {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            (st.st_uid == self || st.st_uid == owner) && st.st_mtime + kStaleAfterSeconds < now)
            ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(folder);
}

} // namespace tintora
