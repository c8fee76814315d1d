#pragma once

class QLabel;

namespace tintora
{

// Widens a label to its text when the face draws it wider than its box,
// keeping its left edge (or its right one for right-aligned text) in place:
// the captions were laid out for a narrower face than fontconfig gives us.
void GrowToText(QLabel *label);

} // namespace tintora
