/*
 * Tests CopyNeedsInput as a table of platform name and whether a press was seen, then tests the
 * program-wide watch that feeds the second value. The watch is started by WatchInputForCopies and
 * read through InputSeenForCopies.
 */
#include "windowing/CopyInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

using namespace tintora;

class tst_CopyInput : public QObject
{
    Q_OBJECT
  private slots:
    void needsInput_data();
    void needsInput();
    void pressesAreSeen();
};

void tst_CopyInput::needsInput_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("seen");
    QTest::addColumn<bool>("needs");
    QTest::newRow("native Wayland, no press yet") << "wayland" << false << true;
    QTest::newRow("native Wayland after a press") << "wayland" << true << false;
    QTest::newRow("Wayland with its shell named") << "wayland-egl" << false << true;
    QTest::newRow("X11 takes a copy at any time") << "xcb" << false << false;
    QTest::newRow("offscreen") << "offscreen" << false << false;
}

void tst_CopyInput::needsInput()
{
    QFETCH(QString, platform);
    QFETCH(bool, seen);
    QFETCH(bool, needs);
    QCOMPARE(CopyNeedsInput(platform, seen), needs);
}

// Events that are no press (a move, a release) leave it unseen; the first
// press anywhere in the program counts.
void tst_CopyInput::pressesAreSeen()
{
    // The watch starts before the first event, because it can only see what is sent after it.
    WatchInputForCopies();
    QObject target;
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &move);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &release);
    // Checked before the press goes out: the query takes no argument, so it answers for the whole
    // program and not for this target.
    QVERIFY(!InputSeenForCopies());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&target, &press);
    QVERIFY(InputSeenForCopies());
}

// sendEvent delivers through the application object, so this test needs one.
QTEST_MAIN(tst_CopyInput)
#include "tst_copyinput.moc"
