// View > Recent Colors in the real main window: what adds to it, what does
// not, choosing and clearing, and its section of the settings file.
#include "support/MainWindowTest.h"

#include "mainwindow/BoxText.h"

#include "palettes/PaletteGrid.h"
#include "palettes/PalettePicture.h"
#include "recent/RecentColorStore.h"
#include "settings/Options.h"
#include "widgets/PackedColor.h"
#include "widgets/PictureBox.h"
#include "windowing/Display.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using namespace tintora;
using namespace tintora::test;

namespace
{

// Looks through all descendants of w. A miss gives null, with a warning that names the type and
// the object, so a crash in a caller that uses the result directly can be traced to the missing
// name.
template <class T> T *Find(QObject *w, const QString &name)
{
    T *found = w->findChild<T *>(name);
    if (!found)
        qWarning("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

QMenu *RecentMenu(frmMain *w)
{
    return Find<QMenu>(w, QStringLiteral("mnuViewRecentColors"));
}

// The menu as it shows when opened: the colours' captions, newest first.
QStringList MenuTexts(frmMain *w)
{
    QMenu *menu = RecentMenu(w);
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction *a : menu->actions())
        if (!a->isSeparator() && a->objectName() != QStringLiteral("mnuViewRecentColorsClear"))
            texts << a->text();
    return texts;
}

// Colour items are told apart by their data, which holds the packed colour. The separator and
// Clear carry none and drop out, so an empty result means an empty list even though Clear is still
// in the menu.
QList<qint32> MenuColors(frmMain *w)
{
    QMenu *menu = RecentMenu(w);
    emit menu->aboutToShow();
    QList<qint32> colors;
    for (QAction *a : menu->actions())
        if (a->data().isValid())
            colors << a->data().toInt();
    return colors;
}

// Opens the menu first so that the item's enabled state matches the current list. Tests call this
// again after each change and do not rely on an item fetched earlier.
QAction *ClearItem(frmMain *w)
{
    emit RecentMenu(w)->aboutToShow();
    return Find<QAction>(w, QStringLiteral("mnuViewRecentColorsClear"));
}

void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Marks a cell (column, row of the grid) and presses OK or Cancel.
void PickCell(QDialog *d, const PaletteGrid &grid, double column, double row, const char *button)
{
    auto *picture = d->findChild<PalettePicture *>(QStringLiteral("picPalette"));
    QVERIFY(picture);
    const QRect area = picture->drawingArea();
    // userToPixel gives a position inside an area of this size, so the area's corner is added to
    // reach widget coordinates. Halves aim at the middle of a cell: column 4.5 is the centre of
    // column 4.
    const QPoint pixel = area.topLeft() + grid.userToPixel(QPointF(column, row), area.size()).toPoint();
    QTest::mousePress(picture, Qt::LeftButton, {}, pixel);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, pixel);
    // Either button ends the dialog, which lets the trigger() call that opened it return.
    d->findChild<QPushButton *>(QLatin1String(button))->click();
}

// A palette display: its solid colours are the twenty static ones.
DisplayCaps EightBitDisplay(const QWidget *)
{
    DisplayCaps caps;
    caps.horzRes = 1024;
    caps.vertRes = 768;
    // 8 bits on 1 plane make a 256-colour display, where a selected colour and its nearest solid
    // colour can differ.
    caps.bitsPixel = 8;
    caps.planes = 1;
    caps.logPixelsX = caps.logPixelsY = 96;
    return caps;
}

// Packed with red in the lowest byte: 0xFF = 255, 0x80 = 128, 0x00 = 0. The other constants and
// the stored() comparisons use the same order, so 0xFF0000 is blue.
constexpr qint32 kOrange = 0x0080FF; // (255, 128, 0)
// (255, 100, 0) and what an 8-bit display shows of it, pure red.
constexpr qint32 kVermilion = 0x0064FF;
constexpr qint32 kVermilionSolid = 0x0000FF;

} // namespace

