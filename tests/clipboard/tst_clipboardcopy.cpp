/*
 * Copies texts and color swatches to the clipboard and checks that each copy replaces all that was
 * there, in a single change. The clipboard is shared by the whole process, so init() empties it
 * before each test, and a test then builds the earlier content it needs by itself. Results are
 * read back through QClipboard, either as the list of formats on offer or as decoded text and
 * image. Colors go in as 0xBBGGRR numbers and are compared with qRgb values, so 0x0080FF must come
 * back as 255, 128, 0.
 */
#include "clipboard/ClipboardText.h"
#include "clipboard/SwatchImage.h"
#include "support/Pixels.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

using namespace tintora;
using tintora::test::PixelsOtherThan;

class tst_ClipboardCopy : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void textIsExportedWithOneAmpersand();
    void copyingTheSameTextAgainGivesTheSameText();
    void textAfterPictureLeavesOnlyText();
    void pictureAfterTextLeavesOnlyPicture();
    void copyReplacesEveryForeignFormat();
    void eachCopyIsOneChange();
    void swatchFollowsTheScreenRatio();
    void swatchWithoutWidgetUsesThePrimaryScreen();

  private:
    // The object belongs to the clipboard and may be gone after the next change, so the tests ask
    // again after a copy instead of keeping the pointer. It can also be null, hence the checks
    // before it is used.
    static const QMimeData *Current() { return QGuiApplication::clipboard()->mimeData(); }
    static bool HasImageFormat(const QMimeData *data);
};

// hasImage() answers for Qt's own image type; the loop also finds encoded pictures such as
// image/png that are offered by name.
bool tst_ClipboardCopy::HasImageFormat(const QMimeData *data)
{
    if (data->hasImage())
        return true;
    for (const QString &format : data->formats())
        if (format.startsWith(QLatin1String("image/")))
            return true;
    return false;
}

void tst_ClipboardCopy::init()
{
    QGuiApplication::clipboard()->clear();
    // An empty clipboard may show as no object or as one without formats, and either will do.
    QVERIFY(Current() == nullptr || Current()->formats().isEmpty());
}

void tst_ClipboardCopy::textIsExportedWithOneAmpersand()
{
    // What a copy text becomes is ClipboardExportText's table
    // (tst_clipboardtext); here, that the copy puts exactly that, as plain
    // text alone, on the clipboard.
    ClipboardCopyText(QStringLiteral("&&H0080FF"));
    QVERIFY(Current());
    // Comparing the whole list, not just asking for text, makes an additional format such as
    // text/html fail the test.
    QCOMPARE(Current()->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("&H0080FF"));
}

void tst_ClipboardCopy::copyingTheSameTextAgainGivesTheSameText()
{
    ClipboardCopyText(QStringLiteral("&&H0080FF"));
    ClipboardCopyText(QStringLiteral("&&H0080FF"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("&H0080FF"));
    QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('&')), 1);
}

void tst_ClipboardCopy::textAfterPictureLeavesOnlyText()
{
    // The widget is never shown; it is there to be handed to the copy as its source.
    QWidget swatch;
    ClipboardCopySwatch(0x0080FF, &swatch);
    QVERIFY(Current());
    QVERIFY(Current()->hasImage());

    ClipboardCopyText(QStringLiteral("&&H0080FF"));
    QVERIFY(Current());
    QVERIFY(!HasImageFormat(Current()));
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
    QCOMPARE(Current()->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("&H0080FF"));
}

void tst_ClipboardCopy::pictureAfterTextLeavesOnlyPicture()
{
    ClipboardCopyText(QStringLiteral("255, 128, 0"));
    QVERIFY(Current()->hasText());

    QWidget swatch;
    ClipboardCopySwatch(0x0080FF, &swatch);
    QVERIFY(Current());
    QVERIFY(!Current()->hasText());
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    QVERIFY(Current()->hasImage());
    for (const QString &format : Current()->formats())
        QVERIFY2(!format.startsWith(QLatin1String("text/")), qPrintable(format));

    const QImage image = QGuiApplication::clipboard()->image();
    // The size is compared in device-independent units, so the test holds at any whole scale: at
    // ratio 2 the image has 250 x 74 pixels and still measures 125 x 37.
    QCOMPARE(image.deviceIndependentSize().toSize(), QSize(125, 37));
    QCOMPARE(PixelsOtherThan(image, qRgb(255, 128, 0)), 0);
}

