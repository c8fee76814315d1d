#pragma once

#include <QString>

namespace tintora
{

// The text a copy text puts on the clipboard: a leading "&&" (a label's
// escaped ampersand) loses its first character; any other text is unchanged.
QString ClipboardExportText(const QString &copyText);

// Replaces the whole clipboard with the export text of `copyText` as plain
// text.
void ClipboardCopyText(const QString &copyText);

} // namespace tintora
