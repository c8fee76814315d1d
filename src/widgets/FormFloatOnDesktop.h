#pragma once
// The topmost band: a window put into it or taken out.

class QWidget;

namespace tintora
{

// Puts the window into the topmost band, or takes it out.
void FormFloatOnDesktop(QWidget *window, bool on);

} // namespace tintora
