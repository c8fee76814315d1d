#pragma once
// The window's side of the single instance: whether another one runs.

class QWidget;

namespace tintora
{

// True when another instance already runs; with `activate` the running
// instance is brought to the front and this one's titles become "...duplicate".
bool FormPreviousInstance(QWidget *window, bool activate);

} // namespace tintora
