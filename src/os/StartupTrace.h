#pragma once

namespace tintora
{

// Marks the points of the start that the start-up benchmark times. Off unless
// TINTORA_STARTUP_TRACE names a file; then each mark appends the line
// "<name> <CLOCK_MONOTONIC in nanoseconds>" to it. Off, a mark costs one look
// at the environment for the whole run.
void StartupMark(const char *name);

} // namespace tintora
