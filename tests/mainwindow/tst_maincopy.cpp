// The twelve copy commands of the main window: six clicks and six menu items.
#include "support/MainWindowTest.h"
#include "support/Pixels.h"

#include "widgets/ClickLabel.h"
#include "widgets/PictureBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

using namespace tintora;
using namespace tintora::test;

namespace
{

// A copy of what the clipboard held at one moment. The QMimeData itself belongs to the clipboard
// and can be gone after the next copy, so results to be compared later must be kept here.
struct Contents {
    QStringList formats;
    QString text;
    QImage image;
};

// Returns empty fields when the clipboard offers no data, and a null image when it holds only
// text, so callers can compare without checking first.
Contents Clip()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    Contents c;
    if (!data)
        return c;
    c.formats = data->formats();
    c.text = data->text();
    if (data->hasImage())
        c.image = qvariant_cast<QImage>(data->imageData());
    return c;
}

void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

// Copies by clicking labels and swatches and by menu item, then reads the clipboard back through
// Clip(). The expected texts and pixels all rest on the colour 255, 128, 0 set in windowOpened().
class tst_MainCopy : public MainWindowTest
{
    Q_OBJECT
  private slots:
    void texts_data();
    void texts();
    void swatches();
    void clickAndMenuAgree();

  protected:
    // Orange has three different components, so a swapped order shows up in the copied text.
    void windowOpened() override { SetColor(w, 255, 128, 0); }
};

// The hex text follows the chosen notation: Visual Basic puts blue first, so 255, 128, 0 becomes
// &H0080FF.
void tst_MainCopy::texts_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("hex");
    QTest::newRow("HTML") << "mnuOptionsHexNotationHTML"
                          << "#FF8000";
    QTest::newRow("Visual Basic") << "mnuOptionsHexNotationVisualBasic"
                                  << "&H0080FF";
    QTest::newRow("None") << "mnuOptionsHexNotationNone"
                          << "FF8000";
}

// The hex labels must copy just the value, without the "Hex  = " caption, and the RGB labels
// likewise. Selected and nearest colour give the same text here.
void tst_MainCopy::texts()
{
    QFETCH(QString, notation);
    QFETCH(QString, hex);
    w->findChild<QAction *>(notation)->trigger();
    for (ClickLabel *label :
         {Find<ClickLabel>(w, "lblSelectedColorHex"), Find<ClickLabel>(w, "lblNearestSolidColorHex")}) {
        Click(label);
        QCOMPARE(Clip().text, hex);
        Click(label); // again: the same text, still one ampersand at most
        QCOMPARE(Clip().text, hex);
        QVERIFY(!Clip().formats.contains(QStringLiteral("application/x-qt-image")));
    }
    for (ClickLabel *label :
         {Find<ClickLabel>(w, "lblSelectedColorRGB"), Find<ClickLabel>(w, "lblNearestSolidColorRGB")}) {
        Click(label);
        QCOMPARE(Clip().text, QStringLiteral("255, 128, 0"));
    }
    // Nothing in the window changed by copying.
    QCOMPARE(Find<PictureBox>(w, "picSelectedColor")->backColor(), QColor(255, 128, 0));
    QCOMPARE(w->txtRGB(2)->text(), QStringLiteral("128"));
}

void tst_MainCopy::swatches()
{
    for (PictureBox *swatch :
         {Find<PictureBox>(w, "picSelectedColor"), Find<PictureBox>(w, "picNearestSolidColor")}) {
        // Puts text on the clipboard first, so the check below can tell whether the picture
        // replaced it or was merely added.
        Click(Find<ClickLabel>(w, "lblSelectedColorRGB"));
        Click(swatch);
        const Contents c = Clip();
        QVERIFY(!c.image.isNull());
        QVERIFY2(!c.formats.contains(QStringLiteral("text/plain")), "text left beside the picture");
        // The image is sized in device pixels. Dividing by the ratio gives the 125 by 37 of the
        // layout on any screen; at a ratio of 2 the image is 250 by 74.
        QCOMPARE(c.image.size() / c.image.devicePixelRatio(), QSize(125, 37));
        QCOMPARE(PixelsOtherThan(c.image, qRgb(255, 128, 0)), 0);
    }
}

// Pairs each control with its menu item and requires the same formats, text and image from both.
void tst_MainCopy::clickAndMenuAgree()
{
    Item(w, "mnuOptionsHexNotationVisualBasic")->trigger();
    const std::pair<QWidget *, QAction *> pairs[] = {
        {Find<PictureBox>(w, "picSelectedColor"), Item(w, "mnuEditCopySelectedColorSwatch")},
        {Find<ClickLabel>(w, "lblSelectedColorHex"), Item(w, "mnuEditCopySelectedColorHexValue")},
        {Find<ClickLabel>(w, "lblSelectedColorRGB"), Item(w, "mnuEditCopySelectedColorRGBValues")},
        {Find<PictureBox>(w, "picNearestSolidColor"), Item(w, "mnuEditCopyNearestSolidColorSwatch")},
        {Find<ClickLabel>(w, "lblNearestSolidColorHex"), Item(w, "mnuEditCopyNearestSolidHexValue")},
        {Find<ClickLabel>(w, "lblNearestSolidColorRGB"), Item(w, "mnuEditCopyNearestSolidRGBColor")},
    };
    for (const auto &[control, item] : pairs) {
        // The filler text is put back before each copy, so a command that does nothing is noticed.
        // Only the click is compared with the filler; the menu's result is covered by having to
        // equal the click's.
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        Click(control);
        const Contents byClick = Clip();
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        item->trigger();
        const Contents byMenu = Clip();
        QVERIFY2(byClick.text != QStringLiteral("something else"), qPrintable(item->objectName()));
        QCOMPARE(byMenu.formats, byClick.formats);
        QCOMPARE(byMenu.text, byClick.text);
        QCOMPARE(byMenu.image, byClick.image);
    }
    Find<ClickLabel>(w, "lblSelectedColorHex")->setFocus();
    Click(Find<ClickLabel>(w, "lblSelectedColorHex"));
    QCOMPARE(Clip().text, QStringLiteral("&H0080FF"));
}

QTEST_MAIN(tst_MainCopy)
#include "tst_maincopy.moc"
