// Colour literals in the main window: Enter in the hex box takes any literal
// the parser reads, Edit > Paste Color takes the clipboard's, Edit > Copy As
// writes the colour in every format and the user's own.
#include "support/MainWindowTest.h"
#include "support/WarningRecorder.h"

#include "formats/Formats.h"
#include "formats/UserFormat.h"
#include "widgets/NoteTip.h"
#include "widgets/PictureBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QSignalSpy>

using namespace tintora;
using namespace tintora::test;

// Drives the main window as a user would, through the hex box, the clipboard paste and the Copy As
// menu, then compares the swatch, the boxes, the clipboard, the note and the warnings with what is
// expected. Before literals are entered or pasted, the notation and a start colour are set, and a
// spy on colorTaken tells an accepted literal from a refused one. Warnings go into a list that is
// emptied for each newly opened window. Copy As items exist only once the menu has been about to
// show, so tests that look at them call OpenEditMenu first, and again after a change of colour,
// notation or file. The metatype lets the spy's second argument be read back as a ColorSource.
Q_DECLARE_METATYPE(tintora::frmMain::ColorSource)

namespace
{

// Reads the colour off the picture box itself, so a test sees what the window displays and not
// what the text boxes claim.
QColor Swatch(const frmMain *w)
{
    return Find<PictureBox>(w, "picSelectedColor")->backColor();
}

// What the menus make as they open, made.
void OpenEditMenu(frmMain *w)
{
    // Emitting the signal runs the connected handlers without popping a menu up, so no popup takes
    // the focus or has to be closed. The outer menu comes first, as it does for a user.
    emit Find<QMenu>(w, "mnuEdit")->aboutToShow();
    emit Find<QMenu>(w, "mnuEditCopyAs")->aboutToShow();
}

// The text a menu shows for a caption: "&&" is one "&", a lone "&" none.
QString Shown(const QString &caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the "&" and takes the character after it, whatever that is: "W&inForms" gives
        // "WinForms" and "&&H8CE633" gives "&H8CE633". An "&" at the very end has nothing after it
        // and is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

// A Copy As item's caption, the value beside it, and what its shortcut
// column shows.
QString CaptionOf(const QAction *item)
{
    // An item's text is caption, em space (U+2003), value, and for one item a tab and the
    // shortcut. The caption keeps its ampersands; callers that want it as displayed pass it
    // through Shown.
    return item->text().section(QChar(0x2003), 0, 0);
}
QString ValueOf(const QAction *item)
{
    // With no end given, section runs from the second field to the end of the text, so an em space
    // inside a value would not cut it short. The tab then cuts off the shortcut.
    return item->text().section(QChar(0x2003), 1).section(u'\t', 0, 0);
}
QString ShortcutColumnOf(const QAction *item)
{
    // Without a tab in the text this is empty, which is how an item without a shortcut is
    // recognised.
    return item->text().section(u'\t', 1);
}

const ColorFormat &Format(const char *name)
{
    // The reference returned is to the format the lookup found, not to a copy. qFatal ends the
    // program, so a misspelt name never leads to a null pointer being followed.
    const ColorFormat *f = FindColorFormat(name);
    if (!f)
        qFatal("no format %s", name);
    return *f;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test but fills the table for the slot whose name it carries, so the two must be renamed
// together.
class tst_MainLiterals : public MainWindowTest
{
    Q_OBJECT
  private slots:
    void hexEnterTakesLiterals_data();
    void hexEnterTakesLiterals();
    void pasteColor_data();
    void pasteColor();
    void pasteColorShortcutFromABox();
    void noteStaysInTheWindowUntilTheColorChanges();
    void copyAsPlaceAndCaptions();
    void copyAsFitsItsLongestItem();
    void copyHexShortcut_data();
    void copyHexShortcut();
    void copyAsCopiesEveryFormat();
    void copyAsUserFormats();
    void copyAsUserFormatsFollowTheFile();

  protected:
    void windowOpened() override
    {
        // The old recorder must go first: assigning straight away would build the new one while
        // the old was still alive, and two would overlap for a moment.
        recorder.reset();
        warnings.clear();
        recorder = std::make_unique<WarningRecorder>(warnings);
    }

  private:
    // Declared before the recorder that is built on it, so that on destruction, which runs in
    // reverse order, the recorder goes first and the list outlives it.
    QStringList warnings;
    std::unique_ptr<WarningRecorder> recorder;
};

void tst_MainLiterals::hexEnterTakesLiterals_data()
{
    // QFETCH finds the columns by name and type, so these must match the test body. "after" is the
    // box's text once Enter is handled, in the chosen notation; "taken" says whether colorTaken is
    // due; "note" is a fragment of the note, and empty means there must be none.
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("note");
    const QColor orange(255, 128, 0), start(1, 2, 3);
    QTest::newRow("CSS rgb()") << "HTML"
                               << "rgb(255 128 0)" << orange << "#FF8000" << true << "";
    QTest::newRow("CSS name, any case") << "HTML"
                                        << "RebeccaPurple" << QColor(102, 51, 153) << "#663399" << true << "";
    QTest::newRow("CSS hsl()") << "None"
                               << "hsl(30 100% 50%)" << orange << "FF8000" << true << "";
    // Visual Basic writes blue first: 51, 230, 140 is 33, E6, 8C in hex and comes back as
    // &H8CE633.
    QTest::newRow("Qt code, with a semicolon")
        << "VB"
        << "QColor(51, 230, 140);" << QColor(51, 230, 140) << "&H8CE633" << true << "";
    // The leading FF is the alpha. It is fully opaque, so nothing is lost and no note is due.
    QTest::newRow("Compose: an opaque alpha says nothing")
        << "HTML"
        << "Color(0xFF336699)" << QColor(0x33, 0x66, 0x99) << "#336699" << true << "";
    QTest::newRow("# while Visual Basic is chosen reads RRGGBB")
        << "VB"
        << "#FF8000" << orange << "&H0080FF" << true << "";
    // A prefix in the text outweighs the chosen notation: after &H the pairs are blue 00, green
    // 80, red FF, which HTML then writes as #FF8000.
    QTest::newRow("&H while HTML is chosen reads BBGGRR") << "HTML"
                                                          << "&H0080FF" << orange << "#FF8000" << true << "";
    QTest::newRow("0x while Visual Basic is chosen reads RRGGBB")
        << "VB"
        << "0xFF8000" << orange << "&H0080FF" << true << "";
    QTest::newRow("CSS short hex in HTML") << "HTML"
                                           << "#F80" << QColor(0xFF, 0x88, 0) << "#FF8800" << true << "";
    QTest::newRow("CSS short hex in None") << "None"
                                           << " #f80 " << QColor(0xFF, 0x88, 0) << "FF8800" << true << "";
    // The fourth digit is the alpha: 8 doubles to 88, which is 136 of 255, or 53.3%.
    QTest::newRow("CSS short hex with alpha in VB")
        << "VB"
        << "#F808" << QColor(0xFF, 0x88, 0) << "&H0088FF" << true << "The alpha (53.3%) was dropped";
    // Without the "#" the same three digits are not doubled but filled up on the left: F80 becomes
    // 000F80, so red 0, green 0F, blue 80. Compare the short hex rows above.
    QTest::newRow("typed digits are zero-filled")
        << "HTML"
        << "F80" << QColor(0, 0x0F, 0x80) << "#000F80" << true << "";
    QTest::newRow("a pasted declaration")
        << "VB"
        << "color: #33e68c; /* accent */" << QColor(0x33, 0xE6, 0x8C) << "&H8CE633" << true << "";
    QTest::newRow("a pasted C# call")
        << "HTML"
        << "Color.FromArgb(51, 230, 140)" << QColor(0x33, 0xE6, 0x8C) << "#33E68C" << true << "";
    // Seven digits are no CSS colour, so the box falls back to its own reading: the first six
    // digits, 123456, in Visual Basic's order, giving blue 12, green 34, red 56.
    QTest::newRow("the other prefix the parser refuses: the box's reading")
        << "VB"
        << "#1234567" << QColor(0x56, 0x34, 0x12) << "&H123456" << true << "";
    QTest::newRow("alpha dropped, said")
        << "HTML"
        << "rgba(255, 0, 0, 0.5)" << QColor(255, 0, 0) << "#FF0000" << true << "The alpha (50%) was dropped";
    // Display P3's full green lies outside sRGB, so the nearest colour the window can hold is
    // taken and the note says so. Only a fragment of the note is compared.
    QTest::newRow("beyond sRGB, said")
        << "HTML"
        << "color(display-p3 0 1 0)" << QColor(0, 251, 41) << "#00FB29" << true << "outside sRGB";
    // The literal equals the start colour, so the swatch cannot show that anything happened. The
    // rewritten box and the signal must.
    QTest::newRow("the same colour rewrites the box") << "HTML"
                                                      << "rgb(1, 2, 3)" << start << "#010203" << true << "";
    // A refusal puts the current colour back into the box, so no unreadable text stays there, and
    // colorTaken stays silent.
    QTest::newRow("refused: colour kept, box rewritten")
        << "HTML"
        << "rgb(255, 0%, 0)" << start << "#010203" << false << "";
    QTest::newRow("refused word") << "VB"
                                  << "banana" << start << "&H030201" << false << "";
}

void tst_MainLiterals::hexEnterTakesLiterals()
{
    QFETCH(QString, notation);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QFETCH(QString, after);
    QFETCH(bool, taken);
    QFETCH(QString, note);
    ChooseNotation(w, notation);
    SetColor(w, 1, 2, 3);
    // Made only after the notation and the start colour are set, so nothing emitted by the
    // preparation is counted, only what Enter causes.
    QSignalSpy takes(w, &frmMain::colorTaken);
    QLineEdit *box = Find<QLineEdit>(w, "txtHex");
    box->setFocus();
    box->setText(text); // as a paste into the box leaves it
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(Swatch(w), color);
    QCOMPARE(w->txtRGB(1)->text(), QString::number(color.red()));
    QCOMPARE(box->text(), after);
    QCOMPARE(w->SelectedColorRGBText(),
             QStringLiteral("%1, %2, %3").arg(color.red()).arg(color.green()).arg(color.blue()));
    // Exactly one signal for an accepted literal, even when the colour stays the same, and none
    // for a refused one. The count also guards the takes[0] below.
    QCOMPARE(takes.size(), taken ? 1 : 0);
    if (taken) {
        // The signal carries the colour as one number with red in the lowest byte: 255, 128, 0 is
        // 0x0080FF, or 33023.
        QCOMPARE(takes[0][0].value<qint32>(), qint32(color.red() | color.green() << 8 | color.blue() << 16));
        QCOMPARE(takes[0][1].value<frmMain::ColorSource>(), frmMain::ColorSource::HexBox);
    }
    if (note.isEmpty())
        QVERIFY2(w->NoteText().isEmpty(), qPrintable(w->NoteText()));
    else
        QVERIFY2(w->NoteText().contains(note), qPrintable(w->NoteText()));
    // Holds for the refused rows too: the hex box turns a literal down without a warning, unlike
    // Paste Color.
    QVERIFY(warnings.isEmpty());
}

void tst_MainLiterals::pasteColor_data()
{
    // An empty "warning" marks a row whose paste succeeds. "detail" is only the start of the
    // warning's second text, while "note" is the whole note.
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("note");
    const QColor start(1, 2, 3);
    QTest::newRow("CSS hex") << "#33e68c" << QColor(51, 230, 140) << ""
                             << ""
                             << "";
    // The digits double, so F80 is FF8800 and green is 136, not the 128 of FF8000.
    QTest::newRow("short CSS hex is CSS's") << "#f80" << QColor(255, 136, 0) << ""
                                            << ""
                                            << "";
    QTest::newRow("quoted, with blanks and a comma")
        << "  \"hsl(150 78% 55%)\", " << QColor(51, 230, 140) << ""
        << ""
        << "";
    QTest::newRow("the Visual Basic copy text") << "&H0080FF" << QColor(255, 128, 0) << ""
                                                << ""
                                                << "";
    QTest::newRow("bare digits read RRGGBB") << "FF8000" << QColor(255, 128, 0) << ""
                                             << ""
                                             << "";
    // The last pair is the alpha: 40 hex is 64 of 255, or 25.1%.
    QTest::newRow("alpha dropped, said") << "#FF000040" << QColor(255, 0, 0) << ""
                                         << ""
                                         << "The alpha (25.1%) was dropped: Tintora's colors are opaque.";
    QTest::newRow("no text") << "" << start << "The clipboard holds no text."
                             << ""
                             << "";
    // Blanks and line ends alone count as no text, so the warning is the one for an empty
    // clipboard and there is no parser's reason to show.
    QTest::newRow("blanks only") << " \n " << start << "The clipboard holds no text."
                                 << ""
                                 << "";
    QTest::newRow("no colour: the parser's reason")
        << "rgb(255, 0%, 0)" << start << "The clipboard holds no color Tintora can read."
        << "rgb(255, 0%, 0): the comma form cannot mix numbers and percentages"
        << "";
    // The text stops at the colon, so the row asks only that the reason begin with the offending
    // text and leaves its wording open.
    QTest::newRow("prose") << "Hello, world" << start << "The clipboard holds no color Tintora can read."
                           << "Hello, world:"
                           << "";
}

void tst_MainLiterals::pasteColor()
{
    QFETCH(QString, clipboard);
    QFETCH(QColor, color);
    QFETCH(QString, warning);
    QFETCH(QString, detail);
    QFETCH(QString, note);
    ChooseNotation(w, QStringLiteral("HTML"));
    SetColor(w, 1, 2, 3);
    // Created after the start colour is set, so the count below covers the paste alone.
    QSignalSpy takes(w, &frmMain::colorTaken);
    QGuiApplication::clipboard()->setText(clipboard);
    Item(w, "mnuEditPasteColor")->trigger();
    QCOMPARE(Swatch(w), color);
    // HTML notation is "#" and upper case RRGGBB, which is the upper-cased form of QColor's own
    // name. In a refused row this is the start colour, #010203.
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), color.name(QColor::HexRgb).toUpper());
    QCOMPARE(w->txtRGB(3)->text(), QString::number(color.blue()));
    // The clipboard is read, never written.
    QCOMPARE(ClipText(), clipboard);
    if (warning.isEmpty()) {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'|')));
        QCOMPARE(takes.size(), 1);
        QCOMPARE(takes[0][1].value<frmMain::ColorSource>(), frmMain::ColorSource::Paste);
    } else {
        // One refusal records two entries, the message and its detail, and the detail is recorded
        // even when it is empty. Any other count means a missing or a second warning.
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings[0], warning);
        if (detail.isEmpty())
            QVERIFY2(warnings[1].isEmpty(), qPrintable(warnings[1]));
        else
            QVERIFY2(warnings[1].startsWith(detail), qPrintable(warnings[1]));
        // A refused paste leaves the colour alone and must not announce one either.
        QCOMPARE(takes.size(), 0);
    }
    QCOMPARE(w->NoteText(), note);
}

