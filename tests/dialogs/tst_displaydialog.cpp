/*
 * Drives the display properties dialog as a user and a display would, and checks the texts, ticks,
 * sizes and error reports that result. Each test first decides what the display says, through
 * UseCaps, a throwing source or the real screen, and then builds the dialog, which reads those
 * figures while it is constructed, so a source set later would miss the load. Widgets are looked
 * up by object name with Text and Ticked. The tests share one report recorder, one read counter
 * and some process-wide settings, which init and cleanup put back around each run so that no test
 * sees what another left.
 */
#include "dialogs/frmPropertiesDisplay.h"
#include "errors/Failure.h"
#include "settings/INI.h"
#include "support/ReportRecorder.h"
#include "widgets/Fonts.h"
#include "widgets/Twips.h"
#include "windowing/Display.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace tintora;

// QtTest keeps the cells of a data table as QVariant, so the type must be known to the meta-type
// system before addColumn and QFETCH can use it. The macro has to stand at global scope.
Q_DECLARE_METATYPE(tintora::DisplayCaps)

namespace
{

// Ticked walks this list and reports names in this order, so an expected list must follow it too:
// chkFloodFill comes before chkScaling. A name that matches no check box in the dialog makes
// Ticked return a marker instead of a list of ticks.
const char *const kBoxes[] = {"chkBanding", "chkDIBitmap",  "chkBitBlt",  "chkBitmap64",   "chkDIBToDev",
                              "chkBigFont", "chkFloodFill", "chkScaling", "chkStretchBlt", "chkStretchDIB"};

// The arguments go into the aggregate by position, so their order must stay that of the
// DisplayCaps members; swapping two of them would still compile, as all seven are qint32.
DisplayCaps Caps(qint32 width, qint32 height, qint32 bits, qint32 planes, qint32 dpiX, qint32 dpiY,
                 qint32 raster)
{
    return DisplayCaps{width, height, bits, planes, dpiX, dpiY, raster};
}

} // namespace

// QtTest calls the private slots by name: initTestCase and cleanupTestCase once around the whole
// run, init and cleanup around each test and each row of its data table. A slot ending in _data
// fills the table for the slot of the same name without that ending.
class tst_DisplayDialog : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void designOfTheWindow();
    void captionsFitTheirBoxes();
    void valuesFromTheDisplay_data();
    void valuesFromTheDisplay();
    void eachOpeningReadsAfresh();
    void realScreenFillsEveryValue();
    void driverFromSystemIni();
    void loadFailureStopsWhereItHappened_data();
    void loadFailureStopsWhereItHappened();
    void modifyWithoutPanelReportsOnceAndStaysOpen();
    void modifyStartsThePanel();
    void closeAndEscapeCloseTheDialog();

  private:
    // Both helpers are static and take a plain QWidget, since they need nothing but the object
    // names of its descendants.
    static QString Text(const QWidget *dialog, const char *name);
    static QStringList Ticked(const QWidget *dialog);
    void UseCaps(const DisplayCaps &caps);

    // Held by pointer so that each run can have a new directory; resetting it deletes the
    // directory and what a test wrote there.
    std::unique_ptr<QTemporaryDir> system_;
    test::ReportRecorder reports_;
    // The settings found at the start, put back by cleanupTestCase.
    QString previousSystemDirectory_;
    DisplayCapsSource previousSource_;
    // Two tests replace PATH to decide which programs can be found; cleanup restores it from here.
    QByteArray savedPath_;
    // Counts calls of the installed source. It runs on when a test installs a second source, and
    // init sets it to zero.
    int capsReads_ = 0;
};

void tst_DisplayDialog::initTestCase()
{
    // As the program does before it makes any window.
    InstallFontSubstitutes();
    // The old values must be taken before init first replaces the directory. Setting the source
    // hands back the one it replaces, so this single call both saves it and leaves none installed.
    previousSystemDirectory_ = IniSystemDirectory();
    previousSource_ = SetDisplayCapsSource({});
    savedPath_ = qgetenv("PATH");
}

void tst_DisplayDialog::cleanupTestCase()
{
    SetDisplayCapsSource(previousSource_);
    SetIniSystemDirectory(previousSystemDirectory_);
}