// Unlike a fixture that opens at once, init here leaves the window closed, so a test can first
// write a settings file or choose a display and then call open(). Results are read from two sides:
// stored() parses the file on disk, while MenuColors and MenuTexts show what the window offers.
// cleanup requires of each test that nothing was reported to the user.
class tst_MainRecent : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void copyAdds_data();
    void copyAdds();
    void hexEnterAdds();
    void paletteAdds_data();
    void paletteAdds();
    void othersAddNothing_data();
    void othersAddNothing();
    void itemsInNotation_data();
    void itemsInNotation();
    void choosingSelects();
    void clear();
    void writtenWithSavingOff();
    void exitSaveKeepsList();
    void restartShowsList();
    void damagedEntriesSilent();
    void menuPlaceAndKeys();

  private:
    frmMain *open();
    // Reads the file anew on each call, so it shows what has reached the disk and not what the
    // window holds in memory.
    QList<qint32> stored() const { return RecentColorsRead(fx->iniPath).colors(); }

    // Owns the window; the frmMain pointers that the tests hold are borrowed from it.
    std::unique_ptr<MainWindowFixture> fx;
    DisplayCapsSource oldCaps;
};

void tst_MainRecent::init()
{
    // Puts an empty source in place and keeps the previous one for cleanup, so a source set by one
    // test does not reach the next.
    oldCaps = SetDisplayCapsSource({});
    fx = std::make_unique<MainWindowFixture>();
}

void tst_MainRecent::cleanup()
{
    QCOMPARE(fx->reports.size(), 0);
    // The window goes before the display source is put back, so it never sees the source change
    // under it.
    fx.reset();
    SetDisplayCapsSource(oldCaps);
}

frmMain *tst_MainRecent::open()
{
    return fx->open();
}

void tst_MainRecent::copyAdds_data()
{
    // The trigger: a control clicked or a menu item; the colour it adds.
    QTest::addColumn<QString>("control");
    // Each row fills either control or item and leaves the other empty; copyAdds clicks or
    // triggers accordingly.
    QTest::addColumn<QString>("item");
    QTest::addColumn<qint32>("added");
    QTest::newRow("selected swatch") << "picSelectedColor"
                                     << "" << kVermilion;
    QTest::newRow("selected hex label") << "lblSelectedColorHex"
                                        << "" << kVermilion;
    QTest::newRow("selected RGB label") << "lblSelectedColorRGB"
                                        << "" << kVermilion;
    QTest::newRow("nearest swatch") << "picNearestSolidColor"
                                    << "" << kVermilionSolid;
    QTest::newRow("nearest hex label") << "lblNearestSolidColorHex"
                                       << "" << kVermilionSolid;
    QTest::newRow("nearest RGB label") << "lblNearestSolidColorRGB"
                                       << "" << kVermilionSolid;
    QTest::newRow("Selected Color > Color Swatch") << ""
                                                   << "mnuEditCopySelectedColorSwatch" << kVermilion;
    QTest::newRow("Selected Color > Hex Value") << ""
                                                << "mnuEditCopySelectedColorHexValue" << kVermilion;
    QTest::newRow("Selected Color > RGB Values") << ""
                                                 << "mnuEditCopySelectedColorRGBValues" << kVermilion;
    QTest::newRow("Nearest Solid Color > Color Swatch")
        << ""
        << "mnuEditCopyNearestSolidColorSwatch" << kVermilionSolid;
    QTest::newRow("Nearest Solid Color > Hex Value") << ""
                                                     << "mnuEditCopyNearestSolidHexValue" << kVermilionSolid;
    QTest::newRow("Nearest Solid Color > RGB Values") << ""
                                                      << "mnuEditCopyNearestSolidRGBColor" << kVermilionSolid;
    // The copied text is in another format, but what gets remembered is still the plain colour.
    QTest::newRow("Copy As > CSS rgb()") << ""
                                         << "mnuEditCopyAsCssRgb" << kVermilion;
    QTest::newRow("Copy As > Visual Basic") << ""
                                            << "mnuEditCopyAsVb" << kVermilion;
    QTest::newRow("Ctrl+Shift+C") << ""
                                  << "actCopyHexValue" << kVermilion;
}