void tst_MainLiterals::noteStaysInTheWindowUntilTheColorChanges()
{
    QVERIFY(QTest::qWaitForWindowActive(w));
    ChooseNotation(w, QStringLiteral("HTML"));
    SetColor(w, 1, 2, 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("color: rgb(51 230 140 / 50%) !important;"));
    Item(w, "mnuEditPasteColor")->trigger();
    const QString note = QStringLiteral("The alpha (50%) was dropped: Tintora's colors are opaque.");
    QCOMPARE(w->NoteText(), note);
    // A line of the window, not a window of its own over others.
    QVERIFY2(ShownNoteText().isEmpty(), qPrintable(ShownNoteText()));
    auto *line = Find<QLabel>(w, "lblNote");
    QVERIFY(line->isVisible());
    // Checks that the label is embedded in its parent and is not a top-level window that could
    // cover other programs.
    QVERIFY(!line->isWindow());
    // As much of it as the line holds (fonts differ between desktops).
    QVERIFY2(note.startsWith(QString(line->text()).remove(QChar(0x2026))), qPrintable(line->text()));
    // The text must fit the label's inner width in its own font, so the label has to be shortened
    // beforehand and not merely clipped when painted.
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width());
    QCOMPARE(line->toolTip(), note);
    // Geometry is in the parent's coordinates, so it compares only with widgets of the same
    // parent. That is why the loop below asks for direct children alone.
    const QRect area = line->geometry();
    QVERIFY(line->parentWidget()->rect().contains(area));
    for (QWidget *other : line->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The line itself is left out because it would overlap itself, and hidden widgets because
        // they take up no visible room.
        if (other != line && other->isVisible())
            QVERIFY2(!other->geometry().intersects(area), qPrintable(other->objectName()));
    }
    // The same colour shown anew keeps it; another colour ends it.
    ChooseNotation(w, QStringLiteral("VB"));
    QCOMPARE(w->NoteText(), note);
    QVERIFY(line->isVisible());
    // Red goes from 51 to 52. One step on one bar is already another colour and must end the note.
    w->hsbRGB(1)->setValue(52);
    QVERIFY2(w->NoteText().isEmpty(), qPrintable(w->NoteText()));
    QVERIFY(!line->isVisible());

    // Too long for the line: cut there, whole in the tool tip.
    QGuiApplication::clipboard()->setText(QStringLiteral("#ff000080 or #00ff00"));
    Item(w, "mnuEditPasteColor")->trigger();
    // Two literals in one text make a note of more than one line, which the single-line label
    // cannot show whole.
    QVERIFY(w->NoteText().contains(u'\n'));
    QCOMPARE(line->toolTip(), w->NoteText());
    // The ellipsis marks the cut; the tool tip compared above still holds the full note.
    QVERIFY2(line->text().endsWith(QChar(0x2026)), qPrintable(line->text()));
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width());
    // A paste that has nothing to say clears it, even of the same colour.
    QGuiApplication::clipboard()->setText(QStringLiteral("#ff0000"));
    // The colour is already #ff0000 from the paste before, so no change of colour can clear the
    // note here. The paste itself has to.
    Item(w, "mnuEditPasteColor")->trigger();
    QVERIFY2(w->NoteText().isEmpty(), qPrintable(w->NoteText()));
    QVERIFY(!line->isVisible());
}

