#pragma once

class QString;

namespace tintora
{

struct OutputFormat;

// `tintora --pick` with no instance running: a pick of its own, without the
// main window and without becoming the instance (a later plain start opens
// the window as usual). A taken colour is copied in `format` (null: the hex
// copy text in the stored notation), printed on standard output and added
// to Recent Colors; the clipboard goes to a clipboard manager as the
// process ends. 0 when a colour was taken; 1 with one line on standard
// error on a cancel, a failure, or while another such pick runs.
// Call it with the application object made and its loop not yet running.
int RunLonePick(const QString &program, const OutputFormat *format);

} // namespace tintora
