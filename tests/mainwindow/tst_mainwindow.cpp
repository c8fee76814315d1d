// The main window's controls, its refresh, its borders and its menu.
#include "support/MainWindowTest.h"

#include "errors/Failure.h"
#include "widgets/CaptionLabel.h"
#include "widgets/ClickLabel.h"
#include "widgets/PackedColor.h"
#include "widgets/PictureBox.h"
#include "widgets/Twips.h"
#include "windowing/Display.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

using namespace tintora;
using namespace tintora::test;

// Drives frmMain with keys, commands and direct calls, then reads back what it shows: geometry,
// focus, texts, colours and painted pixels. Tests of the fixed design build a bare frmMain on the
// stack, which is not loaded and whose bars therefore do not refresh. Tests of behaviour take a
// running window from the fixture's open(), where moving a bar or choosing a notation leads to a
// refresh that rewrites boxes, swatches and labels together. Settings needed by the load must be
// written before the window is shown.
class tst_MainWindow : public MainWindowTest
{
    Q_OBJECT
  public:
    // The fixture opens no window by itself, since some tests need one that has not been loaded,
    // or have to write settings or replace the display description first.
    tst_MainWindow() : MainWindowTest(Open::ByTest) {}

  private slots:
    // Qt Test pairs a test with the slot of the same name ending in _data and runs it once for
    // each row, so renaming one of the two means renaming both.
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void windowFrame();
    void focusOrder();
    void firstPaintRunsFirstRefresh();
    void refreshOrange_data();
    void refreshOrange();
    void anyBarRefreshesWholeWindow_data();
    void anyBarRefreshesWholeWindow();
    void barDoesNothingWhileNotReady();
    void sunkenBordersAroundScrollBars();
    void notationCommandsKeepOneCheck();
    void notationItemsDrawCheckMarks();
    void menuTree_data();
    void menuTree();
    void nearestSolidOnSixteenBitDisplay();
    void failedRefreshIsReportedAndStopsBars();
};

// Positions are in twips, 1440 to the inch. At 96 dots per inch 15 twips make one pixel, so the
// 495 by 255 of lblRed come to 33 by 17 pixels.
void tst_MainWindow::controlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    auto row = [](const char *n, int l, int t, int w, int h) {
        // The name serves twice, as the row's tag in the test report and as the object name by
        // which the control is looked up, so it has to match the window's spelling exactly.
        QTest::newRow(n) << QString::fromLatin1(n) << QRect(l, t, w, h);
    };
    row("lblRed", 240, 270, 495, 255);
    row("lblGrn", 240, 630, 495, 255);
    row("lblBlu", 240, 960, 495, 255);
    row("hsbRGB1", 840, 260, 3015, 245);
    row("hsbRGB2", 840, 620, 3015, 245);
    row("hsbRGB3", 840, 980, 3015, 245);
    row("txtRGB1", 3960, 240, 495, 285);
    row("txtRGB2", 3960, 600, 495, 285);
    row("txtRGB3", 3960, 960, 495, 285);
    row("lblHex", 240, 1440, 495, 255);
    row("hsbHex", 840, 1460, 2415, 245);
    row("txtHex", 3360, 1440, 1095, 285);
    row("lblSelectedColor", 240, 1920, 1095, 255);
    row("lblNearestSolidColor", 2520, 1920, 1455, 240);
    row("picSelectedColor", 240, 2160, 1935, 615);
    row("picNearestSolidColor", 2520, 2160, 1935, 615);
    row("lblSelectedColorHex", 240, 2880, 1935, 255);
    row("lblSelectedColorRGB", 240, 3120, 1935, 255);
    row("lblNearestSolidColorHex", 2520, 2880, 1935, 255);
    row("lblNearestSolidColorRGB", 2520, 3120, 1935, 255);
}

