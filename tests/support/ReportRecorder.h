#pragma once

// Failure reports recorded instead of shown, for as long as the recorder
// lives; the presenter before it comes back when it goes.
#include "errors/ErrHandler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tintora::test
{

class ReportRecorder
{
  public:
    struct Report {
        QString caption;
        QString prompt;
    };

    ReportRecorder()
        : previous_(SetReportPresenter([this](const QString &caption, const QString &prompt) {
              reports_.append({caption, prompt});
          }))
    {
    }
    ~ReportRecorder() { SetReportPresenter(previous_); }
    ReportRecorder(const ReportRecorder &) = delete;
    ReportRecorder &operator=(const ReportRecorder &) = delete;

    const QList<Report> &reports() const { return reports_; }
    QStringList prompts() const
    {
        QStringList out;
        for (const Report &r : reports_)
            out.append(r.prompt);
        return out;
    }
    qsizetype size() const { return reports_.size(); }
    bool isEmpty() const { return reports_.isEmpty(); }
    const Report &operator[](qsizetype i) const { return reports_.at(i); }
    void clear() { reports_.clear(); }

    // Every prompt, for a failure message.
    QString text() const { return prompts().join(QStringLiteral("\n---\n")); }

  private:
    QList<Report> reports_;
    ReportPresenter previous_;
};

} // namespace tintora::test
