// Number boxes, the hex entry box, the ramp, Reset and the complement.
#include "support/MainWindowTest.h"

#include "widgets/ClickLabel.h"
#include "widgets/PictureBox.h"

#include "color/HexRamp.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionSlider>

using namespace tintora;
using namespace tintora::test;

namespace
{

// Selecting everything lets one Backspace empty the box, and the keys then arrive one at a time,
// so the box judges each keystroke as it would a user's. If the component was not 0, the Backspace
// alone makes the box show "0" (see clearingRedBox), and the new digits join that zero. Empty keys
// leave just the clearing, which complementOfEmptiedBox uses.
void ClearAndType(QLineEdit *box, const QString &keys)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, keys);
}

// Reads the colour the swatch was given, not its painted pixels, so a check can follow an input
// event without waiting for a repaint.
QColor Swatch(const frmMain *w)
{
    return Find<PictureBox>(w, "picSelectedColor")->backColor();
}

} // namespace

// Drives the main window w, inherited from MainWindowTest, by key, mouse and menu, then compares
// the swatch, boxes, bars and labels, which must all show one colour. Qt Test runs a slot ending
// in _data first and then its partner once for each row it added. The boxes txtRGB(1) to txtRGB(3)
// and the bars hsbRGB(1) to hsbRGB(3) stand for red, green and blue in that order.
class tst_ColorEntry : public MainWindowTest
{
    Q_OBJECT
  private slots:
    void numberBoxTyping_data();
    void numberBoxTyping();
    void clearingRedBox();
    void focusSelectsWholeText();
    void pasteAndDropKeepDigitsOnly();
    void hexEnter_data();
    void hexEnter();
    void hexKeysBecomeCapitals();
    void hexEnterWithoutChangeKeepsDigits();
    void rampPicksColours();
    void rampLargeStep();
    void rampSingleStepsPassSameColours_data();
    void rampSingleStepsPassSameColours();
    void rampArrowHeldPassesPureRed();
    void resetFromTextBoxWithCtrlZ();
    void complement_data();
    void complement();
    void complementTwiceGivesColourBack();
    void complementOfEmptiedBox();
};

// Each row gives the keys, the text the box must end with and the component value. A number above
// 255 is cut to 255 instead of being refused: "300" passes through 3 and 30, both in range, before
// the last key takes it over the limit.
void tst_ColorEntry::numberBoxTyping_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("300 cut") << "300"
                             << "255" << 255;
    QTest::newRow("256 cut") << "256"
                             << "255" << 255;
    QTest::newRow("255 kept") << "255"
                              << "255" << 255;
    QTest::newRow("several digits") << "123"
                                    << "123" << 123;
    // The zeros must go from the text too, not just from the value, so the box reads "7".
    QTest::newRow("leading zeros vanish") << "007"
                                          << "7" << 7;
    // Typed characters are judged singly: the a, minus, blank and x drop out and the 1 and 2
    // remain. Pasted text is treated differently, see pasteAndDropKeepDigitsOnly.
    QTest::newRow("letters minus blank ignored") << "1a- 2x"
                                                 << "12" << 12;
    // The number is too large for a 64-bit integer, so this row fails if a conversion overflows or
    // reports an error that is then read as 0.
    QTest::newRow("many digits") << "99999999999999999999999"
                                 << "255" << 255;
}

// Runs the same keys through all three boxes, so that the colour at the end is a grey with the
// row's value in each component.
void tst_ColorEntry::numberBoxTyping()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, value);
    for (int i = 1; i <= 3; ++i) {
        ClearAndType(w->txtRGB(i), keys);
        QTest::keyClick(w->txtRGB(i), Qt::Key_Return); // ignored
        QCOMPARE(w->txtRGB(i)->text(), text);
        QCOMPARE(w->hsbRGB(i)->value(), value);
    }
    // This holds only after the loop, once the third box is filled. With 123 the label reads "RGB
    // = 123, 123, 123", since arg() replaces each %1 in the string with the same value.
    QCOMPARE(Swatch(w), QColor(value, value, value));
    QCOMPARE(Find<ClickLabel>(w, "lblSelectedColorRGB")->text(),
             QStringLiteral("RGB = %1, %1, %1").arg(value));
}

