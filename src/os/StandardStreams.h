#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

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

// Reads the next line of standard input, without its "\n" (and a "\r"
// before it), blocking until it is complete: a slow pipe is read line by
// line, as it comes. A line longer than kMaxInputLine bytes is cut there
// (the rest is read and dropped) and `cut` says so. False at the end of the
// input, or when it cannot be read.
inline constexpr qsizetype kMaxInputLine = 64 * 1024;
bool ReadStandardInputLine(QByteArray &line, bool &cut);

// Writes the bytes to standard output at once (it is flushed). On failure
// (a full disk, a closed pipe) false, and why in `error`: "No space left on
// device".
bool WriteStandardOutput(QByteArrayView bytes, QString &error);

// Whether standard output is a terminal, not a pipe or a file.
bool StandardOutputIsTerminal();

} // namespace tintora
