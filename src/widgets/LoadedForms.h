#pragma once
// The list of loaded windows, and closing them all.

#include <QtGlobal>

class QWidget;

namespace tintora
{

// Closes the loaded windows, most recently loaded first: mode 1 every
// window, 2 only MDI children (we have none), 3 all but MDI children.
void FormUnload(qint16 mode);

// Adds a window to the list of loaded windows FormUnload closes, in the
// order they were loaded. A window stays in it until it is destroyed.
void RegisterLoadedForm(QWidget *window);

// Marks a window whose closing is under way, which FormUnload then leaves
// alone, or clears the mark.
void SetFormUnloading(QWidget *window, bool unloading);
bool FormUnloading(const QWidget *window);

} // namespace tintora
