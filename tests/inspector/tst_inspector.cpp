// The inspector as the main window opens it: what it shows for known pairs,
// how it follows the main window's colour and Always on Top, its buttons, the
// report, and what it keeps across restarts.
#include "support/MainWindowTest.h"
#include "support/WarningRecorder.h"

#include "contrast/Apca.h"
#include "contrast/Contrast.h"
#include "contrast/ContrastReport.h"
#include "inspector/ContrastSample.h"
#include "inspector/frmInspector.h"
#include "settings/Options.h"
#include "widgets/FocusScrollBar.h"
#include "widgets/NoteTip.h"
#include "widgets/PictureBox.h"
#include "windowing/WindowManager.h"

#include <QClipboard>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

using namespace tintora;
using namespace tintora::test;

// Drives the main window and its inspector through menu items and named controls, then reads the
// outcome from labels, signals, the clipboard and the settings file. A colour set in the main
// window reaches the inspector's labels on a later turn of the event loop, so tests wait with
// QTRY_COMPARE or call RefreshNow before they read them. Tests of stored settings drop the window,
// write the file if they need other contents, clear the option caches and open again, in that
// order, and then replace w. Colours travel as packed integers with red in the low byte.
Q_DECLARE_METATYPE(tintora::frmMain::ColorSource)

namespace
{

// The settings file with its line ends as LF: a file the writer made anew
// has LF, one it changed keeps its CR LF.
QByteArray Lines(const QByteArray &ini)
{
    return QByteArray(ini).replace("\r\n", "\n");
}

// Red is the low byte: Packed(0x11, 0x22, 0x33) is 0x332211. The channels must be 0 to 255, as
// nothing is masked here.
qint32 Packed(int r, int g, int b)
{
    return r | g << 8 | b << 16;
}

// Taken from the colour swatch and not from the number boxes, so it proves that the change got as
// far as the display.
qint32 Selected(const frmMain *w)
{
    const QColor c = Find<PictureBox>(w, "picSelectedColor")->backColor();
    return Packed(c.red(), c.green(), c.blue());
}

// The menu item is a toggle, so it is triggered only when unchecked; a second trigger would hide
// the inspector. The inspector is a child of the main window and is deleted with it: a pointer
// from here must be fetched anew after fx->window is reset.
frmInspector *OpenInspector(frmMain *w)
{
    QAction *item = Item(w, "mnuViewInspector");
    if (!item->isChecked())
        item->trigger();
    auto *inspector = w->findChild<frmInspector *>(QStringLiteral("frmInspector"));
    if (!inspector || !inspector->isVisible())
        qFatal("View > Inspector opened no inspector");
    return inspector;
}

QString Text(const QWidget *inspector, const char *label)
{
    return Find<QLabel>(inspector, label)->text();
}

QString BackgroundBox(const QWidget *inspector)
{
    return Find<QLineEdit>(inspector, "txtBackground")->text();
}

// A verdict as shown: a mark and the word, never the colour alone.
QString Verdict(const QString &word)
{
    // The mark comes from the word: "pass" gets the check mark, and whatever else is passed gives
    // the fail text.
    return word == QLatin1String("pass") ? QStringLiteral("\u2713 pass") : QStringLiteral("\u2717 fail");
}

} // namespace

class tst_Inspector : public MainWindowTest
{
    Q_OBJECT
  private slots:
    void knownPairs_data();
    void knownPairs();
    void followsTheMainWindowOncePerTurn();
    void hiddenInspectorCatchesUpWhenShown();
    void keepsItsSizeAsTextsChange();
    void scrollsOnlyWhenCut();
    void colorVisionRows_data();
    void colorVisionRows();
    void backgroundFromSelectedAndSwap();
    void pasteBackground_data();
    void pasteBackground();
    void typedBackground_data();
    void typedBackground();
    void buttonsHoldTheirCaptions();
    void ownTextsPassTheirOwnCheck();
    void useSelectsTheFix();
    void copyReport();
    void keptAcrossRestarts();
    void savingOffKeepsWhatWasStored();
    void unreachablePlaceIsNotUsed();
    void closedByItsOwnCloseBox();
    void alwaysOnTopFollows();
    void leavesTheBandAroundModalDialogs();

  protected:
    // Gives a newly opened window an empty warning list. The old recorder goes first: without the
    // reset, the assignment would construct the new one while the old one still existed.
    void windowOpened() override
    {
        recorder.reset();
        warnings.clear();
        recorder = std::make_unique<WarningRecorder>(warnings);
    }

  private:
    // Declared before the recorder, which is given this list, so that the list is destroyed after
    // it.
    QStringList warnings;
    std::unique_ptr<WarningRecorder> recorder;
};

