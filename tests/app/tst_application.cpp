// The application object: a failure that escapes an event handler is
// reported, and the program goes on.
#include "app/TintoraApplication.h"
#include "errors/Failure.h"
#include "support/ReportRecorder.h"

#include <QTest>
#include <QTimer>

using namespace tintora;

namespace
{

// An event receiver that fails on demand: a User event throws out of event(), while the type after
// it is counted, which shows that delivery still works.
class Thrower : public QObject
{
  public:
    int handled = 0;
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw Failure(13, QStringLiteral("Type mismatch"));
        if (e->type() == QEvent::User + 1) {
            ++handled;
            return true;
        }
        return QObject::event(e);
    }
};

} // namespace

class tst_Application : public QObject
{
    Q_OBJECT
  private slots:
    void escapedFailureIsReportedAndLoopGoesOn();
};

void tst_Application::escapedFailureIsReportedAndLoopGoesOn()
{
    test::ReportRecorder reports;
    Thrower thrower;
    // The report's procedure is expected to be built from this object name.
    thrower.setObjectName(QStringLiteral("thrower"));
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    // Events of equal priority are delivered in posting order, so this one comes after the
    // throwing one. The count reaches 1 only if the loop outlived the failure.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::Type(QEvent::User + 1)));
    QTRY_COMPARE(thrower.handled, 1);
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports[0].prompt.contains(QStringLiteral("\"Type mismatch\"")));
    QVERIFY(reports[0].prompt.contains(QStringLiteral("Module: TINTORA\r\nProcedure: thrower_Event")));
}

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin while the application object is constructed, so this has to
    // be set first. The offscreen plugin needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TintoraApplication app(argc, argv);
    tst_Application test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_application.moc"