// Emptying the box has two outcomes, depending on the value before it. From 128 the component
// changes to 0, which writes "0" into the box; from 0 nothing changes, so the box may stay empty
// while it has the focus.
void tst_ColorEntry::clearingRedBox()
{
    ClearAndType(w->txtRGB(1), QStringLiteral("128"));
    QCOMPARE(w->hsbRGB(1)->value(), 128);
    // Cleared at 128: red becomes 0 and the box shows 0 at once.
    w->txtRGB(1)->selectAll();
    QTest::keyClick(w->txtRGB(1), Qt::Key_Backspace);
    QCOMPARE(w->hsbRGB(1)->value(), 0);
    QCOMPARE(w->txtRGB(1)->text(), QStringLiteral("0"));
    // Cleared at 0: stays empty until the focus moves on.
    w->txtRGB(1)->selectAll();
    QTest::keyClick(w->txtRGB(1), Qt::Key_Backspace);
    QCOMPARE(w->txtRGB(1)->text(), QString());
    QCOMPARE(w->hsbRGB(1)->value(), 0);
    // Leaving the box fills in the zero. QTRY_COMPARE keeps the event loop running until the text
    // matches, so the fill may come a little after the focus change.
    w->txtRGB(2)->setFocus();
    QTRY_COMPARE(w->txtRGB(1)->text(), QStringLiteral("0"));
}

// Entering a box by mouse must select its text, so that the next key replaces the old number
// instead of adding to it.
void tst_ColorEntry::focusSelectsWholeText()
{
    ClearAndType(w->txtRGB(3), QStringLiteral("200"));
    // The blue box still has the focus from the typing. The focus has to go elsewhere first, as
    // setting it on a widget that already has it sends no focus event.
    w->hsbRGB(1)->setFocus();
    // QLineEdit selects its text by itself on Tab focus but not on mouse focus, so this reason
    // shows that the window adds the selection.
    w->txtRGB(3)->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(w->txtRGB(3)->selectedText(), QStringLiteral("200"));
    // With 200 selected the key leaves "5". Without the selection it would make 2005, which is cut
    // to 255.
    QTest::keyClicks(w->txtRGB(3), QStringLiteral("5"));
    QCOMPARE(w->txtRGB(3)->text(), QStringLiteral("5"));
    Find<QLineEdit>(w, "txtHex")->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(Find<QLineEdit>(w, "txtHex")->selectedText(), Find<QLineEdit>(w, "txtHex")->text());
}

// Text that arrives in one piece is taken or refused as a whole: "3x" does not leave its 3 behind.
// Three ways in are tried, the paste() slot, Ctrl+V and insert(), since each can reach the box
// without passing single digit keys.
void tst_ColorEntry::pasteAndDropKeepDigitsOnly()
{
    QLineEdit *box = w->txtRGB(2);
    ClearAndType(box, QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3x"));
    box->paste(); // the context menu's Paste
    QCOMPARE(box->text(), QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("12"));
    box->insert(QStringLiteral("-4")); // what a drop or a middle-click paste inserts
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(w->hsbRGB(2)->value(), 12);
    // Digits may be pasted from the context menu.
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    // Puts the cursor at the end with nothing selected, so the pasted 5 is appended to 12 and
    // gives 125.
    box->end(false);
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("125"));
    QCOMPARE(w->hsbRGB(2)->value(), 125);
}

