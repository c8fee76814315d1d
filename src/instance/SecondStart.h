#pragma once

// A later start of the program: what its command line asks of the instance
// already running, and what it prints from that instance's answer.
#include "cli/CommandLine.h"
#include "instance/InstanceRequest.h"

#include <QString>

namespace tintora
{

struct AppInstanceExchange;

// What a start with this command line asks of an instance already running.
InstanceRequest InstanceRequestFor(const CommandLine &line);

// Why the colour a pick printed is not on the clipboard: the desktop took no
// copy without an input event of ours.
QString UncopiedPickText();

// What a start that found an instance running prints, and its exit status,
// from what that instance answered: a picked colour on standard output, what
// went wrong on standard error.
CommandOutput SecondStartOutput(const QString &program, const AppInstanceExchange &exchange);

} // namespace tintora
