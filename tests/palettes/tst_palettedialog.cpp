/*
 * Opens the 48- and 125-colour palette dialogs, drives them with simulated mouse and key events,
 * and checks the marked cell, the colour handed back, the focus and the drawn pixels. Open builds
 * an owner window with three logging text boxes, connects the dialog to them and shows it without
 * blocking; OpenForKeys adds an active window and focus on the grid. Known holds the expected
 * geometry, which At and CellInterior turn into pixel positions, and Shot reads the painted
 * picture back. Nearly all tests run for both palettes through an is48 column, and compare the
 * owner's log with HandBack or with literal colours.
 */
#include "palettes/PaletteDialog.h"
#include "palettes/PalettePicture.h"
#include "palettes/frmPalette125.h"
#include "palettes/frmPalette48.h"
#include "palettetables/PaletteTables.h"
#include "support/PaletteTestPrint.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

using tintora::PaletteCell;
using tintora::PaletteColor;
using tintora::PaletteDialog;
using Cell = std::optional<PaletteCell>;

namespace
{

// What the tests know of each palette, written out independently of the code.
struct Known {
    int columns, rows;
    // Size of the drawing area in picture units, where one cell is one unit and the first cell
    // starts at 1.0. For the 48 colours 7.828 is less than 8 columns, so the last column is partly
    // cut off; the same holds for 5.82 and 6 rows.
    double scaleWidth, scaleHeight;
    QSize picture; // outer size in pixels at 96 DPI
    // Offsets of the black lines from the drawing area's corner, one more than there are cells:
    // cell n lies between entries n - 1 and n.
    std::vector<int> linesX, linesY;
};

const Known &Info(bool is48)
{
    static const Known k48{8,
                           6,
                           7.828,
                           5.82,
                           QSize(186, 133),
                           {0, 23, 47, 70, 93, 116, 139, 162, 185},
                           {0, 23, 44, 66, 89, 110, 132}};
    // The cells are an even 16 pixels here, so the lines are computed. Both loops include their
    // end value: 0 to 400 gives 26 lines for 25 columns, and 0 to 80 gives 6 for 5 rows.
    static const Known k125 = [] {
        Known k{25, 5, 25.0, 5.0, QSize(405, 85), {}, {}};
        for (int x = 0; x <= 400; x += 16)
            k.linesX.push_back(x);
        for (int y = 0; y <= 80; y += 16)
            k.linesY.push_back(y);
        return k;
    }();
    return is48 ? k48 : k125;
}

const tintora::PaletteTable &Table(bool is48)
{
    return is48 ? tintora::Palette48Table() : tintora::Palette125Table();
}

// Pixels of sunken border on each side of the picture. Offsets in the drawing area need this added
// to become positions in picPalette.
constexpr int kBorder = 2;

// A stand-in for the main window: three boxes that log every change in order.
struct Owner {
    // Declared before the boxes because they are created as its children; it also deletes them.
    QWidget window;
    // The starting texts differ from the values the tests expect. textChanged stays silent when
    // the text does not change, so a box starting at 0 would log nothing when black is handed
    // back.
    QLineEdit *red = new QLineEdit(QStringLiteral("7"), &window);
    QLineEdit *green = new QLineEdit(QStringLiteral("8"), &window);
    QLineEdit *blue = new QLineEdit(QStringLiteral("9"), &window);
    QStringList log;

    Owner()
    {
        // The lambdas capture this, so an Owner must stay at one address while its boxes exist.
        // Each entry names the box, which lets the log prove the order of the writes as well as
        // their values.
        QObject::connect(red, &QLineEdit::textChanged, [this](const QString &t) { log << "red " + t; });
        QObject::connect(green, &QLineEdit::textChanged, [this](const QString &t) { log << "green " + t; });
        QObject::connect(blue, &QLineEdit::textChanged, [this](const QString &t) { log << "blue " + t; });
    }
    QStringList texts() const { return {red->text(), green->text(), blue->text()}; }
};

struct Opened {
    // Must stay above dialog: members are destroyed in reverse order, so the dialog goes before
    // the window that was passed to its constructor.
    Owner owner;
    std::unique_ptr<PaletteDialog> dialog;
    // These three point into the dialog and are valid only as long as it lives.
    QWidget *pic = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    bool is48 = true;
};

std::unique_ptr<Opened> Open(bool is48)
{
    // Held on the heap because the dialog gets addresses inside owner, which must not move when
    // the result is returned.
    auto o = std::make_unique<Opened>();
    o->is48 = is48;
    o->owner.window.setGeometry(100, 100, 640, 480);
    if (is48)
        o->dialog = std::make_unique<tintora::frmPalette48>(&o->owner.window);
    else
        o->dialog = std::make_unique<tintora::frmPalette125>(&o->owner.window);
    // Set before show, so the boxes are in place before any event can choose a colour.
    o->dialog->setHandBackBoxes(o->owner.red, o->owner.green, o->owner.blue);
    // The lookup goes by object name and gives null when no such child exists. Only opensFresh
    // checks the three pointers; the other tests use them straight away.
    o->pic = o->dialog->findChild<QWidget *>(QStringLiteral("picPalette"));
    o->ok = o->dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"));
    o->cancel = o->dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel"));
    // show returns at once, unlike exec, so the test itself can send the events and look at the
    // state between them.
    o->dialog->show();
    return o;
}

// A point of the picture's units in picPalette's pixels.
QPoint At(const Opened &o, double x, double y)
{
    // Scales units to pixels from an origin of 1.0. For X 4.5 in the 48 colours: the area is 186 -
    // 4 = 182 wide, 3.5 * 182 / 7.828 is 81.37, and floor plus border gives pixel 83, between the
    // lines at 72 and 95.
    const Known &k = Info(o.is48);
    const QSizeF area = o.pic->size() - QSize(2 * kBorder, 2 * kBorder);
    return QPoint(kBorder + int(std::floor((x - 1.0) * area.width() / k.scaleWidth)),
                  kBorder + int(std::floor((y - 1.0) * area.height() / k.scaleHeight)));
}

QPoint CellCentre(const Opened &o, int column, int row)
{
    // Half a unit into the cell. This is still visible in the cut cells: column 8 gives pixel 176,
    // while the drawing area runs to 183.
    return At(o, column + 0.5, row + 0.5);
}

void Select(const Opened &o, int column, int row)
{
    // Both events use the same point. It is the release that decides the cell, as
    // releaseBeyondVisibleEdge shows by pressing on one cell and releasing on another.
    const QPoint p = CellCentre(o, column, row);
    QTest::mousePress(o.pic, Qt::LeftButton, {}, p);
    QTest::mouseRelease(o.pic, Qt::LeftButton, {}, p);
}

// A real double click: press, release, double click, release.
void DoubleClick(const Opened &o, QPoint p)
{
    // The first press and release already mark the cell, so the double click finds a choice even
    // when nothing was marked before.
    QTest::mousePress(o.pic, Qt::LeftButton, {}, p);
    QTest::mouseRelease(o.pic, Qt::LeftButton, {}, p);
    QTest::mouseDClick(o.pic, Qt::LeftButton, {}, p);
    QTest::mouseRelease(o.pic, Qt::LeftButton, {}, p);
}

QStringList HandBack(PaletteColor c)
{
    // Same wording and order as Owner's log, so a wrong order or an extra write fails the
    // comparison just as a wrong value does.
    return {QStringLiteral("red %1").arg(c.red), QStringLiteral("green %1").arg(c.green),
            QStringLiteral("blue %1").arg(c.blue)};
}

// The picture as drawn, read back by logical pixel.
struct Shot {
    // Must be declared before dpr, whose initialiser reads the grabbed image.
    QImage image;
    double dpr = 1.0;