// Each row gives the notation, the entry, the resulting colour and the text the box shows after
// Enter. HTML and None read red first, VB reads blue first: "0080FF" in VB is blue 00, green 80,
// red FF, thus 255, 128, 0. Short entries count as if filled with zeros on the left, so "F" is
// 00000F, which is blue 15 in HTML and red 15 in VB.
void tst_ColorEntry::hexEnter_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("after");
    QTest::newRow("HTML ff8000") << "HTML"
                                 << "ff8000" << QColor(255, 128, 0) << "#FF8000";
    QTest::newRow("VB 0080FF") << "VB"
                               << "0080FF" << QColor(255, 128, 0) << "&H0080FF";
    QTest::newRow("None FF8000") << "None"
                                 << "FF8000" << QColor(255, 128, 0) << "FF8000";
    QTest::newRow("HTML F is blue") << "HTML"
                                    << "F" << QColor(0, 0, 15) << "#00000F";
    QTest::newRow("None F is blue") << "None"
                                    << "F" << QColor(0, 0, 15) << "00000F";
    QTest::newRow("VB F is red") << "VB"
                                 << "F" << QColor(15, 0, 0) << "&H00000F";
    // Only the first six digits count; the AB at the end is dropped.
    QTest::newRow("eight digits") << "HTML"
                                  << "123456AB" << QColor(0x12, 0x34, 0x56) << "#123456";
    // Enter in an empty box means 0, so it sets black and does not keep the previous colour.
    QTest::newRow("empty is black") << "HTML"
                                    << "" << QColor(0, 0, 0) << "#000000";
    QTest::newRow("own HTML text") << "HTML"
                                   << "#FF8000" << QColor(255, 128, 0) << "#FF8000";
    QTest::newRow("own VB text") << "VB"
                                 << "&H0080FF" << QColor(255, 128, 0) << "&H0080FF";
    QTest::newRow("pasted #ff8000") << "HTML"
                                    << "#ff8000" << QColor(255, 128, 0) << "#FF8000";
    QTest::newRow("pasted 0x prefix") << "None"
                                      << "0xFF8000" << QColor(255, 128, 0) << "FF8000";
    QTest::newRow("pasted &h lower") << "VB"
                                     << "&h0080ff" << QColor(255, 128, 0) << "&H0080FF";
    // A refused entry leaves the colour at the 1, 2, 3 that hexEnter sets beforehand, and the box
    // goes back to that colour's text.
    QTest::newRow("junk refused") << "HTML"
                                  << "zz12" << QColor(1, 2, 3) << "#010203";
    // A mark in front can be skipped, but one between the digits spoils the entry. The kept colour
    // 1, 2, 3 is written blue first in VB, hence 030201.
    QTest::newRow("inner junk refused") << "VB"
                                        << "#12#456" << QColor(1, 2, 3) << "&H030201";
}

// Chooses the notation, sets a known colour, puts the row's text in the box and presses Enter.
// setText bypasses the key filter that hexKeysBecomeCapitals checks, so lower case, prefixes and
// junk reach the code that reads the entry.
void tst_ColorEntry::hexEnter()
{
    QFETCH(QString, notation);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QFETCH(QString, after);
    if (notation == QStringLiteral("HTML"))
        Item(w, "mnuOptionsHexNotationHTML")->trigger();
    else if (notation == QStringLiteral("VB"))
        Item(w, "mnuOptionsHexNotationVisualBasic")->trigger();
    else
        Item(w, "mnuOptionsHexNotationNone")->trigger();
    // No accepted row yields 1, 2, 3, so each of them changes a component and gets the box
    // rewritten with its prefix. The refused rows expect exactly this colour back.
    SetColor(w, 1, 2, 3);
    Find<QLineEdit>(w, "txtHex")->setFocus();
    Find<QLineEdit>(w, "txtHex")->setText(text); // typed or pasted, the box holds it as it stands
    QTest::keyClick(Find<QLineEdit>(w, "txtHex"), Qt::Key_Return);
    QCOMPARE(Swatch(w), color);
    QCOMPARE(w->hsbRGB(1)->value(), color.red());
    QCOMPARE(w->hsbRGB(2)->value(), color.green());
    QCOMPARE(w->hsbRGB(3)->value(), color.blue());
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), after);
}