void tst_DisplayDialog::init()
{
    // With no SYSTEM.INI in the new directory, the driver name does not depend on the machine; a
    // test that wants one writes it there itself.
    system_ = std::make_unique<QTemporaryDir>();
    // A failed check in init makes QtTest skip the test function, so no test runs without its own
    // directory.
    QVERIFY(system_->isValid());
    SetIniSystemDirectory(system_->path());
    reports_.clear();
    capsReads_ = 0;
}

void tst_DisplayDialog::cleanup()
{
    // QtTest calls cleanup even after a failed check, so the resets belong here and not at the end
    // of a test, where a failing QCOMPARE would return before them. The source goes first because
    // it captures this object.
    SetDisplayCapsSource({});
    qputenv("PATH", savedPath_);
    system_.reset();
}

QString tst_DisplayDialog::Text(const QWidget *dialog, const char *name)
{
    const auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(name));
    // A missing label gives a text such as "<no lblColors>", so the comparison fails with the name
    // in its message instead of crashing on a null pointer.
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QStringList tst_DisplayDialog::Ticked(const QWidget *dialog)
{
    QStringList ticked;
    for (const char *name : kBoxes) {
        const auto *box = dialog->findChild<QCheckBox *>(QString::fromLatin1(name));
        // One missing box replaces the whole result, so it cannot pass for a box that is merely
        // not ticked.
        if (!box)
            return {QStringLiteral("<no %1>").arg(QLatin1String(name))};
        if (box->isChecked())
            ticked.append(QString::fromLatin1(name));
    }
    return ticked;
}

void tst_DisplayDialog::UseCaps(const DisplayCaps &caps)
{
    // The capabilities are captured by value because the caller passes a temporary, while the
    // source is called later, when the dialog loads.
    SetDisplayCapsSource([this, caps](const QWidget *) {
        ++capsReads_;
        return caps;
    });
}

void tst_DisplayDialog::designOfTheWindow()
{
    UseCaps(Caps(1024, 768, 8, 1, 96, 96, 0));
    frmPropertiesDisplay dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Display Properties"));
    // The window type is a value within the flags and not a single bit, so it has to be masked out
    // before it is compared.
    QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keep the user from resizing the window. A twip is
    // 1/1440 inch, so at 96 dots per inch a pixel is 15 twips and this size is 473 by 310 pixels.
    QCOMPARE(dialog.minimumSize(), TwipsSize(7095, 4650));
    QCOMPARE(dialog.maximumSize(), TwipsSize(7095, 4650));

    const struct {
        const char *name;
        const char *text;
    } captions[] = {{"lblDriverNamePrompt", "Driver Name:"},       {"lblFileNamePrompt", "File Name:"},
                    {"lblResolutionPrompt", "Resolution:"},        {"lblColorsPrompt", "Colors:"},
                    {"lblHorizontalDPIPrompt", "Horizontal DPI:"}, {"lblVerticalDPIPrompt", "Vertical DPI:"}};
    for (const auto &c : captions) {
        QCOMPARE(Text(&dialog, c.name), QString::fromLatin1(c.text));
        // The parent is checked as well as the text, since a label placed in the wrong frame would
        // still be found: findChild searches all descendants.
        QCOMPARE(dialog.findChild<QLabel *>(QString::fromLatin1(c.name))->parentWidget()->objectName(),
                 QStringLiteral("fraRasterDisplay"));
    }
    QCOMPARE(dialog.findChild<QGroupBox *>(QStringLiteral("fraRasterDisplay"))->title(),
             QStringLiteral("Raster Display"));
    QCOMPARE(dialog.findChild<QGroupBox *>(QStringLiteral("fraCapabilities"))->title(),
             QStringLiteral("Capabilities"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("cmdModify"))->text(),
             QStringLiteral("&Modify..."));
    const auto *close = dialog.findChild<QPushButton *>(QStringLiteral("cmdClose"));
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    QVERIFY(close->isDefault());
    // Positions are compared through the same twips conversion and not as pixel numbers, so the
    // test does not fix one screen resolution.
    QCOMPARE(close->geometry(), TwipsRect(5640, 4200, 1335, 375));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblColors"))->geometry(),
             TwipsRect(1440, 1080, 5175, 255));

    // The boxes sit in a frame that takes no input, and still look enabled.
    const auto *readOnly = dialog.findChild<QWidget *>(QStringLiteral("fraCapabilitiesReadOnly"));
    QVERIFY(readOnly);
    QVERIFY(!readOnly->isEnabled());
    for (const char *name : kBoxes) {
        const auto *box = dialog.findChild<QCheckBox *>(QString::fromLatin1(name));
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), readOnly);
        // Qt reports a widget as disabled when its parent is, so this holds through the frame
        // alone.
        QVERIFY(!box->isEnabled());
        // A disabled box is drawn with the Disabled colour group. Its text looks enabled only if
        // that group has the same text colour as the active one.
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::WindowText),
                 box->palette().color(QPalette::Active, QPalette::WindowText));
    }
    QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("chkDIBitmap"))->text(),
             QStringLiteral("Device Independent Bitmaps"));
    // Coordinates are relative to the read-only frame: 0 is the left column of boxes and 3000
    // twips the right one.
    QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("chkBitBlt"))->geometry(),
             TwipsRect(0, 600, 735, 255));
    QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("chkStretchDIB"))->geometry(),
             TwipsRect(3000, 1080, 1095, 255));

    const QFont font = dialog.findChild<QLabel *>(QStringLiteral("lblDriverName"))->font();
    // QFont gives the family that was asked for and not the font found for it, so this holds on a
    // system without that font too.
    QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(font.pointSizeF(), 8.25);
    QVERIFY(!font.bold());
    QVERIFY(reports_.isEmpty());
}