void tst_ClipboardCopy::copyReplacesEveryForeignFormat()
{
    auto *foreign = new QMimeData;
    foreign->setText(QStringLiteral("old"));
    foreign->setHtml(QStringLiteral("<b>old</b>"));
    foreign->setData(QStringLiteral("application/x-other"), "x");
    foreign->setImageData(QImage(4, 4, QImage::Format_RGB32));
    // The clipboard takes ownership of the object, so it is neither deleted nor used again here;
    // the second half needs a new one.
    QGuiApplication::clipboard()->setMimeData(foreign);

    ClipboardCopyText(QStringLiteral("#FF8000"));
    QCOMPARE(Current()->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FF8000"));

    auto *again = new QMimeData;
    again->setText(QStringLiteral("old"));
    again->setHtml(QStringLiteral("<b>old</b>"));
    QGuiApplication::clipboard()->setMimeData(again);

    // Also takes the path without a widget. The high byte is blue, so 0xFF0000 must come out as 0,
    // 0, 255.
    ClipboardCopySwatch(0xFF0000, nullptr);
    QVERIFY(!Current()->hasText());
    QVERIFY(!Current()->hasHtml());
    QCOMPARE(PixelsOtherThan(QGuiApplication::clipboard()->image(), qRgb(0, 0, 255)), 0);
}

void tst_ClipboardCopy::eachCopyIsOneChange()
{
    // A separate clear would announce an empty clipboard to other programs
    // first; a copy is one replacement.
    QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    QVERIFY(changed.isValid());

    ClipboardCopyText(QStringLiteral("&&H0080FF"));
    QCOMPARE(changed.count(), 1);
    QWidget swatch;
    ClipboardCopySwatch(0x0080FF, &swatch);
    QCOMPARE(changed.count(), 2);
    ClipboardCopyText(QStringLiteral("FF8000"));
    QCOMPARE(changed.count(), 3);
}

void tst_ClipboardCopy::swatchFollowsTheScreenRatio()
{
    // Run once as it is and once with QT_SCALE_FACTOR=2 (see the fragment).
    const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                               : 1.0;
    QWidget swatch;
    swatch.resize(130, 40);
    swatch.show();
    // The window has to be on screen before its screen's ratio is read and the swatch copied.
    QVERIFY(QTest::qWaitForWindowExposed(&swatch));
    // A precondition: if the platform did not take up the scale factor, the sizes below would be
    // measured against the wrong ratio.
    QCOMPARE(swatch.screen()->devicePixelRatio(), expected);

    ClipboardCopySwatch(0x00FF00, &swatch);
    const QImage image = QGuiApplication::clipboard()->image();
    QCOMPARE(image.size(), QSize(qRound(125 * expected), qRound(37 * expected)));
    QCOMPARE(PixelsOtherThan(image, qRgb(0, 255, 0)), 0);
}

void tst_ClipboardCopy::swatchWithoutWidgetUsesThePrimaryScreen()
{
    // Three different bytes show up any swap of channels: the low byte 0x12 is red, 0x34 green and
    // 0x56 blue.
    ClipboardCopySwatch(0x563412, nullptr);
    const QImage image = QGuiApplication::clipboard()->image();
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    QCOMPARE(image.size(), QSize(qRound(125 * ratio), qRound(37 * ratio)));
    QCOMPARE(PixelsOtherThan(image, qRgb(0x12, 0x34, 0x56)), 0);
}

// The tests create widgets, which need the full QApplication this macro sets up in a build with Qt
// Widgets.
QTEST_MAIN(tst_ClipboardCopy)
#include "tst_clipboardcopy.moc"