void tst_MainLiterals::pasteColorShortcutFromABox()
{
    QVERIFY(QTest::qWaitForWindowActive(w));
    ChooseNotation(w, QStringLiteral("HTML"));
    SetColor(w, 1, 2, 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("rgb(10 20 30)"));
    // The green box has a paste of its own, so the shortcut is tried where an edit box is most
    // likely to swallow the keys.
    w->txtRGB(2)->setFocus();
    QTest::keyClick(w->txtRGB(2), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Swatch(w), QColor(10, 20, 30));
    // Ctrl+V stays the box's own, and the box takes digits only.
    SetColor(w, 1, 2, 3);
    // With everything selected, a paste the box let through would replace the whole number and
    // change the colour. The clipboard still holds "rgb(10 20 30)", which is not digits only.
    w->txtRGB(2)->selectAll();
    QTest::keyClick(w->txtRGB(2), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Swatch(w), QColor(1, 2, 3));
}

void tst_MainLiterals::copyAsPlaceAndCaptions()
{
    const QList<QAction *> edit = Find<QMenu>(w, "mnuEdit")->actions();
    QMenu *copyAs = Find<QMenu>(w, "mnuEditCopyAs");
    QCOMPARE(copyAs->title(), QStringLiteral("Copy &As"));
    // A submenu stands in its parent as its menuAction, and that is what has to be looked up. The
    // two checks together fix the order Copy, Copy As, Paste Color.
    QCOMPARE(edit.indexOf(copyAs->menuAction()),
             edit.indexOf(Find<QMenu>(w, "mnuEditCopy")->menuAction()) + 1);
    QCOMPARE(edit.indexOf(Item(w, "mnuEditPasteColor")), edit.indexOf(copyAs->menuAction()) + 1);
    QCOMPARE(Item(w, "mnuEditPasteColor")->text(), QStringLiteral("&Paste Color"));
    QCOMPARE(Item(w, "mnuEditPasteColor")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));

    // Nothing is made before the menu opens.
    QVERIFY(copyAs->actions().isEmpty());
    SetColor(w, 51, 230, 140);
    OpenEditMenu(w);
    const auto formats = ColorFormats();
    const QList<QAction *> items = copyAs->actions();
    // With no user formats in the settings there must be neither extra items nor a separator.
    QCOMPARE(items.size(), qsizetype(formats.size()));
    for (std::size_t i = 0; i < formats.size(); ++i) {
        // The writers take the colour with red in the lowest byte, so 0x8CE633 is the 51, 230, 140
        // set above.
        const QString written = formats[i].write(0x8CE633);
        QCOMPARE(CaptionOf(items[qsizetype(i)]), QString::fromUtf8(formats[i].caption));
        // What the item will copy, as the menu shows it: one "&" for one.
        QCOMPARE(Shown(ValueOf(items[qsizetype(i)])), written);
    }
    // The value beside the caption; the shortcut column holds only the
    // shortcut of the notation's own hex.
    ChooseNotation(w, QStringLiteral("VB"));
    OpenEditMenu(w);
    // The value &H8CE633 begins with an ampersand, which is doubled in the item's text so that the
    // menu shows it and does not turn the H into an access key.
    QCOMPARE(Item(w, "mnuEditCopyAsVb")->text(),
             QStringLiteral("&Visual Basic\u2003&&H8CE633\tCtrl+Shift+C"));
    QCOMPARE(Item(w, "mnuEditCopyAsCssRgbLegacy")->text(),
             QStringLiteral("CSS rgb() with &commas\u2003rgb(51, 230, 140)"));
    // This list dates from the first opening, so the built-in actions must survive later openings
    // with their texts updated. Making them anew would leave these pointers dangling.
    for (QAction *item : items)
        QCOMPARE(ShortcutColumnOf(item),
                 item == Item(w, "mnuEditCopyAsVb") ? QStringLiteral("Ctrl+Shift+C") : "");
    // Opened again on another colour and notation, the captions follow.
    SetColor(w, 255, 128, 0);
    ChooseNotation(w, QStringLiteral("None"));
    OpenEditMenu(w);
    QCOMPARE(copyAs->actions().size(), items.size());
    QCOMPARE(Item(w, "mnuEditCopyAsHtml")->text(), QStringLiteral("&HTML\u2003#FF8000"));
    // The shortcut moves with the notation: off Visual Basic and onto the bare digits, never on
    // both.
    QCOMPARE(ShortcutColumnOf(Item(w, "mnuEditCopyAsVb")), QString());
    QCOMPARE(ShortcutColumnOf(Item(w, "mnuEditCopyAsBare")), QStringLiteral("Ctrl+Shift+C"));
}