void tst_DisplayDialog::captionsFitTheirBoxes()
{
    // All ten boxes are ticked and the colour count has its longest text among these tests,
    // 4,294,967,296, which gives the label widths a hard case.
    UseCaps(Caps(1280, 1024, 32, 1, 96, 96, 0x3E8F));
    frmPropertiesDisplay dialog(nullptr);
    const QString shots = qEnvironmentVariable("TINTORA_SHOT_DIR");
    // Pictures are taken only when the variable names a directory. The pixel ratio in the file
    // name keeps runs at different scales apart, as in display-x1.png and display-x2.png.
    if (!shots.isEmpty()) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.grab().save(
            QDir(shots).filePath(QStringLiteral("display-x%1.png").arg(dialog.devicePixelRatio())));
    }
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        // A QLabel cuts off text that is too wide without any sign of it, so the width is measured
        // with the label's own font. The object name in the message tells which label failed.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->objectName()));
    }
    // A prompt that grew to its text still ends before its value.
    const int valueLeft = dialog.findChild<QLabel *>(QStringLiteral("lblDriverName"))->x();
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        // QRect::right is the last column inside the rectangle, x + width - 1, so a prompt that
        // ends exactly where the value starts still passes.
        if (label->objectName().endsWith(QLatin1String("Prompt")))
            QVERIFY2(label->geometry().right() < valueLeft, qPrintable(label->objectName()));
    }
    for (const QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        const QStyle *style = box->style();
        const int indicatorWidth = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
        const int spacing = style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        // The room a check box needs is the indicator, the gap and the text. The first two come
        // from the style, so the check follows whatever style the test runs with.
        const int needed = indicatorWidth + spacing + box->fontMetrics().horizontalAdvance(box->text());
        QVERIFY2(needed <= box->width(), qPrintable(box->objectName()));
        QVERIFY2(style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box) <= box->height(),
                 qPrintable(box->objectName()));
        QVERIFY2(box->fontMetrics().height() <= box->height(), qPrintable(box->objectName()));
        // Still inside its frame, clear of the next column.
        QVERIFY2(QRect(QPoint(), box->parentWidget()->size()).contains(box->geometry()),
                 qPrintable(box->objectName()));
        // Only the left column can run into the other one; its boxes start at 0 and must end
        // before 3000 twips.
        if (box->x() == 0)
            QVERIFY2(box->geometry().right() < TwipsToPixelsX(3000), qPrintable(box->objectName()));
    }
    for (const QPushButton *button : dialog.findChildren<QPushButton *>())
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
}

