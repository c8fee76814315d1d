#pragma once

#include <QString>

namespace tintora
{

// A number box's text as a component value for the refresh chain: what is
// not a decimal number counts as 0 (only pasting or a stored value could put
// such text there), a negative number as 0, anything above 255 as 256.
int BoxNumber(const QString &text);

// The box's text written back as plain decimal text, for saving: leading
// zeros vanish; what is not a decimal number is written as 0.
QString BoxDecimalText(const QString &text);

} // namespace tintora
