#pragma once

class QWidget;

namespace tintora
{

// Puts a top-level window into the window manager's band above normal
// windows, or takes it out, without hiding, moving or re-creating it.
void SetWindowTopmost(QWidget *window, bool on);
bool IsWindowTopmost(const QWidget *window);

// Brings a window of ours to the front: restored if minimised, raised and
// given the focus, asking the window manager as a pager would so that focus
// stealing prevention lets it through.
void BringToFront(QWidget *window);

} // namespace tintora