// As wide as the longest item: no column of values beside the captions.
void tst_MainLiterals::copyAsFitsItsLongestItem()
{
    SetColor(w, 51, 230, 140);
    OpenEditMenu(w);
    QMenu *copyAs = Find<QMenu>(w, "mnuEditCopyAs");
    // Measured in the menu's own font, since the desktop may give menus another one than the rest
    // of the window.
    const QFontMetrics metrics(copyAs->font());
    int longest = 0;
    for (QAction *item : copyAs->actions())
        longest = std::max(longest,
                           metrics.horizontalAdvance(Shown(CaptionOf(item) + QChar(0x2003) + ValueOf(item))));
    // Added only once to the limit below, because a single item carries a shortcut.
    const int shortcut = metrics.horizontalAdvance(QStringLiteral("Ctrl+Shift+C"));
    const int width = copyAs->sizeHint().width();
    // The lower bound: a narrower menu would cut off its longest item.
    QVERIFY2(width >= longest, qPrintable(QString::number(width)));
    // Then only margins, the check column and the gap before the one
    // shortcut: the longest caption and the longest value side by side
    // would take more.
    QVERIFY2(width <= longest + shortcut + 60,
             qPrintable(QStringLiteral("%1 > %2 + %3 + 60").arg(width).arg(longest).arg(shortcut)));
}