    // grab renders the widget into a pixmap at its device pixel ratio, so the image can be larger
    // than the widget's logical size. All positions are therefore multiplied by dpr.
    explicit Shot(QWidget *w) : image(w->grab().toImage()), dpr(image.devicePixelRatio()) {}
    QColor at(int x, int y) const { return image.pixelColor(int(x * dpr), int(y * dpr)); }
    // Device pixels of this colour inside a logical rectangle.
    int count(const QRect &logical, const QColor &c) const
    {
        int n = 0;
        const QRect device(int(logical.x() * dpr), int(logical.y() * dpr), int(logical.width() * dpr),
                           int(logical.height() * dpr));
        // QRect's bottom and right are the last pixels inside it, so both loops include them. An
        // empty rectangle gives no turns and a count of 0.
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                n += image.pixelColor(x, y) == c ? 1 : 0;
        return n;
    }
};

QColor ToQColor(PaletteColor c)
{
    return QColor(c.red, c.green, c.blue);
}

// The visible part of a cell's interior in picPalette's pixels, between its
// black lines and within the drawing area.
QRect CellInterior(bool is48, int column, int row)
{
    // Takes the pixels strictly between two lines, moves them by the border and clips them. For
    // column 8 of the 48 colours, the lines at 162 and 185 give 163 to 184, then 165 to 186, cut
    // to 165 to 183 by the drawing area. Without the clip the pixel counts would include the
    // border.
    const Known &k = Info(is48);
    const int left = k.linesX[std::size_t(column - 1)] + 1, right = k.linesX[std::size_t(column)] - 1;
    const int top = k.linesY[std::size_t(row - 1)] + 1, bottom = k.linesY[std::size_t(row)] - 1;
    const QRect area(QPoint(kBorder, kBorder), k.picture - QSize(2 * kBorder, 2 * kBorder));
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(kBorder, kBorder) & area;
}

} // namespace

class tst_PaletteDialog : public QObject
{
    Q_OBJECT

  private slots:
    // QtTest fills a table from the slot with the _data suffix and runs the slot of the same name
    // once for each row. Slots without such a partner run once.
    void opensFresh_data();
    void opensFresh();
    void selectThenOk_data();
    void selectThenOk();
    void enterWithoutChoiceDoesNothing_data();
    void enterWithoutChoiceDoesNothing();
    void enterPressesFocusedCancel_data();
    void enterPressesFocusedCancel();
    void enterAfterCancelHadFocusPressesOk_data();
    void enterAfterCancelHadFocusPressesOk();
    void rightPressClears_data();
    void rightPressClears();
    void middleButtonDoesNothing_data();
    void middleButtonDoesNothing();
    void releaseOutsideGrid_data();
    void releaseOutsideGrid();
    void releaseBeyondVisibleEdge_data();
    void releaseBeyondVisibleEdge();
    void closeHandsBackNothing_data();
    void closeHandsBackNothing();
    void doubleClickSelectsAndHandsBack_data();
    void doubleClickSelectsAndHandsBack();
    void doubleClickWithoutChoiceDoesNothing();
    void nextOpeningStartsFresh();
    void picturePixels_data();
    void picturePixels();
    void tickPixels_data();
    void tickPixels();
    void keyboardOnly_data();
    void keyboardOnly();
    void cursorOnlyFromTheKeyboard_data();
    void cursorOnlyFromTheKeyboard();
    void escapeAfterKeyboardMark_data();
    void escapeAfterKeyboardMark();
    void tabOrder_data();
    void tabOrder();
    void cursorPixels_data();
    void cursorPixels();
};

void tst_PaletteDialog::opensFresh_data()
{
    QTest::addColumn<bool>("is48");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    // The outer sizes less a 3-pixel frame and a 16-pixel caption; the designed
    // heights would cut the buttons, so the height grows to hold them with the
    // layout's 16-pixel top margin below them.
    QTest::newRow("48") << true << QStringLiteral("48 Color Palette") << QSize(210, 201);
    QTest::newRow("125") << false << QStringLiteral("125 Color Palette") << QSize(427, 153);
}

