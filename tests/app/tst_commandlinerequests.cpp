// The running window's side of the command line: a colour is selected as a
// palette hands one over, red first, with the whole refresh; a colour from a
// later start reaches the window through the socket; a pick asked for while
// a dialog is open, in a format the window lacks, or that fails is answered
// so.
#include "support/InstanceAsker.h"
#include "support/MainWindowTest.h"

#include "app/CommandLineRequests.h"
#include "instance/SingleInstance.h"
#include "mainwindow/ScreenPick.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace tintora;
using namespace tintora::test;

// Lets QTest store the type in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(InstanceRequest)

class tst_CommandLineRequests : public MainWindowTest
{
    Q_OBJECT
  private slots:
    void selectColorAsIfTyped_data();
    void selectColorAsIfTyped();
    void selectColorWritesRedFirst();
    void colorFromALaterStart();
    void pickWhileADialogIsOpenIsBusy();
    void pickInAFormatTheWindowLacks();
    void pickThatFailsSaysWhy();
    void pickFromTheMenuThatFailsShowsABox();
    void pickMessageLine_data();
    void pickMessageLine();

  private:
    void windowOpened() override;
    QTemporaryDir dir_;
    // Declared after dir_ and so destroyed before it: the instance is gone by the time its
    // directory is removed.
    std::unique_ptr<SingleInstance> primary_;
};

void tst_CommandLineRequests::windowOpened()
{
    primary_ = std::make_unique<SingleInstance>(QStringLiteral("t"), dir_.path());
    QVERIFY(primary_->becomePrimary());
    ServeInstanceRequests(*primary_, *w);
    Item(w, "mnuOptionsHexNotationHTML")->trigger();
}

void tst_CommandLineRequests::selectColorAsIfTyped_data()
{
    QTest::addColumn<qint32>("color");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("rgb");
    // The packed value holds blue, green, red from high to low: 0xD5, 0x7B, 0x3A are 213, 123, 58,
    // the reverse of the hex text.
    QTest::newRow("#3A7BD5") << qint32(0xD57B3A) << "#3A7BD5"
                             << "58, 123, 213";
    QTest::newRow("black") << qint32(0) << "#000000"
                           << "0, 0, 0";
    QTest::newRow("white") << qint32(0xFFFFFF) << "#FFFFFF"
                           << "255, 255, 255";
    // The colour it had already: the refresh still runs.
    QTest::newRow("the same colour") << qint32(0x030201) << "#010203"
                                     << "1, 2, 3";
}

void tst_CommandLineRequests::selectColorAsIfTyped()
{
    QFETCH(qint32, color);
    QFETCH(QString, hex);
    QFETCH(QString, rgb);
    test::SetColor(w, 1, 2, 3);
    // Typed but not entered: whatever the colour, the box shows it after.
    Find<QLineEdit>(w, "txtHex")->setText(QStringLiteral("12"));
    w->SelectColor(color);
    QCOMPARE(w->hsbRGB(1)->value(), color & 0xFF);
    QCOMPARE(w->hsbRGB(2)->value(), (color >> 8) & 0xFF);
    QCOMPARE(w->hsbRGB(3)->value(), (color >> 16) & 0xFF);
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), hex);
    QCOMPARE(Find<QLabel>(w, "lblSelectedColorRGB")->text(), QStringLiteral("RGB = ") + rgb);
    QCOMPARE(w->SelectedColorHexText(), hex);
    QCOMPARE(w->SelectedColorRGBText(), rgb);
    QVERIFY(w->refreshEnabled());
}

void tst_CommandLineRequests::selectColorWritesRedFirst()
{
    test::SetColor(w, 1, 2, 3);
    QStringList writes;
    // Records each change as box=text, in the order the changes arrive. The index is captured by
    // value because the loop variable moves on, while the list is shared by reference.
    for (int i = 1; i <= 3; ++i)
        connect(w->txtRGB(i), &QLineEdit::textChanged, this,
                [&writes, i](const QString &text) { writes << QStringLiteral("%1=%2").arg(i).arg(text); });
    // The three bytes differ from each other and from the start colour, so each box changes and a
    // swapped channel shows: 0x11 is 17, 0x22 is 34, 0x33 is 51.
    w->SelectColor(0x332211);
    // The first write is red's; each box's change then refreshes the rest.
    QVERIFY(!writes.isEmpty());
    // Only the first entry is compared, since the refreshes that follow may write to the boxes
    // again.
    QCOMPARE(writes.first(), QStringLiteral("1=17"));
    QCOMPARE(w->txtRGB(2)->text(), QStringLiteral("34"));
    QCOMPARE(w->txtRGB(3)->text(), QStringLiteral("51"));
}