// While typing, the box drops what is no hex digit and raises the letters: of "ab-g#z9F " just A,
// B, 9 and F stay. Enter reads AB9F as 00AB9F, so red is 0. No notation is chosen here, so the
// test relies on the window starting with one that reads red first.
void tst_ColorEntry::hexKeysBecomeCapitals()
{
    Find<QLineEdit>(w, "txtHex")->setFocus();
    Find<QLineEdit>(w, "txtHex")->clear();
    QTest::keyClicks(Find<QLineEdit>(w, "txtHex"), QStringLiteral("ab-g#z9F "));
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), QStringLiteral("AB9F"));
    QTest::keyClick(Find<QLineEdit>(w, "txtHex"), Qt::Key_Enter); // the keypad's Enter counts too
    QCOMPARE(Swatch(w), QColor(0, 0xAB, 0x9F));
}

// Enter on the text of the colour already selected is the one case where the box ends without its
// prefix. In hexEnter a component changes, and the refresh that follows puts the prefix back.
void tst_ColorEntry::hexEnterWithoutChangeKeepsDigits()
{
    Item(w, "mnuOptionsHexNotationHTML")->trigger();
    SetColor(w, 255, 128, 0);
    Find<QLineEdit>(w, "txtHex")->setFocus();
    QTest::keyClick(Find<QLineEdit>(w, "txtHex"), Qt::Key_Return);
    // No component changed, so no refresh: the six digits stay without "#".
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), QStringLiteral("FF8000"));
    QCOMPARE(Swatch(w), QColor(255, 128, 0));
}

// The ramp runs from black through red and yellow to white in three segments, each raising one
// component. Position 300 is 300 - 256 = 44 of green on full red, and 600 is 600 - 512 = 88 of
// blue on full yellow. At 768 the blue would be 256, so it is held at 255.
void tst_ColorEntry::rampPicksColours()
{
    struct Step {
        int position;
        QColor color;
    };
    const Step steps[] = {{0, QColor(0, 0, 0)},        {128, QColor(128, 0, 0)},
                          {255, QColor(255, 0, 0)},    {300, QColor(255, 44, 0)},
                          {511, QColor(255, 255, 0)},  {600, QColor(255, 255, 88)},
                          {768, QColor(255, 255, 255)}};
    for (const Step &s : steps) {
        Find<QScrollBar>(w, "hsbHex")->setValue(s.position);
        QCOMPARE(Swatch(w), s.color);
        // The thumb stays where it was put, or on a position of the same colour.
        QVERIFY2(Find<QScrollBar>(w, "hsbHex")->value() == s.position || s.position == 768,
                 qPrintable(QString::number(s.position)));
    }
    // 768 shows white as 767 does; the thumb stays where it was put.
    QCOMPARE(Find<QScrollBar>(w, "hsbHex")->value(), 768);
    // The text box must show the capped 255 as well, not the 256 that the position alone would
    // give.
    QCOMPARE(w->txtRGB(3)->text(), QStringLiteral("255"));
    // Dragging through the first segment moves only red.
    for (int v = 0; v <= 255; v += 5) {
        // Moves the thumb as a drag does, and the colour must follow without a release. The first
        // pass, v = 0, also takes green and blue down from the white left by 768. As 255 is a
        // multiple of 5, the last pass lands on the segment's end.
        Find<QScrollBar>(w, "hsbHex")->setSliderPosition(v);
        QCOMPARE(w->txtRGB(2)->text(), QStringLiteral("0"));
        QCOMPARE(w->txtRGB(3)->text(), QStringLiteral("0"));
        QCOMPARE(w->txtRGB(1)->text(), QString::number(v));
    }
}

