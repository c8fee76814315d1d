#include "dialogs/frmAboutApp.h"
#include "support/ReportRecorder.h"
#include "widgets/Fonts.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

using namespace tintora;

class tst_AboutBox : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void textsAfterLoading();
    void fontsAndPlaces();
    void warningLeavesRoomForItsPrompt();
    void captionsFitTheirBoxes();
    void iconOfTheOwner_data();
    void iconOfTheOwner();
    void separatorIsDrawnOnEveryPaint();
    void okEnterAndEscapeClose();

  private:
    static QString Text(const QWidget *dialog, const char *name);
    static QImage Grab(QWidget *widget);
    static QRgb Pixel(const QImage &image, const QWidget *widget, int xTwips, int yTwips);

    // Collects the error reports raised during a test; cleanup expects it to be empty.
    test::ReportRecorder reports_;
};

void tst_AboutBox::initTestCase()
{
    // As the program does before it makes any window.
    InstallFontSubstitutes();
}

void tst_AboutBox::cleanupTestCase() {}

void tst_AboutBox::cleanup()
{
    QVERIFY2(reports_.isEmpty(), qPrintable(reports_.text()));
    QApplication::setWindowIcon(QIcon());
}

// A label that is not found gives "<no lblTitle>" or the like, so the comparison fails with the
// missing name in its message instead of reading through a null pointer.
QString tst_AboutBox::Text(const QWidget *dialog, const char *name)
{
    const auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Each call renders the widget anew. The fixed format gives the pixel reads one known layout,
// whatever format the grab came in.
QImage tst_AboutBox::Grab(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixel at a place given in twips, in the grab's device pixels.
QRgb tst_AboutBox::Pixel(const QImage &image, const QWidget *widget, int xTwips, int yTwips)
{
    const qreal ratio = widget->devicePixelRatioF();
    // Rounding down picks the device pixel that holds the point. The mask drops the alpha byte,
    // which would otherwise make grey read as 0xFF808080 and never equal 0x808080.
    return image.pixel(qFloor(TwipsToPixelsX(xTwips) * ratio), qFloor(TwipsToPixelsY(yTwips) * ratio)) &
           0xFFFFFF;
}

void tst_AboutBox::textsAfterLoading()
{
    frmAboutApp dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Tintora"));
    QCOMPARE(Text(&dialog, "lblTitle"), QStringLiteral("Tintora"));
    QCOMPARE(Text(&dialog, "lblVersion"), QStringLiteral("Version 1.10"));
    // The label names the word size of the running build, taken here from the size of a pointer.
    QCOMPARE(Text(&dialog, "lblAPI"),
             sizeof(void *) == 8 ? QStringLiteral("(64-bit)") : QStringLiteral("(32-bit)"));
    QCOMPARE(Text(&dialog, "lblCopyright"), QStringLiteral("Copyright \u00A9 2026 The Tintora developers"));
    QCOMPARE(Text(&dialog, "lblTrademark"),
             QStringLiteral("Tintora is a trademark of the Tintora developers."));
    QCOMPARE(Text(&dialog, "lblWarningPrompt"), QStringLiteral("Warning:"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"))->text(), QStringLiteral("OK"));
    // The flags also carry hints for buttons and title, so the window type is masked out before it
    // is compared.
    QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(dialog.minimumSize(), TwipsSize(6135, 3060));
    QCOMPARE(dialog.maximumSize(), TwipsSize(6135, 3060));
}

void tst_AboutBox::fontsAndPlaces()
{
    frmAboutApp dialog(nullptr);
    const auto font = [&](const char *name) {
        return dialog.findChild<QWidget *>(QString::fromLatin1(name))->font();
    };
    QCOMPARE(font("lblTitle").pointSizeF(), 18.0);
    QVERIFY(font("lblTitle").bold());
    // The name doubles as the failure message, so a failing loop tells which label it stopped at.
    for (const char *bold : {"lblVersion", "lblWarningPrompt"}) {
        QCOMPARE(font(bold).pointSizeF(), 8.25);
        QVERIFY2(font(bold).bold(), bold);
    }
    for (const char *regular : {"lblAPI", "lblCopyright", "lblTrademark", "lblWarning", "cmdOK"}) {
        QCOMPARE(font(regular).pointSizeF(), 8.25);
        QVERIFY2(!font(regular).bold(), regular);
    }
    const auto place = [&](const char *name) {
        return dialog.findChild<QWidget *>(QString::fromLatin1(name))->geometry();
    };
    QCOMPARE(place("imgAppIcon"), TwipsRect(240, 240, 1095, 1095));
    QCOMPARE(place("lblTitle"), TwipsRect(1560, 240, 4335, 495));
    // This box runs from 1560 to 1560 + 4335 = 5895 twips and so reaches under the word size,
    // which takes up 5400 to 5895 on the same line.
    QCOMPARE(place("lblVersion"), TwipsRect(1560, 720, 4335, 255));
    QCOMPARE(place("lblWarning"), TwipsRect(120, 1920, 4335, 975));
    QCOMPARE(place("cmdOK"), TwipsRect(4560, 2160, 1335, 375));
    // The word size ends where its box ends, however wide the face draws it.
    QCOMPARE(place("lblAPI").right(), TwipsRect(5400, 720, 495, 255).right());
    QCOMPARE(place("lblAPI").top(), TwipsRect(5400, 720, 495, 255).top());
}

void tst_AboutBox::warningLeavesRoomForItsPrompt()
{
    frmAboutApp dialog(nullptr);
    const QString warning = Text(&dialog, "lblWarning");
    // The length is checked first because the character at index 18 is read below.
    QVERIFY(warning.size() > 40);
    // The warning begins with 18 blanks, which keep its first line free for the bold prompt, a
    // label of its own.
    QCOMPARE(warning.left(18), QString(18, QLatin1Char(' ')));
    QVERIFY(!warning.at(18).isSpace());
    // The bold prompt lies over the first line and ends before its text.
    const auto *prompt = dialog.findChild<QLabel *>(QStringLiteral("lblWarningPrompt"));
    const auto *text = dialog.findChild<QLabel *>(QStringLiteral("lblWarning"));
    QCOMPARE(prompt->pos(), text->pos());
    const int promptWidth = prompt->fontMetrics().horizontalAdvance(prompt->text());
    // Each width is measured in its own label's font: the prompt in bold, the blanks in the
    // regular face. A change to either font or to the number of blanks can break this.
    QVERIFY(promptWidth < text->fontMetrics().horizontalAdvance(warning.left(18)));
    // Qt paints later siblings over earlier ones, so the prompt must follow the warning among the
    // children to stay on top.
    QVERIFY(dialog.children().indexOf(prompt) > dialog.children().indexOf(text));
    // All of it fits the label's lines.
    const QRect needed = text->fontMetrics().boundingRect(QRect(0, 0, text->width(), 10000),
                                                          Qt::TextWordWrap | Qt::AlignLeft, warning);
    // The 10000 is just a height that the text cannot reach; the label's width is what makes the
    // lines wrap, and the resulting height is then held against the label.
    QVERIFY2(needed.height() <= text->height(), qPrintable(QString::number(needed.height())));
}

void tst_AboutBox::captionsFitTheirBoxes()
{
    QWidget owner;
    frmAboutApp dialog(&owner);
    // With this variable set to a folder, the dialog is also saved as a picture for looking at.
    // The name carries the pixel ratio, such as about-x2.png, so runs at different scales do not
    // overwrite one another.
    const QString shots = qEnvironmentVariable("TINTORA_SHOT_DIR");
    if (!shots.isEmpty()) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.grab().save(
            QDir(shots).filePath(QStringLiteral("about-x%1.png").arg(dialog.devicePixelRatio())));
    }
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        // Wrapped text may be wider than its label, and the icon's label has no text to measure.
        if (label->wordWrap() || label->text().isEmpty())
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->objectName()));
    }
}