void tst_PaletteDialog::opensFresh()
{
    QFETCH(bool, is48);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    auto o = Open(is48);
    PaletteDialog &d = *o->dialog;
    QVERIFY(o->pic && o->ok && o->cancel);

    QCOMPARE(d.windowTitle(), caption);
    // Modality is checked on the shown dialog, though the tests never enter a modal loop.
    QVERIFY(d.isModal());
    QCOMPARE(d.windowType(), Qt::Tool);
    QVERIFY(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(d.size(), client);
    // Equal minimum, maximum and current size mean the user cannot resize the dialog, which keeps
    // the pixel positions used below fixed.
    QCOMPARE(d.minimumSize(), client);
    QCOMPARE(d.maximumSize(), client);

    // An empty optional means no cell is marked. The pending colour reads as black then, so the
    // colour alone cannot tell no choice from a chosen black.
    QCOMPARE(d.markedCell(), Cell());
    QCOMPARE(d.pendingColor(), (PaletteColor{0, 0, 0}));
    QVERIFY(!o->ok->isEnabled());
    // OK is the default button even while disabled. QDialog then gives Enter to it and nothing is
    // clicked, instead of passing Enter to Cancel.
    QVERIFY(o->ok->isDefault());
    QVERIFY(!o->cancel->isDefault());
    QCOMPARE(o->ok->text(), QStringLiteral("OK"));
    QCOMPARE(o->cancel->text(), QStringLiteral("Cancel"));

    // 15 twips a pixel on the offscreen screen.
    QCOMPARE(o->pic->size(), Info(is48).picture);
    QCOMPARE(o->ok->size(), QSize(89, 25));
    QCOMPARE(o->cancel->size(), QSize(89, 25));
    QVERIFY(o->ok->x() + o->ok->width() < o->cancel->x());
    for (QPushButton *b : {o->ok, o->cancel}) {
        QCOMPARE(b->font().pointSizeF(), 8.25);
        QVERIFY(!b->font().bold());
    }
    // The casts give the braced list a single element type, which the range loop needs. Each
    // widget must lie wholly inside the dialog, or its edge would be cut.
    for (QWidget *w : {o->pic, static_cast<QWidget *>(o->ok), static_cast<QWidget *>(o->cancel)})
        QVERIFY2(d.rect().contains(w->geometry()), qPrintable(w->objectName()));
    // Opening alone must not write to the owner's boxes.
    QCOMPARE(o->owner.log, QStringList());
}

void tst_PaletteDialog::selectThenOk_data()
{
    QTest::addColumn<bool>("is48");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QStringList>("expected");

    // Written as literals, not read from the table, so a wrong table entry fails here even though
    // the picture and the hand-back would agree with each other.
    const QStringList orange{"red 255", "green 224", "blue 192"};
    QTest::newRow("48 column 4 row 1, OK") << true << 4 << 1 << false << orange;
    QTest::newRow("48 column 4 row 1, Enter") << true << 4 << 1 << true << orange;
    // Black equals the pending colour of a fresh dialog, so this row proves that choosing it still
    // enables OK and writes three zeros.
    QTest::newRow("48 black") << true << 1 << 6 << false << QStringList{"red 0", "green 0", "blue 0"};
    QTest::newRow("48 last cell") << true << 8 << 6 << true << QStringList{"red 0", "green 0", "blue 64"};
    QTest::newRow("125 column 3 row 3")
        << false << 3 << 3 << false << QStringList{"red 255", "green 127", "blue 0"};
    QTest::newRow("125 column 4 row 4")
        << false << 4 << 4 << true << QStringList{"red 194", "green 146", "blue 0"};
    QTest::newRow("125 black") << false << 25 << 5 << false << QStringList{"red 0", "green 0", "blue 0"};
}

void tst_PaletteDialog::selectThenOk()
{
    QFETCH(bool, is48);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(bool, byEnter);
    QFETCH(QStringList, expected);

    auto o = Open(is48);
    // The spy has to exist before the clicks, as it records only signals emitted after its
    // construction.
    QSignalSpy accepted(o->dialog.get(), &QDialog::accepted);
    Select(*o, column, row);
    QCOMPARE(o->dialog->markedCell(), Cell(PaletteCell{column, row}));
    QVERIFY(o->ok->isEnabled());
    QCOMPARE(o->owner.log, QStringList()); // nothing before OK

    // The key goes to the dialog itself, not to a child, so it tests the default button; the mouse
    // click tests the button directly. Both ways must give the same log and result.
    if (byEnter)
        QTest::keyClick(o->dialog.get(), Qt::Key_Return);
    else
        QTest::mouseClick(o->ok, Qt::LeftButton);

    // Compares the whole list, so each box must have been written once, in the order red, green,
    // blue.
    QCOMPARE(o->owner.log, expected);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(o->dialog->result(), int(QDialog::Accepted));
    QVERIFY(!o->dialog->isVisible());
}

void tst_PaletteDialog::enterWithoutChoiceDoesNothing_data()
{
    QTest::addColumn<bool>("is48");
    // Holds the object name of the widget that receives the keys.
    QTest::addColumn<QString>("focus");
    QTest::newRow("48 focus on the picture") << true << QStringLiteral("picPalette");
    QTest::newRow("125 focus on the picture") << false << QStringLiteral("picPalette");
}

void tst_PaletteDialog::enterWithoutChoiceDoesNothing()
{
    QFETCH(bool, is48);
    QFETCH(QString, focus);
    auto o = Open(is48);
    QSignalSpy finished(o->dialog.get(), &QDialog::finished);
    // The key events are sent straight to this widget, wherever the real focus is; what it ignores
    // travels up to the dialog.
    QWidget *target = o->dialog->findChild<QWidget *>(focus);
    QVERIFY(target);
    // Return on the main keyboard and Enter on the keypad are different key codes, and neither may
    // close the dialog while nothing is marked.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(target, key);
    QCOMPARE(finished.count(), 0);
    QVERIFY(o->dialog->isVisible());
    QCOMPARE(o->owner.log, QStringList());
}

void tst_PaletteDialog::enterPressesFocusedCancel_data()
{
    QTest::addColumn<bool>("is48");
    QTest::addColumn<bool>("chosen");
    // The key is kept as an int in the table and cast back to Qt::Key when it is sent.
    QTest::addColumn<int>("key");
    QTest::newRow("48, a cell ticked, Return") << true << true << int(Qt::Key_Return);
    QTest::newRow("48, a cell ticked, keypad Enter") << true << true << int(Qt::Key_Enter);
    QTest::newRow("48, nothing ticked") << true << false << int(Qt::Key_Return);
    QTest::newRow("125, a cell ticked, Return") << false << true << int(Qt::Key_Return);
    QTest::newRow("125, nothing ticked") << false << false << int(Qt::Key_Return);
}

// Enter presses the focused button: on Cancel it cancels, whether or not a
// cell is ticked, and hands nothing back.
void tst_PaletteDialog::enterPressesFocusedCancel()
{
    QFETCH(bool, is48);
    QFETCH(bool, chosen);
    QFETCH(int, key);
    auto o = Open(is48);
    QSignalSpy rejected(o->dialog.get(), &QDialog::rejected);
    QSignalSpy accepted(o->dialog.get(), &QDialog::accepted);
    o->dialog->activateWindow();
    // Without an active window, setFocus would not show up in QApplication::focusWidget, and the
    // focus check below would fail for the wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(o->dialog.get()));
    if (chosen)
        Select(*o, 4, 1);
    // Makes sure both cases are real: with a cell ticked OK could take Enter, without one it could
    // not. Cancel must win in both.
    QCOMPARE(o->ok->isEnabled(), chosen);
    o->cancel->setFocus(Qt::TabFocusReason);
    // Proves that the focus really arrived, since the next line sends the key to whatever widget
    // holds it.
    QCOMPARE(QApplication::focusWidget(), o->cancel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!o->dialog->isVisible());
    QCOMPARE(o->owner.log, QStringList());
    // The boxes still hold their starting texts, so nothing was written.
    QCOMPARE(o->owner.texts(), (QStringList{"7", "8", "9"}));
}

void tst_PaletteDialog::enterAfterCancelHadFocusPressesOk_data()
{
    QTest::addColumn<bool>("is48");
    QTest::newRow("48") << true;
    QTest::newRow("125") << false;
}

// Once the focus has left Cancel, Enter is OK's again.
void tst_PaletteDialog::enterAfterCancelHadFocusPressesOk()
{
    QFETCH(bool, is48);
    auto o = Open(is48);
    QSignalSpy accepted(o->dialog.get(), &QDialog::accepted);
    o->dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(o->dialog.get()));
    Select(*o, 4, 1);
    // The focus visits Cancel and then returns to the picture. The earlier visit must not leave
    // Cancel as the button that Enter presses.
    o->cancel->setFocus(Qt::TabFocusReason);
    o->pic->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), o->pic);
    // One Return is enough because the cell is already marked; on an unmarked cell under the
    // cursor the first Enter would only mark it.
    QTest::keyClick(o->pic, Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(o->owner.log, HandBack(Table(is48).at(4, 1)));
}