void tst_Inspector::knownPairs_data()
{
    QTest::addColumn<qint32>("text");
    QTest::addColumn<qint32>("background");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QStringList>("results"); // AA, AA large, AAA, AAA large, non-text
    QTest::addColumn<bool>("fixable");
    const QStringList allPass{"pass", "pass", "pass", "pass", "pass"};
    const QStringList allFail{"fail", "fail", "fail", "fail", "fail"};
    // #777777 on white is 4.4776:1: shown cut, never rounded up to 4.48, and
    // it fails 4.5.
    QTest::newRow("#777777 on white") << Packed(0x77, 0x77, 0x77) << Packed(255, 255, 255) << "4.47:1"
                                      << QStringList{"fail", "pass", "fail", "fail", "pass"} << true;
    QTest::newRow("#767676 on white") << Packed(0x76, 0x76, 0x76) << Packed(255, 255, 255) << "4.54:1"
                                      << QStringList{"pass", "pass", "fail", "pass", "pass"} << false;
    QTest::newRow("black on white") << 0 << Packed(255, 255, 255) << "21.00:1" << allPass << false;
    QTest::newRow("white on black") << Packed(255, 255, 255) << 0 << "21.00:1" << allPass << false;
    // With text and background the same the ratio is the least there is, 1, and a passing colour
    // must still be offered.
    QTest::newRow("white on white") << Packed(255, 255, 255) << Packed(255, 255, 255) << "1.00:1" << allFail
                                    << true;
    QTest::newRow("red on white") << Packed(255, 0, 0) << Packed(255, 255, 255) << "3.99:1"
                                  << QStringList{"fail", "pass", "fail", "fail", "pass"} << true;
}

void tst_Inspector::knownPairs()
{
    QFETCH(qint32, text);
    QFETCH(qint32, background);
    QFETCH(QString, ratio);
    QFETCH(QStringList, results);
    QFETCH(bool, fixable);
    // The last shift needs no mask, because a packed colour has nothing above its blue byte.
    test::SetColor(w, text & 0xFF, text >> 8 & 0xFF, text >> 16);
    frmInspector *inspector = OpenInspector(w);
    inspector->setBackground(background);
    // Waits for the turn in which the inspector takes over the text colour. The labels checked
    // after it are filled by then and are compared without waiting.
    QTRY_COMPARE(Text(inspector, "lblRatio"), ratio);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Text(inspector, qPrintable(QStringLiteral("lblResult%1").arg(i + 1))), Verdict(results[i]));
    QCOMPARE(Text(inspector, "lblLevel1"), QStringLiteral("AA normal text (4.5:1):"));
    QCOMPARE(Text(inspector, "lblLevel5"), QStringLiteral("Non-text (3:1):"));
    // Expected values made by the program's own functions check that the right result lands in the
    // right label, not the formula itself. The ratio and verdicts above are checked against fixed
    // values from the table.
    QCOMPARE(Text(inspector, "lblApca"), ApcaContrastText(ApcaContrast(text, background)));
    QCOMPARE(Text(inspector, "lblApcaCaption"), QStringLiteral("APCA (informational):"));
    const QColor t(text & 0xFF, text >> 8 & 0xFF, text >> 16),
        b(background & 0xFF, background >> 8 & 0xFF, background >> 16);
    QCOMPARE(Find<ContrastSample>(inspector, "picSample")->textColor(), t);
    QCOMPARE(Find<ContrastSample>(inspector, "picSample")->backgroundColor(), b);
    QCOMPARE(Find<PictureBox>(inspector, "picText")->backColor(), t);
    QCOMPARE(Find<PictureBox>(inspector, "picBackground")->backColor(), b);
    QCOMPARE(Text(inspector, "lblTextColor"), t.name().toUpper());
    QCOMPARE(BackgroundBox(inspector), b.name().toUpper());
    const ContrastSummary summary = SummarizeContrast(text, background);
    QCOMPARE(Text(inspector, "lblFix"), FixText(summary));
    QCOMPARE(Find<QPushButton>(inspector, "cmdUse")->isEnabled(), fixable);
    // When the text colour already passes, the summary may still carry a fix; the label must then
    // say that the colour needs no change.
    if (!fixable && summary.fix)
        QVERIFY(Text(inspector, "lblFix").endsWith(QLatin1String("passes as it is")));
    // Label names count from 1 and kColorSets from 0: lblSet1 shows kColorSets[0].
    for (int i = 1; i <= 7; ++i) {
        const NearestColor nearest = NearestInSet(kColorSets[size_t(i - 1)], text);
        QCOMPARE(Text(inspector, qPrintable(QStringLiteral("lblSet%1").arg(i))), NearestColorText(nearest));
        QCOMPARE(Text(inspector, qPrintable(QStringLiteral("lblSetTitle%1").arg(i))),
                 ColorSetTitle(kColorSets[size_t(i - 1)]) + u':');
    }
}

void tst_Inspector::followsTheMainWindowOncePerTurn()
{
    test::SetColor(w, 0, 0, 0);
    frmInspector *inspector = OpenInspector(w);
    // The known starting point: this text must still stand after the changes below, until events
    // are processed.
    QCOMPARE(Text(inspector, "lblTextColor"), QStringLiteral("#000000"));
    // Many refreshes in one turn of the event loop (Reset runs four): the
    // inspector is left alone until the main window's turn is over, then
    // shows the last colour.
    test::SetColor(w, 10, 20, 30);
    test::SetColor(w, 0x77, 0x77, 0x77);
    // textColor() gives the new colour at once while the label still holds the old one. No events
    // may be processed between SetColor and these two lines, or the label would have caught up.
    QCOMPARE(inspector->textColor(), Packed(0x77, 0x77, 0x77));
    QCOMPARE(Text(inspector, "lblTextColor"), QStringLiteral("#000000"));
    QTRY_COMPARE(Text(inspector, "lblTextColor"), QStringLiteral("#777777"));
    // No wait here: the ratio changes in the same refresh as the colour's label.
    QCOMPARE(Text(inspector, "lblRatio"), QStringLiteral("4.47:1"));
    Item(w, "mnuEditReset")->trigger();
    QTRY_COMPARE(Text(inspector, "lblTextColor"), QStringLiteral("#000000"));
    QCOMPARE(Text(inspector, "lblRatio"), QStringLiteral("21.00:1"));
}

