// The scroll bar with the keyboard focus shows it, at every scale: the
// style's focus rectangle inside its thumb, and nowhere else.
#include "support/MainWindowTest.h"

#include "widgets/FocusScrollBar.h"

#include <QApplication>
#include <QImage>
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

QTEST_MAIN(tst_ScrollBarFocus)
#include "tst_scrollbarfocus.moc"