void tst_MainWindow::controlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    // Neither loaded nor shown, so the geometry read here is what the constructor alone has set.
    frmMain w;
    auto *control = w.findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    // Expected values pass through the same kind of twips conversion as the sizes in windowFrame,
    // so the comparison does not depend on a pixel size written into the test.
    const QRect expected = TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    // Both conditions are needed: the value labels, such as lblSelectedColorHex, also start with
    // "lbl" but are ClickLabels, and those must match their rectangle exactly like the bars, boxes
    // and swatches.
    if (name.startsWith(QStringLiteral("lbl")) && !qobject_cast<ClickLabel *>(control)) {
        // A fixed caption may grow to the right so that it is never cut.
        QCOMPARE(control->geometry().topLeft(), expected.topLeft());
        QCOMPARE(control->height(), expected.height());
        // Growth is one-sided: never narrower than the design, and wide enough for the whole text
        // in the current font. The left edge and the height have to stay put.
        QVERIFY(control->width() >= expected.width());
        QVERIFY(control->width() >= control->sizeHint().width());
    } else {
        QCOMPARE(control->geometry(), expected);
    }
}

void tst_MainWindow::windowFrame()
{
    frmMain w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Tintora"));
    QVERIFY(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keep the window from being resized, which goes with
    // the absent maximize button.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    // The width leaves the same margin on both sides: the right column starts at 2520 and is 1935
    // wide, so it ends at 4455, and 240 more gives 4695.
    QCOMPARE(w.centralWidget()->size(), TwipsSize(4695, 3495));
    QCOMPARE(w.findChild<QWidget *>("picSelectedColor")->toolTip(),
             QStringLiteral("Selected Color Swatch (click to copy)"));
    QCOMPARE(w.findChild<QWidget *>("picNearestSolidColor")->toolTip(),
             QStringLiteral("Nearest Solid Color Swatch (click to copy)"));
    QCOMPARE(Find<QLabel>(&w, "lblRed")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(Find<QLabel>(&w, "lblBlu")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

void tst_MainWindow::focusOrder()
{
    // The order runs through the four bars first, then the four boxes, and the eighth Tab returns
    // to the red bar, which shows that the chain is closed.
    frmMain *w = fx->open();
    // Waiting here also guarantees that a widget has the focus before the loop sends its first key
    // to it.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->hsbRGB(1)));
    const QList<QWidget *> expected{w->hsbRGB(2), w->hsbRGB(3), Find<QScrollBar>(w, "hsbHex"), w->txtRGB(1),
                                    w->txtRGB(2), w->txtRGB(3), Find<QLineEdit>(w, "txtHex"),  w->hsbRGB(1)};
    for (QWidget *next : expected) {
        // The key goes to whichever widget holds the focus now, not to a fixed one, so each step
        // continues from where the last one ended and a wrong stop fails at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), next);
    }
}

void tst_MainWindow::firstPaintRunsFirstRefresh()
{
    // Written before the window exists, because the load reads it. Blue is left out and comes up
    // as 0, which is why the text expected at the end is #FF8000.
    fx->writeIni("[Options]\nColorRed=255\nColorGreen=128\nHexNotation=HTML\n");
    auto w = std::make_unique<frmMain>();
    w->LoadAndShow();
    // Loaded and shown but not yet painted, as no event has been handled:
    // the bars hold the colour, the labels their design captions.
    QVERIFY(!w->FirstPaintDone());
    // Ready but not yet refreshed: the load has ended and the bars may refresh, yet the refresh
    // itself waits for the first paint.
    QVERIFY(w->refreshEnabled());
    QCOMPARE(w->hsbRGB(1)->value(), 255);
    QCOMPARE(w->hsbRGB(2)->value(), 128);
    QCOMPARE(Find<ClickLabel>(w.get(), "lblSelectedColorHex")->text(), QStringLiteral("Hex"));
    QCOMPARE(Find<ClickLabel>(w.get(), "lblNearestSolidColorRGB")->text(), QStringLiteral("RGB"));
    // Only from here on are events handled, so this is where the paint can arrive. The checks of
    // the design captions have to stay above this line.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTRY_VERIFY(w->FirstPaintDone());
    QCOMPARE(Find<ClickLabel>(w.get(), "lblSelectedColorHex")->text(), QStringLiteral("Hex  = #FF8000"));
    QCOMPARE(Find<QLineEdit>(w.get(), "txtHex")->text(), QStringLiteral("#FF8000"));
}

// One colour in three notations. The columns hold the hex box's text, the label's text as read,
// its raw caption, and the text for copying. Only the Visual Basic row tells them apart, since its
// ampersand is single in the first two and doubled in the last two.
void tst_MainWindow::refreshOrange_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("copy");
    QTest::newRow("HTML") << "mnuOptionsHexNotationHTML"
                          << "#FF8000"
                          << "Hex  = #FF8000"
                          << "Hex  = #FF8000"
                          << "#FF8000";
    // This notation puts blue first and red last, so 255, 128, 0 is written 00 80 FF, where the
    // other two write FF 80 00.
    QTest::newRow("Visual Basic") << "mnuOptionsHexNotationVisualBasic"
                                  << "&H0080FF"
                                  << "Hex  = &H0080FF"
                                  << "Hex  = &&H0080FF"
                                  << "&&H0080FF";
    QTest::newRow("None") << "mnuOptionsHexNotationNone"
                          << "FF8000"
                          << "Hex  = FF8000"
                          << "Hex  = FF8000"
                          << "FF8000";
}

void tst_MainWindow::refreshOrange()
{
    QFETCH(QString, item);
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    QFETCH(QString, copy);
    frmMain *w = fx->open();
    w->findChild<QAction *>(item)->trigger();
    SetColor(w, 255, 128, 0);
    QCOMPARE(w->txtRGB(1)->text(), QStringLiteral("255"));
    QCOMPARE(w->txtRGB(2)->text(), QStringLiteral("128"));
    QCOMPARE(w->txtRGB(3)->text(), QStringLiteral("0"));
    // As a person sees them: the box's inside on its pure component, digits in white.
    const QColor pure[3] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 0)};
    for (int i = 1; i <= 3; ++i) {
        const QImage box = w->txtRGB(i)->grab().toImage();
        // Two samples, one near the right edge at mid height and one near the top left corner, are
        // set a few pixels in so that they read the fill and not the frame.
        QCOMPARE(QColor(box.pixel(box.width() - 4, box.height() / 2)), pure[i - 1]);
        QCOMPARE(QColor(box.pixel(3, 3)), pure[i - 1]);
        // One fully white pixel in the left half is enough. Blended edge pixels of the digits do
        // not count, and both loops stop as soon as it is found.
        bool white = false;
        for (int x = 0; x < box.width() / 2 && !white; ++x)
            for (int y = 0; y < box.height() && !white; ++y)
                white = QColor(box.pixel(x, y)) == QColor(255, 255, 255);
        QVERIFY2(white, "no white digits");
    }
    QCOMPARE(Find<PictureBox>(w, "picSelectedColor")->backColor(), QColor(255, 128, 0));
    // The nearest solid colour equals the selected one here, so the nearest labels and copy texts
    // below expect the same values as the selected ones.
    QCOMPARE(Find<PictureBox>(w, "picNearestSolidColor")->backColor(), QColor(255, 128, 0));
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), entry);
    QCOMPARE(Find<ClickLabel>(w, "lblSelectedColorHex")->text(), shown);
    QCOMPARE(Find<ClickLabel>(w, "lblSelectedColorHex")->caption(), caption);
    QCOMPARE(Find<ClickLabel>(w, "lblSelectedColorRGB")->text(), QStringLiteral("RGB = 255, 128, 0"));
    QCOMPARE(Find<ClickLabel>(w, "lblNearestSolidColorHex")->text(), shown);
    QCOMPARE(Find<ClickLabel>(w, "lblNearestSolidColorRGB")->text(), QStringLiteral("RGB = 255, 128, 0"));
    QCOMPARE(Find<QScrollBar>(w, "hsbHex")->value(), 256 + 128);
    QCOMPARE(w->SelectedColorHexText(), copy);
    QCOMPARE(w->SelectedColorRGBText(), QStringLiteral("255, 128, 0"));
    QCOMPARE(w->NearestSolidColorHexText(), copy);
    QCOMPARE(w->NearestSolidColorRGBText(), QStringLiteral("255, 128, 0"));
}

