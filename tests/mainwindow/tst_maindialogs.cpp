// The four dialog commands: each dialog is modal, fresh at every opening,
// and the main window leaves the topmost band while it is open.
#include "support/MainWindowTest.h"

#include "mainwindow/ScreenPick.h"
#include "palettes/PaletteDialog.h"
#include "palettes/PaletteGrid.h"
#include "palettes/PalettePicture.h"
#include "widgets/ClickLabel.h"
#include "widgets/PictureBox.h"
#include "windowing/WindowManager.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace tintora;
using namespace tintora::test;

namespace
{

// What the dialog handler saw while the dialog was open. The starting values are the failing ones,
// so a dialog that never opens cannot pass the checks.
struct Seen {
    QString title;
    bool mainTopmost = true;
    bool modal = false;
};

} // namespace

// Each test arms WhenDialogOpens before it triggers the menu item, since a modal dialog holds
// trigger() until it is closed. The handler therefore does its looking and clicking while the
// dialog is up, and the checks after trigger() see the window once it is closed.
class tst_MainDialogs : public MainWindowTest
{
    Q_OBJECT
  private slots:
    void topmostLeftWhileOpen_data();
    void topmostLeftWhileOpen();
    void notTopmostMeansNoCalls();
    void pickWarningLeavesTopmost();
    void paletteHandsBackInOrder();
    void paletteCancelLeavesColour();
};

void tst_MainDialogs::topmostLeftWhileOpen_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::newRow("48 colours") << "mnuViewPalette48Colors"
                                << "48 Color Palette";
    QTest::newRow("125 colours") << "mnuViewPalette125Colors"
                                 << "125 Color Palette";
    QTest::newRow("display properties") << "mnuViewDisplayProperties"
                                        << "Display Properties";
    QTest::newRow("about") << "mnuHelpAbout"
                           << "About Tintora";
}

// Reads the main window's topmost state before, during and after a dialog: on, off, on. The second
// opening shows that the state was properly restored and that the command works again.
void tst_MainDialogs::topmostLeftWhileOpen()
{
    QFETCH(QString, item);
    QFETCH(QString, title);
    QVERIFY(Item(w, "mnuOptionsAlwaysOnTop")->isChecked());
    QVERIFY(IsWindowTopmost(w));
    for (int opening = 0; opening < 2; ++opening) {
        Seen seen;
        WhenDialogOpens([&](QDialog *d) {
            seen = {d->windowTitle(), IsWindowTopmost(w), d->isModal()};
            // Closing the dialog here is what lets trigger() return.
            d->reject();
        });
        w->findChild<QAction *>(item)->trigger();
        QCOMPARE(seen.title, title);
        QVERIFY(seen.modal);
        QVERIFY2(!seen.mainTopmost, "the main window stayed topmost under its dialog");
        QVERIFY(IsWindowTopmost(w));
        // Each opening made a dialog of its own, gone once closed.
        QTRY_VERIFY(w->findChildren<QDialog *>().isEmpty());
    }
}

// With the option off the window must stay out of the topmost band, during the dialog and after
// it; closing must not switch on what was off before.
void tst_MainDialogs::notTopmostMeansNoCalls()
{
    Item(w, "mnuOptionsAlwaysOnTop")->trigger();
    QVERIFY(!IsWindowTopmost(w));
    // Starts as true so that the check fails if the handler never runs.
    bool topmostInside = true;
    WhenDialogOpens([&](QDialog *d) {
        topmostInside = IsWindowTopmost(w);
        d->reject();
    });
    Item(w, "mnuHelpAbout")->trigger();
    QVERIFY(!topmostInside);
    QVERIFY(!IsWindowTopmost(w));
}

