#pragma once

#include <QString>
#include <QtGlobal>

namespace tintora
{

// The inspector's settings, in a section of their own ("Inspector") of
// IniFilePath, read afresh each time. A damaged value reads as its default,
// quietly: none of them is worth a failure report.

// "Background": the colour the text is judged on, written "#RRGGBB" at once
// when it changes; any colour literal reads. Default white.
qint32 OptInspectorBackgroundGet();
bool OptInspectorBackgroundSet(qint32 color);

// "Window": where the inspector was, a window-position record (Left, Top,
// Width, Height in twips), written when the main window closes with saving
// on. Empty when none is stored.
QString OptInspectorWindowGet();

// "Open": 1 when the inspector was open as the main window closed with saving
// on; it then opens again at the next start, after the first paint.
qint16 OptInspectorOpenGet();
bool OptInspectorOpenSet(bool open);

// "Severity": how strong the simulated colour-vision deficiencies are, 0 to
// 1 in tenths, written "0.7"; returned in tenths. Default 1 (dichromacy).
int OptInspectorSeverityGet();
bool OptInspectorSeveritySet(int tenths);

// The section and the window key, for the record's writer.
inline constexpr char kInspectorSection[] = "Inspector";
inline constexpr char kInspectorWindowKey[] = "Window";

} // namespace tintora