void tst_PaletteDialog::rightPressClears_data()
{
    QTest::addColumn<bool>("is48");
    QTest::newRow("48") << true;
    QTest::newRow("125") << false;
}

void tst_PaletteDialog::rightPressClears()
{
    QFETCH(bool, is48);
    auto o = Open(is48);
    QSignalSpy finished(o->dialog.get(), &QDialog::finished);
    Select(*o, 2, 3);
    QVERIFY(o->ok->isEnabled());

    // The press is on (5,2) while the mark is on (2,3): a right press clears the choice wherever
    // on the grid it lands. The state is read before the release to show that the press alone does
    // it.
    QTest::mousePress(o->pic, Qt::RightButton, {}, CellCentre(*o, 5, 2));
    QCOMPARE(o->dialog->markedCell(), Cell());
    QVERIFY(!o->ok->isEnabled());
    // The release must not mark the cell under it, as a left release would.
    QTest::mouseRelease(o->pic, Qt::RightButton, {}, CellCentre(*o, 5, 2));
    QCOMPARE(o->dialog->markedCell(), Cell());
    QVERIFY(!o->ok->isEnabled());

    // Enter now does nothing, with the focus on the picture or the dialog.
    QTest::keyClick(o->dialog.get(), Qt::Key_Return);
    QTest::keyClick(o->pic, Qt::Key_Return);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(o->owner.log, QStringList());

    // A double click on another cell then selects it and hands it back.
    DoubleClick(*o, CellCentre(*o, 3, 1));
    QCOMPARE(o->owner.log, HandBack(Table(is48).at(3, 1)));
    QCOMPARE(o->dialog->result(), int(QDialog::Accepted));
}

void tst_PaletteDialog::middleButtonDoesNothing_data()
{
    // Called as a plain function, it adds its column and rows to the table of the test now being
    // prepared.
    rightPressClears_data();
}

void tst_PaletteDialog::middleButtonDoesNothing()
{
    QFETCH(bool, is48);
    auto o = Open(is48);
    QTest::mouseClick(o->pic, Qt::MiddleButton, {}, CellCentre(*o, 2, 2));
    QCOMPARE(o->dialog->markedCell(), Cell());
    QVERIFY(!o->ok->isEnabled());

    // Marks a cell first, so the middle button is also shown not to move or clear an existing
    // choice.
    Select(*o, 1, 2);
    const QPoint other = CellCentre(*o, 4, 4);
    QTest::mouseClick(o->pic, Qt::MiddleButton, {}, other);
    // A middle double click on another cell must neither choose that cell nor hand back the marked
    // one.
    QTest::mouseDClick(o->pic, Qt::MiddleButton, {}, other);
    QTest::mouseRelease(o->pic, Qt::MiddleButton, {}, other);
    QCOMPARE(o->dialog->markedCell(), Cell(PaletteCell{1, 2}));
    QVERIFY(o->ok->isEnabled());
    QVERIFY(o->dialog->isVisible());
    QCOMPARE(o->owner.log, QStringList());
}

void tst_PaletteDialog::releaseOutsideGrid_data()
{
    QTest::addColumn<bool>("is48");
    QTest::addColumn<bool>("chosenBefore");
    QTest::addColumn<QPoint>("release");

    // Two palettes, with and without an earlier choice, times six points make 24 rows. The names
    // are built to be distinct, such as "48 above" and "48 chosen above".
    for (bool is48 : {true, false}) {
        for (bool chosen : {false, true}) {
            const QString prefix = QStringLiteral("%1%2 ").arg(is48 ? "48" : "125", chosen ? " chosen" : "");
            QTest::newRow(qPrintable(prefix + "above")) << is48 << chosen << QPoint(40, -30);
            QTest::newRow(qPrintable(prefix + "left")) << is48 << chosen << QPoint(-25, 20);
            QTest::newRow(qPrintable(prefix + "far below")) << is48 << chosen << QPoint(60, 900);
            QTest::newRow(qPrintable(prefix + "far right")) << is48 << chosen << QPoint(2000, 20);
            // Inside the widget but one pixel before the drawing area, which starts at 2. In units
            // that is X 0.957, below the first cell.
            QTest::newRow(qPrintable(prefix + "in the border")) << is48 << chosen << QPoint(1, 1);
            QTest::newRow(qPrintable(prefix + "far away")) << is48 << chosen << QPoint(-30000, 30000);
        }
    }
}

void tst_PaletteDialog::releaseOutsideGrid()
{
    QFETCH(bool, is48);
    QFETCH(bool, chosenBefore);
    QFETCH(QPoint, release);

    auto o = Open(is48);
    if (chosenBefore)
        Select(*o, 3, 2);
    // Either empty or (3,2). The colour is kept as well, since it could change without the mark
    // moving.
    const Cell before = o->dialog->markedCell();
    const PaletteColor pending = o->dialog->pendingColor();

    // The press is on a valid cell, (5,4), and only the release is off the grid. A dialog that
    // marked on the press would fail here.
    QTest::mousePress(o->pic, Qt::LeftButton, {}, CellCentre(*o, 5, 4));
    QTest::mouseRelease(o->pic, Qt::LeftButton, {}, release);
    QCOMPARE(o->dialog->markedCell(), before);
    QCOMPARE(o->dialog->pendingColor(), pending);
    // OK follows the earlier choice: it stays enabled if there was one and disabled if not.
    QCOMPARE(o->ok->isEnabled(), chosenBefore);
}

