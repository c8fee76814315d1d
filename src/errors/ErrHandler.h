#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace tintora
{

// Shows a failure report. Blocks until the user has closed it (in the program)
// or records it (in tests).
using ReportPresenter = std::function<void(const QString &caption, const QString &prompt)>;
using ReportClock = std::function<QDateTime()>;

// Replace the presenter or the clock; an empty function restores the default
// (stderr for the presenter, the local clock for the time). Both return the
// previous one so a test can put it back.
ReportPresenter SetReportPresenter(ReportPresenter presenter);
ReportClock SetReportClock(ReportClock clock);

// The default presenter: the report on stderr, written at once, where the log
// of a run keeps it.
void StderrReportPresenter(const QString &caption, const QString &prompt);

// The application title that captions every report.
void SetReportCaption(const QString &caption);

// The common failure report of every guarded procedure.
void ErrHandler(const QString &module, const QString &procedure, qint16 number, const QString &text,
                qint16 line);

} // namespace tintora