// Ctrl+Shift+C copies the hex of the notation, with the focus anywhere in
// the window, before the Edit menu ever opened.
void tst_MainLiterals::copyHexShortcut_data()
{
    // One colour in three spellings; the Visual Basic row has the pairs in reverse order.
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("copied");
    QTest::newRow("HTML") << "HTML"
                          << "#33E68C";
    QTest::newRow("Visual Basic") << "VB"
                                  << "&H8CE633";
    QTest::newRow("None") << "None"
                          << "33E68C";
}

void tst_MainLiterals::copyHexShortcut()
{
    QFETCH(QString, notation);
    QFETCH(QString, copied);
    ChooseNotation(w, notation);
    SetColor(w, 51, 230, 140);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Both are edit boxes with copy keys of their own, so the window's shortcut has to win over
    // them. The casts give the braced list one common type.
    for (QWidget *focus :
         {static_cast<QWidget *>(w->txtRGB(2)), static_cast<QWidget *>(Find<QLineEdit>(w, "txtHex"))}) {
        focus->setFocus();
        // A known text is put in before each key press. Without it, the second round would pass on
        // what the first one copied.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ClipText(), copied);
    }
}

void tst_MainLiterals::copyAsCopiesEveryFormat()
{
    SetColor(w, 51, 230, 140);
    OpenEditMenu(w);
    for (QAction *item : Find<QMenu>(w, "mnuEditCopyAs")->actions()) {
        // Resets the clipboard so that an item that copies nothing cannot pass on its
        // predecessor's text.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        item->trigger();
        QCOMPARE(ClipText(), Shown(ValueOf(item)));
    }
    // The colour at the time of the click, whatever the menu showed.
    SetColor(w, 255, 128, 0);
    // The menu is not opened again after the change, so this catches a copy taken from the item's
    // caption: it would still give the earlier colour.
    Item(w, "mnuEditCopyAsVb")->trigger();
    QCOMPARE(ClipText(), QStringLiteral("&H0080FF"));
    Item(w, "mnuEditCopyAsQt")->trigger();
    // The first check ties the item to the format's writer, the second ties the writer to a fixed
    // text, so both going wrong together cannot pass.
    QCOMPARE(ClipText(), Format("qt").write(0x0080FF));
    QCOMPARE(ClipText(), QStringLiteral("QColor(255, 128, 0)"));
}