// A pick that cannot start says why in a message box, which must not open
// below a topmost main window (no X11 display here, so the pick fails).
void tst_MainDialogs::pickWarningLeavesTopmost()
{
    // Both variables steer the pick towards X11, whatever session the test is started from.
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("XDG_SESSION_TYPE", "x11");
    // The empty presenter lets the real message box appear. The previous one is kept and put back
    // below, before the comparisons, which return early on failure.
    const PickMessagePresenter old = SetPickMessagePresenter({});
    QVERIFY(IsWindowTopmost(w));
    Seen seen;
    QString text;
    WhenDialogOpens([&](QDialog *d) {
        seen = {d->windowTitle(), IsWindowTopmost(w), d->isModal()};
        // qt_msgbox_label is the object name that QMessageBox gives to its text label.
        if (auto *label = d->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            text = label->text();
        d->reject();
    });
    Item(w, "mnuEditPickFromScreen")->trigger();
    // The pick may finish after trigger() has returned, so the test waits for it.
    QTRY_VERIFY(!ScreenPickRunning());
    SetPickMessagePresenter(old);
    QCOMPARE(seen.title, QStringLiteral("Tintora"));
    QVERIFY(text.contains(QLatin1String("X11")));
    QVERIFY(seen.modal);
    QVERIFY2(!seen.mainTopmost, "the main window stayed topmost over the pick's message");
    QVERIFY(IsWindowTopmost(w));
}

// Records each text change of the three boxes, in order, while the palette hands its colour back.
// The list must hold exactly three entries, red, green, blue, so a box written twice or passing
// through another value fails the test.
void tst_MainDialogs::paletteHandsBackInOrder()
{
    QStringList writes;
    for (int i = 1; i <= 3; ++i)
        connect(w->txtRGB(i), &QLineEdit::textChanged, this,
                [&writes, i](const QString &t) { writes << QStringLiteral("%1:%2").arg(i).arg(t); });
    WhenDialogOpens([](QDialog *d) {
        auto *picture = d->findChild<PalettePicture *>(QStringLiteral("picPalette"));
        QVERIFY(picture);
        const QRect area = picture->drawingArea();
        // The grid turns its own coordinates into pixels for the current drawing area, so the
        // click needs no fixed pixel numbers. The result counts from the area's corner, which is
        // added on the next line.
        const QPointF at = Palette48Grid().userToPixel(QPointF(4.5, 1.5), area.size());
        const QPoint pixel = area.topLeft() + at.toPoint();
        QTest::mousePress(picture, Qt::LeftButton, {}, pixel);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, pixel);
        auto *ok = d->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        // click() does nothing on a disabled button, so this also shows that picking a cell has
        // enabled OK.
        QVERIFY(ok && ok->isEnabled());
        ok->click();
    });
    Item(w, "mnuViewPalette48Colors")->trigger();
    QCOMPARE(writes, QStringList({"1:255", "2:224", "3:192"}));
    QCOMPARE(Find<PictureBox>(w, "picSelectedColor")->backColor(), QColor(255, 224, 192));
    QCOMPARE(Find<ClickLabel>(w, "lblSelectedColorRGB")->text(), QStringLiteral("RGB = 255, 224, 192"));
}

// Picks a cell first and then cancels, so there is a choice to throw away. The colour 1, 2, 3 set
// beforehand must survive.
void tst_MainDialogs::paletteCancelLeavesColour()
{
    SetColor(w, 1, 2, 3);
    WhenDialogOpens([](QDialog *d) {
        auto *picture = d->findChild<PalettePicture *>(QStringLiteral("picPalette"));
        const QRect area = picture->drawingArea();
        const QPoint pixel =
            area.topLeft() + Palette125Grid().userToPixel(QPointF(3.5, 3.5), area.size()).toPoint();
        QTest::mousePress(picture, Qt::LeftButton, {}, pixel);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, pixel);
        d->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    });
    Item(w, "mnuViewPalette125Colors")->trigger();
    QCOMPARE(Find<PictureBox>(w, "picSelectedColor")->backColor(), QColor(1, 2, 3));
}

QTEST_MAIN(tst_MainDialogs)
#include "tst_maindialogs.moc"
