#include "errors/Guard.h"

#include "errors/ErrHandler.h"
#include "errors/Failure.h"

#include <limits>
#include <new>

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
    try {
        throw;
    } catch (const Failure &f) {
        ErrHandler(module, procedure, ReportNumber(f.number()), f.text(), 0);
    } catch (const std::bad_alloc &) {
        ErrHandler(module, procedure, err::OutOfMemory, QStringLiteral("Out of memory"), 0);
    } catch (const std::exception &e) {
        ErrHandler(module, procedure, err::InvalidCall, QString::fromLocal8Bit(e.what()), 0);
    } catch (...) {
        ErrHandler(module, procedure, err::InvalidCall, QStringLiteral("Invalid procedure call or argument"),
                   0);
    }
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