void tst_MainLiterals::copyAsUserFormats()
{
    // Names with access keys of the built-in formats' letters, an "&" and
    // a broken template.
    fx->writeIni("[Options]\r\nHexNotation=HTML\r\n"
                 "[UserFormats]\r\n"
                 "Name1=WinForms\r\nTemplate1=\"Color.FromArgb({r}, {g}, {b})\"\r\n"
                 "Name2=\"Tom & Jerry\"\r\nTemplate2=\"&&H{b:X}{g:X}{r:X}\"\r\n"
                 "Name3=Broken\r\nTemplate3={q}\r\n"
                 "Name4=Spaced\r\nTemplate4=\"  {r:f} \"\r\n");
    // 51, 230, 140 suits the templates: 33, E6 and 8C differ in each pair, and 51 of 255 is
    // exactly 0.2.
    SetColor(w, 51, 230, 140);
    OpenEditMenu(w);
    QMenu *copyAs = Find<QMenu>(w, "mnuEditCopyAs");
    const QList<QAction *> items = copyAs->actions();
    const qsizetype builtIn = qsizetype(ColorFormats().size());
    // One separator and three of the four formats: the one with the unknown field {q} is left out.
    QCOMPARE(items.size(), builtIn + 1 + 3);
    QVERIFY(items[builtIn]->isSeparator());
    QCOMPARE(items[builtIn]->objectName(), QStringLiteral("mnuEditCopyAsSep1"));
    // The access key falls on the i because the W before it is already in use.
    QCOMPARE(Item(w, "mnuEditCopyAsUser1")->text(),
             QStringLiteral("W&inForms\u2003Color.FromArgb(51, 230, 140)"));
    // The name's own ampersand is doubled and an access key is put before the T. Both ampersands
    // of the template are meant literally, so the value shows them as four.
    QCOMPARE(Item(w, "mnuEditCopyAsUser2")->text(), QStringLiteral("&Tom && Jerry\u2003&&&&H8CE633"));
    // Item names count the formats that are usable, not the numbers in the file: Name4 becomes
    // User3 once Name3 is dropped.
    QCOMPARE(CaptionOf(Item(w, "mnuEditCopyAsUser3")), QStringLiteral("Sp&aced"));
    QSet<QChar> keys;
    for (QAction *item : items) {
        if (item->isSeparator())
            continue;
        const QChar key = AccessKey(item->text());
        // Each item needs an access key and no two may share one, or a key press would only move
        // between them and not trigger either.
        QVERIFY2(!key.isNull() && !keys.contains(key), qPrintable(item->text()));
        keys.insert(key);
    }
    Item(w, "mnuEditCopyAsUser1")->trigger();
    QCOMPARE(ClipText(), QStringLiteral("Color.FromArgb(51, 230, 140)"));
    // Exactly as the template writes it: both ampersands, the blanks.
    Item(w, "mnuEditCopyAsUser2")->trigger();
    QCOMPARE(ClipText(), QStringLiteral("&&H8CE633"));
    Item(w, "mnuEditCopyAsUser3")->trigger();
    // 51 / 255 is 0.2, with the template's two leading blanks and one trailing blank kept.
    QCOMPARE(ClipText(), QStringLiteral("  0.2 "));
}

