#pragma once

#include <QString>
#include <QtGlobal>

namespace tintora
{

// The Swatches window's settings, in a section of their own ("Swatches") of
// IniFilePath, read afresh each time; a damaged value reads as its default.

// "Window": where the window was, a window-position record (Left, Top,
// Width, Height in twips), written when the main window closes with saving
// on. Empty when none is stored.
QString OptSwatchesWindowGet();

// "Open": 1 when the window was open as the main window closed with saving
// on; it then opens again at the next start.
qint16 OptSwatchesOpenGet();
bool OptSwatchesOpenSet(bool open);

// "Set": the file of the set last shown, written when another is chosen.
QString OptSwatchesSetGet();
bool OptSwatchesSetSet(const QString &file);

inline constexpr char kSwatchesSection[] = "Swatches";
inline constexpr char kSwatchesWindowKey[] = "Window";

} // namespace tintora