void tst_Inspector::hiddenInspectorCatchesUpWhenShown()
{
    frmInspector *inspector = OpenInspector(w);
    Item(w, "mnuViewInspector")->trigger();
    QVERIFY(!inspector->isVisible());
    test::SetColor(w, 0x77, 0x77, 0x77);
    // Gives a pending refresh its chance to run. The label must stay at #000000 all the same,
    // since a hidden inspector is not refreshed.
    QCoreApplication::processEvents();
    QCOMPARE(Text(inspector, "lblTextColor"), QStringLiteral("#000000"));
    inspector = OpenInspector(w);
    // At once, before any event is processed.
    QCOMPARE(Text(inspector, "lblTextColor"), QStringLiteral("#777777"));
    QCOMPARE(Text(inspector, "lblRatio"), QStringLiteral("4.47:1"));
}

void tst_Inspector::keepsItsSizeAsTextsChange()
{
    test::SetColor(w, 0, 0, 0);
    frmInspector *inspector = OpenInspector(w);
    // Measured with black as the text colour; the size has to hold for the colours that follow.
    const QSize size = inspector->size();
    // The longest name of the sets, a palette's longest code, a 16-bit code,
    // a colour with no passing one of its hue.
    const int colors[][3] = {{0xFA, 0xFA, 0xD2}, {0x12, 0x34, 0x56}, {255, 255, 255}, {0x80, 0x80, 0x80}};
    for (const auto &c : colors) {
        test::SetColor(w, c[0], c[1], c[2]);
        QTRY_COMPARE(inspector->textColor(), Packed(c[0], c[1], c[2]));
        // Fills the labels now, and the events processed next let a layout change take effect.
        // Otherwise the old size would be compared and the test would pass without proof.
        inspector->RefreshNow();
        QCoreApplication::processEvents();
        QCOMPARE(inspector->size(), size);
        // Makes sure that the long name was really on show when the size was compared.
        if (c[0] == 0xFA)
            QVERIFY(Text(inspector, "lblSet1").startsWith(QLatin1String("lightgoldenrodyellow")));
    }
}

