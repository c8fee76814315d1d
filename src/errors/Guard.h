#pragma once

#include <QString>
#include <functional>

namespace tintora
{

// Runs the body of a guarded procedure. Any failure that escapes it is
// reported through ErrHandler under the given module and procedure, and the
// caller goes on with whatever result it had set before the failure.
// Returns true when the body ran to its end.
bool Guard(const char *module, const char *procedure, const std::function<void()> &body);

// Reports the exception that is being handled (call inside a catch block).
void ReportCurrentException(const QString &module, const QString &procedure);

} // namespace tintora