void tst_PaletteDialog::releaseBeyondVisibleEdge_data()
{
    QTest::addColumn<bool>("is48");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<Cell>("expected");

    // 48: the drawing area ends at pixel 184 (X 8.828) and the grid at 188 (X 9).
    QTest::newRow("48 right of the visible edge") << true << QPoint(187, 12) << Cell(PaletteCell{8, 1});
    // Pixel 134 lies below the 133-pixel picture, yet 132 * 5.82 / 129 + 1 is 6.96, which is still
    // row 6. A release counts by its place in the grid, not by what is visible.
    QTest::newRow("48 below the visible edge") << true << QPoint(12, 134) << Cell(PaletteCell{1, 6});
    QTest::newRow("48 beyond both edges") << true << QPoint(187, 134) << Cell(PaletteCell{8, 6});
    QTest::newRow("48 at the visible right edge") << true << QPoint(183, 60) << Cell(PaletteCell{8, 3});
    // Three pixels further right than the hit at 187: 188 * 7.828 / 182 + 1 is 9.09, and there is
    // no ninth column.
    QTest::newRow("48 past the grid to the right") << true << QPoint(190, 12) << Cell();
    QTest::newRow("48 past the grid below") << true << QPoint(12, 137) << Cell();
    // 125: the drawing area is the grid; X reaches 26 at pixel 403.
    QTest::newRow("125 last pixel column") << false << QPoint(402, 82) << Cell(PaletteCell{25, 5});
    // The area is 405 - 4 = 401 wide, so 401 * 25 / 401 + 1 is exactly 26, one past the last
    // column. Pixel 402 gives 25.94 and still hits.
    QTest::newRow("125 outer right edge") << false << QPoint(403, 40) << Cell();
    // The same limit downwards: 81 * 5 / 81 + 1 is 6, one past the last row.
    QTest::newRow("125 outer bottom edge") << false << QPoint(200, 83) << Cell();
}

void tst_PaletteDialog::releaseBeyondVisibleEdge()
{
    QFETCH(bool, is48);
    QFETCH(QPoint, release);
    QFETCH(Cell, expected);

    auto o = Open(is48);
    // Pressed on (2,2) in each row, a cell that is never the expected one, so the result can only
    // come from the release.
    QTest::mousePress(o->pic, Qt::LeftButton, {}, CellCentre(*o, 2, 2));
    QTest::mouseRelease(o->pic, Qt::LeftButton, {}, release);
    QCOMPARE(o->dialog->markedCell(), expected);
    // OK must be enabled exactly when a cell is marked.
    QCOMPARE(o->ok->isEnabled(), expected.has_value());
    if (expected)
        QCOMPARE(o->dialog->pendingColor(), Table(is48).at(expected->column, expected->row));
}

void tst_PaletteDialog::closeHandsBackNothing_data()
{
    QTest::addColumn<bool>("is48");
    // Names the way of closing; the test treats anything but "cancel" and "escape" as the close
    // box.
    QTest::addColumn<QString>("how");
    for (bool is48 : {true, false}) {
        const char *p = is48 ? "48 " : "125 ";
        QTest::newRow(qPrintable(p + QStringLiteral("Cancel"))) << is48 << QStringLiteral("cancel");
        QTest::newRow(qPrintable(p + QStringLiteral("Escape"))) << is48 << QStringLiteral("escape");
        QTest::newRow(qPrintable(p + QStringLiteral("close box"))) << is48 << QStringLiteral("close");
    }
}

void tst_PaletteDialog::closeHandsBackNothing()
{
    QFETCH(bool, is48);
    QFETCH(QString, how);
    auto o = Open(is48);
    QSignalSpy rejected(o->dialog.get(), &QDialog::rejected);
    // A cell is marked first, so there is a colour that could wrongly be handed back.
    Select(*o, 4, 1);
    if (how == QLatin1String("cancel"))
        QTest::mouseClick(o->cancel, Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(o->dialog.get(), Qt::Key_Escape);
    else
        QVERIFY(o->dialog->close());

    // All three ways must end in one rejected signal. For the close box this works because QDialog
    // turns the close event of a visible dialog into a reject.
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(o->dialog->result(), int(QDialog::Rejected));
    QVERIFY(!o->dialog->isVisible());
    QCOMPARE(o->owner.log, QStringList());
    QCOMPARE(o->owner.texts(), (QStringList{"7", "8", "9"}));
}

void tst_PaletteDialog::doubleClickSelectsAndHandsBack_data()
{
    QTest::addColumn<bool>("is48");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("48 olive") << true << 5 << 4;
    QTest::newRow("125 top-left") << false << 1 << 1;
    QTest::newRow("125 column 13 row 5") << false << 13 << 5;
}

void tst_PaletteDialog::doubleClickSelectsAndHandsBack()
{
    QFETCH(bool, is48);
    QFETCH(int, column);
    QFETCH(int, row);
    auto o = Open(is48);
    QSignalSpy accepted(o->dialog.get(), &QDialog::accepted);
    Select(*o, 1, 1); // an earlier choice is replaced by the double-clicked one
    DoubleClick(*o, CellCentre(*o, column, row));
    // Only the double-clicked colour may appear. The earlier choice of (1,1) was marked but never
    // handed back, so it leaves no entries.
    QCOMPARE(o->owner.log, HandBack(Table(is48).at(column, row)));
    // The four events of DoubleClick must accept once, not a second time for the release at the
    // end.
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!o->dialog->isVisible());
}

void tst_PaletteDialog::doubleClickWithoutChoiceDoesNothing()
{
    auto o = Open(true);
    QSignalSpy finished(o->dialog.get(), &QDialog::finished);
    DoubleClick(*o, QPoint(1, 1)); // on the border: no cell
    // No cell was hit and none was marked before, so the double click has nothing to hand back and
    // must leave the dialog open.
    QCOMPARE(finished.count(), 0);
    QVERIFY(o->dialog->isVisible());
    QVERIFY(!o->ok->isEnabled());
    QCOMPARE(o->owner.log, QStringList());
}

void tst_PaletteDialog::nextOpeningStartsFresh()
{
    for (bool is48 : {true, false}) {
        {
            // The inner block destroys the first dialog before the second is built, so a mark
            // could survive only in state outside the dialog object.
            auto first = Open(is48);
            Select(*first, 2, 2);
            QTest::mouseClick(first->cancel, Qt::LeftButton);
        }
        auto second = Open(is48);
        QCOMPARE(second->dialog->markedCell(), Cell());
        QVERIFY(!second->ok->isEnabled());
        QCOMPARE(second->dialog->pendingColor(), (PaletteColor{0, 0, 0}));
        // No tick anywhere: the cell that was marked shows its colour alone.
        const QRect interior = CellInterior(is48, 2, 2);
        const Shot shot(second->pic);
        const QColor cell = ToQColor(Table(is48).at(2, 2));
        // The expected number is the cell's area in device pixels: for (2,2) of the 48 colours 23
        // * 20 = 460 at a ratio of 1. A single tick pixel would make the count too small.
        QCOMPARE(shot.count(interior, cell), int(interior.width() * interior.height() * shot.dpr * shot.dpr));
    }
}