// With the room it shows everything unscrolled; cut shorter and narrower
// (a small screen), every control can still be scrolled into view.
void tst_Inspector::scrollsOnlyWhenCut()
{
    frmInspector *inspector = OpenInspector(w);
    auto *area = Find<QScrollArea>(inspector, "scrContents");
    // The test's screen may be smaller than the window: given its whole size.
    inspector->resize(inspector->fullSize());
    QCoreApplication::processEvents();
    QCOMPARE(inspector->size(), inspector->fullSize());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    auto *report = Find<QPushButton>(inspector, "cmdCopyReport");
    // Maps the control's rectangle into the viewport's coordinates. The whole of it must lie
    // inside, so a control that is partly cut counts as not shown.
    const auto shown = [&](const QWidget *control) {
        const QRect at(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        return area->viewport()->rect().contains(at);
    };
    QVERIFY(shown(report));
    QVERIFY(shown(Find<QWidget>(inspector, "picSample")));

    const QSize full = inspector->fullSize();
    // Half the size in both directions, so that both scroll bars are needed.
    inspector->resize(full.width() / 2, full.height() / 2);
    QCoreApplication::processEvents();
    QVERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    // The bars with the outlined thumb, as the main window's.
    QVERIFY(qobject_cast<FocusScrollBar *>(area->verticalScrollBar()));
    QVERIFY(qobject_cast<FocusScrollBar *>(area->horizontalScrollBar()));
    QVERIFY(!shown(report));
    // Margins of 0 ask for no more than the control itself; shown() then needs its full rectangle.
    area->ensureWidgetVisible(report, 0, 0);
    QVERIFY2(shown(report), "Copy Report cannot be scrolled into view");
    // A position above 0 shows that the button came into view by scrolling down.
    QVERIFY(area->verticalScrollBar()->value() > 0);
    // Never larger than the whole and the one scroll bar a narrowed window needs.
    inspector->resize(full * 2);
    QCoreApplication::processEvents();
    QVERIFY(inspector->width() <= full.width());
    QVERIFY(inspector->height() <= full.height() + area->horizontalScrollBar()->sizeHint().height());
}

void tst_Inspector::colorVisionRows_data()
{
    QTest::addColumn<double>("severity"); // set in the window; 1 is the default
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ratios");
    // Red text on black, against culori's ratios for the simulated pairs.
    QTest::newRow("full") << 1.0
                          << QStringList{"Protanopia:", "Deuteranopia:", "Tritanopia:", "Achromatopsia:"}
                          << QStringList{"3.28:1, \u2717 fail", "6.54:1, \u2713 pass", "5.25:1, \u2713 pass",
                                         "5.24:1, \u2713 pass"};
    // Below full severity the names change as well, from -opia to -omaly. The verdicts fit a limit
    // of 4.5:1: 4.27 fails and 5.25 passes.
    QTest::newRow("half") << 0.5
                          << QStringList{"Protanomaly:", "Deuteranomaly:", "Tritanomaly:", "Achromatomaly:"}
                          << QStringList{"4.27:1, \u2717 fail", "5.91:1, \u2713 pass", "5.26:1, \u2713 pass",
                                         "5.25:1, \u2713 pass"};
}

void tst_Inspector::colorVisionRows()
{
    QFETCH(double, severity);
    QFETCH(QStringList, names);
    QFETCH(QStringList, ratios);
    test::SetColor(w, 255, 0, 0);
    frmInspector *inspector = OpenInspector(w);
    inspector->setBackground(0);
    auto *spin = Find<QDoubleSpinBox>(inspector, "spnSeverity");
    // The default is checked before it is overwritten. In the row with severity 1 the next line
    // changes nothing, so that row tests the untouched setting.
    QCOMPARE(spin->value(), 1.0);
    spin->setValue(severity);
    inspector->RefreshNow();
    QTRY_COMPARE(Text(inspector, "lblVisionRatio1"), ratios[0]);
    for (int i = 0; i < 4; ++i) {
        // Label names end in 1 to 4 while the expected lists start at 0.
        const QByteArray n = QByteArray::number(i + 1);
        QCOMPARE(Text(inspector, "lblVision" + n), names[i]);
        QCOMPARE(Text(inspector, "lblVisionRatio" + n), ratios[i]);
        const QPalette colors = Find<QLabel>(inspector, "lblVisionSample" + n)->palette();
        // Black stays black in the simulations, so a sample with another background would have the
        // wrong colour in the wrong role.
        QCOMPARE(colors.color(QPalette::Window), QColor(Qt::black));
        // Full achromatopsia sees red as a grey.
        if (i == 3 && severity == 1.0)
            QVERIFY(colors.color(QPalette::WindowText).saturation() == 0);
    }
    // Kept for the next opening.
    if (severity < 1.0)
        QVERIFY(Lines(fx->readIni()).contains("Severity=0.5\n"));
}

void tst_Inspector::backgroundFromSelectedAndSwap()
{
    test::SetColor(w, 0x11, 0x22, 0x33);
    frmInspector *inspector = OpenInspector(w);
    // White is the background when nothing is stored. The click below must therefore make a
    // visible change.
    QCOMPARE(inspector->background(), Packed(255, 255, 255));
    Find<QPushButton>(inspector, "cmdBackgroundFromSelected")->click();
    QCOMPARE(inspector->background(), Packed(0x11, 0x22, 0x33));
    QCOMPARE(BackgroundBox(inspector), QStringLiteral("#112233"));
    // Text and background are now the same colour, so the ratio is 1. It is read without waiting,
    // because a change of background shows at once.
    QCOMPARE(Text(inspector, "lblRatio"), QStringLiteral("1.00:1"));
    // Stored at once, in the inspector's own section.
    QVERIFY2(Lines(fx->readIni()).contains("[Inspector]\nBackground=#112233"), fx->readIni().constData());
    // Taking a background must not cause the options to be written as well.
    QVERIFY(!fx->readIni().contains("[Options]"));

    inspector->setBackground(Packed(255, 255, 255));
    test::SetColor(w, 0x77, 0x77, 0x77);
    // Created after SetColor, so that it counts only what the swap sends.
    QSignalSpy takes(w, &frmMain::colorTaken);
    // Clicked before the inspector has processed the new colour. The swap must work with the main
    // window's current #777777 and not with the text colour its labels still show.
    Find<QPushButton>(inspector, "cmdSwap")->click();
    // The old background is the selected colour now, the old text colour
    // the background.
    QCOMPARE(Selected(w), Packed(255, 255, 255));
    QCOMPARE(w->txtRGB(1)->text(), QStringLiteral("255"));
    QCOMPARE(inspector->background(), Packed(0x77, 0x77, 0x77));
    // One swap is one taken colour, although three channels change.
    QCOMPARE(takes.size(), 1);
    // The signal's arguments are the colour and its source. The source must name the inspector, so
    // that listeners can tell this from other ways of taking a colour.
    QCOMPARE(takes[0][1].value<frmMain::ColorSource>(), frmMain::ColorSource::Inspector);
    QTRY_COMPARE(Text(inspector, "lblTextColor"), QStringLiteral("#FFFFFF"));
    QCOMPARE(BackgroundBox(inspector), QStringLiteral("#777777"));
    // Contrast does not depend on the order of the pair: white on #777777 gives the same 4.47:1 as
    // before the swap.
    QCOMPARE(Text(inspector, "lblRatio"), QStringLiteral("4.47:1"));
    QVERIFY(fx->readIni().contains("Background=#777777"));
}

void tst_Inspector::pasteBackground_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<qint32>("background");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("note");
    const qint32 white = Packed(255, 255, 255);
    QTest::newRow("a name") << "navy" << Packed(0, 0, 128) << ""
                            << "";
    QTest::newRow("CSS declaration") << "background: rgb(0 0 0);" << Packed(0, 0, 0) << ""
                                     << "";
    // The first colour in the text is taken even though a background is declared later in it. #333
    // stands for #333333.
    QTest::newRow("several in a rule")
        << "a { color: #333; background: #eee }" << Packed(0x33, 0x33, 0x33) << ""
        << "Took #333, the first of 2 colors in the text.";
    // When the clip is refused, the background stays at its default white and a warning says why.
    QTest::newRow("no colour in the code")
        << "background: var(--bg);" << white << "The clipboard holds no color Tintora can read."
        << "";
    // In QColor's number red is the high byte, the reverse of a packed colour: 0x336699 is red 33,
    // green 66, blue 99.
    QTest::newRow("code") << "QColor(0x336699)" << Packed(0x33, 0x66, 0x99) << ""
                          << "";
    QTest::newRow("alpha dropped, said") << "rgba(0, 0, 255, .5)" << Packed(0, 0, 255) << ""
                                         << "The alpha (50%) was dropped: Tintora's colors are opaque.";
    QTest::newRow("nothing") << "" << white << "The clipboard holds no text."
                             << "";
}

