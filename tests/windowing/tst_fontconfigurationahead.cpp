// The font configuration read ahead: on a thread of idle priority, with
// nothing waiting for it until the program ends.
#include "windowing/FontConfigurationAhead.h"

#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sched.h>

using namespace tintora;

class tst_FontConfigurationAhead : public QObject
{
    Q_OBJECT

  private slots:
    void readsAtIdlePriority();
    void startingDoesNotWait();
    void endingWaitsForTheReader();
};

void tst_FontConfigurationAhead::readsAtIdlePriority()
{
    int policy = -1;
    {
        const FontConfigurationAhead fonts([&policy] { policy = sched_getscheduler(0); });
    }
    QCOMPARE(policy, SCHED_IDLE);
    // The thread that started it keeps its own priority.
    QCOMPARE(sched_getscheduler(0), SCHED_OTHER);
}

void tst_FontConfigurationAhead::startingDoesNotWait()
{
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool sawRelease = false;
    {
        const FontConfigurationAhead fonts([&] {
            std::unique_lock lock(mutex);
            sawRelease = changed.wait_for(lock, std::chrono::seconds(10), [&] { return released; });
        });
        // Here only if the constructor left the reader running.
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    QVERIFY(sawRelease);
}

void tst_FontConfigurationAhead::endingWaitsForTheReader()
{
    std::atomic<bool> done{false};
    {
        const FontConfigurationAhead fonts([&done] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            done = true;
        });
    }
    QVERIFY(done);
}

QTEST_APPLESS_MAIN(tst_FontConfigurationAhead)
#include "tst_fontconfigurationahead.moc"
