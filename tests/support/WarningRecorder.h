#pragma once

// Warnings recorded, text then detail, instead of shown, for as long as the
// recorder lives; the presenter before it comes back when it goes.
#include "widgets/WarningBox.h"

#include <QStringList>

namespace tintora::test
{

class WarningRecorder
{
  public:
    explicit WarningRecorder(QStringList &into)
        : previous_(SetWarningPresenter(
              [&into](QWidget *, const QString &text, const QString &detail) { into << text << detail; }))
    {
    }
    ~WarningRecorder() { SetWarningPresenter(previous_); }
    WarningRecorder(const WarningRecorder &) = delete;
    WarningRecorder &operator=(const WarningRecorder &) = delete;

  private:
    WarningPresenter previous_;
};

} // namespace tintora::test
