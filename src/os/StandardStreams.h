#pragma once

namespace tintora
{

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. Run
// first thing: otherwise the next file or connection the program opens
// (the X server's, say) takes the number, and what is printed for the user
// lands in it.
void ReopenClosedStandardStreams();

// Keeps a write to a pipe whose reader has gone (`tintora --pick | true`)
// from killing the process: it fails with EPIPE instead. Programs started
// later get SIGPIPE as usual (StartDetached).
void IgnoreBrokenPipes();

} // namespace tintora
