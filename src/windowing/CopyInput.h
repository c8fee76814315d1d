#pragma once

#include <QString>

namespace tintora
{

// A Wayland compositor takes a client's copy only with the serial of an
// input event that client received (Qt sends its latest key or button
// press), and ignores one made with none. A pick asked for from the command
// line copies without any input of ours: the click went to the portal.

// From now on, notes every key, button and touch press that reaches the
// program. Once is enough; later calls do nothing.
void WatchInputForCopies();

// Whether such a press has reached the program since WatchInputForCopies.
bool InputSeenForCopies();

// Whether a copy made now goes without the input event the platform needs:
// on native Wayland before any press has reached the program.
bool CopyNeedsInput(const QString &platformName, bool inputSeen);

} // namespace tintora