void tst_PaletteDialog::picturePixels_data()
{
    rightPressClears_data();
}

void tst_PaletteDialog::picturePixels()
{
    QFETCH(bool, is48);
    auto o = Open(is48);
    const Known &k = Info(is48);
    // A freshly opened dialog has no tick, so one grab serves all the checks below.
    const Shot shot(o->pic);
    const int w = o->pic->width(), h = o->pic->height();

    // Every cell's centre in its exact colour.
    for (int row = 1; row <= k.rows; ++row) {
        for (int column = 1; column <= k.columns; ++column) {
            // The centre of the visible part, so the cut cells at the right and bottom are sampled
            // within the drawing area too.
            const QPoint centre = CellInterior(is48, column, row).center();
            const QColor expected = ToQColor(Table(is48).at(column, row));
            QVERIFY2(shot.at(centre.x(), centre.y()) == expected,
                     qPrintable(QStringLiteral("column %1, row %2: %3")
                                    .arg(column)
                                    .arg(row)
                                    .arg(shot.at(centre.x(), centre.y()).name())));
        }
    }
    // The black lines that the drawing area shows.
    const QColor black(Qt::black);
    for (int x : k.linesX) {
        // Skips lines that the drawing area cuts off. For the 48 colours the limit is 182, so the
        // line at 185 is left out; for the 125 colours it is 401, and the line at 400 is checked.
        // Ten pixels down lies inside the first row, so only vertical lines are met.
        if (x < w - 2 * kBorder)
            QCOMPARE(shot.at(kBorder + x, kBorder + 10), black);
    }
    for (int y : k.linesY) {
        // The same for horizontal lines: 132 is beyond the 48 colours' limit of 129, while 80 is
        // within the 125 colours' limit of 81.
        if (y < h - 2 * kBorder)
            QCOMPARE(shot.at(kBorder + 10, kBorder + y), black);
    }
    // A sunken border: dark grey and black above and left, white and light grey below and right.
    QCOMPARE(shot.at(0, h / 2), QColor(128, 128, 128));
    QCOMPARE(shot.at(w / 2, 0), QColor(128, 128, 128));
    QCOMPARE(shot.at(1, h / 2), black);
    QCOMPARE(shot.at(w / 2, 1), black);
    QCOMPARE(shot.at(w - 1, h / 2), QColor(255, 255, 255));
    QCOMPARE(shot.at(w / 2, h - 1), QColor(255, 255, 255));
    QCOMPARE(shot.at(w - 2, h / 2), QColor(192, 192, 192));
    QCOMPARE(shot.at(w / 2, h - 2), QColor(192, 192, 192));
    if (is48) {
        // The image is cut by the drawing area: its last line (x 185, y 132) is hidden.
        QCOMPARE(shot.at(w - 3, 40), ToQColor(Table(true).at(8, 2)));
        // The last visible pixel row, 133 - 3 = 130, shows the colour of row 6 instead of a black
        // line. X 40 is 38 in the drawing area, between the lines at 23 and 47, hence column 2.
        QCOMPARE(shot.at(40, h - 3), ToQColor(Table(true).at(2, 6)));
    }
}

void tst_PaletteDialog::tickPixels_data()
{
    QTest::addColumn<bool>("is48");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("mark");

    // On a mid grey, 255 minus each channel would give almost the same grey, so white is expected
    // there.
    QTest::newRow("48 mid grey, white tick") << true << 1 << 4 << QColor(255, 255, 255);
    QTest::newRow("48 white, black tick") << true << 1 << 1 << QColor(0, 0, 0);
    QTest::newRow("48 olive") << true << 5 << 4 << QColor(191, 191, 255);
    // Each channel is 255 minus the cell's: 255, 224, 192 becomes 0, 31, 63.
    QTest::newRow("48 light orange") << true << 4 << 1 << QColor(0, 31, 63);
    QTest::newRow("48 partly hidden last cell") << true << 8 << 6 << QColor(255, 255, 191);
    QTest::newRow("125 top-left") << false << 1 << 1 << QColor(0, 128, 128);
    QTest::newRow("125 mid grey, white tick") << false << 25 << 3 << QColor(255, 255, 255);
    QTest::newRow("125 black, white tick") << false << 25 << 5 << QColor(255, 255, 255);
}

void tst_PaletteDialog::tickPixels()
{
    QFETCH(bool, is48);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QColor, mark);

    auto o = Open(is48);
    // For a partly hidden cell this is only its visible part, so the bounds and sums below hold
    // for it as well.
    const QRect interior = CellInterior(is48, column, row);
    const QColor cell = ToQColor(Table(is48).at(column, row));
    Select(*o, column, row);

    // The corner of the tick, (c + 0.4, r + 0.7), and a point on each stroke.
    const auto near = [&](const Shot &shot, double x, double y) {
        // Looks at a block of three by three pixels round the point, which allows the stroke to be
        // one pixel off through rounding.
        const QPoint p = At(*o, x, y);
        return shot.count(QRect(p - QPoint(1, 1), QSize(3, 3)), mark) > 0;
    };
    for (int paint = 0; paint < 2; ++paint) { // drawn again on every paint
        const Shot shot(o->pic);
        // The corner where the strokes meet. For column 1, row 4 of the 48 colours, (1.4, 4.7)
        // becomes pixel (11, 84).
        QVERIFY(near(shot, column + 0.4, row + 0.7));
        QVERIFY(near(shot, column + 0.35, row + 0.6));
        QVERIFY(near(shot, column + 0.6, row + 0.5));
        QVERIFY(near(shot, column + 0.8, row + 0.3));
        // Thin strokes: some pixels of the cell, far from all of them.
        const int marked = shot.count(interior, mark);
        const int all = int(interior.width() * interior.height() * shot.dpr * shot.dpr);
        // Enough pixels for a real tick, but far from a fill: a cell of 22 * 22 = 484 pixels must
        // have at least 12 marked and fewer than 121. The lower bound grows with the ratio itself,
        // as the length of a stroke does.
        QVERIFY2(marked >= (is48 ? 12 : 8) * shot.dpr && marked < all / 4,
                 qPrintable(QString::number(marked)));
        // Mark and cell colour must add up to the whole interior. Pixels blended between the two
        // would count as neither, so this also demands strokes without smoothing.
        QCOMPARE(marked + shot.count(interior, cell), all);
        // The rest of the picture is untouched: the next cell keeps its colour throughout.
        const int nextColumn = column == 1 ? 2 : column - 1;
        // The neighbour to the left, or column 2 when the tick is in column 1, which has none.
        const QRect next = CellInterior(is48, nextColumn, row);
        QCOMPARE(shot.count(next, ToQColor(Table(is48).at(nextColumn, row))),
                 int(next.width() * next.height() * shot.dpr * shot.dpr));
    }

    QTest::mousePress(o->pic, Qt::RightButton, {}, CellCentre(*o, column, row));
    const Shot cleared(o->pic);
    // The right press alone removes the tick on the next paint; no release is sent.
    QCOMPARE(cleared.count(interior, mark), 0);
}

