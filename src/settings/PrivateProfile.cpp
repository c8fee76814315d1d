#include "settings/PrivateProfile.h"

#include "settings/INI.h"
#include "settings/ProfileText.h"

#include "os/RegularFileRead.h"
#include "os/SafeFileWrite.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace tintora
{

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
    const RegularFileContent file =
        ReadRegularFile(QFile::encodeName(ProfileFilePath(fileName)), kProfileSizeLimit);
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
    QString path = ProfileFilePath(fileName);
    const QFileInfo link(path);
    if (link.isSymLink()) {
        // Write the file the link points to and leave the link alone.
        path = link.canonicalFilePath();
        if (path.isEmpty())
            return 0;
    }

    const QByteArray native = QFile::encodeName(path);
    const RegularFileContent old = ReadRegularFile(native, kProfileSizeLimit);
    if (old.state == FileReadState::Cut || old.state == FileReadState::Unusable)
        return 0;
    const QByteArray updated = ProfileStoreValue(old.bytes, section, key, value);
    if (!WriteFileSafely(native, updated, old))
        return 0;
    return 1;
}

} // namespace tintora