// Runs one way of copying twice. The first run must put the row's colour in front of an entry that
// is already there, the second must leave the list alone.
void tst_MainRecent::copyAdds()
{
    QFETCH(QString, control);
    QFETCH(QString, item);
    QFETCH(qint32, added);
    // A display on which the nearest solid colour differs from the selected.
    SetDisplayCapsSource(EightBitDisplay);
    // The display source has to be set before this, so that the window works out its nearest solid
    // colour for the 8-bit display from the start.
    frmMain *w = open();
    Find<QAction>(w, QStringLiteral("mnuOptionsHexNotationHTML"))->trigger();
    // An older entry, blue, lets the checks below show order as well as presence.
    w->AddRecentColor(0xFF0000);
    SetColor(w, 255, 100, 0);
    QCOMPARE(stored(), QList<qint32>{0xFF0000});                   // moving the bars added nothing
    emit Find<QMenu>(w, QStringLiteral("mnuEdit"))->aboutToShow(); // makes Copy As
    // Both runs go through the same path, so the repeat differs from the first only in what the
    // list already holds.
    auto copy = [&] {
        if (!control.isEmpty())
            Click(Find<QWidget>(w, control));
        else
            Find<QAction>(w, item)->trigger();
    };
    copy();
    QCOMPARE(stored(), QList<qint32>({added, 0xFF0000}));
    // The file and the menu must agree, both newest first.
    QCOMPARE(MenuColors(w), QList<qint32>({added, 0xFF0000}));
    // The caption follows HTML notation: 0x0064FF has red FF, green 64 and blue 00, so #FF6400,
    // and its solid neighbour 0x0000FF reads #FF0000.
    QCOMPARE(MenuTexts(w).first(),
             added == kVermilion ? QStringLiteral("#FF6400") : QStringLiteral("#FF0000"));
    // Copying it again changes nothing: no second entry.
    copy();
    QCOMPARE(stored(), QList<qint32>({added, 0xFF0000}));
}

void tst_MainRecent::hexEnterAdds()
{
    frmMain *w = open();
    Find<QAction>(w, QStringLiteral("mnuOptionsHexNotationVisualBasic"))->trigger();
    auto *hex = Find<QLineEdit>(w, QStringLiteral("txtHex"));
    hex->setFocus();
    // With everything selected, the typed digits replace the old value and do not add to it.
    hex->selectAll();
    // Visual Basic order: BBGGRR.
    QTest::keyClicks(hex, QStringLiteral("0080ff"));
    QVERIFY(stored().isEmpty()); // typing alone adds nothing
    QTest::keyClick(hex, Qt::Key_Return);
    // Read as BBGGRR, 0080ff is blue 00, green 80 and red FF, which is the packed value of
    // kOrange. Lower case digits are accepted.
    QCOMPARE(stored(), QList<qint32>{kOrange});
    // A menu takes a single ampersand as the mark of an access key, so the caption doubles it to
    // show one.
    QCOMPARE(MenuTexts(w), QStringList{QStringLiteral("&&H0080FF")});
    // A text that is no hex value (one dropped there) adds nothing.
    hex->setText(QStringLiteral("zz"));
    QTest::keyClick(hex, Qt::Key_Return);
    QCOMPARE(stored(), QList<qint32>{kOrange});
}

void tst_MainRecent::paletteAdds_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("is48");
    QTest::addColumn<double>("column");
    QTest::addColumn<double>("row");
    QTest::addColumn<qint32>("added");
    // 0xC0E0FF is (255, 224, 192), and 0x007FFF in the next row is (255, 127, 0).
    QTest::newRow("48 colours, column 4 row 1")
        << "mnuViewPalette48Colors" << true << 4.5 << 1.5 << qint32(0xC0E0FF);
    QTest::newRow("125 colours, column 3 row 3")
        << "mnuViewPalette125Colors" << false << 3.5 << 3.5 << qint32(0x007FFF);
}