namespace
{

tintora::PalettePicture *Picture(const Opened &o)
{
    // Gives null when picPalette is of another class. Open keeps it as a plain QWidget because
    // only the keyboard tests need the cursor methods.
    return qobject_cast<tintora::PalettePicture *>(o.pic);
}

// Opened and active, with the focus brought to the picture by Tab.
std::unique_ptr<Opened> OpenForKeys(bool is48)
{
    auto o = Open(is48);
    o->dialog->activateWindow();
    // QVERIFY cannot be used here, since on failure it returns without a value and this function
    // has to return one. qFatal ends the whole run instead.
    if (!QTest::qWaitForWindowActive(o->dialog.get()))
        qFatal("the palette never became active");
    // Cancel is last in the tab order, so one Tab from it wraps round to the picture. The focus
    // has to arrive by key, as that is what makes the cursor show at once.
    o->cancel->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(o->cancel, Qt::Key_Tab);
    return o;
}

} // namespace

void tst_PaletteDialog::keyboardOnly_data()
{
    QTest::addColumn<bool>("is48");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    // Plain ints, because the rows below use a negative value to mean a key from the keypad.
    const int right = Qt::Key_Right, left = Qt::Key_Left, up = Qt::Key_Up, down = Qt::Key_Down;
    QTest::newRow("48: three to the right") << true << QList<int>{right, right, right} << 4 << 1;
    QTest::newRow("48: left from the first cell is the last") << true << QList<int>{left} << 8 << 6;
    // End goes to (8,6), four times Up to (8,2), and Right then wraps to (1,3).
    QTest::newRow("48: right at a row's end goes on in the next")
        << true << QList<int>{int(Qt::Key_End), up, up, up, up, right} << 1 << 3;
    QTest::newRow("48: end") << true << QList<int>{int(Qt::Key_End)} << 8 << 6;
    QTest::newRow("125: down and right") << false << QList<int>{down, down, down, right} << 2 << 4;
    // Right goes to (2,1); Up from the top of column 2 then wraps to the foot of column 1.
    QTest::newRow("125: up at the top is the column before's foot")
        << false << QList<int>{right, up} << 1 << 5;
    // Four times Down reaches the foot at (1,5), and the fifth goes on to (2,1).
    QTest::newRow("125: down at the foot goes on in the next column")
        << false << QList<int>{down, down, down, down, down} << 2 << 1;
    QTest::newRow("125: home after end")
        << false << QList<int>{int(Qt::Key_End), int(Qt::Key_Home)} << 1 << 1;
    // Arrows from the keypad carry KeypadModifier and must move the cursor just the same.
    QTest::newRow("125: keypad arrows") << false << QList<int>{-right, -right} << 3 << 1;
}