void tst_DisplayDialog::valuesFromTheDisplay_data()
{
    QTest::addColumn<DisplayCaps>("caps");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("colors");
    QTest::addColumn<QString>("dpiX");
    QTest::addColumn<QString>("dpiY");
    QTest::addColumn<QStringList>("ticked");
    // The count needs more than 32 bits, as 2 to the 32nd is one above the largest unsigned 32-bit
    // value. The two DPI figures differ so that swapped labels would show.
    QTest::newRow("32 bits, BitBlt only") << Caps(1280, 1024, 32, 1, 96, 120, 0x0001) << "1280 x 1024"
                                          << "4,294,967,296"
                                          << "96"
                                          << "120" << QStringList{"chkBitBlt"};
    QTest::newRow("24 bits, DIB only") << Caps(1024, 768, 24, 1, 120, 96, 0x0080) << "1024 x 768"
                                       << "16,777,216"
                                       << "120"
                                       << "96" << QStringList{"chkDIBitmap"};
    QTest::newRow("8 bits, big bitmaps only") << Caps(640, 480, 8, 1, 96, 96, 0x0008) << "640 x 480"
                                              << "256"
                                              << "96"
                                              << "96" << QStringList{"chkBitmap64"};
    // The expected counts follow 2 to the power of the bits, times the planes: here 2 x 4 = 8, and
    // with one plane and 8 bits 256.
    QTest::newRow("1 bit 4 planes, nothing") << Caps(640, 350, 1, 4, 96, 72, 0) << "640 x 350"
                                             << "8"
                                             << "96"
                                             << "72" << QStringList{};
    // A DPI of zero is shown as an empty text and not as "0". The raster value 0x1004 has two bits
    // set, 0x1000 for chkFloodFill and 0x0004 for chkScaling.
    QTest::newRow("no DPI, empty texts") << Caps(800, 600, 16, 1, 0, 0, 0x1004) << "800 x 600"
                                         << "65,536"
                                         << ""
                                         << "" << QStringList{"chkFloodFill", "chkScaling"};
}

void tst_DisplayDialog::valuesFromTheDisplay()
{
    QFETCH(DisplayCaps, caps);
    QFETCH(QString, resolution);
    QFETCH(QString, colors);
    QFETCH(QString, dpiX);
    QFETCH(QString, dpiY);
    QFETCH(QStringList, ticked);
    UseCaps(caps);
    frmPropertiesDisplay dialog(nullptr);
    QCOMPARE(Text(&dialog, "lblResolution"), resolution);
    QCOMPARE(Text(&dialog, "lblColors"), colors);
    QCOMPARE(Text(&dialog, "lblHorizontalDPI"), dpiX);
    QCOMPARE(Text(&dialog, "lblVerticalDPI"), dpiY);
    QCOMPARE(Ticked(&dialog), ticked);
    QVERIFY(reports_.isEmpty());
}

void tst_DisplayDialog::eachOpeningReadsAfresh()
{
    UseCaps(Caps(1920, 1080, 24, 1, 144, 144, 0x3E8F));
    auto first = std::make_unique<frmPropertiesDisplay>(nullptr);
    // 0x3E8F has ten bits set, one for each box: 0x3000, 0x0E00, 0x0080 and 0x000F give 2 + 3 + 1
    // + 4.
    QCOMPARE(Ticked(first.get()).size(), 10);
    QCOMPARE(Text(first.get(), "lblResolution"), QStringLiteral("1920 x 1080"));
    const int readsOfFirst = capsReads_;
    QVERIFY(readsOfFirst > 0);
    // The first dialog is gone before the second is built, so the second can take nothing from a
    // window still open.
    first.reset();

    UseCaps(Caps(1280, 1024, 8, 1, 96, 96, 0));
    frmPropertiesDisplay second(nullptr);
    QVERIFY(capsReads_ > 0);
    // No raster bit is set this time, so a tick left from the first dialog would show here.
    QCOMPARE(Ticked(&second), QStringList{});
    QCOMPARE(Text(&second, "lblResolution"), QStringLiteral("1280 x 1024"));
    QCOMPARE(Text(&second, "lblColors"), QStringLiteral("256"));
    QCOMPARE(Text(&second, "lblHorizontalDPI"), QStringLiteral("96"));
}

