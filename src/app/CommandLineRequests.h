#pragma once

namespace tintora
{

class frmMain;
class SingleInstance;
struct OutputFormat;

// The running window's side of later starts' requests: a colour brings the
// window to the front and is selected there; a pick is made and its end
// answered to the start that waits for it.
void ServeInstanceRequests(SingleInstance &instance, frmMain &window);

// `tintora --pick` with no instance running: the window just opened picks,
// copies the colour in `format` (null: the hex copy text) and writes the
// copied text on standard output.
void StartCommandLinePick(frmMain &window, const OutputFormat *format);

} // namespace tintora
