// The window utilities: centring, unloading in order, captions, topmost.
#include "support/ReportRecorder.h"
#include "widgets/CaptionLabel.h"
#include "widgets/FRMS.h"
#include "windowing/WindowManager.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTest>
#include <QWidget>

using namespace tintora;

namespace
{

// Names of closed forms in the order of their close events. It is shared by the slots, so each one
// that reads it clears it first.
QStringList g_closed;

class Form : public QWidget
{
  public:
    explicit Form(const QString &name) { setObjectName(name); }

  protected:
    void closeEvent(QCloseEvent *event) override
    {
        g_closed << objectName();
        event->accept();
    }
};

} // namespace

class tst_Frms : public QObject
{
    Q_OBJECT
  private slots:
    void centredPosition_data();
    void centredPosition();
    void centringLeavesMinimisedAlone();
    void unloadMostRecentFirst();
    void unloadOtherModesCloseNothing();
    void captionText_data();
    void captionText();
    void floatTwiceStaysTopmost();
};

void tst_Frms::centredPosition_data()
{
    QTest::addColumn<double>("sw");
    QTest::addColumn<double>("sh");
    QTest::addColumn<double>("ww");
    QTest::addColumn<double>("wh");
    QTest::addColumn<QPoint>("at");
    // Both halves fall between two whole numbers and go to the even one: (15360 - 4695) / 2 =
    // 5332.5 gives 5332, and (11520 - 3495) / 2 = 4012.5 gives 4012.
    QTest::newRow("main window") << 15360.0 << 11520.0 << 4695.0 << 3495.0 << QPoint(5332, 4012);
    // A negative place is kept, not clamped to 0: (1000 - 1301) / 2 = -150.5 gives -150.
    QTest::newRow("larger than the screen") << 1000.0 << 1000.0 << 1301.0 << 1000.0 << QPoint(-150, 0);
    QTest::newRow("half twips rounded to even") << 1000.5 << 0.0 << 0.0 << 0.0 << QPoint(500, 0);
}

void tst_Frms::centredPosition()
{
    QFETCH(double, sw);
    QFETCH(double, sh);
    QFETCH(double, ww);
    QFETCH(double, wh);
    QFETCH(QPoint, at);
    QCOMPARE(CenteredPositionTwips(sw, sh, ww, wh), at);
}

void tst_Frms::centringLeavesMinimisedAlone()
{
    QWidget w;
    w.resize(100, 80);
    w.move(3, 4);
    w.showMinimized();
    // Taken after minimising, so a move caused by that itself does not count.
    const QPoint before = w.pos();
    FormCenterOnScreen(&w);
    QCOMPARE(w.pos(), before);
}

void tst_Frms::unloadMostRecentFirst()
{
    g_closed.clear();
    Form main(QStringLiteral("main")), palette(QStringLiteral("palette")), about(QStringLiteral("about"));
    RegisterLoadedForm(&main);
    RegisterLoadedForm(&palette);
    {
        // Destroyed at the end of this block while still registered; the lists below expect no
        // trace of it, so a destroyed form must leave the register.
        Form gone(QStringLiteral("gone"));
        RegisterLoadedForm(&gone);
    }
    RegisterLoadedForm(&about);
    // A window already closing is not closed twice.
    SetFormUnloading(&main, true);
    FormUnload(1);
    QCOMPARE(g_closed, QStringList({"about", "palette"}));
    SetFormUnloading(&main, false);
    g_closed.clear();
    // About and palette are closed a second time: closing a form does not take it out of the
    // register, and main joins in now that its unloading mark is gone.
    FormUnload(1);
    QCOMPARE(g_closed, QStringList({"about", "palette", "main"}));
}

void tst_Frms::unloadOtherModesCloseNothing()
{
    g_closed.clear();
    Form one(QStringLiteral("one"));
    RegisterLoadedForm(&one);
    FormUnload(5);
    FormUnload(2); // closes MDI children only, and there are none
    QVERIFY(g_closed.isEmpty());
}

void tst_Frms::captionText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("double ampersand") << "Hex  = &&H0080FF"
                                      << "Hex  = &H0080FF";
    QTest::newRow("access key") << "&Modify..."
                                << "Modify...";
    QTest::newRow("plain") << "RGB = 1, 2, 3"
                           << "RGB = 1, 2, 3";
    QTest::newRow("trailing ampersand") << "a&"
                                        << "a&";
}

void tst_Frms::captionText()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QCOMPARE(CaptionDisplayText(caption), shown);
    // The label shows the converted text but hands back the caption as it was set, ampersands
    // included.
    CaptionLabel label;
    label.setCaption(caption);
    QCOMPARE(label.text(), shown);
    QCOMPARE(label.caption(), caption);
}

void tst_Frms::floatTwiceStaysTopmost()
{
    test::ReportRecorder reports;
    QWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    FormFloatOnDesktop(&w, true);
    // The second call must set the state again, not toggle it.
    FormFloatOnDesktop(&w, true);
    QVERIFY(IsWindowTopmost(&w));
    QVERIFY(w.isVisible());
    FormFloatOnDesktop(&w, false);
    QVERIFY(!IsWindowTopmost(&w));
    FormFloatOnDesktop(nullptr, true);
    // Exactly one report: the null window gives it, and the three calls before gave none. A failed
    // compare leaves the slot, so reports[0] below exists.
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports[0].prompt.contains(QStringLiteral("Module: FRMS\r\nProcedure: FormFloatOnDesktop")));
}

QTEST_MAIN(tst_Frms)
#include "tst_frms.moc"
