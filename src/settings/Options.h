#pragma once

#include <QString>
#include <QtGlobal>

namespace tintora
{

// The settings file, set once at start-up.
extern QString IniFilePath;

// <exeDir>/<exeBase>.INI (one "/" added only when exeDir does not already end
// with one), used when that file exists or exeDir is writable; otherwise
// <configHome>/tintora/<exeBase>.INI, where configHome is $XDG_CONFIG_HOME or,
// when that is unset, empty or relative, the user's home (ConfigHome()); the
// file beside the program when there is no home. An empty exeBase is
// "tintora". Paths keep their bytes (NativePath.h).
QString ComputeIniFilePath(const QString &exeDir, const QString &exeBaseName);

// Each option is read from section "Options" of IniFilePath at most once,
// until its write accessor runs; a write returns IniPrivateWrite's result.
qint16 OptAlwaysOnTopGet();
qint16 OptColorBlueGet();
qint16 OptColorGreenGet();
qint16 OptColorRedGet();
QString OptHexNotationGet(); // upper case
qint16 OptSaveSettingsGet();
qint16 OptSaveWindowPositionGet();

bool OptAlwaysOnTopSet(const QString &value);
bool OptColorBlueSet(const QString &value);
bool OptColorGreenSet(const QString &value);
bool OptColorRedSet(const QString &value);
bool OptHexNotationSet(const QString &value);
bool OptSaveSettingsSet(const QString &value);

// Forgets every cached option, as at a fresh start.
void ResetOptionCaches();

} // namespace tintora
