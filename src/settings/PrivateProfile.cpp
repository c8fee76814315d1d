#include "settings/PrivateProfile.h"

#include "settings/INI.h"
#include "settings/ProfileText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora
{

namespace
{

enum class FileState { Missing, Whole, Cut, Unusable };

struct FileContent {
    FileState state = FileState::Missing;
    QByteArray bytes;
    mode_t mode = 0;
};

FileContent ReadProfileFile(const QString &path)
{
    FileContent content;
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty() || native.contains('\0')) {
        content.state = FileState::Unusable;
        return content;
    }
    // Non-blocking, so that a FIFO in place of the file cannot stall us; only
    // regular files are read at all.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        content.state = errno == ENOENT ? FileState::Missing : FileState::Unusable;
        return content;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        content.state = FileState::Unusable;
        return content;
    }
    content.mode = st.st_mode;
    content.state = FileState::Whole;
    content.bytes.reserve(qsizetype(std::clamp<qint64>(st.st_size, 0, kProfileSizeLimit) + 1));
    char chunk[65536];
    while (content.bytes.size() <= kProfileSizeLimit) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            content.state = FileState::Unusable;
            break;
        }
        if (got == 0)
            break;
        content.bytes.append(chunk, qsizetype(got));
    }
    ::close(fd);
    if (content.state == FileState::Whole && content.bytes.size() > kProfileSizeLimit) {
        content.bytes.truncate(kProfileSizeLimit);
        content.state = FileState::Cut;
    }
    return content;
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString ProfileFilePath(const QString &fileName)
{
    if (fileName.contains(QLatin1Char('/')))
        return fileName;
    QString dir = IniSystemDirectory();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + fileName;
}

qint32 GetPrivateProfileStringA(const QByteArray &section, const QByteArray &key,
                                const QByteArray &defaultValue, char *buffer, qint32 bufferSize,
                                const QString &fileName)
{
    if (buffer == nullptr || bufferSize <= 0)
        return 0;
    const FileContent file = ReadProfileFile(ProfileFilePath(fileName));
    std::optional<QByteArray> value;
    if (file.state == FileState::Whole || file.state == FileState::Cut)
        value = ProfileFindValue(file.bytes, section, key);
    const QByteArray &source = value ? *value : defaultValue;
    const qint32 count = qint32(std::min<qsizetype>(source.size(), bufferSize - 1));
    std::memcpy(buffer, source.constData(), size_t(count));
    buffer[count] = '\0';
    return count;
}

qint32 WritePrivateProfileStringA(const QByteArray &section, const QByteArray &key, const QByteArray &value,
                                  const QString &fileName)
{
    if (!ProfileCanStore(section, key, value))
        return 0;
    QString path = ProfileFilePath(fileName);
    const QFileInfo link(path);
    if (link.isSymLink()) {
        // Write the file the link points to and leave the link alone.
        path = link.canonicalFilePath();
        if (path.isEmpty())
            return 0;
    }

    const FileContent old = ReadProfileFile(path);
    if (old.state == FileState::Cut || old.state == FileState::Unusable)
        return 0;
    // The rename below would replace a file that its owner made read-only.
    if (old.state == FileState::Whole &&
        ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) != 0)
        return 0;
    const QByteArray updated = ProfileStoreValue(old.bytes, section, key, value);

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return 0;
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    if (old.state == FileState::Whole && ::fchmod(file.handle(), old.mode & 07777) != 0) {
        file.cancelWriting();
        return 0;
    }
    if (file.write(updated) != updated.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return 0;
    }
    if (!file.commit())
        return 0;
    SyncFolder(folder);
    return 1;
}

} // namespace tintora
