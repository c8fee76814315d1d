#include "settings/UserFormatOptions.h"

#include "settings/INI.h"
#include "settings/Options.h"

namespace tintora
{

QList<UserColorFormat> OptUserFormatsGet()
{
    return UserFormatsIn(IniFilePath);
}

QList<UserColorFormat> UserFormatsIn(const QString &settingsFile)
{
    const QString section = QString::fromLatin1(kUserFormatsSection);
    // Up to a hundred keys, from one read of the file.
    const IniReadSnapshot snapshot(settingsFile);
    QList<std::pair<QString, QString>> pairs;
    // The file's reader has taken one pair of quotes off already; quoted
    // again, the values read as stored, blanks inside the quotes kept.
    auto quoted = [](const QString &value) { return u'"' + value + u'"'; };
    for (int i = 1; i <= kMaxUserFormats; ++i) {
        const QString name = QStringLiteral("Name") + QString::number(i);
        const QString tmpl = QStringLiteral("Template") + QString::number(i);
        const QString nameValue = IniPrivateReadStr(settingsFile, section, name, QString());
        if (nameValue.isEmpty())
            break;
        pairs.append({name, quoted(nameValue)});
        pairs.append({tmpl, quoted(IniPrivateReadStr(settingsFile, section, tmpl, QString()))});
    }
    return UserFormatsFromKeyValues(pairs);
}

} // namespace tintora