void tst_DisplayDialog::realScreenFillsEveryValue()
{
    // No source is installed, so the dialog asks the real screen; the expected figures are read
    // for the same widget.
    frmPropertiesDisplay dialog(nullptr);
    const DisplayCaps caps = ScreenDisplayCaps(&dialog);
    QCOMPARE(Text(&dialog, "lblResolution"), QStringLiteral("%1 x %2").arg(caps.horzRes).arg(caps.vertRes));
    QVERIFY(!Text(&dialog, "lblColors").isEmpty());
    // In the design each value label holds its own name, so a text that differs from it proves the
    // label was filled.
    QVERIFY(Text(&dialog, "lblColors") != QStringLiteral("lblColors"));
    QCOMPARE(Text(&dialog, "lblHorizontalDPI"), QString::number(caps.logPixelsX));
    QVERIFY(Ticked(&dialog).contains(QStringLiteral("chkBitBlt")));
    QVERIFY(!Ticked(&dialog).contains(QStringLiteral("chkFloodFill")));
    // The name of Qt's offscreen platform, so this test expects to run on that platform.
    QCOMPARE(Text(&dialog, "lblDriverName"), QStringLiteral("offscreen"));
    QVERIFY(reports_.isEmpty());
}

void tst_DisplayDialog::driverFromSystemIni()
{
    QFile ini(QDir(system_->path()).filePath(QStringLiteral("SYSTEM.INI")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The file name comes from [boot] and is shown in capitals, the readable name from
    // [boot.description].
    ini.write("[boot]\r\ndisplay.drv=vga.drv\r\n[boot.description]\r\ndisplay.drv=VGA\r\n");
    ini.close();
    UseCaps(Caps(640, 480, 4, 1, 96, 96, 0));
    frmPropertiesDisplay dialog(nullptr);
    QCOMPARE(Text(&dialog, "lblDriverName"), QStringLiteral("VGA"));
    QCOMPARE(Text(&dialog, "lblFileName"), QStringLiteral("VGA.DRV"));
    QCOMPARE(Text(&dialog, "lblColors"), QStringLiteral("16"));
}

void tst_DisplayDialog::loadFailureStopsWhereItHappened_data()
{
    // failingRead counts from 1. The dialog asks the source four times while loading: for the
    // resolution, the colours, both DPI values together, and the capabilities. The design column
    // lists the labels left unfilled when that read fails.
    QTest::addColumn<int>("failingRead");
    QTest::addColumn<QStringList>("design");
    QTest::newRow("at the resolution")
        << 1 << QStringList{"lblResolution", "lblColors", "lblHorizontalDPI", "lblVerticalDPI"};
    QTest::newRow("at the colour count")
        << 2 << QStringList{"lblColors", "lblHorizontalDPI", "lblVerticalDPI"};
    QTest::newRow("at the dots per inch") << 3 << QStringList{"lblHorizontalDPI", "lblVerticalDPI"};
    QTest::newRow("at the capabilities") << 4 << QStringList{};
}

void tst_DisplayDialog::loadFailureStopsWhereItHappened()
{
    QFETCH(int, failingRead);
    QFETCH(QStringList, design);
    SetDisplayCapsSource([this, failingRead](const QWidget *) {
        // With failingRead 2, the first call returns and fills the resolution, the second throws,
        // and the colours and both DPI labels keep their design text. The equality holds for one
        // call only, so the source throws once.
        if (++capsReads_ == failingRead)
            throw Failure(err::InvalidCall, QStringLiteral("No display is available."));
        return Caps(1280, 1024, 24, 1, 96, 96, 0x3E8F);
    });
    frmPropertiesDisplay dialog(nullptr);
    // The failure does not leave the constructor: it becomes one report, and the dialog exists
    // afterwards with what was loaded so far.
    QCOMPARE(reports_.size(), 1);
    QVERIFY(reports_[0].prompt.contains(QStringLiteral("\"No display is available.\"")));
    QVERIFY(reports_[0].prompt.contains(QStringLiteral("Module: PROPDSPL\r\nProcedure: Form_Load\r\n")));
    QVERIFY(reports_[0].prompt.contains(QStringLiteral("Err Number: 5  Err Line: 0")));
    // The driver was read before the display; the boxes come last.
    QCOMPARE(Text(&dialog, "lblDriverName"), QStringLiteral("offscreen"));
    for (const char *name : {"lblResolution", "lblColors", "lblHorizontalDPI", "lblVerticalDPI"}) {
        const bool keepsDesign = design.contains(QString::fromLatin1(name));
        // Compares two truth values, so it catches both a label filled after the failure and one
        // left empty-handed before it.
        QCOMPARE(Text(&dialog, name) == QString::fromLatin1(name), keepsDesign);
    }
    QCOMPARE(Ticked(&dialog), QStringList{});
}

void tst_DisplayDialog::modifyWithoutPanelReportsOnceAndStaysOpen()
{
    QTemporaryDir emptyBin;
    QVERIFY(emptyBin.isValid());
    // With an empty directory as the whole PATH no settings program can be found, whatever the
    // machine has installed.
    qputenv("PATH", emptyBin.path().toLocal8Bit());
    UseCaps(Caps(1280, 1024, 24, 1, 96, 96, 0));
    QWidget owner;
    owner.setGeometry(100, 100, 500, 400);
    owner.show();
    frmPropertiesDisplay dialog(&owner);
    // open returns at once, unlike exec, so the test can go on to click.
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdModify")), Qt::LeftButton);
    QCOMPARE(reports_.size(), 1);
    QCOMPARE(reports_[0].caption, QStringLiteral("Tintora"));
    QVERIFY(
        reports_[0].prompt.startsWith(QStringLiteral("A program error has occured:\r\n\"No display settings "
                                                     "panel was found. Install one of: ")));
    QVERIFY(
        reports_[0].prompt.contains(QStringLiteral("Module: PROPDSPL\r\nProcedure: cmdModify_Click\r\n")));
    QVERIFY(reports_[0].prompt.contains(QStringLiteral("Err Number: 53  Err Line: 0")));
    QVERIFY(dialog.isVisible());
    QCOMPARE(Text(&dialog, "lblResolution"), QStringLiteral("1280 x 1024"));
}

void tst_DisplayDialog::modifyStartsThePanel()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    QFile panel(QDir(bin.path()).filePath(QStringLiteral("arandr")));
    QVERIFY(panel.open(QIODevice::WriteOnly));
    const QString started = QDir(bin.path()).filePath(QStringLiteral("started"));
    // The script uses only the shell's built-in colon and a redirection, because PATH holds
    // nothing but this directory and a program such as touch would not be found. The quotes keep a
    // path with spaces whole.
    panel.write("#!/bin/sh\n: > '" + started.toLocal8Bit() + "'\n");
    // Closed before it is started, since Linux refuses to execute a file that is still open for
    // writing.
    panel.close();
    panel.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", bin.path().toLocal8Bit());
    UseCaps(Caps(1280, 1024, 24, 1, 96, 96, 0));
    frmPropertiesDisplay dialog(nullptr);
    dialog.open();
    const int reads = capsReads_;
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdModify")), Qt::LeftButton);
    // The panel runs as a process of its own, so its marker file appears some time after the
    // click; the wait ends as soon as it exists.
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(started); }, 10000));
    QVERIFY(reports_.isEmpty());
    QVERIFY(dialog.isVisible());
    // The values are not read again.
    QCOMPARE(capsReads_, reads);
}

void tst_DisplayDialog::closeAndEscapeCloseTheDialog()
{
    UseCaps(Caps(1280, 1024, 24, 1, 96, 96, 0));
    {
        // Each way of closing gets a new dialog in its own block, so none starts from a window
        // another has already closed.
        frmPropertiesDisplay dialog(nullptr);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdClose")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }
    {
        frmPropertiesDisplay dialog(nullptr);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }
    {
        // Enter presses the default button, Close.
        frmPropertiesDisplay dialog(nullptr);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QVERIFY(reports_.isEmpty());
    }
}

// The class is declared in a .cpp file, so the moc code for its Q_OBJECT has to be included here,
// after the class, for the test to link.
QTEST_MAIN(tst_DisplayDialog)
#include "tst_displaydialog.moc"