// Opens the same palette twice and marks the same cell, so the button pressed is the only
// difference between adding nothing and adding the colour.
void tst_MainRecent::paletteAdds()
{
    QFETCH(QString, item);
    QFETCH(bool, is48);
    QFETCH(double, column);
    QFETCH(double, row);
    QFETCH(qint32, added);
    frmMain *w = open();
    auto *palette = Find<QAction>(w, item);
    // Cancel after marking a cell adds nothing.
    WhenDialogOpens([&](QDialog *d) {
        PickCell(d, is48 ? Palette48Grid() : Palette125Grid(), column, row, "cmdCancel");
    });
    // Returns only when the dialog has closed. The handler therefore has to be registered before
    // this call, once for each opening.
    palette->trigger();
    QVERIFY(stored().isEmpty());
    WhenDialogOpens(
        [&](QDialog *d) { PickCell(d, is48 ? Palette48Grid() : Palette125Grid(), column, row, "cmdOK"); });
    palette->trigger();
    // OK both selects the colour in the window and remembers it.
    QCOMPARE(Find<PictureBox>(w, QStringLiteral("picSelectedColor"))->backColor(), ToQColor(added));
    QCOMPARE(stored(), QList<qint32>{added});
    QCOMPARE(MenuColors(w), QList<qint32>{added});
}

void tst_MainRecent::othersAddNothing_data()
{
    // Holds either a short word that the test handles itself or the object name of a menu item to
    // trigger.
    QTest::addColumn<QString>("action");
    QTest::newRow("scroll bar moved") << "bar";
    QTest::newRow("scroll bar keys") << "bar keys";
    QTest::newRow("number box typed") << "box";
    QTest::newRow("ramp") << "ramp";
    QTest::newRow("Reset") << "mnuEditReset";
    QTest::newRow("Complementary Colors") << "mnuViewComplementaryColors";
    QTest::newRow("notation") << "mnuOptionsHexNotationHTML";
    QTest::newRow("Always on Top") << "mnuOptionsAlwaysOnTop";
}

void tst_MainRecent::othersAddNothing()
{
    QFETCH(QString, action);
    fx->writeIni("[Options]\nColorRed=10\nColorGreen=20\nColorBlue=30\n");
    frmMain *w = open();
    // Taken after the window opened, so the comparison at the end covers the action alone.
    const QByteArray before = fx->readIni();
    auto *bar = Find<QScrollBar>(w, QStringLiteral("hsbRGB2"));
    if (action == QStringLiteral("bar")) {
        bar->setValue(200);
        // Follows setValue so that both a direct change and a page step, as from a click in the
        // trough, are covered.
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    } else if (action == QStringLiteral("bar keys")) {
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_End);
    } else if (action == QStringLiteral("box")) {
        auto *box = Find<QLineEdit>(w, QStringLiteral("txtRGB3"));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("77"));
        // Return adds a colour in the hex box, as hexEnterAdds shows, but must not do so in a
        // number box. Tab then moves the focus away, which must not add one either.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Tab);
    } else if (action == QStringLiteral("ramp")) {
        Find<QScrollBar>(w, QStringLiteral("hsbHex"))->setValue(300);
    } else {
        // What is left are object names, so a new row for a menu item needs no branch of its own.
        Find<QAction>(w, action)->trigger();
    }
    QVERIFY(MenuColors(w).isEmpty());
    QVERIFY(!ClearItem(w)->isEnabled());
    // The whole file must be the same, so these actions may not write their own options before the
    // window closes.
    QCOMPARE(fx->readIni(), before);
}

void tst_MainRecent::itemsInNotation_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QStringList>("texts");
    // Newest first, the reverse of the order in which the test adds them. The packed 0xFF0000 is
    // blue, hence #0000FF here and &HFF0000 in Visual Basic order.
    QTest::newRow("HTML") << "mnuOptionsHexNotationHTML" << QStringList{"#FF8000", "#0000FF", "#000000"};
    QTest::newRow("Visual Basic") << "mnuOptionsHexNotationVisualBasic"
                                  << QStringList{"&&H0080FF", "&&HFF0000", "&&H000000"};
    QTest::newRow("None") << "mnuOptionsHexNotationNone" << QStringList{"FF8000", "0000FF", "000000"};
}

