/*
 * Chooses where the settings file lies and serves the options from it through a cache filled on
 * first use. A getter reads the file once and then answers from memory; a setter writes its text
 * and marks the cached value as unread. IniFilePath must be set before the first getter runs,
 * because values read from one path stay cached when the path changes, until a setter or
 * ResetOptionCaches drops them.
 */
#include "settings/Options.h"

#include "os/FileAccess.h"
#include "os/NativePath.h"
#include "os/UserFolders.h"
#include "settings/INI.h"

namespace tintora
{

QString IniFilePath;

namespace
{

const QString kSection = QStringLiteral("Options");

// The value means something only while loaded is true.
struct IntOption {
    const char *key;
    qint16 defaultValue;
    bool loaded = false;
    qint16 value = 0;
};

IntOption g_alwaysOnTop{"AlwaysOnTop", 1};
IntOption g_colorBlue{"ColorBlue", 0};
IntOption g_colorGreen{"ColorGreen", 0};
IntOption g_colorRed{"ColorRed", 0};
IntOption g_saveSettings{"SaveSettings", 1};
IntOption g_saveWindowPosition{"SaveWindowPosition", 1};

// Cached apart from the others because it is text, not an integer.
bool g_hexNotationLoaded = false;
QString g_hexNotation;

qint16 Get(IntOption &option)
{
    if (!option.loaded) {
        option.value =
            IniPrivateReadInt(IniFilePath, kSection, QString::fromLatin1(option.key), option.defaultValue);
        // Set also when the conversion failed, so the resulting 0 is cached and a damaged value is
        // not converted again at every call.
        option.loaded = true;
    }
    return option.value;
}

// The next read goes to the file again, whether or not the write got there.
bool Set(bool &loaded, const char *key, const QString &value)
{
    const bool written = IniPrivateWrite(IniFilePath, kSection, QString::fromLatin1(key), value);
    // The text is not interpreted here: after "7.5" is written, the next getter reads it back and
    // returns 8.
    loaded = false;
    return written;
}

} // namespace

QString ComputeIniFilePath(const QString &exeDir, const QString &exeBaseName)
{
    // A program called ".INI" or ".tintora" has no base name of its own.
    const QString baseName = exeBaseName.isEmpty() ? QStringLiteral("tintora") : exeBaseName;
    const QString fileName = baseName + QStringLiteral(".INI");
    const QString beside =
        exeDir.endsWith(QLatin1Char('/')) ? exeDir + fileName : exeDir + QLatin1Char('/') + fileName;
    // An existing file wins even in a folder that cannot be written, so its settings are still
    // read.
    if (PathExists(NativePath(beside)) || FolderWritable(NativePath(exeDir)))
        return beside;
    // An installed program's folder is not the user's to write. Without a
    // home, the file beside the program is still read.
    const QString configHome = ConfigHome();
    if (configHome.isEmpty())
        return beside;
    // Only the path is put together here; the first successful write creates the folder.
    return configHome + QStringLiteral("/tintora/") + fileName;
}

qint16 OptAlwaysOnTopGet()
{
    return Get(g_alwaysOnTop);
}
qint16 OptColorBlueGet()
{
    return Get(g_colorBlue);
}
qint16 OptColorGreenGet()
{
    return Get(g_colorGreen);
}
qint16 OptColorRedGet()
{
    return Get(g_colorRed);
}
qint16 OptSaveSettingsGet()
{
    return Get(g_saveSettings);
}
// This option has no setter, so once read it stays until ResetOptionCaches.
qint16 OptSaveWindowPositionGet()
{
    return Get(g_saveWindowPosition);
}

QString OptHexNotationGet()
{
    if (!g_hexNotationLoaded) {
        g_hexNotation = IniPrivateReadStr(IniFilePath, kSection, QStringLiteral("HexNotation"), QString());
        g_hexNotationLoaded = true;
    }
    // The cache holds the text as stored; upper case is applied on each return.
    return g_hexNotation.toUpper();
}

bool OptAlwaysOnTopSet(const QString &value)
{
    return Set(g_alwaysOnTop.loaded, g_alwaysOnTop.key, value);
}
bool OptColorBlueSet(const QString &value)
{
    return Set(g_colorBlue.loaded, g_colorBlue.key, value);
}
bool OptColorGreenSet(const QString &value)
{
    return Set(g_colorGreen.loaded, g_colorGreen.key, value);
}
bool OptColorRedSet(const QString &value)
{
    return Set(g_colorRed.loaded, g_colorRed.key, value);
}
bool OptSaveSettingsSet(const QString &value)
{
    return Set(g_saveSettings.loaded, g_saveSettings.key, value);
}
bool OptHexNotationSet(const QString &value)
{
    return Set(g_hexNotationLoaded, "HexNotation", value);
}

void ResetOptionCaches()
{
    // Clearing the flags is enough, as Get checks them before it uses a value. A new IntOption
    // must join this list or it will survive a reset.
    for (IntOption *option :
         {&g_alwaysOnTop, &g_colorBlue, &g_colorGreen, &g_colorRed, &g_saveSettings, &g_saveWindowPosition})
        option->loaded = false;
    g_hexNotationLoaded = false;
}

} // namespace tintora