void tst_MainWindow::anyBarRefreshesWholeWindow_data()
{
    QTest::addColumn<int>("bar");
    QTest::newRow("red") << 1;
    QTest::newRow("green") << 2;
    QTest::newRow("blue") << 3;
}

// Follows one bar through its keys while the other two stay at 0: Right gives 1, Page Down adds 16
// for 17, Left gives 16, End 255, Page Up takes 16 off for 239, and Home returns to 0.
void tst_MainWindow::anyBarRefreshesWholeWindow()
{
    QFETCH(int, bar);
    frmMain *w = fx->open();
    w->hsbRGB(bar)->setFocus();
    QTest::keyClick(w->hsbRGB(bar), Qt::Key_Right);
    QCOMPARE(w->hsbRGB(bar)->value(), 1);
    QCOMPARE(w->txtRGB(bar)->text(), QStringLiteral("1"));
    // A packed colour holds red in the low byte, green in the next and blue in the third, so a
    // component of 1 is worth 1, 256 or 65536.
    const int value = bar == 1 ? 1 : bar == 2 ? 256 : 65536;
    QCOMPARE(Find<PictureBox>(w, "picSelectedColor")->backColor(), ToQColor(value));
    QVERIFY(Find<ClickLabel>(w, "lblSelectedColorRGB")->text().contains(QStringLiteral("1")));
    QTest::keyClick(w->hsbRGB(bar), Qt::Key_PageDown);
    QCOMPARE(w->hsbRGB(bar)->value(), 17);
    QCOMPARE(w->txtRGB(bar)->text(), QStringLiteral("17"));
    QTest::keyClick(w->hsbRGB(bar), Qt::Key_Left);
    QCOMPARE(w->txtRGB(bar)->text(), QStringLiteral("16"));
    QTest::keyClick(w->hsbRGB(bar), Qt::Key_End);
    QCOMPARE(w->txtRGB(bar)->text(), QStringLiteral("255"));
    QTest::keyClick(w->hsbRGB(bar), Qt::Key_PageUp);
    QCOMPARE(w->hsbRGB(bar)->value(), 239);
    QTest::keyClick(w->hsbRGB(bar), Qt::Key_Home);
    // With the moved bar back at its minimum the swatch must be black again, which also shows that
    // the other two bars never moved.
    QCOMPARE(Find<PictureBox>(w, "picSelectedColor")->backColor(), QColor(0, 0, 0));
}

