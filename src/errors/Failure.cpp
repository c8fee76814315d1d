/*
 * Creates failures with fixed numbers and texts, and turns whatever exception is in flight into a
 * Failure.
 */
#include "errors/Failure.h"

#include <new>

namespace tintora
{

// what_ is built from the member text_, not from the parameter, which has been moved from by then.
Failure::Failure(qint32 number, QString text)
    : number_(number), text_(std::move(text)), what_(text_.toStdString())
{
}

Failure Failure::invalidCall()
{
    return Failure(err::InvalidCall, QStringLiteral("Invalid procedure call or argument"));
}

Failure Failure::overflow()
{
    return Failure(err::Overflow, QStringLiteral("Overflow"));
}

Failure Failure::typeMismatch()
{
    return Failure(err::TypeMismatch, QStringLiteral("Type mismatch"));
}

Failure CurrentExceptionFailure()
{
    try {
        // Rethrowing lets the handlers below sort the exception by type; Failure and bad_alloc
        // derive from std::exception, so they must come before it.
        throw;
    } catch (const Failure &f) {
        return f;
    } catch (const std::bad_alloc &) {
        return Failure(err::OutOfMemory, QStringLiteral("Out of memory"));
    } catch (const std::exception &e) {
        return Failure(err::InvalidCall, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return Failure::invalidCall();
    }
}

} // namespace tintora