void tst_Inspector::pasteBackground()
{
    QFETCH(QString, clipboard);
    QFETCH(qint32, background);
    QFETCH(QString, warning);
    QFETCH(QString, note);
    // A colour that no row pastes, so the last check would notice if the clip landed in the
    // selected colour.
    test::SetColor(w, 1, 2, 3);
    frmInspector *inspector = OpenInspector(w);
    QGuiApplication::clipboard()->setText(clipboard);
    Find<QPushButton>(inspector, "cmdPasteBackground")->click();
    QCOMPARE(inspector->background(), background);
    QCOMPARE(BackgroundBox(inspector),
             QColor(background & 0xFF, background >> 8 & 0xFF, background >> 16).name().toUpper());
    // A row without a warning expects an empty string. The list is tested first, because first()
    // must not be called on an empty one.
    QCOMPARE(warnings.isEmpty() ? QString() : warnings.first(), warning);
    QCOMPARE(ShownNoteText(), note);
    // The selected colour is not touched.
    QCOMPARE(Selected(w), Packed(1, 2, 3));
}

void tst_Inspector::typedBackground_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint32>("background");
    QTest::addColumn<QString>("note");
    const qint32 white = Packed(255, 255, 255);
    QTest::newRow("hex") << "#112233" << Packed(0x11, 0x22, 0x33) << "";
    QTest::newRow("short hex") << "#abc" << Packed(0xAA, 0xBB, 0xCC) << "";
    QTest::newRow("a name") << "navy" << Packed(0, 0, 128) << "";
    QTest::newRow("a function") << "rgb(10, 20, 30)" << Packed(10, 20, 30) << "";
    QTest::newRow("alpha dropped, said") << "rgba(0, 0, 255, .5)" << Packed(0, 0, 255)
                                         << "The alpha (50%) was dropped: Tintora's colors are opaque.";
    // The asterisk asks for some note without fixing its words. The background stays white.
    QTest::newRow("not a colour: kept, said") << "nonsense" << white << "*";
}

// Enter takes any literal typed in the box; the box then shows its hex. What
// is no colour leaves the background and says why.
void tst_Inspector::typedBackground()
{
    QFETCH(QString, typed);
    QFETCH(qint32, background);
    QFETCH(QString, note);
    frmInspector *inspector = OpenInspector(w);
    auto *box = Find<QLineEdit>(inspector, "txtBackground");
    QCOMPARE(box->text(), QStringLiteral("#FFFFFF"));
    box->setFocus();
    // With the old text selected the typing replaces it; otherwise it would be added to #FFFFFF.
    box->selectAll();
    QTest::keyClicks(box, typed);
    // Typing alone takes nothing, and a refresh leaves the typing alone.
    test::SetColor(w, 9, 9, 9);
    // A refresh rewrites the inspector's texts, so this is the moment at which unfinished typing
    // could be lost.
    inspector->RefreshNow();
    QCOMPARE(inspector->background(), Packed(255, 255, 255));
    QCOMPARE(box->text(), typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(inspector->background(), background);
    if (note == QLatin1String("*")) {
        QVERIFY(!ShownNoteText().isEmpty());
        // Refused text stays in the box, so that the user can correct it.
        QCOMPARE(box->text(), typed);
    } else {
        QCOMPARE(ShownNoteText(), note);
        QCOMPARE(box->text(),
                 QColor(background & 0xFF, background >> 8 & 0xFF, background >> 16).name().toUpper());
        // The line end in the searched text makes sure that the value stops there and has nothing
        // after it.
        QVERIFY(Lines(fx->readIni()).contains("Background=" + box->text().toLatin1() + "\n"));
    }
    QCOMPARE(Selected(w), Packed(9, 9, 9));
}

void tst_Inspector::buttonsHoldTheirCaptions()
{
    frmInspector *inspector = OpenInspector(w);
    inspector->resize(inspector->fullSize());
    QCoreApplication::processEvents();
    const QList<QPushButton *> buttons = inspector->findChildren<QPushButton *>();
    // Guards the loop against finding nothing. Adding or removing a button in the inspector means
    // changing this number.
    QCOMPARE(buttons.size(), 5);
    for (const QPushButton *b : buttons) {
        // The ampersand marks the shortcut letter and takes no room of its own, so it is left out
        // of the measured text.
        const QString caption = QString(b->text()).remove(u'&');
        // Four pixels on either side of the text: a caption 60 wide needs a button of at least 68.
        const int needed = b->fontMetrics().horizontalAdvance(caption) + 2 * 4;
        QVERIFY2(b->width() >= needed,
                 qPrintable(QStringLiteral("%1 is %2 wide for %3").arg(caption).arg(b->width()).arg(needed)));
        QVERIFY2(b->height() >= b->fontMetrics().height() + 4, qPrintable(caption));
    }
}

namespace
{

// Turns Qt's order, red high, into the packed order, red low: 0xFF112233 becomes 0x332211. The
// alpha is left out.
qint32 Pack(QRgb c)
{
    return qint32(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16);
}

// Every label of a window as drawn: its text against what is most of the
// label's area, judged with the inspector's own ratio. Labels in colours
// that are not the program's to choose are left out.
QStringList TextsBelow(QWidget *window, double needed, const QSet<QString> &leftOut)
{
    // grab() renders the window itself, so other windows lying over it on the screen do not get
    // into the picture.
    const QImage shot = window->grab().toImage();
    // The picture is in device pixels and widget positions are not. At a ratio of 2, a label at
    // 10, 20 starts at pixel 20, 40.
    const qreal dpr = shot.devicePixelRatio();
    QStringList failing;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // The inspector is a child of the main window, so a search from there finds its labels
        // too. Comparing window() keeps them out, as they are not in this picture and have no
        // position in it.
        if (!label->isVisible() || label->text().trimmed().isEmpty() ||
            leftOut.contains(label->objectName()) || label->window() != window)
            continue;
        const QRect at(label->mapTo(window, QPoint(0, 0)) * dpr, label->size() * dpr);
        // Counts the label's pixels by exact colour. The most frequent one is taken as the
        // background, which holds as long as the letters cover less than the space around them.
        QHash<QRgb, int> counts;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x)
                if (shot.rect().contains(x, y))
                    ++counts[shot.pixel(x, y)];
        QRgb back = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most)
                most = it.value(), back = it.key();
        // Starts at 1, the ratio of a colour with itself. A label with no pixel in the picture
        // therefore ends below the limit and is reported.
        double best = 1;
        // Smoothed letters have edges in shades between text and background. The strongest
        // contrast found stands for the text's real colour.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = std::max(best, ContrastRatio(Pack(it.key()), Pack(back)));
        if (best < needed)
            failing << QStringLiteral("%1 '%2' %3:1").arg(label->objectName(), label->text()).arg(best);
    }
    return failing;
}

} // namespace