// The order of choice is the owner's icon, then the application's, then one that the program
// brings along. A centre of 0 marks the last case, where there is no single colour to compare
// with.
void tst_AboutBox::iconOfTheOwner_data()
{
    QTest::addColumn<bool>("ownerIcon");
    QTest::addColumn<bool>("applicationIcon");
    QTest::addColumn<QRgb>("centre");
    QTest::newRow("the owner's") << true << false << QRgb(0xFF0000);
    QTest::newRow("the owner's, not the application's") << true << true << QRgb(0xFF0000);
    QTest::newRow("the application's") << false << true << QRgb(0x0000FF);
    QTest::newRow("the program's own") << false << false << QRgb(0);
}

void tst_AboutBox::iconOfTheOwner()
{
    QFETCH(bool, ownerIcon);
    QFETCH(bool, applicationIcon);
    QFETCH(QRgb, centre);
    const auto solid = [](QRgb rgb) {
        QPixmap pixmap(32, 32);
        pixmap.fill(QColor(rgb));
        return QIcon(pixmap);
    };
    if (applicationIcon)
        QApplication::setWindowIcon(solid(0x0000FF));
    QWidget owner;
    if (ownerIcon)
        owner.setWindowIcon(solid(0xFF0000));
    // Both icons are set before the dialog is made, because it has its picture as soon as it is
    // constructed.
    frmAboutApp dialog(&owner);
    const auto *image = dialog.findChild<QLabel *>(QStringLiteral("imgAppIcon"));
    QVERIFY(image->hasScaledContents());
    const QPixmap pixmap = image->pixmap();
    QVERIFY(!pixmap.isNull());
    const QImage picture = pixmap.toImage();
    const QRgb middle = picture.pixel(picture.width() / 2, picture.height() / 2) & 0xFFFFFF;
    if (centre != 0) {
        QCOMPARE(middle, centre);
    } else {
        // The swatch fan's green middle card.
        QVERIFY2(qGreen(middle) > qRed(middle) + 60, qPrintable(QString::number(middle, 16)));
        // A transparent corner shows that the picture has a shape of its own and is not a filled
        // square.
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    }
    // Drawn stretched over the whole image box.
    const QImage shown = Grab(&dialog);
    // At 96 DPI the box starts at pixel 16 and is 1095 / 15 = 73 pixels wide. The solid icon has
    // 32, so it reaches the far corner only if it is stretched. Both samples lie one pixel inside
    // the box to stay off its edge.
    const QRect box = TwipsRect(240, 240, 1095, 1095);
    const qreal ratio = dialog.devicePixelRatioF();
    if (centre != 0) {
        QCOMPARE(shown.pixel(qRound((box.left() + 1) * ratio), qRound((box.top() + 1) * ratio)) & 0xFFFFFF,
                 centre);
        QCOMPARE(shown.pixel(qRound((box.right() - 1) * ratio), qRound((box.bottom() - 1) * ratio)) &
                     0xFFFFFF,
                 centre);
    }
}