void tst_MainWindow::barDoesNothingWhileNotReady()
{
    // Not ready from the window's creation until its load ends.
    frmMain w;
    QVERIFY(!w.refreshEnabled());
    // The bar itself keeps the 200 although nothing is refreshed, and that is the value the direct
    // refresh picks up further down.
    w.hsbRGB(2)->setValue(200);
    QCOMPARE(w.txtRGB(2)->text(), QStringLiteral("0"));
    QCOMPARE(Find<QLineEdit>(&w, "txtHex")->text(), QString());
    // A direct refresh always runs and makes the window ready.
    w.DoColorRGB();
    QVERIFY(w.refreshEnabled());
    QCOMPARE(w.txtRGB(2)->text(), QStringLiteral("200"));
    QCOMPARE(Find<PictureBox>(&w, "picSelectedColor")->backColor(), QColor(0, 200, 0));
}

void tst_MainWindow::sunkenBordersAroundScrollBars()
{
    frmMain *w = fx->open();
    // The borders lie just outside the bars, on the surface of the central widget, so a picture of
    // a bar alone would not contain them.
    const QImage image = w->centralWidget()->grab().toImage();
    for (QWidget *bar :
         {static_cast<QWidget *>(w->hsbRGB(1)), static_cast<QWidget *>(w->hsbRGB(2)),
          static_cast<QWidget *>(w->hsbRGB(3)), static_cast<QWidget *>(Find<QScrollBar>(w, "hsbHex"))}) {
        const QRect g = bar->geometry();
        const int midY = g.center().y(), midX = g.center().x();
        // Grey on the left and top with white on the right and bottom gives the sunken look. At 96
        // dots per inch the red bar starts at pixel 56 and is 201 wide, so its grey line is at 55
        // and its white one at 257.
        QCOMPARE(QColor(image.pixel(g.left() - 1, midY)), QColor(128, 128, 128));
        QCOMPARE(QColor(image.pixel(midX, g.top() - 1)), QColor(128, 128, 128));
        // The right and bottom edges lie on the bar's own right and bottom boundary + 1 pixel.
        QCOMPARE(QColor(image.pixel(g.left() + g.width(), midY)), QColor(255, 255, 255));
        QCOMPARE(QColor(image.pixel(midX, g.top() + g.height())), QColor(255, 255, 255));
    }
    // A repaint after the first draws the borders again and runs no refresh.
    w->hsbRGB(1)->blockSignals(true);
    // With its signals blocked the bar moves to 99 and tells nobody. If painting ran a refresh,
    // the red box would then read 99; it has to stay at 0.
    w->hsbRGB(1)->setValue(99);
    w->hsbRGB(1)->blockSignals(false);
    // repaint() paints before it returns, so no waiting is needed ahead of the checks.
    w->centralWidget()->repaint();
    QCOMPARE(w->txtRGB(1)->text(), QStringLiteral("0"));
    const QImage again = w->centralWidget()->grab().toImage();
    const QRect g = w->hsbRGB(1)->geometry();
    QCOMPARE(QColor(again.pixel(g.left() - 1, g.center().y())), QColor(128, 128, 128));
}