void tst_MainLiterals::copyAsUserFormatsFollowTheFile()
{
    fx->writeIni("[UserFormats]\r\nName1=One\r\nTemplate1={r}\r\nName2=Two\r\nTemplate2={g}\r\n");
    OpenEditMenu(w);
    QMenu *copyAs = Find<QMenu>(w, "mnuEditCopyAs");
    const qsizetype builtIn = qsizetype(ColorFormats().size());
    // Two formats and the separator before them.
    QCOMPARE(copyAs->actions().size(), builtIn + 3);
    // The file changes while the window stays open, so the next opening has to read the formats
    // afresh.
    fx->writeIni("[UserFormats]\r\nName1=Only\r\nTemplate1={b}\r\n");
    OpenEditMenu(w);
    QCOMPARE(copyAs->actions().size(), builtIn + 2);
    QCOMPARE(CaptionOf(Item(w, "mnuEditCopyAsUser1")), QStringLiteral("Onl&y")); // O, n and l are taken
    // Searches everything below the window, not just the menu. An action taken out of the menu but
    // still a child, or one merely waiting for deleteLater, would be found.
    QVERIFY(!w->findChild<QAction *>(QStringLiteral("mnuEditCopyAsUser2")));
    fx->writeIni("[Options]\r\nHexNotation=HTML\r\n");
    OpenEditMenu(w);
    QCOMPARE(copyAs->actions().size(), builtIn);
    // The separator goes along with the last user format, so the menu does not end in a stray
    // line.
    QVERIFY(!w->findChild<QAction *>(QStringLiteral("mnuEditCopyAsSep1")));
}

QTEST_MAIN(tst_MainLiterals)
#include "tst_mainliterals.moc"