void tst_AboutBox::separatorIsDrawnOnEveryPaint()
{
    frmAboutApp dialog(nullptr);
    // Painting twice catches a separator that is drawn on the first paint and then lost.
    for (int paint = 0; paint < 2; ++paint) {
        const QImage image = Grab(&dialog);
        // At 96 DPI, with 15 twips to a pixel, 1650 is row 110 and 1670 falls in row 111: a grey
        // line with a white one directly below it.
        QCOMPARE(Pixel(image, &dialog, 200, 1650), QRgb(0x808080));
        QCOMPARE(Pixel(image, &dialog, 3000, 1650), QRgb(0x808080));
        QCOMPARE(Pixel(image, &dialog, 5800, 1650), QRgb(0x808080));
        QCOMPARE(Pixel(image, &dialog, 3000, 1670), QRgb(0xFFFFFF));
        QCOMPARE(Pixel(image, &dialog, 5900, 1670), QRgb(0xFFFFFF));
        // Neither line reaches the edges.
        QVERIFY(Pixel(image, &dialog, 60, 1650) != QRgb(0x808080));
        QVERIFY(Pixel(image, &dialog, 6060, 1650) != QRgb(0x808080));
        QVERIFY(Pixel(image, &dialog, 6060, 1670) != QRgb(0xFFFFFF));
        // Nothing grey above or below the etched pair.
        QVERIFY(Pixel(image, &dialog, 3000, 1590) != QRgb(0x808080));
        QVERIFY(Pixel(image, &dialog, 3000, 1740) != QRgb(0x808080));
    }
}

void tst_AboutBox::okEnterAndEscapeClose()
{
    // Key 0 stands for a mouse click on OK; the other two are sent to the dialog itself.
    for (const int key : {0, int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        frmAboutApp dialog(nullptr);
        // open() returns at once, where exec() would block until the dialog closed and the test
        // could not press anything.
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"));
        // Enter works through the default button, so this has to hold for the Return case below.
        QVERIFY(ok->isDefault());
        if (key == 0)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key(key));
        QVERIFY(!dialog.isVisible());
    }
}

QTEST_MAIN(tst_AboutBox)
#include "tst_aboutbox.moc"