void tst_MainRecent::itemsInNotation()
{
    QFETCH(QString, notation);
    QFETCH(QStringList, texts);
    frmMain *w = open();
    w->AddRecentColor(0x000000);
    w->AddRecentColor(0xFF0000);
    w->AddRecentColor(kOrange);
    // The notation changes after the colours went in, so the captions must be made from the stored
    // colours and not kept as text from the time they were added.
    Find<QAction>(w, notation)->trigger();
    QCOMPARE(MenuTexts(w), texts);
    // Each item shows its colour as a swatch, drawn at the size and scale
    // asked for.
    const QList<qint32> colors{kOrange, 0xFF0000, 0x000000};
    for (int i = 1; i <= 3; ++i) {
        // The numbers in the item names start at 1 with the newest colour, while the list of
        // expected colours starts at 0.
        auto *item = Find<QAction>(w, QStringLiteral("mnuViewRecentColorsColor%1").arg(i));
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        for (const qreal scale : {1.0, 2.0}) {
            // The size is in logical pixels: scale 1 gives a 16 x 16 image, scale 2 one of 32 x
            // 32.
            const QImage image = item->icon().pixmap(QSize(16, 16), scale).toImage();
            QCOMPARE(image.size(), QSize(16, 16) * scale);
            QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)), ToQColor(colors[i - 1]));
            // The corner belongs to a grey frame around the swatch.
            QCOMPARE(QColor(image.pixel(0, 0)), QColor(128, 128, 128));
            // The frame is one logical pixel wide. At scale 2, edge is 2: pixel (2, 2) already
            // shows the colour and (1, 2) is still grey.
            const int edge = int(scale);
            QCOMPARE(QColor(image.pixel(edge, edge)), ToQColor(colors[i - 1]));
            QCOMPARE(QColor(image.pixel(edge - 1, edge)), QColor(128, 128, 128));
        }
    }
}

void tst_MainRecent::choosingSelects()
{
    frmMain *w = open();
    Find<QAction>(w, QStringLiteral("mnuOptionsHexNotationHTML"))->trigger();
    w->AddRecentColor(0x123456);
    w->AddRecentColor(kOrange);
    w->AddRecentColor(0xFF0000);
    SetColor(w, 1, 2, 3);
    // Logs each change of a number box as box:text, in the order it happens. The connections are
    // made after SetColor, so its changes stay out of the log.
    QStringList writes;
    for (int i = 1; i <= 3; ++i)
        connect(Find<QLineEdit>(w, QStringLiteral("txtRGB%1").arg(i)), &QLineEdit::textChanged, this,
                [&writes, i](const QString &t) { writes << QStringLiteral("%1:%2").arg(i).arg(t); });
    emit RecentMenu(w)->aboutToShow();
    // The second newest of the three, kOrange. The signal above made the item that is looked up
    // here.
    Find<QAction>(w, QStringLiteral("mnuViewRecentColorsColor2"))->trigger();
    // As a palette's colour: the boxes, red first, and the whole refresh.
    QCOMPARE(writes.mid(0, 1), QStringList{"1:255"});
    // Only the first write is tied to a place; for green and blue it is enough that they were
    // written at some point.
    QVERIFY(writes.contains(QStringLiteral("2:128")) && writes.contains(QStringLiteral("3:0")));
    QCOMPARE(Find<PictureBox>(w, QStringLiteral("picSelectedColor"))->backColor(), QColor(255, 128, 0));
    QCOMPARE(Find<QLabel>(w, QStringLiteral("lblSelectedColorHex"))->text(),
             QStringLiteral("Hex  = #FF8000"));
    QCOMPARE(Find<QLineEdit>(w, QStringLiteral("txtHex"))->text(), QStringLiteral("#FF8000"));
    QCOMPARE(Find<QScrollBar>(w, QStringLiteral("hsbRGB2"))->value(), 128);
    QCOMPARE(w->SelectedColorHexText(), QStringLiteral("#FF8000"));
    // Choosing is no new taking: the order stays.
    QCOMPARE(stored(), QList<qint32>({0xFF0000, kOrange, 0x123456}));
    // A copy of it then moves it up.
    Click(Find<QWidget>(w, QStringLiteral("lblSelectedColorRGB")));
    // Copying moves the entry to the front and leaves no second one behind: still three colours.
    QCOMPARE(MenuColors(w), QList<qint32>({kOrange, 0xFF0000, 0x123456}));
}

