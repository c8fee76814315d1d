#pragma once

#include "formats/LiteralParser.h"

#include <optional>

class QWidget;

namespace tintora
{

// The colour whose literal the clipboard's text is (any form
// ParseColorLiteral reads). When the clipboard holds no text, or text that
// is no colour, the user is told why in plain words (ShowWarning over
// `parent`, the parser's own message as the detail) and there is no value.
std::optional<ParsedColor> PasteClipboardColor(QWidget *parent);

// The main text of that warning, for a clipboard with text or without.
QString NoClipboardColorText(bool hasText);

} // namespace tintora
