// Termination signals reach the event loop as one call per burst, and the
// signal handler never blocks however many arrive.
#include "os/TerminationSignals.h"

#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace tintora;

class tst_TerminationSignals : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void burstIsAnsweredOnce_data();
    void burstIsAnsweredOnce();

  private:
    int calls_ = 0;
};

void tst_TerminationSignals::initTestCase()
{
    OnTerminationSignal([this] { ++calls_; });
}

void tst_TerminationSignals::burstIsAnsweredOnce_data()
{
    QTest::addColumn<int>("sig");
    QTest::addColumn<int>("count");
    QTest::newRow("one SIGTERM") << SIGTERM << 1;
    QTest::newRow("100000 SIGTERM") << SIGTERM << 100000;
    QTest::newRow("100000 SIGINT") << SIGINT << 100000;
    QTest::newRow("100000 SIGHUP") << SIGHUP << 100000;
}

void tst_TerminationSignals::burstIsAnsweredOnce()
{
    QFETCH(int, sig);
    QFETCH(int, count);
    calls_ = 0;
    // A handler that blocks would hold the burst for ever: the alarm ends
    // the test instead.
    ::alarm(30);
    for (int i = 0; i < count; ++i)
        ::raise(sig);
    ::alarm(0);
    QCOMPARE(calls_, 0);
    QTRY_COMPARE(calls_, 1);
    QTest::qWait(100);
    QCOMPARE(calls_, 1);
}

QTEST_GUILESS_MAIN(tst_TerminationSignals)
#include "tst_terminationsignals.moc"