void tst_MainRecent::clear()
{
    frmMain *w = open();
    // On an empty list Clear is there, disabled, and harmless if run.
    QAction *clearItem = ClearItem(w);
    QVERIFY(clearItem);
    QCOMPARE(clearItem->text(), QStringLiteral("&Clear Recent Colors"));
    QVERIFY(!clearItem->isEnabled());
    // Clear stands alone on an empty list, without a separator above it.
    QCOMPARE(RecentMenu(w)->actions().size(), 1);
    // Run all the same (as an item left enabled would be): nothing written.
    clearItem->setEnabled(true);
    clearItem->trigger();
    // The fixture starts without a settings file, so a write of any kind would have created one.
    QVERIFY(!QFile::exists(fx->iniPath));

    w->AddRecentColor(kOrange);
    w->AddRecentColor(0xFF0000);
    clearItem = ClearItem(w);
    QVERIFY(clearItem->isEnabled());
    // Colours, a separator, then Clear last.
    const QList<QAction *> actions = RecentMenu(w)->actions();
    // Two colours, the separator and Clear make four.
    QCOMPARE(actions.size(), 4);
    QVERIFY(actions[2]->isSeparator());
    QCOMPARE(actions[3], clearItem);
    clearItem->trigger();
    QVERIFY(MenuColors(w).isEmpty());
    QVERIFY(stored().isEmpty());
    QVERIFY(!ClearItem(w)->isEnabled());
    // The list has been written once, so this time the check is for an unchanged file and not for
    // a missing one.
    const QByteArray cleared = fx->readIni();
    ClearItem(w)->setEnabled(true);
    ClearItem(w)->trigger();
    QCOMPARE(fx->readIni(), cleared);
    // The colour on show is not touched by clearing.
    QCOMPARE(Find<PictureBox>(w, QStringLiteral("picSelectedColor"))->backColor(), QColor(0, 0, 0));
}

void tst_MainRecent::writtenWithSavingOff()
{
    // ColorRed=9 serves as a marker. The window shows red 255 by the time it closes, so a 9 left
    // in the file proves that the options were not saved.
    fx->writeIni("[Options]\nSaveSettings=0\nColorRed=9\n");
    frmMain *w = open();
    SetColor(w, 255, 128, 0);
    Click(Find<QWidget>(w, QStringLiteral("lblSelectedColorHex")));
    // On disk at once, not at the close.
    QCOMPARE(stored(), QList<qint32>{kOrange});
    w->close();
    QCOMPARE(fx->exits, 1);
    const QByteArray file = fx->readIni();
    QVERIFY2(file.contains("ColorRed=9\n"), file.constData()); // the options were not saved
    // The window's place belongs to the save at exit as well, so its key must be absent too.
    QVERIFY(!file.contains("WinMain"));
    QCOMPARE(stored(), QList<qint32>{kOrange});
}

// The counterpart with saving left on: the save at exit writes the options and the window's place
// into the file that already holds the list.
void tst_MainRecent::exitSaveKeepsList()
{
    frmMain *w = open();
    w->AddRecentColor(0x123456);
    SetColor(w, 255, 128, 0);
    Find<QAction>(w, QStringLiteral("mnuEditCopySelectedColorRGBValues"))->trigger();
    // Taken once the list is complete and before the close writes anything.
    const QByteArray before = fx->readIni();
    w->close();
    QCOMPARE(fx->exits, 1);
    const QByteArray after = fx->readIni();
    QVERIFY2(after.contains("ColorRed=255"), after.constData()); // saved
    QVERIFY(after.contains("WinMain="));
    QCOMPARE(stored(), QList<qint32>({kOrange, 0x123456}));
    // Every line of the list is as it was.
    const qsizetype at = before.indexOf("[Recent]");
    QVERIFY(at >= 0);
    // Cuts out the section from its heading up to the next one. When [Recent] starts the file and
    // no other section follows, the length is -1 - 0 = -1, which mid takes as everything to the
    // end.
    QVERIFY(after.contains(before.mid(at, before.indexOf("\n[", at + 1) - at)));
}

