#include "os/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora
{

namespace
{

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

bool WriteFileSafely(const QByteArray &path, const QByteArray &bytes, const RegularFileContent &existing)
{
    const QString name = QFile::decodeName(path);
    const QString folder = QFileInfo(name).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QSaveFile file(name);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (existing.state == FileReadState::Whole && ::fchmod(file.handle(), existing.facts.mode & 07777) != 0) {
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    SyncFolder(folder);
    return true;
}

} // namespace tintora
