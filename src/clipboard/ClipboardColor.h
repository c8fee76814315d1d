#pragma once

#include "formats/PastedColor.h"

#include <optional>

class QWidget;

namespace tintora
{

// The colour in the clipboard's text, as ReadPastedColor finds it (with the
// user's own formats). When the clipboard holds no text, or text with no
// colour in it, the user is told why in plain words (ShowWarning over
// `parent`, the parser's own message as the detail) and there is no value.
std::optional<PastedColor> PasteClipboardColor(QWidget *parent);

// The main text of that warning, for a clipboard with text or without.
QString NoClipboardColorText(bool hasText);

} // namespace tintora