// A page step is 16, so the thumb goes from 100 to 116 and back. On a scroll bar Page Down raises
// the value, the reverse of a plain QSlider.
void tst_ColorEntry::rampLargeStep()
{
    Find<QScrollBar>(w, "hsbHex")->setValue(100);
    Find<QScrollBar>(w, "hsbHex")->setFocus();
    QTest::keyClick(Find<QScrollBar>(w, "hsbHex"), Qt::Key_PageDown);
    QCOMPARE(Find<QScrollBar>(w, "hsbHex")->value(), 116);
    QCOMPARE(Swatch(w), QColor(116, 0, 0));
    QTest::keyClick(Find<QScrollBar>(w, "hsbHex"), Qt::Key_PageUp);
    QCOMPARE(Find<QScrollBar>(w, "hsbHex")->value(), 100);
    // End shows white and the thumb stays at the end it was sent to.
    QTest::keyClick(Find<QScrollBar>(w, "hsbHex"), Qt::Key_End);
    QCOMPARE(Swatch(w), QColor(255, 255, 255));
    QCOMPARE(Find<QScrollBar>(w, "hsbHex")->value(), 768);
    QTest::keyClick(Find<QScrollBar>(w, "hsbHex"), Qt::Key_Home);
    QCOMPARE(Swatch(w), QColor(0, 0, 0));
    QCOMPARE(Find<QScrollBar>(w, "hsbHex")->value(), 0);
}

// The ranges cross the places where two neighbouring positions share a colour: 255 and 256 are
// pure red, 511 and 512 yellow, 767 and 768 white. If the thumb were set back from the colour
// after a step, pure red would give 255 (see the cyan row in complement_data), and a step to 256
// could never get past it. Both directions are covered, by key and by arrow button.
void tst_ColorEntry::rampSingleStepsPassSameColours_data()
{
    QTest::addColumn<QString>("by");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("Right key past pure red") << "key" << 250 << 262;
    QTest::newRow("Left key back past pure red") << "key" << 262 << 250;
    QTest::newRow("Right key past yellow") << "key" << 506 << 518;
    QTest::newRow("Left key back past yellow") << "key" << 518 << 506;
    QTest::newRow("Right key to the end") << "key" << 760 << 768;
    QTest::newRow("Left key from the end") << "key" << 768 << 760;
    QTest::newRow("arrow button past pure red") << "button" << 250 << 262;
    QTest::newRow("arrow button back past pure red") << "button" << 262 << 250;
    QTest::newRow("arrow button past yellow") << "button" << 506 << 518;
    QTest::newRow("arrow button back past yellow") << "button" << 518 << 506;
}

// Each single step moves the thumb by one and shows that position's colour,
// through 255/256 and 511/512, whose colours are the same.
void tst_ColorEntry::rampSingleStepsPassSameColours()
{
    QScrollBar *const hex = Find<QScrollBar>(w, "hsbHex");
    QFETCH(QString, by);
    QFETCH(int, from);
    QFETCH(int, to);
    hex->setValue(from);
    QCOMPARE(hex->value(), from);
    hex->setFocus();
    const int step = to > from ? 1 : -1;
    // Describes the bar to the style by hand, because QScrollBar's own initStyleOption is
    // protected. The style needs the range and position to lay out the parts of the bar.
    QStyleOptionSlider opt;
    opt.initFrom(hex);
    opt.orientation = Qt::Horizontal;
    opt.minimum = hex->minimum();
    opt.maximum = hex->maximum();
    opt.sliderPosition = opt.sliderValue = hex->value();
    opt.singleStep = 1;
    opt.pageStep = 16;
    const QRect arrow = hex->style()->subControlRect(
        QStyle::CC_ScrollBar, &opt, step > 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine,
        hex);
    // A style may draw scroll bars without arrow buttons. The rectangle would then be empty and
    // the clicks would miss.
    QVERIFY(!arrow.isEmpty());
    // Runs from the first position after "from" up to and including "to", in either direction: 250
    // to 262 checks 251 to 262, and 262 to 250 checks 261 down to 250.
    for (int v = from + step; v != to + step; v += step) {
        if (by == QLatin1String("key"))
            QTest::keyClick(hex, step > 0 ? Qt::Key_Right : Qt::Key_Left);
        else
            QTest::mouseClick(hex, Qt::LeftButton, {}, arrow.center());
        QVERIFY2(hex->value() == v,
                 qPrintable(QStringLiteral("expected %1, the thumb is at %2").arg(v).arg(hex->value())));
        // The expected colour comes from RampColor, so this checks that swatch and thumb agree;
        // rampPicksColours holds the fixed colours. qMin caps blue because QColor accepts no
        // component above 255, and position 768 lies 256 past 512.
        const RampComponents c = RampColor(qint16(v));
        QCOMPARE(Swatch(w), QColor(c.red, c.green, qMin<int>(c.blue, 255)));
    }
}

