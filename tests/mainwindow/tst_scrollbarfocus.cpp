// The scroll bar with the keyboard focus shows it, at every scale: the
// style's focus rectangle inside its thumb, and nowhere else.
#include "support/MainWindowTest.h"

#include "contrast/Contrast.h"
#include "widgets/FocusScrollBar.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cmath>

using namespace tintora;
using namespace tintora::test;

class tst_ScrollBarFocus : public MainWindowTest
{
    Q_OBJECT
  private slots:
    void focusedBarShowsFocusInItsThumb_data();
    void focusedBarShowsFocusInItsThumb();
    void focusMovesWithTab();
    void thumbStandsOutFromItsGroove_data();
    void thumbStandsOutFromItsGroove();

  protected:
    void windowOpened() override
    {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
};

void tst_ScrollBarFocus::focusedBarShowsFocusInItsThumb_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("value");
    QTest::newRow("hsbRGB(1) at 0") << "hsbRGB1" << 0;
    QTest::newRow("hsbRGB(2) at 128") << "hsbRGB2" << 128;
    QTest::newRow("hsbRGB(3) at 255") << "hsbRGB3" << 255;
    QTest::newRow("hsbHex at 300") << "hsbHex" << 300;
}

// The bar is drawn twice, with and without the focus; the pictures differ,
// and only inside the thumb.
void tst_ScrollBarFocus::focusedBarShowsFocusInItsThumb()
{
    QFETCH(QString, bar);
    QFETCH(int, value);
    auto *b = Find<FocusScrollBar>(w, qPrintable(bar));
    b->setValue(value);
    QCOMPARE(b->value(), value);

    auto *hex = Find<QLineEdit>(w, "txtHex");
    hex->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return hex->hasFocus(); }));
    const QImage unfocused = b->grab().toImage();
    b->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return b->hasFocus(); }));
    const QImage focused = b->grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());

    const qreal dpr = focused.devicePixelRatio();
    // The focus rectangle in device pixels, one pixel more each side for
    // antialiased edges.
    const QRect expected = b->focusRect();
    const QRect allowed(
        int(std::floor((expected.left() - 1) * dpr)), int(std::floor((expected.top() - 1) * dpr)),
        int(std::ceil((expected.width() + 2) * dpr)) + 1, int(std::ceil((expected.height() + 2) * dpr)) + 1);
    int differing = 0, outside = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                ++differing;
                if (!allowed.contains(x, y))
                    ++outside;
            }
    // A frame around the rectangle: at least half its outline in device pixels.
    const int outline = int((expected.width() + expected.height()) * dpr);
    QVERIFY2(differing >= outline,
             qPrintable(QStringLiteral("%1 pixels differ (dpr %2), expected at least %3")
                            .arg(differing)
                            .arg(dpr)
                            .arg(outline)));
    QCOMPARE(outside, 0);
}

// Tab from the red bar to the green one moves the indication with it.
void tst_ScrollBarFocus::focusMovesWithTab()
{
    auto *red = Find<FocusScrollBar>(w, "hsbRGB1");
    auto *green = Find<FocusScrollBar>(w, "hsbRGB2");
    red->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return red->hasFocus(); }));
    const QImage redFocused = red->grab().toImage();
    const QImage greenUnfocused = green->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QTest::qWaitFor([&] { return green->hasFocus(); }));
    QVERIFY(red->grab().toImage() != redFocused);
    QVERIFY(green->grab().toImage() != greenUnfocused);
    // Both at 0: the focused green bar now looks as the focused red one did.
    QCOMPARE(green->grab().toImage(), redFocused);
}

void tst_ScrollBarFocus::thumbStandsOutFromItsGroove_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("focused");
    for (const char *bar : {"hsbRGB1", "hsbRGB2", "hsbRGB3"})
        for (int value : {0, 128, 255})
            for (bool focused : {false, true})
                QTest::addRow("%s at %d%s", bar, value, focused ? ", focused" : "")
                    << QString::fromLatin1(bar) << value << focused;
    QTest::newRow("hsbHex at 400") << "hsbHex" << 400 << false;
}

// A scroll bar's thumb, its boundary against the groove beside it, read
// from the bar as drawn: 3:1 at least, as WCAG asks of a control's parts.
void tst_ScrollBarFocus::thumbStandsOutFromItsGroove()
{
    QFETCH(QString, bar);
    QFETCH(int, value);
    QFETCH(bool, focused);
    auto *b = Find<FocusScrollBar>(w, qPrintable(bar));
    b->setValue(value);
    if (focused) {
        b->setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitFor([&] { return b->hasFocus(); }));
    } else {
        Find<QLineEdit>(w, "txtHex")->setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitFor([&] { return !b->hasFocus(); }));
    }
    const QImage shot = b->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    QStyleOptionSlider option;
    option.initFrom(b);
    option.orientation = b->orientation();
    option.minimum = b->minimum();
    option.maximum = b->maximum();
    option.sliderPosition = b->sliderPosition();
    option.sliderValue = b->value();
    option.pageStep = b->pageStep();
    option.singleStep = b->singleStep();
    option.subControls = QStyle::SC_All;
    if (b->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    const QRect thumb =
        b->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, b);
    const QRect groove =
        b->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, b);
    const int y = int((thumb.center().y()) * dpr);
    // The groove a few pixels off the thumb, on the side it has room.
    const bool leftRoom = thumb.left() - groove.left() > 4;
    const int grooveX = int((leftRoom ? thumb.left() - 3 : thumb.right() + 4) * dpr);
    const QColor behind = shot.pixelColor(grooveX, y);
    // The thumb's edge on that side: the pixel of it that stands out most.
    const int edgeX = int((leftRoom ? thumb.left() : thumb.right()) * dpr);
    double best = 1.0;
    for (int dx = -1; dx <= 2; ++dx) {
        const QColor edge = shot.pixelColor(edgeX + (leftRoom ? dx : -dx), y);
        const auto packed = [](const QColor &c) { return qint32(c.red() | c.green() << 8 | c.blue() << 16); };
        best = std::max(best, ContrastRatio(packed(edge), packed(behind)));
    }
    QVERIFY2(best >= 3.0,
             qPrintable(QStringLiteral("%1:1 against the groove (%2)").arg(best).arg(behind.name())));
}

QTEST_MAIN(tst_ScrollBarFocus)
#include "tst_scrollbarfocus.moc"