// Tab to the grid, move, Space marks, Enter on the marked cell is OK.
void tst_PaletteDialog::keyboardOnly()
{
    QFETCH(bool, is48);
    QFETCH(QList<int>, keys);
    QFETCH(int, column);
    QFETCH(int, row);
    auto o = OpenForKeys(is48);
    QSignalSpy accepted(o->dialog.get(), &QDialog::accepted);
    QCOMPARE(QApplication::focusWidget(), o->pic);
    // Arriving by Tab shows the cursor without an arrow key, on the first cell as nothing is
    // marked.
    QVERIFY(Picture(*o)->cursorShown());
    QCOMPARE(Picture(*o)->cursor(), (PaletteCell{1, 1}));
    // The absolute value is the key and the sign chooses the modifier: -right is sent as Key_Right
    // with KeypadModifier.
    for (int key : keys)
        QTest::keyClick(o->pic, Qt::Key(std::abs(key)), key < 0 ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(Picture(*o)->cursor(), (PaletteCell{column, row}));
    // Moving the cursor must not mark anything; only Space does so below.
    QCOMPARE(o->dialog->markedCell(), Cell());
    QVERIFY(!o->ok->isEnabled());
    QTest::keyClick(o->pic, Qt::Key_Space);
    QCOMPARE(o->dialog->markedCell(), Cell(PaletteCell{column, row}));
    QVERIFY(o->ok->isEnabled());
    QCOMPARE(o->owner.log, QStringList());
    QTest::keyClick(o->pic, Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(o->owner.log, HandBack(Table(is48).at(column, row)));
}

void tst_PaletteDialog::cursorOnlyFromTheKeyboard_data()
{
    QTest::addColumn<bool>("is48");
    QTest::newRow("48") << true;
    QTest::newRow("125") << false;
}

// A mouse user sees no cursor; the first arrow shows it on the marked cell,
// the next moves it; Enter marks a cell not marked yet, then chooses it.
void tst_PaletteDialog::cursorOnlyFromTheKeyboard()
{
    QFETCH(bool, is48);
    auto o = Open(is48);
    QSignalSpy accepted(o->dialog.get(), &QDialog::accepted);
    o->dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(o->dialog.get()));
    Select(*o, 3, 2);
    // The mouse click alone has given the picture the focus, but the cursor stays hidden, unlike
    // after Tab.
    QCOMPARE(QApplication::focusWidget(), o->pic);
    QVERIFY(!Picture(*o)->cursorShown());
    QTest::keyClick(o->pic, Qt::Key_Right);
    QVERIFY(Picture(*o)->cursorShown());
    // The first arrow only reveals the cursor on the marked cell. Had it moved as well, the cursor
    // would be on (4,2).
    QCOMPARE(Picture(*o)->cursor(), (PaletteCell{3, 2}));
    QTest::keyClick(o->pic, Qt::Key_Down);
    QCOMPARE(Picture(*o)->cursor(), (PaletteCell{3, 3}));
    // Cursor and mark are separate: the cursor is now on (3,3) while the mark stays on (3,2).
    QCOMPARE(o->dialog->markedCell(), Cell(PaletteCell{3, 2}));
    // A press hides it again, and moves nothing.
    QTest::mousePress(o->pic, Qt::RightButton, {}, CellCentre(*o, 5, 1));
    QVERIFY(!Picture(*o)->cursorShown());
    QCOMPARE(o->dialog->markedCell(), Cell());
    // With nothing marked, the cursor comes back where it was hidden, on (3,3), not on the pressed
    // cell (5,1). The first Left shows it and the second moves it to (2,3).
    QTest::keyClick(o->pic, Qt::Key_Left);
    QTest::keyClick(o->pic, Qt::Key_Left);
    QCOMPARE(Picture(*o)->cursor(), (PaletteCell{2, 3}));
    QTest::keyClick(o->pic, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(o->dialog->markedCell(), Cell(PaletteCell{2, 3}));
    // The first Enter only marked the cell under the cursor; the dialog is still open for the
    // second one.
    QCOMPARE(accepted.count(), 0);
    QTest::keyClick(o->pic, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(o->owner.log, HandBack(Table(is48).at(2, 3)));
}

void tst_PaletteDialog::escapeAfterKeyboardMark_data()
{
    cursorOnlyFromTheKeyboard_data();
}

void tst_PaletteDialog::escapeAfterKeyboardMark()
{
    QFETCH(bool, is48);
    auto o = OpenForKeys(is48);
    QSignalSpy rejected(o->dialog.get(), &QDialog::rejected);
    // The cursor starts on (1,1), so this goes to (2,1), and Space marks it there.
    QTest::keyClick(o->pic, Qt::Key_Right);
    QTest::keyClick(o->pic, Qt::Key_Space);
    QVERIFY(o->ok->isEnabled());
    // Sent to the picture, not to the dialog, so the picture must let Escape through to it. The
    // mark must not be handed back.
    QTest::keyClick(o->pic, Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!o->dialog->isVisible());
    QCOMPARE(o->owner.log, QStringList());
}

void tst_PaletteDialog::tabOrder_data()
{
    cursorOnlyFromTheKeyboard_data();
}

// The grid, then OK (once a cell is marked), then Cancel, and round again.
void tst_PaletteDialog::tabOrder()
{
    QFETCH(bool, is48);
    auto o = OpenForKeys(is48);
    // Sends Tab to whatever has the focus and returns the widget that has it afterwards, so each
    // comparison below is one step on from the last.
    const auto tab = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    QCOMPARE(QApplication::focusWidget(), o->pic);
    // OK is disabled while nothing is marked, and Qt passes over disabled widgets when tabbing.
    QCOMPARE(tab(), o->cancel);
    QCOMPARE(tab(), o->pic);
    // Marks the first cell, which enables OK and so puts it into the round.
    QTest::keyClick(o->pic, Qt::Key_Space);
    QCOMPARE(tab(), o->ok);
    QCOMPARE(tab(), o->cancel);
    QCOMPARE(tab(), o->pic);
    // Shift and Tab arrive as Key_Backtab; going backwards from the picture wraps round to Cancel.
    QTest::keyClick(o->pic, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), o->cancel);
}

void tst_PaletteDialog::cursorPixels_data()
{
    QTest::addColumn<bool>("is48");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    // The cells lie on the edges and in the middle of the grids, and are light, dark and grey, so
    // the cursor's colour is tried on each kind.
    QTest::newRow("48 first cell") << true << 1 << 1;
    QTest::newRow("48 column 4 row 3") << true << 4 << 3;
    QTest::newRow("48 black, row 6") << true << 1 << 6;
    QTest::newRow("125 first cell") << false << 1 << 1;
    QTest::newRow("125 column 13 row 3, mid grey") << false << 13 << 3;
    QTest::newRow("125 black") << false << 25 << 5;
}

// The cursor is drawn inside its cell only, in a colour the cell does not
// have, and follows the moves; a tick elsewhere stays as it is.
void tst_PaletteDialog::cursorPixels()
{
    QFETCH(bool, is48);
    QFETCH(int, column);
    QFETCH(int, row);
    auto o = OpenForKeys(is48);
    // Starts from (1,1), so column - 1 steps right and row - 1 steps down reach the cell without
    // wrapping: (4,3) takes three and two.
    for (int i = 1; i < column; ++i)
        QTest::keyClick(o->pic, Qt::Key_Right);
    for (int i = 1; i < row; ++i)
        QTest::keyClick(o->pic, Qt::Key_Down);
    QCOMPARE(Picture(*o)->cursor(), (PaletteCell{column, row}));
    // True only if every device pixel inside the cell has exactly the cell's own colour, so one
    // pixel of cursor or tick makes it false.
    const auto untouched = [&](const Shot &shot, int c, int r) {
        const QRect inside = CellInterior(is48, c, r);
        return shot.count(inside, ToQColor(Table(is48).at(c, r))) ==
               int(inside.width() * inside.height() * shot.dpr * shot.dpr);
    };
    const QRect interior = CellInterior(is48, column, row);
    const Shot shot(o->pic);
    QVERIFY2(!untouched(shot, column, row), "no cursor drawn");
    // The cursor is expected in the colour MarkColor gives for the cell, which also contrasts with
    // it.
    const QColor ring = ToQColor(tintora::MarkColor(Table(is48).at(column, row)));
    // For a cell of 22 by 22 pixels the lower bound below is 2 * 40 = 80, a little under the 84 of
    // a full frame one pixel wide.
    const int ringPixels = shot.count(interior, ring);
    // A frame round the inside of the cell, not a fill.
    QVERIFY2(ringPixels >= 2 * (interior.width() + interior.height() - 4) * shot.dpr,
             qPrintable(QString::number(ringPixels)));
    // Fewer than half of the cell's pixels, 242 of 484 in that example, so a filled cell fails.
    QVERIFY(ringPixels < interior.width() * interior.height() * shot.dpr * shot.dpr / 2);
    // Its middle keeps the cell's colour.
    const QPoint middle = interior.center();
    QCOMPARE(shot.at(middle.x(), middle.y()), ToQColor(Table(is48).at(column, row)));
    const int nextColumn = column == 1 ? 2 : column - 1;
    // The frame must not spill over into the neighbouring cell, which is also the one the cursor
    // moves to next.
    QVERIFY(untouched(shot, nextColumn, row));

    // Moved on, the old cell is clean again; without the focus, no cursor.
    QTest::keyClick(o->pic, column == 1 ? Qt::Key_Right : Qt::Key_Left);
    // A new grab is needed, as a Shot keeps the picture as it was when taken.
    const Shot moved(o->pic);
    QVERIFY(untouched(moved, column, row));
    QVERIFY(!untouched(moved, nextColumn, row));
    // Only the focus moves and no key is pressed, so the cursor must vanish through the loss of
    // focus alone.
    o->cancel->setFocus(Qt::OtherFocusReason);
    const Shot away(o->pic);
    QVERIFY(untouched(away, nextColumn, row));
}

// Creates a QApplication before the tests run, which widgets need.
QTEST_MAIN(tst_PaletteDialog)
#include "tst_palettedialog.moc"