// The program's own texts, where it chooses the colours, meet 4.5:1 in the
// main window and the inspector (the channel captions in pure red, green
// and blue and the samples in the user's colours are not its choice).
void tst_Inspector::ownTextsPassTheirOwnCheck()
{
    test::SetColor(w, 0x77, 0x77, 0x77);
    frmInspector *inspector = OpenInspector(w);
    // At full size nothing is scrolled out of sight. A label cut off by the viewport would be
    // judged by pixels that are not its own.
    inspector->resize(inspector->fullSize());
    inspector->RefreshNow();
    QCoreApplication::processEvents();
    QStringList failing = TextsBelow(w, 4.5, {"lblRed", "lblGrn", "lblBlu"});
    const QSet<QString> samples{"lblVisionSample1", "lblVisionSample2", "lblVisionSample3",
                                "lblVisionSample4"};
    failing += TextsBelow(inspector, 4.5, samples);
    QVERIFY2(failing.isEmpty(), qPrintable(failing.join(QStringLiteral("; "))));
    // A pale text is caught.
    auto *ratio = Find<QLabel>(inspector, "lblRatio");
    // The counter-check that the measurement can fail: even on white, #B0B0B0 reaches only about
    // 2.17:1.
    QPalette pale = ratio->palette();
    pale.setColor(QPalette::WindowText, QColor(0xB0, 0xB0, 0xB0));
    ratio->setPalette(pale);
    const QStringList caught = TextsBelow(inspector, 4.5, samples);
    // Exactly one, so the pale label is found and no other label is reported with it.
    QCOMPARE(caught.size(), 1);
    QVERIFY(caught[0].startsWith(QLatin1String("lblRatio ")));
}

void tst_Inspector::useSelectsTheFix()
{
    // Sets the notation in which txtHex shows # and six digits, the form compared below.
    Item(w, "mnuOptionsHexNotationHTML")->trigger();
    test::SetColor(w, 0x77, 0x77, 0x77);
    frmInspector *inspector = OpenInspector(w);
    const ContrastSummary before = SummarizeContrast(Packed(0x77, 0x77, 0x77), Packed(255, 255, 255));
    // The test needs a pair whose fix differs from the text colour; otherwise the click would
    // change nothing and the checks below would prove little.
    QVERIFY(before.fix && *before.fix != before.text);
    QStringList writes;
    // Logs the changes of the three boxes in the order they happen, as entries such as "1:100", to
    // show the order in which the colour is entered.
    for (int i = 1; i <= 3; ++i)
        connect(w->txtRGB(i), &QLineEdit::textChanged, this,
                [&writes, i](const QString &t) { writes << QStringLiteral("%1:%2").arg(i).arg(t); });
    QSignalSpy takes(w, &frmMain::colorTaken);
    QPushButton *use = Find<QPushButton>(inspector, "cmdUse");
    QVERIFY(use->isEnabled());
    use->click();
    const qint32 fix = *before.fix;
    QCOMPARE(Selected(w), fix);
    // Entered as a palette enters a colour: the number boxes, red first.
    QVERIFY2(writes.size() >= 3 && writes[0].startsWith(QLatin1String("1:")) &&
                 writes[1].startsWith(QLatin1String("2:")) && writes[2].startsWith(QLatin1String("3:")),
             qPrintable(writes.join(u' ')));
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(),
             QColor(fix & 0xFF, fix >> 8 & 0xFF, fix >> 16).name().toUpper());
    // Entering three channels must still be announced as one taken colour.
    QCOMPARE(takes.size(), 1);
    QCOMPARE(takes[0][0].value<qint32>(), fix);
    QCOMPARE(takes[0][1].value<frmMain::ColorSource>(), frmMain::ColorSource::Inspector);
    QTRY_COMPARE(Text(inspector, "lblResult1"), Verdict(QStringLiteral("pass")));
    // The selected colour now is its own fix, so there is nothing left to use.
    QVERIFY(!use->isEnabled());
    QVERIFY(Text(inspector, "lblFix").endsWith(QLatin1String("passes as it is")));
}

