/*
 * Runs a real main window under test by swapping process-wide state: the settings path, the exit
 * handler and the display caps source. init() builds a fresh fixture, whose constructor makes the
 * swaps before open() creates the window. cleanup() destroys the fixture and then judges the
 * reports it collected.
 */
#include "support/MainWindowTest.h"

#include "settings/Options.h"

#include <QFile>

namespace tintora::test
{

MainWindowFixture::MainWindowFixture()
    : iniPath(dir.path() + QStringLiteral("/tintora.INI")), previousCaps_(SetDisplayCapsSource({}))
{
    IniFilePath = iniPath;
    ResetOptionCaches();
    frmMain::SetExitHandler([this] { ++exits; });
}

MainWindowFixture::~MainWindowFixture()
{
    // The window goes first, while the handler and caps source it runs with are still in place.
    window.reset();
    frmMain::SetExitHandler({});
    SetDisplayCapsSource(previousCaps_);
}

void MainWindowFixture::writeIni(const QByteArray &bytes)
{
    QFile f(iniPath);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray MainWindowFixture::readIni() const
{
    QFile f(iniPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

frmMain *MainWindowFixture::open()
{
    window = std::make_unique<frmMain>();
    window->LoadAndShow();
    if (QTest::qWaitForWindowExposed(window.get()))
        (void)QTest::qWaitFor([this] { return window->FirstPaintDone(); }, 5000);
    // The test fails here, once, rather than in each caller; the window is
    // there all the same, so that what the caller goes on to do is safe.
    if (!window->FirstPaintDone())
        QTest::qFail("the main window was not shown and painted within 5 s", __FILE__, __LINE__);
    return window.get();
}

void MainWindowTest::init()
{
    fx = std::make_unique<MainWindowFixture>();
    w = nullptr;
    if (open_ == Open::AtInit) {
        w = fx->open();
        // qFail() only records the failure, so the hook must be skipped here.
        if (QTest::currentTestFailed())
            return;
        windowOpened();
    }
}

void MainWindowTest::cleanup()
{
    // Copied before the fixture dies. The check comes last because a failing QVERIFY2 returns at
    // once and would skip the teardown.
    const QString left = fx ? fx->reports.text() : QString();
    w = nullptr;
    fx.reset();
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

} // namespace tintora::test