void tst_MainWindow::notationCommandsKeepOneCheck()
{
    frmMain *w = fx->open();
    SetColor(w, 255, 128, 0);
    QList<QAction *> items{Item(w, "mnuOptionsHexNotationHTML"), Item(w, "mnuOptionsHexNotationVisualBasic"),
                           Item(w, "mnuOptionsHexNotationNone")};
    const QStringList texts{"#FF8000", "&H0080FF", "FF8000"};
    // The second pass begins with None checked, so the step from the last item back to the first
    // is tried as well as the steps down the list.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 3; ++i) {
            items[i]->trigger();
            // Counting catches both ways to break the rule, two items checked at once and none at
            // all.
            int checked = 0;
            for (QAction *a : items)
                checked += a->isChecked() ? 1 : 0;
            QCOMPARE(checked, 1);
            QVERIFY(items[i]->isChecked());
            QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), texts[i]);
        }
    }
    // The one already checked only refreshes.
    Item(w, "mnuOptionsHexNotationNone")->trigger();
    QVERIFY(Item(w, "mnuOptionsHexNotationNone")->isChecked());
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), QStringLiteral("FF8000"));
}

namespace
{

// Records how each menu item is drawn: its text, and whether it shows a check
// mark, a radio dot or nothing.
class MenuItemRecorder : public QProxyStyle
{
  public:
    struct Item {
        QStyleOptionMenuItem::CheckType checkType;
        bool checked;
    };
    // Called by a menu for each item it paints. The item is noted and then passed on to the base
    // style, so the menu still looks as usual. Separators have no text and are left out, and the
    // part after a tab, where QMenu puts the shortcut, is cut off so that the key equals the
    // action's text.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_MenuItem)
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option))
                if (!item->text.isEmpty())
                    drawn[item->text.section(QLatin1Char('\t'), 0, 0)] = {item->checkType, item->checked};
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Mutable because drawControl is const. An item painted again replaces its earlier entry, so
    // the map holds the latest state.
    mutable QHash<QString, Item> drawn;
};

} // namespace