void tst_Inspector::copyReport()
{
    test::SetColor(w, 0x77, 0x77, 0x77);
    frmInspector *inspector = OpenInspector(w);
    // Known text on the clipboard, so that a copy that did nothing cannot pass on what was there
    // before.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Find<QPushButton>(inspector, "cmdCopyReport")->click();
    const QString report = ClipText();
    // Built from the colours themselves, with the default white as background. The literal lines
    // checked next keep an error shared by both sides from going unseen.
    QCOMPARE(report, InspectorReportText(Inspect(Packed(0x77, 0x77, 0x77), Packed(255, 255, 255))));
    QVERIFY2(report.startsWith(QLatin1String("Text: #777777\nBackground: #FFFFFF\nContrast: 4.47:1\n"
                                             "AA normal text (4.5:1): fail\n")),
             qPrintable(report));
    QVERIFY(report.contains(QLatin1String("\nAPCA: Lc ")));
    QVERIFY(report.contains(QStringLiteral("\nCSS Named Colors: gray (#808080), ΔE2000 ")));
    QVERIFY(report.endsWith(u'\n'));
    // The colours as they are, also straight after a change.
    test::SetColor(w, 0, 0, 0);
    // Clicked with no event processed since the change, so the report must be made from the
    // current colours and not from the labels.
    Find<QPushButton>(inspector, "cmdCopyReport")->click();
    QVERIFY(ClipText().startsWith(QLatin1String("Text: #000000\nBackground: #FFFFFF\nContrast: 21.00:1\n")));
}

void tst_Inspector::keptAcrossRestarts()
{
    test::SetColor(w, 0x77, 0x77, 0x77);
    frmInspector *inspector = OpenInspector(w);
    inspector->setBackground(Packed(0x12, 0x34, 0x56));
    inspector->move(300, 200);
    // Waits, because a window system may carry out a move some time after the call. Closing sooner
    // could store the old place.
    QTRY_COMPARE(inspector->frameGeometry().topLeft(), QPoint(300, 200));
    w->close();
    QCOMPARE(fx->exits, 1);
    const QByteArray ini = Lines(fx->readIni());
    QVERIFY2(ini.contains("[Inspector]\nBackground=#123456"), ini.constData());
    // Places are stored in twips, 1440 to the inch: at 96 dpi, 300 and 200 pixels become 4500 and
    // 3000. The width and height that follow are left open.
    QVERIFY2(ini.contains(QStringLiteral("\nWindow=%1, %2, ")
                              .arg(qRound(300 * 1440.0 / w->logicalDpiX()))
                              .arg(qRound(200 * 1440.0 / w->logicalDpiY()))
                              .toLatin1()),
             ini.constData());
    QVERIFY(ini.contains("\nOpen=1\n"));

    // Dropping the window and the cached options leaves the settings file as the source of what
    // the next window shows.
    fx->window.reset();
    ResetOptionCaches();
    w = fx->open();
    // Open again after the first paint, where it was, on the background it had.
    QTRY_VERIFY(w->findChild<frmInspector *>() && w->findChild<frmInspector *>()->isVisible());
    inspector = w->findChild<frmInspector *>();
    QVERIFY(Item(w, "mnuViewInspector")->isChecked());
    QCOMPARE(inspector->frameGeometry().topLeft(), QPoint(300, 200));
    QCOMPARE(inspector->background(), Packed(0x12, 0x34, 0x56));
    QCOMPARE(Text(inspector, "lblTextColor"), QStringLiteral("#777777"));

    // Closed before the main window: it stays closed at the next start.
    Item(w, "mnuViewInspector")->trigger();
    w->close();
    QVERIFY(Lines(fx->readIni()).contains("\nOpen=0\n"));
    fx->window.reset();
    ResetOptionCaches();
    w = fx->open();
    // The inspector would open some time after the main window. Without this pause, its absence
    // would be checked too early to mean anything.
    QTest::qWait(50);
    QVERIFY(!w->findChild<frmInspector *>());
    QVERIFY(!Item(w, "mnuViewInspector")->isChecked());
    // Opened again, it comes back where it was and not beside the window.
    QCOMPARE(OpenInspector(w)->frameGeometry().topLeft(), QPoint(300, 200));
}

void tst_Inspector::savingOffKeepsWhatWasStored()
{
    fx->window.reset();
    fx->writeIni("[Options]\r\nSaveSettings=0\r\n[Inspector]\r\nWindow=1500, 1500, 10, 10\r\n");
    ResetOptionCaches();
    w = fx->open();
    frmInspector *inspector = OpenInspector(w);
    QCOMPARE(inspector->frameGeometry().topLeft(),
             QPoint(qRound(1500 * w->logicalDpiX() / 1440.0), qRound(1500 * w->logicalDpiY() / 1440.0)));
    inspector->move(400, 300);
    w->close();
    // Compared byte for byte, with the CR LF line ends: neither the move nor the closing may
    // rewrite the file.
    QCOMPARE(fx->readIni(),
             QByteArray("[Options]\r\nSaveSettings=0\r\n[Inspector]\r\nWindow=1500, 1500, 10, 10\r\n"));
}

