#pragma once

// A later start asking the running instance, on a thread of its own, for as
// long as it takes; finished() once the answer (or none) is in.
#include "instance/SingleInstance.h"

#include <QString>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>

namespace tintora::test
{

class Asker
{
  public:
    // answerTimeoutMs: how long the later start waits for the answer
    // (-1: for as long as the instance takes).
    Asker(const QString &folder, const InstanceRequest &request, int answerTimeoutMs = -1)
    {
        thread_.reset(QThread::create([this, folder, request, answerTimeoutMs] {
            SingleInstance later(QStringLiteral("t"), folder);
            answer_ = later.askPrimary(request, 2000, answerTimeoutMs);
            done_ = true;
        }));
        thread_->start();
    }
    ~Asker() { thread_->wait(); }
    Asker(const Asker &) = delete;
    Asker &operator=(const Asker &) = delete;

    bool finished() const { return done_; }
    // Waits while the event loop turns; fails the test when it never ends.
    std::optional<InstanceAnswer> answer(int withinMs = 5000)
    {
        if (!QTest::qWaitFor([this] { return finished(); }, withinMs))
            qFatal("the asking thread did not finish");
        thread_->wait();
        return answer_;
    }

  private:
    std::unique_ptr<QThread> thread_;
    std::optional<InstanceAnswer> answer_;
    std::atomic<bool> done_{false};
};

} // namespace tintora::test
