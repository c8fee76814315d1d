#include "errors/Failure.h"

namespace tintora
{

Failure::Failure(qint32 number, QString text)
    : number_(number), text_(std::move(text)), what_(text_.toStdString())
{
}

Failure Failure::overflow()
{
    return Failure(err::Overflow, QStringLiteral("Overflow"));
}

Failure Failure::typeMismatch()
{
    return Failure(err::TypeMismatch, QStringLiteral("Type mismatch"));
}

} // namespace tintora
