#include "errors/Guard.h"

#include "errors/ErrHandler.h"
#include "errors/Failure.h"

#include <limits>

namespace tintora
{

namespace
{

// A number outside the 16-bit range cannot be shown as such in the report's
// number field; it is reported as an overflow of the report itself would be.
qint16 ReportNumber(qint32 number)
{
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        return err::Overflow;
    return static_cast<qint16>(number);
}

} // namespace

void ReportCurrentException(const QString &module, const QString &procedure)
{
    const Failure failure = CurrentExceptionFailure();
    ErrHandler(module, procedure, ReportNumber(failure.number()), failure.text(), 0);
}

bool Guard(const char *module, const char *procedure, const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (...) {
        ReportCurrentException(QString::fromLatin1(module), QString::fromLatin1(procedure));
        return false;
    }
}

} // namespace tintora
