#include "settings/PrivateProfile.h"

#include "settings/INI.h"
#include "settings/ProfileText.h"

#include "os/FileAccess.h"
#include "os/FolderLock.h"
#include "os/NativePath.h"
#include "os/RegularFileRead.h"
#include "os/SafeFileWrite.h"
#include "os/TrustedLinks.h"

#include <QList>

#include <algorithm>
#include <cstring>

namespace tintora
{

namespace
{

struct StagedWrite {
    QByteArray section;
    QByteArray key;
    QByteArray value;
};

// The writes of one save, waiting to reach their file together.
struct Staging {
    bool active = false;
    QString path;
    QList<StagedWrite> writes;
};

Staging &TheStaging()
{
    static Staging staging;
    return staging;
}

bool Staged(const QString &path)
{
    const Staging &staging = TheStaging();
    return staging.active && staging.path == path;
}

// The file a profile name stands for, through the links we may follow, and
// what it holds now.
struct ProfileFile {
    LinkTarget target;
    RegularFileContent content;
};

// The lock of the file a profile name stands for.
FolderLock LockOf(const QString &path)
{
    return FolderLock(FollowTrustedLinks(NativePath(path)).path);
}

ProfileFile OpenProfile(const QString &path)
{
    ProfileFile file{FollowTrustedLinks(NativePath(path)), {}};
    if (file.target.refused)
        file.content.state = FileReadState::Unusable;
    else
        file.content = ReadRegularFile(file.target.path, kProfileSizeLimit);
    return file;
}

// Whether a write may go ahead. A file read only in part is never written, so
// that nothing of it is lost; a link is written through, never replaced by a
// file of its own.
bool MayWrite(const ProfileFile &file)
{
    switch (file.content.state) {
    case FileReadState::Missing:
        return !file.target.viaLink;
    case FileReadState::Whole:
        return FileWritable(file.target.path, file.content.facts.mode);
    case FileReadState::Cut:
    case FileReadState::Unusable:
        return false;
    }
    return false;
}

QByteArray WithStagedWrites(QByteArray text)
{
    for (const StagedWrite &write : TheStaging().writes)
        text = ProfileStoreValue(text, write.section, write.key, write.value);
    return text;
}

bool Store(const ProfileFile &file, const QByteArray &updated)
{
    RemoveStaleTemporaries(file.target.path);
    return WriteFileSafely(file.target.path, updated, file.content);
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
    const QString path = ProfileFilePath(fileName);
    ProfileFile file = OpenProfile(path);
    if (Staged(path) && MayWrite(file))
        file.content.bytes = WithStagedWrites(file.content.bytes);
    std::optional<QByteArray> value;
    if (file.content.state != FileReadState::Unusable)
        value = ProfileFindValue(file.content.bytes, section, key);
    QByteArray source = value ? *value : defaultValue;
    // The platform's read gives the default without its trailing blanks.
    if (!value) {
        while (source.endsWith(' '))
            source.chop(1);
    }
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
    const QString path = ProfileFilePath(fileName);
    if (Staged(path)) {
        if (!MayWrite(OpenProfile(path)))
            return 0;
        TheStaging().writes.append({section, key, value});
        return 1;
    }
    // Read again under the lock, so that what another process wrote since
    // is kept: only this key changes.
    const FolderLock lock = LockOf(path);
    const ProfileFile file = OpenProfile(path);
    if (!MayWrite(file))
        return 0;
    return Store(file, ProfileStoreValue(file.content.bytes, section, key, value)) ? 1 : 0;
}

bool ProfileStagingBegin(const QString &fileName)
{
    Staging &staging = TheStaging();
    if (staging.active)
        return false;
    staging = {true, ProfileFilePath(fileName), {}};
    return true;
}

bool ProfileStagingEnd()
{
    Staging &staging = TheStaging();
    if (!staging.active)
        return false;
    bool written = true;
    if (!staging.writes.isEmpty()) {
        // Judged and read again under the lock: the file may have changed
        // since the writes were made, and only their keys change.
        const FolderLock lock = LockOf(staging.path);
        const ProfileFile file = OpenProfile(staging.path);
        written = MayWrite(file) && Store(file, WithStagedWrites(file.content.bytes));
    }
    staging = {};
    return written;
}

ProfileLock::ProfileLock(const QString &fileName)
    : lock_(std::make_unique<FolderLock>(FollowTrustedLinks(NativePath(ProfileFilePath(fileName))).path))
{
}

ProfileLock::~ProfileLock() = default;

void ProfileRemoveStaleTemporaries(const QString &fileName)
{
    const LinkTarget target = FollowTrustedLinks(NativePath(ProfileFilePath(fileName)));
    if (!target.refused)
        RemoveStaleTemporaries(target.path);
}

} // namespace tintora