// Closing, destroying the window and resetting the option caches leaves the file as the only
// source for the second window.
void tst_MainRecent::restartShowsList()
{
    frmMain *w = open();
    for (qint32 c : {0x000001, 0x000002, 0x000003})
        w->AddRecentColor(c);
    w->close();
    fx->window.reset();
    ResetOptionCaches();
    w = open();
    // The order survives as well: the last colour added before the restart is still first.
    QCOMPARE(MenuColors(w), QList<qint32>({0x000003, 0x000002, 0x000001}));
    QVERIFY(ClearItem(w)->isEnabled());
}

void tst_MainRecent::damagedEntriesSilent()
{
    // Four of the six entries must drop out: 1 has letters that are not hex digits, 3 holds bytes
    // that are no text, 4 uses another format, and 5 repeats 2.
    fx->writeIni("[Recent]\nColor1=#zz0000\nColor2=#0000FF\nColor3=\xff\xfe\nColor4=rgb(1,2,3)\n"
                 "Color5=#0000FF\nColor6=#00FF00\n");
    frmMain *w = open();
    // The survivors close up in file order: #0000FF is 0xFF0000 when packed, and #00FF00 is
    // 0x00FF00.
    QCOMPARE(MenuColors(w), QList<qint32>({0xFF0000, 0x00FF00}));
    QCOMPARE(fx->reports.size(), 0);
    // The first change stores the list that shows, and nothing of the rest.
    w->AddRecentColor(kOrange);
    // The new colour comes first and the two survivors follow. Numbers 4 to 6, now unused, are
    // kept as empty entries so that the old values cannot come back at the next load.
    QCOMPARE(
        fx->readIni(),
        QByteArray("[Recent]\nColor1=#FF8000\nColor2=#0000FF\nColor3=#00FF00\nColor4=\nColor5=\nColor6=\n"));
}

void tst_MainRecent::menuPlaceAndKeys()
{
    frmMain *w = open();
    // Remembered to show at the end that a long list of colours does not change the window's size.
    const QSize size = w->size();
    QMenu *view = Find<QMenu>(w, QStringLiteral("mnuView"));
    QStringList captions;
    for (QAction *a : view->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(captions, QStringList({"&Palette", "&Recent Colors", "-", "&Complementary Colors",
                                    "&Display Properties", "&Inspector", "&Swatches"}));
    QCOMPARE(RecentMenu(w)->menuAction()->text(), QStringLiteral("&Recent Colors"));
    QVERIFY(RecentMenu(w)->menuAction()->shortcut().isEmpty());
    // Every access key of the View menu is its own.
    QSet<QChar> keys;
    for (const QString &c : captions) {
        // The character after the ampersand is the access key. Separators were entered as a dash
        // and have none, so the loop passes over them.
        const qsizetype amp = c.indexOf(QLatin1Char('&'));
        if (amp < 0)
            continue;
        // Compared in upper case, because access keys do not depend on case.
        QVERIFY2(!keys.contains(c.at(amp + 1).toUpper()), qPrintable(c));
        keys.insert(c.at(amp + 1).toUpper());
    }
    // Sixteen different greys, from 0x000000 to 0x0F0F0F. With a repeated colour the count below
    // would fall short, since an entry is not listed twice.
    for (int i = 0; i < 16; ++i)
        w->AddRecentColor(0x010101 * i);
    QCOMPARE(MenuColors(w).size(), 16);
    QCOMPARE(w->size(), size);
}

// As the test class is defined in this .cpp, its moc output is included right after the main
// function made here.
QTEST_MAIN(tst_MainRecent)
#include "tst_mainrecent.moc"
