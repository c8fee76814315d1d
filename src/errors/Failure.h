#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>
#include <string>

namespace tintora
{

// Failure numbers follow the classic BASIC run-time table, so that reports
// read as users of such tools expect.
namespace err
{
constexpr qint16 InvalidCall = 5;
constexpr qint16 Overflow = 6;
constexpr qint16 OutOfMemory = 7;
constexpr qint16 TypeMismatch = 13;
constexpr qint16 FileNotFound = 53;
constexpr qint16 PermissionDenied = 70;
constexpr qint16 PathFileAccess = 75;
} // namespace err

// The one failure type of the program: a number and a text.
class Failure : public std::exception
{
  public:
    Failure(qint32 number, QString text);

    qint32 number() const { return number_; }
    const QString &text() const { return text_; }
    const char *what() const noexcept override { return what_.c_str(); }

    static Failure invalidCall();
    static Failure overflow();
    static Failure typeMismatch();

  private:
    qint32 number_;
    QString text_;
    std::string what_;
};

// The exception being handled as a failure (call inside a catch block): our
// failure as it is, running out of memory as 7, any other exception as 5
// with its own text. Both the guard and ErrHandler's own fallback report
// through it.
Failure CurrentExceptionFailure();

} // namespace tintora
