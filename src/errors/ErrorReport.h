#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace tintora
{

// Text of `count` line breaks (CR LF each); none for a count below 1.
QString NewLines(qint16 count);

// The report that ErrHandler shows, laid out line for line as users know it.
QString BuildErrorReport(const QString &module, const QString &procedure, qint16 number, const QString &text,
                         qint16 line, const QDateTime &now);

// "m/d/yy" and "h:mm:ssam/pm" with the usual separators.
QString ReportDate(const QDate &date);
QString ReportTime(const QTime &time);

// Prompt of the fallback box shown when building or showing a report fails.
QString BuildHandlerErrorPrompt(qint64 number, const QString &message);

} // namespace tintora
