/*
 * Builds the report of a failure and shows it through a replaceable presenter, with a replaceable
 * clock for the time and a caption. These three live in function-local statics, made at first use,
 * so a report works even while other static objects are being set up. ErrHandler fetches them for
 * each report, so a change counts from the next one on.
 */
#include "errors/ErrHandler.h"

#include "errors/ErrorReport.h"
#include "errors/Failure.h"

#include <cstdio>

namespace tintora
{

void StderrReportPresenter(const QString &caption, const QString &prompt)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(prompt));
}

namespace
{

ReportPresenter &Presenter()
{
    static ReportPresenter presenter = StderrReportPresenter;
    return presenter;
}

ReportClock &Clock()
{
    static ReportClock clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

QString &Caption()
{
    static QString caption = QStringLiteral("Tintora");
    return caption;
}

} // namespace

ReportPresenter SetReportPresenter(ReportPresenter presenter)
{
    ReportPresenter old = Presenter();
    // Calling an empty std::function throws, so the default takes its place and the stored
    // presenter can be called without a test.
    Presenter() = presenter ? std::move(presenter) : ReportPresenter(StderrReportPresenter);
    return old;
}

ReportClock SetReportClock(ReportClock clock)
{
    ReportClock old = Clock();
    Clock() = clock ? std::move(clock) : ReportClock([] { return QDateTime::currentDateTime(); });
    return old;
}

void SetReportCaption(const QString &caption)
{
    Caption() = caption;
}

void ErrHandler(const QString &module, const QString &procedure, qint16 number, const QString &text,
                qint16 line)
{
    qint64 failNumber = 0;
    QString failMessage;
    try {
        // The clock, the text and the presenter all run inside the try, so a failure in one of
        // them leads to the fallback box.
        const QString prompt = BuildErrorReport(module, procedure, number, text, line, Clock()());
        Presenter()(Caption(), prompt);
        return;
    } catch (...) {
        // The new failure's number is taken in full, not narrowed to 16 bits.
        const Failure failure = CurrentExceptionFailure();
        // Copied out because the failure object ends with this block, while the fallback box is
        // shown after it.
        failNumber = failure.number();
        failMessage = failure.text();
    }
    // A failure while this fallback box is shown is not caught here.
    Presenter()(QStringLiteral("Error Handler Error"), BuildHandlerErrorPrompt(failNumber, failMessage));
}

} // namespace tintora
