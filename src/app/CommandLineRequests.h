#pragma once

#include "cli/CommandLine.h"

#include <QString>

namespace tintora
{

class frmMain;
class SingleInstance;
struct AppInstanceExchange;
struct ColorFormat;

// The running window's side of later starts' requests: a colour brings the
// window to the front and is selected there; a pick is made and its end
// answered to the start that waits for it.
void ServeInstanceRequests(SingleInstance &instance, frmMain &window);

// `tintora --pick` with no instance running: the window just opened picks,
// copies the colour in `format` (null: the hex copy text) and writes the
// copied text on standard output.
void StartCommandLinePick(frmMain &window, const ColorFormat *format);

// What a start that found an instance running prints, and its exit status,
// from what that instance answered: a picked colour on standard output, what
// went wrong on standard error.
CommandOutput SecondStartOutput(const QString &program, const AppInstanceExchange &exchange);

} // namespace tintora