// The chosen notation item carries a check mark, as the option items do, not
// a radio dot; still exactly one of the three is chosen.
void tst_MainWindow::notationItemsDrawCheckMarks()
{
    frmMain *w = fx->open();
    QMenu *options = Find<QMenu>(w, "mnuOptions");
    QMenu *notation = Find<QMenu>(w, "mnuOptionsHexNotation");
    QAction *html = Item(w, "mnuOptionsHexNotationHTML");
    QAction *visualBasic = Item(w, "mnuOptionsHexNotationVisualBasic");
    QAction *none = Item(w, "mnuOptionsHexNotationNone");
    QAction *onTop = Item(w, "mnuOptionsAlwaysOnTop");
    auto *recorder = new MenuItemRecorder;
    // QWidget::setStyle does not take ownership, so the window is made the parent and deletes the
    // recorder.
    recorder->setParent(w);
    notation->setStyle(recorder);
    options->setStyle(recorder);
    for (QAction *chosen : {html, visualBasic, none}) {
        chosen->trigger();
        // Emptied before each round, so that an entry found below comes from this round's painting
        // and not from an earlier choice.
        recorder->drawn.clear();
        (void)notation->grab();
        (void)options->grab();
        // Always on Top is the ordinary option item the notation items are compared with. Its mark
        // must be of the same kind, but whether it is set does not matter here.
        for (QAction *a : {html, visualBasic, none, onTop}) {
            // Asked first because value() on a missing key returns a default entry, which would
            // hide an item that was never painted.
            QVERIFY2(recorder->drawn.contains(a->text()), qPrintable(a->text()));
            const MenuItemRecorder::Item item = recorder->drawn.value(a->text());
            // QMenu reports Exclusive, drawn as a radio dot, for items of an exclusive
            // QActionGroup. Putting the notation items in such a group would fail here.
            QCOMPARE(item.checkType, QStyleOptionMenuItem::NonExclusive);
            if (a != onTop)
                QCOMPARE(item.checked, a == chosen);
        }
    }
    // Checked by any route, one item still takes the mark from the others.
    html->setChecked(true);
    QVERIFY(!none->isChecked());
    QVERIFY(!visualBasic->isChecked());
    QCOMPARE(w->CurrentNotation(), HexNotation::HTML);
}

// Object names identify the rows because captions repeat: Color Swatch, Hex Value and RGB Values
// each appear in both copy submenus.
void tst_MainWindow::menuTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    auto row = [](const char *n, const char *c) {
        QTest::newRow(n) << QString::fromLatin1(n) << QString::fromLatin1(c);
    };
    row("mnuFile", "&File");
    row("mnuFileExit", "E&xit");
    row("mnuEdit", "&Edit");
    row("mnuEditReset", "&Reset");
    row("mnuEditCopy", "&Copy");
    row("mnuEditCopySelectedColor", "&Selected Color");
    row("mnuEditCopySelectedColorSwatch", "&Color Swatch");
    row("mnuEditCopySelectedColorHexValue", "&Hex Value");
    row("mnuEditCopySelectedColorRGBValues", "&RGB Values");
    row("mnuEditCopyNearestSolidColor", "&Nearest Solid Color");
    row("mnuEditCopyNearestSolidColorSwatch", "&Color Swatch");
    row("mnuEditCopyNearestSolidHexValue", "&Hex Value");
    row("mnuEditCopyNearestSolidRGBColor", "&RGB Values");
    row("mnuView", "&View");
    row("mnuViewPalette", "&Palette");
    row("mnuViewPalette48Colors", "&48 Colors");
    row("mnuViewPalette125Colors", "&125 Colors");
    row("mnuViewComplementaryColors", "&Complementary Colors");
    row("mnuViewDisplayProperties", "&Display Properties");
    row("mnuOptions", "&Options");
    row("mnuOptionsAlwaysOnTop", "Always on &Top");
    row("mnuOptionsSaveSettingsOnExit", "Save Settings on &Exit");
    row("mnuOptionsHexNotation", "&Hex Notation");
    row("mnuOptionsHexNotationHTML", "&HTML");
    row("mnuOptionsHexNotationVisualBasic", "&Visual Basic");
    row("mnuOptionsHexNotationNone", "&None");
    row("mnuHelp", "&Help");
    row("mnuHelpAbout", "&About Tintora");
}

void tst_MainWindow::menuTree()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    frmMain w;
    QAction *item = nullptr;
    // The search is limited to QAction because a menu and its action can share a name: mnuOptions
    // is found as a QMenu in the test above and as an action here.
    for (QAction *a : w.findChildren<QAction *>())
        if (a->objectName() == name)
            item = a;
    QVERIFY2(item, qPrintable(name));
    QCOMPARE(item->text(), caption);
    QVERIFY(item->isEnabled());
    QVERIFY(item->isVisible());
    // In a window that has not been loaded no item is checked, not even a notation; the checks
    // come with the settings.
    QVERIFY(!item->isChecked());
    // Reset is the only item with a shortcut, so giving one to another item means changing this
    // test.
    if (name == QStringLiteral("mnuEditReset"))
        QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    else
        QVERIFY(item->shortcut().isEmpty());
}