void tst_Inspector::unreachablePlaceIsNotUsed()
{
    fx->window.reset();
    // The main window at the screen's left, so that there is room on its right.
    fx->writeIni("[Settings]\r\nWinMain=150, 150, 4755, 4000\r\n"
                 "[Inspector]\r\nWindow=-30000, -30000, 5000, 5000\r\n");
    // Clears what was read for the first window, so that the places just written are the ones
    // used.
    ResetOptionCaches();
    w = fx->open();
    frmInspector *inspector = OpenInspector(w);
    // Beside the main window instead: right of it, tops aligned, where the
    // screen has the room (a small screen at scale 2 has not: then inside it).
    const QRect main = w->frameGeometry(), own = inspector->frameGeometry();
    // The usable area of the screen the inspector actually opened on, without task bars and the
    // like.
    const QRect area = inspector->screen()->availableGeometry();
    // QRect's right() is the last pixel inside. A main window 300 wide at 10 ends at 309, so the
    // inspector starts at 318 and leaves eight pixels between them. The + 1 on the other side
    // turns the area's last pixel into its end.
    const bool room =
        main.right() + 9 + own.width() <= area.right() + 1 && main.top() + own.height() <= area.bottom() + 1;
    QVERIFY2(!room || (own.left() == main.right() + 9 && own.top() == main.top()),
             qPrintable(QStringLiteral("main %1,%2 %3x%4, inspector %5,%6")
                            .arg(main.x())
                            .arg(main.y())
                            .arg(main.width())
                            .arg(main.height())
                            .arg(own.x())
                            .arg(own.y())));
    // As much of it on the screen as fits, its title bar always.
    QVERIFY(area.contains(own.topLeft()));
    // Tests a strip one pixel high at the area's top, so only the horizontal extent counts. It is
    // skipped when the window is wider than the screen, where it cannot hold.
    QVERIFY(own.width() > area.width() || area.contains(QRect(own.left(), area.top(), own.width(), 1)));
    // An unusable stored place is passed over silently, with no report to the user.
    QVERIFY(fx->reports.isEmpty());
}

void tst_Inspector::closedByItsOwnCloseBox()
{
    frmInspector *inspector = OpenInspector(w);
    inspector->move(250, 150);
    // Closing hides the window without deleting it, which is why the pointer may still be used
    // below. The menu's check mark has to follow, or the next trigger would do the opposite of
    // what it shows.
    inspector->close();
    QVERIFY(!inspector->isVisible());
    QVERIFY(!Item(w, "mnuViewInspector")->isChecked());
    // Not gone: opened again it is the same window, where it was.
    QCOMPARE(OpenInspector(w), inspector);
    QCOMPARE(inspector->pos(), QPoint(250, 150));
    QVERIFY(Item(w, "mnuViewInspector")->isChecked());
    // Escape must have the same effect as the close box, menu mark included.
    QTest::keyClick(inspector, Qt::Key_Escape);
    QVERIFY(!inspector->isVisible());
    QVERIFY(!Item(w, "mnuViewInspector")->isChecked());
}

void tst_Inspector::alwaysOnTopFollows()
{
    // On by default, so the first trigger below switches it off.
    QVERIFY(Item(w, "mnuOptionsAlwaysOnTop")->isChecked());
    frmInspector *inspector = OpenInspector(w);
    QVERIFY(IsWindowTopmost(inspector));
    Item(w, "mnuOptionsAlwaysOnTop")->trigger();
    QVERIFY(!IsWindowTopmost(w));
    QVERIFY(!IsWindowTopmost(inspector));
    // Hidden and shown again, it keeps the rule.
    Item(w, "mnuViewInspector")->trigger();
    OpenInspector(w);
    QVERIFY(!IsWindowTopmost(inspector));
    Item(w, "mnuOptionsAlwaysOnTop")->trigger();
    QVERIFY(IsWindowTopmost(inspector));

    // Opened first with the option off.
    fx->window.reset();
    fx->writeIni("[Options]\r\nAlwaysOnTop=0\r\n");
    ResetOptionCaches();
    w = fx->open();
    inspector = OpenInspector(w);
    QVERIFY(!IsWindowTopmost(inspector));
    Item(w, "mnuOptionsAlwaysOnTop")->trigger();
    // Also holds for an inspector that was created while the option was off.
    QVERIFY(IsWindowTopmost(inspector));
}

void tst_Inspector::leavesTheBandAroundModalDialogs()
{
    frmInspector *inspector = OpenInspector(w);
    QVERIFY(IsWindowTopmost(inspector));
    // Starts as true, so that the check fails if no dialog opens and the handler does not run.
    bool inside = true;
    // Set up before the menu item is triggered, because the dialog is modal and the trigger does
    // not return until it is closed. The handler rejects it after looking at the inspector's
    // state.
    WhenDialogOpens([&](QDialog *d) {
        inside = IsWindowTopmost(inspector);
        d->reject();
    });
    Item(w, "mnuHelpAbout")->trigger();
    QVERIFY2(!inside, "the inspector stayed topmost over a modal dialog");
    // The topmost state may come back only after the dialog has gone, so this waits for it.
    QTRY_VERIFY(IsWindowTopmost(inspector));
    // Off, it stays off.
    Item(w, "mnuOptionsAlwaysOnTop")->trigger();
    // Set back to true, or the result of the first dialog would count for the second.
    inside = true;
    WhenDialogOpens([&](QDialog *d) {
        inside = IsWindowTopmost(inspector);
        d->reject();
    });
    Item(w, "mnuViewDisplayProperties")->trigger();
    QVERIFY(!inside);
    // Leaves time for a late return to topmost, which must not happen while the option is off.
    QTest::qWait(20);
    QVERIFY(!IsWindowTopmost(inspector));
}

// Creates the QApplication that windows, clipboard and key events need.
QTEST_MAIN(tst_Inspector)
#include "tst_inspector.moc"
