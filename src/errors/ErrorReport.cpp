/*
 * Builds the text of an error report and of the shorter fallback prompt, and leaves showing them
 * to the caller. BuildErrorReport joins the lines with NewLines and takes both date and time from
 * the one moment passed in.
 */
#include "errors/ErrorReport.h"

namespace tintora
{

QString NewLines(qint16 count)
{
    QString out;
    for (qint16 i = 0; i < count; ++i)
        out += QStringLiteral("\r\n");
    return out;
}

QString ReportDate(const QDate &date)
{
    // Only the year is padded, and it keeps its last two digits: 5 March 2007 gives 3/5/07.
    return QStringLiteral("%1/%2/%3")
        .arg(date.month())
        .arg(date.day())
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

QString ReportTime(const QTime &time)
{
    // Hours 0 and 12 both leave remainder 0 and must read as 12: 00:05:09 becomes 12:05:09am and
    // 13:05:09 becomes 1:05:09pm.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2:%3%4")
        .arg(hour12)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

QString BuildErrorReport(const QString &module, const QString &procedure, qint16 number, const QString &text,
                         qint16 line, const QDateTime &now)
{
    QString msg = QStringLiteral("A program error has occured:") + NewLines(1);
    msg += QLatin1Char('"') + text + QLatin1Char('"') + NewLines(2);
    msg += QStringLiteral("Module: ") + module + NewLines(1);
    msg += QStringLiteral("Procedure: ") + procedure + NewLines(1);
    // The two number fields share a line; the double break after them sets the date off as its own
    // block.
    msg += QStringLiteral("Err Number: ") + QString::number(number) + QStringLiteral("  Err Line: ") +
           QString::number(line) + NewLines(2);
    // The date is read before the time, as the report has always done.
    const QDate date = now.date();
    const QTime time = now.time();
    msg += QStringLiteral("Date/Time: ") + ReportDate(date) + QStringLiteral(" at ") + ReportTime(time);
    return msg;
}

QString BuildHandlerErrorPrompt(qint64 number, const QString &message)
{
    return QStringLiteral("Error Number:  ") + QString::number(number) + NewLines(1) +
           QStringLiteral("  Error Message:  ") + message;
}

} // namespace tintora
