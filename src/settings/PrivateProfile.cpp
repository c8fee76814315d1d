#include "settings/PrivateProfile.h"

#include "settings/INI.h"
#include "settings/ProfileText.h"

#include "os/NativePath.h"
#include "os/RegularFileRead.h"
#include "os/SafeFileWrite.h"
#include "os/TrustedLinks.h"

#include <algorithm>
#include <cstring>

namespace tintora
{

namespace
{

// The file a profile name stands for, through the links we may follow.
LinkTarget ProfileTarget(const QString &fileName)
{
    return FollowTrustedLinks(NativePath(ProfileFilePath(fileName)));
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
    const LinkTarget target = ProfileTarget(fileName);
    RegularFileContent file;
    if (!target.refused)
        file = ReadRegularFile(target.path, kProfileSizeLimit);
    std::optional<QByteArray> value;
    if (file.state == FileReadState::Whole || file.state == FileReadState::Cut)
        value = ProfileFindValue(file.bytes, section, key);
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
    const LinkTarget target = ProfileTarget(fileName);
    if (target.refused)
        return 0;
    const RegularFileContent old = ReadRegularFile(target.path, kProfileSizeLimit);
    if (old.state == FileReadState::Cut || old.state == FileReadState::Unusable)
        return 0;
    // A link is written through, never replaced by a file of its own.
    if (target.viaLink && old.state == FileReadState::Missing)
        return 0;
    RemoveStaleTemporaries(target.path);
    const QByteArray updated = ProfileStoreValue(old.bytes, section, key, value);
    if (!WriteFileSafely(target.path, updated, old))
        return 0;
    return 1;
}

void ProfileRemoveStaleTemporaries(const QString &fileName)
{
    const LinkTarget target = ProfileTarget(fileName);
    if (!target.refused)
        RemoveStaleTemporaries(target.path);
}

} // namespace tintora