void tst_CommandLineRequests::colorFromALaterStart()
{
    test::SetColor(w, 1, 2, 3);
    Asker asker(dir_.path(), InstanceRequest::selectColor(0x4763FF), 10000);
    const std::optional<InstanceAnswer> answer = asker.answer(12000);
    QVERIFY(answer);
    QCOMPARE(answer->kind, InstanceAnswer::Kind::Ok);
    QTRY_COMPARE(w->SelectedColorHexText(), QStringLiteral("#FF6347"));
    QCOMPARE(w->hsbRGB(1)->value(), 255);
    QCOMPARE(w->hsbRGB(2)->value(), 99);
    QCOMPARE(w->hsbRGB(3)->value(), 71);
}

void tst_CommandLineRequests::pickWhileADialogIsOpenIsBusy()
{
    QDialog dialog(w);
    dialog.setModal(true);
    dialog.show();
    // The request must find the dialog already modal, so the event loop runs until Qt reports it
    // as such.
    QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
    Asker asker(dir_.path(), InstanceRequest::pick({}), 10000);
    const std::optional<InstanceAnswer> answer = asker.answer(12000);
    QVERIFY(answer);
    QCOMPARE(answer->kind, InstanceAnswer::Kind::Busy);
    // A refused request must not have started a pick behind the dialog.
    QVERIFY(!ScreenPickRunning());
    dialog.close();
}

void tst_CommandLineRequests::pickInAFormatTheWindowLacks()
{
    // The name is close to the real css-rgb, so a lookup that accepted a prefix would be caught.
    Asker asker(dir_.path(), InstanceRequest::pick(QStringLiteral("css-rgb9")), 10000);
    const std::optional<InstanceAnswer> answer = asker.answer(12000);
    QVERIFY(answer);
    QCOMPARE(answer->kind, InstanceAnswer::Kind::Failed);
    QCOMPARE(answer->text, QStringLiteral("no format named 'css-rgb9' here"));
    QVERIFY(!ScreenPickRunning());
}

// A pick asked for on the command line that fails is answered with the
// reason in one line, and the window shows no box that someone would have to
// close before the later start could end.
void tst_CommandLineRequests::pickThatFailsSaysWhy()
{
    // Offscreen there is no X11 screen to read: the pick fails at once.
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("XDG_SESSION_TYPE", "x11");
    QStringList messages;
    const PickMessagePresenter old =
        SetPickMessagePresenter([&messages](frmMain &, const QString &m) { messages << m; });
    test::SetColor(w, 10, 20, 30);
    Asker asker(dir_.path(), InstanceRequest::pick(QStringLiteral("css-rgb")), 10000);
    const std::optional<InstanceAnswer> answer = asker.answer(12000);
    QVERIFY(answer);
    QCOMPARE(answer->kind, InstanceAnswer::Kind::Failed);
    QVERIFY(answer->text.contains(QLatin1String("X11")));
    QVERIFY(!answer->text.contains(QLatin1Char('\n')));
    QVERIFY(!ScreenPickRunning());
    QTest::qWait(50);
    SetPickMessagePresenter(old);
    QCOMPARE(messages, QStringList());
    QCOMPARE(w->hsbRGB(1)->value(), 10);
}

// The same failure started from the menu is the user's own: a box says why.
void tst_CommandLineRequests::pickFromTheMenuThatFailsShowsABox()
{
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("XDG_SESSION_TYPE", "x11");
    QStringList messages;
    const PickMessagePresenter old =
        SetPickMessagePresenter([&messages](frmMain &, const QString &m) { messages << m; });
    Item(w, "mnuEditPickFromScreen")->trigger();
    QTRY_COMPARE(messages.size(), 1);
    SetPickMessagePresenter(old);
    QVERIFY(messages.first().contains(QLatin1String("X11")));
}

// The one line of a message of several paragraphs.
void tst_CommandLineRequests::pickMessageLine_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");
    QTest::newRow("one line") << "No monitor here."
                              << "No monitor here.";
    QTest::newRow("two paragraphs") << "The desktop portal could not pick a color.\n\n(Access denied)"
                                    << "The desktop portal could not pick a color. (Access denied)";
    QTest::newRow("blanks at the ends") << "  two\tlines\n "
                                        << "two lines";
}

void tst_CommandLineRequests::pickMessageLine()
{
    QFETCH(QString, message);
    QFETCH(QString, line);
    QCOMPARE(PickMessageLine(message), line);
}

QTEST_MAIN(tst_CommandLineRequests)
#include "tst_commandlinerequests.moc"