// Holding an arrow button repeats the step through pure red.
void tst_ColorEntry::rampArrowHeldPassesPureRed()
{
    QScrollBar *const hex = Find<QScrollBar>(w, "hsbHex");
    hex->setValue(250);
    QStyleOptionSlider opt;
    opt.initFrom(hex);
    opt.orientation = Qt::Horizontal;
    opt.minimum = 0;
    opt.maximum = 768;
    opt.sliderPosition = opt.sliderValue = 250;
    opt.singleStep = 1;
    opt.pageStep = 16;
    const QRect arrow =
        hex->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, hex);
    // A press without a release makes the bar repeat the step on its own timer, which needs the
    // event loop that qWaitFor runs.
    QTest::mousePress(hex, Qt::LeftButton, {}, arrow.center());
    const bool passed = QTest::qWaitFor([hex] { return hex->value() >= 262; }, 10000);
    // The button is released before the result is checked, since a failing QVERIFY2 returns at
    // once and would leave it held down.
    QTest::mouseRelease(hex, Qt::LeftButton, {}, arrow.center());
    QVERIFY2(passed, qPrintable(QStringLiteral("the held arrow stopped at %1").arg(hex->value())));
    QCOMPARE(w->txtRGB(1)->text(), QStringLiteral("255"));
    // Position 262 is 262 - 256 = 6 of green. The thumb may have gone further before the release,
    // so 6 is a lower bound.
    QVERIFY(w->txtRGB(2)->text().toInt() >= 6);
}

// Ctrl+Z in a text box resets the whole window to black and moves the focus to the red box,
// instead of undoing the last edit. The 99 typed first gives the box something of its own to undo,
// so the two outcomes differ.
void tst_ColorEntry::resetFromTextBoxWithCtrlZ()
{
    Item(w, "mnuOptionsHexNotationHTML")->trigger();
    SetColor(w, 10, 20, 30);
    ClearAndType(w->txtRGB(2), QStringLiteral("99"));
    QCOMPARE(w->hsbRGB(2)->value(), 99);
    QTest::keyClick(w->txtRGB(2), Qt::Key_Z, Qt::ControlModifier);
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(w->hsbRGB(i)->value(), 0);
        QCOMPARE(w->txtRGB(i)->text(), QStringLiteral("0"));
    }
    QCOMPARE(Swatch(w), QColor(0, 0, 0));
    QCOMPARE(Find<PictureBox>(w, "picNearestSolidColor")->backColor(), QColor(0, 0, 0));
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), QStringLiteral("#000000"));
    QCOMPARE(Find<QScrollBar>(w, "hsbHex")->value(), 0);
    QCOMPARE(Find<ClickLabel>(w, "lblSelectedColorHex")->text(), QStringLiteral("Hex  = #000000"));
    QCOMPARE(Find<ClickLabel>(w, "lblNearestSolidColorRGB")->text(), QStringLiteral("RGB = 0, 0, 0"));
    QCOMPARE(w->SelectedColorRGBText(), QStringLiteral("0, 0, 0"));
    // The cast is needed because QCOMPARE takes both sides as one type.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->txtRGB(1)));
    // The same from the hex box, where the box's own undo must not run.
    Find<QLineEdit>(w, "txtHex")->setFocus();
    // The colour is already black here, so the reset changes no component. It must still replace
    // the typed text with "#000000", unlike Enter in hexEnterWithoutChangeKeepsDigits.
    QTest::keyClicks(Find<QLineEdit>(w, "txtHex"), QStringLiteral("AB"));
    QTest::keyClick(Find<QLineEdit>(w, "txtHex"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), QStringLiteral("#000000"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->txtRGB(1)));
}