void tst_MainWindow::nearestSolidOnSixteenBitDisplay()
{
    // Replaced before the window opens, so that its first refresh already sees this display. 16
    // bits on one plane give 65536 colours.
    SetDisplayCapsSource([](const QWidget *) {
        DisplayCaps caps;
        caps.horzRes = 1024;
        caps.vertRes = 768;
        caps.bitsPixel = 16;
        caps.planes = 1;
        caps.logPixelsX = caps.logPixelsY = 96;
        return caps;
    });
    frmMain *w = fx->open();
    Item(w, "mnuOptionsHexNotationHTML")->trigger();
    SetColor(w, 255, 128, 0);
    QCOMPARE(Find<PictureBox>(w, "picSelectedColor")->backColor(), QColor(255, 128, 0));
    // More than 256 colours: the nearest solid colour is the colour itself.
    QCOMPARE(Find<PictureBox>(w, "picNearestSolidColor")->backColor(), QColor(255, 128, 0));
    QCOMPARE(Find<ClickLabel>(w, "lblNearestSolidColorRGB")->text(), QStringLiteral("RGB = 255, 128, 0"));
    QCOMPARE(Find<ClickLabel>(w, "lblNearestSolidColorHex")->text(), QStringLiteral("Hex  = #FF8000"));
    QCOMPARE(w->NearestSolidColorHexText(), QStringLiteral("#FF8000"));
    QCOMPARE(w->SelectedColorHexText(), QStringLiteral("#FF8000"));
    // A grey close to black, which must come back as 7, 7, 7 and not be drawn to black.
    SetColor(w, 7, 7, 7);
    QCOMPARE(Find<ClickLabel>(w, "lblNearestSolidColorRGB")->text(), QStringLiteral("RGB = 7, 7, 7"));
    QCOMPARE(w->NearestSolidColorRGBText(), QStringLiteral("7, 7, 7"));
}

void tst_MainWindow::failedRefreshIsReportedAndStopsBars()
{
    frmMain *w = fx->open();
    // Replaced only after the window has opened, so the first refresh succeeds and the failure
    // strikes the one started by the bar below.
    SetDisplayCapsSource(
        [](const QWidget *) -> DisplayCaps { throw Failure(5, QStringLiteral("No display")); });
    w->hsbRGB(1)->setValue(40);
    QCOMPARE(fx->reports.size(), 1);
    QVERIFY(fx->reports[0].prompt.contains(QStringLiteral("Module: MAIN\r\nProcedure: DoColorRGB")));
    QVERIFY(fx->reports[0].prompt.contains(QStringLiteral("\"No display\"")));
    // The failed refresh leaves the window not ready, which is what silences the bars: the change
    // to 50 below brings neither a second report nor a new text in the green box.
    QVERIFY(!w->refreshEnabled());
    // Steps before the failure kept their effect; the hex box was not reached.
    QCOMPARE(Find<PictureBox>(w, "picSelectedColor")->backColor(), QColor(40, 0, 0));
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), QStringLiteral("000000"));
    // The bars no longer refresh, until a direct refresh runs to its end.
    w->hsbRGB(2)->setValue(50);
    QCOMPARE(fx->reports.size(), 1);
    QCOMPARE(w->txtRGB(2)->text(), QStringLiteral("0"));
    // An empty source ends the failing one, so the refresh that Reset runs can reach its end and
    // make the window ready again.
    SetDisplayCapsSource({});
    Item(w, "mnuEditReset")->trigger();
    QVERIFY(w->refreshEnabled());
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), QStringLiteral("000000"));
    // The one report was expected and has been checked, so it is not left behind in the fixture.
    fx->reports.clear();
}

// QTEST_MAIN supplies the QApplication that widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