// Each component of "to" is 255 minus that of "from". The ramp column fits a simple order: with
// blue present the position is 512 + blue, so 127 gives 639; else with green it is 256 + green, so
// yellow gives 511; else it is red alone. White therefore lands on 767, not on 768.
void tst_ColorEntry::complement_data()
{
    QTest::addColumn<QColor>("from");
    QTest::addColumn<QColor>("to");
    QTest::addColumn<int>("ramp");
    QTest::newRow("black") << QColor(0, 0, 0) << QColor(255, 255, 255) << 767;
    QTest::newRow("white") << QColor(255, 255, 255) << QColor(0, 0, 0) << 0;
    QTest::newRow("red") << QColor(255, 0, 0) << QColor(0, 255, 255) << 767;
    QTest::newRow("cyan") << QColor(0, 255, 255) << QColor(255, 0, 0) << 255;
    QTest::newRow("blue") << QColor(0, 0, 255) << QColor(255, 255, 0) << 511;
    QTest::newRow("orange") << QColor(255, 128, 0) << QColor(0, 127, 255) << 767;
    QTest::newRow("mid grey") << QColor(128, 128, 128) << QColor(127, 127, 127) << 639;
}

// Checks every display after the command, the nearest solid colour and the copy texts included,
// because one left out of the refresh would still show the old colour.
void tst_ColorEntry::complement()
{
    QFETCH(QColor, from);
    QFETCH(QColor, to);
    QFETCH(int, ramp);
    Item(w, "mnuOptionsHexNotationHTML")->trigger();
    SetColor(w, from.red(), from.green(), from.blue());
    Item(w, "mnuViewComplementaryColors")->trigger();
    QCOMPARE(Swatch(w), to);
    QCOMPARE(Find<PictureBox>(w, "picNearestSolidColor")->backColor(), to);
    QCOMPARE(w->txtRGB(1)->text(), QString::number(to.red()));
    QCOMPARE(w->txtRGB(3)->text(), QString::number(to.blue()));
    // QColor writes "#rrggbb" in lower case, so upper case gives the window's HTML notation. That
    // is why the test picks this notation first.
    const QString hex = to.name(QColor::HexRgb).toUpper();
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), hex);
    QCOMPARE(Find<ClickLabel>(w, "lblSelectedColorHex")->text(), QStringLiteral("Hex  = ") + hex);
    QCOMPARE(Find<ClickLabel>(w, "lblNearestSolidColorHex")->text(), QStringLiteral("Hex  = ") + hex);
    const QString rgb = QStringLiteral("%1, %2, %3").arg(to.red()).arg(to.green()).arg(to.blue());
    QCOMPARE(Find<ClickLabel>(w, "lblSelectedColorRGB")->text(), QStringLiteral("RGB = ") + rgb);
    QCOMPARE(w->SelectedColorHexText(), hex);
    QCOMPARE(w->SelectedColorRGBText(), rgb);
    QCOMPARE(w->NearestSolidColorRGBText(), rgb);
    QCOMPARE(Find<QScrollBar>(w, "hsbHex")->value(), ramp);
}

// 255 - (255 - c) is c, so the second command restores the colour without rounding: 128 becomes
// 127 and then 128 again.
void tst_ColorEntry::complementTwiceGivesColourBack()
{
    SetColor(w, 255, 128, 0);
    Item(w, "mnuViewComplementaryColors")->trigger();
    QCOMPARE(Swatch(w), QColor(0, 127, 255));
    Item(w, "mnuViewComplementaryColors")->trigger();
    QCOMPARE(Swatch(w), QColor(255, 128, 0));
}

// Red has to be 0 beforehand, as a box cleared at any other value fills with "0" at once. The
// empty box then counts as 0 and gives 255, while green 40 gives 215.
void tst_ColorEntry::complementOfEmptiedBox()
{
    SetColor(w, 0, 40, 0);
    ClearAndType(w->txtRGB(1), QString());
    QCOMPARE(w->txtRGB(1)->text(), QString());
    Item(w, "mnuViewComplementaryColors")->trigger();
    QCOMPARE(Swatch(w), QColor(255, 215, 255));
}

QTEST_MAIN(tst_ColorEntry)
#include "tst_colorentry.moc"
