// The menu bar and its commands.
#include "mainwindow/frmMain.h"

#include "clipboard/ClipboardText.h"
#include "clipboard/SwatchImage.h"
#include "dialogs/frmAboutApp.h"
#include "dialogs/frmPropertiesDisplay.h"
#include "palettes/frmPalette125.h"
#include "palettes/frmPalette48.h"
#include "widgets/FRMS.h"
#include "widgets/PackedColor.h"
#include "widgets/PictureBox.h"
#include "windowing/WindowManager.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

namespace tintora
{

namespace
{

// Builds the menu bar and carries out its commands. BuildMenu creates the actions through the
// helpers before it, keeps them in window members and ties them to handlers by a table, then lets
// the other builders add their parts. The notation handlers move the check marks and refresh the
// display through DoColorRGB, the dialog commands go through RunModal, and the copy commands fill
// the clipboard and then record the colour as recent. The check marks are shared state: RunModal
// reads Always on Top, and the closing window saves options from them.
QAction *AddItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

// A QMenu and the action that stands for it in the bar are two objects, so both get the name. A
// lookup by name must also give the type to tell them apart.
QMenu *AddMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QMenu *AddSubMenu(QMenu *parent, const char *name, const QString &caption)
{
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

// addSeparator returns an ordinary QAction, which is why a separator can carry a name like an
// item.
void AddSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace

// Items appear in the order they are added, so moving a call moves the item. This must run before
// Form_Load, which sets check marks on the actions made here.
void frmMain::BuildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setFont(QFont());
    mnuFile = AddMenu(bar, "mnuFile", QStringLiteral("&File"));
    mnuFileExit = AddItem(mnuFile, "mnuFileExit", QStringLiteral("E&xit"));

    mnuEdit = AddMenu(bar, "mnuEdit", QStringLiteral("&Edit"));
    mnuEditReset = AddItem(mnuEdit, "mnuEditReset", QStringLiteral("&Reset"));
    // The shortcut works while a number box or the hex box has the focus because eventFilter
    // ignores the box's ShortcutOverride for Ctrl+Z. Without that, the QLineEdit would claim the
    // key for its own undo.
    mnuEditReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEditReset->setShortcutContext(Qt::WindowShortcut);
    AddSeparator(mnuEdit, "mnuEditSep1");
    mnuEditCopy = AddSubMenu(mnuEdit, "mnuEditCopy", QStringLiteral("&Copy"));
    mnuEditCopySelectedColor =
        AddSubMenu(mnuEditCopy, "mnuEditCopySelectedColor", QStringLiteral("&Selected Color"));
    mnuEditCopySelectedColorSwatch =
        AddItem(mnuEditCopySelectedColor, "mnuEditCopySelectedColorSwatch", QStringLiteral("&Color Swatch"));
    AddSeparator(mnuEditCopySelectedColor, "mnuEditCopySelectedColorSep1");
    mnuEditCopySelectedColorHexValue =
        AddItem(mnuEditCopySelectedColor, "mnuEditCopySelectedColorHexValue", QStringLiteral("&Hex Value"));
    mnuEditCopySelectedColorRGBValues =
        AddItem(mnuEditCopySelectedColor, "mnuEditCopySelectedColorRGBValues", QStringLiteral("&RGB Values"));
    mnuEditCopyNearestSolidColor =
        AddSubMenu(mnuEditCopy, "mnuEditCopyNearestSolidColor", QStringLiteral("&Nearest Solid Color"));
    mnuEditCopyNearestSolidColorSwatch = AddItem(
        mnuEditCopyNearestSolidColor, "mnuEditCopyNearestSolidColorSwatch", QStringLiteral("&Color Swatch"));
    AddSeparator(mnuEditCopyNearestSolidColor, "mnuEditCopyNearestSolidColorSep1");
    mnuEditCopyNearestSolidHexValue = AddItem(mnuEditCopyNearestSolidColor, "mnuEditCopyNearestSolidHexValue",
                                              QStringLiteral("&Hex Value"));
    mnuEditCopyNearestSolidRGBColor = AddItem(mnuEditCopyNearestSolidColor, "mnuEditCopyNearestSolidRGBColor",
                                              QStringLiteral("&RGB Values"));

    mnuView = AddMenu(bar, "mnuView", QStringLiteral("&View"));
    mnuViewPalette = AddSubMenu(mnuView, "mnuViewPalette", QStringLiteral("&Palette"));
    mnuViewPalette48Colors = AddItem(mnuViewPalette, "mnuViewPalette48Colors", QStringLiteral("&48 Colors"));
    mnuViewPalette125Colors =
        AddItem(mnuViewPalette, "mnuViewPalette125Colors", QStringLiteral("&125 Colors"));
    BuildRecentMenu();
    AddSeparator(mnuView, "mnuViewSep1");
    mnuViewComplementaryColors =
        AddItem(mnuView, "mnuViewComplementaryColors", QStringLiteral("&Complementary Colors"));
    mnuViewDisplayProperties =
        AddItem(mnuView, "mnuViewDisplayProperties", QStringLiteral("&Display Properties"));

    mnuOptions = AddMenu(bar, "mnuOptions", QStringLiteral("&Options"));
    mnuOptionsAlwaysOnTop = AddItem(mnuOptions, "mnuOptionsAlwaysOnTop", QStringLiteral("Always on &Top"));
    mnuOptionsAlwaysOnTop->setCheckable(true);
    mnuOptionsSaveSettingsOnExit =
        AddItem(mnuOptions, "mnuOptionsSaveSettingsOnExit", QStringLiteral("Save Settings on &Exit"));
    mnuOptionsSaveSettingsOnExit->setCheckable(true);
    AddSeparator(mnuOptions, "mnuOptionsSep1");
    mnuOptionsHexNotation = AddSubMenu(mnuOptions, "mnuOptionsHexNotation", QStringLiteral("&Hex Notation"));
    mnuOptionsHexNotationHTML =
        AddItem(mnuOptionsHexNotation, "mnuOptionsHexNotationHTML", QStringLiteral("&HTML"));
    mnuOptionsHexNotationVisualBasic =
        AddItem(mnuOptionsHexNotation, "mnuOptionsHexNotationVisualBasic", QStringLiteral("&Visual Basic"));
    AddSeparator(mnuOptionsHexNotation, "mnuOptionsHexNotationSep1");
    mnuOptionsHexNotationNone =
        AddItem(mnuOptionsHexNotation, "mnuOptionsHexNotationNone", QStringLiteral("&None"));
    // No two notation items are ever checked at once. An exclusive action
    // group would do that too, but menus draw its items with radio dots;
    // these carry check marks.
    for (QAction *a :
         {mnuOptionsHexNotationHTML, mnuOptionsHexNotationVisualBasic, mnuOptionsHexNotationNone}) {
        a->setCheckable(true);
        // Keeps the marks exclusive even when code, not a click, sets one. With HTML checked,
        // setChecked(true) on Visual Basic arrives here with on = true and SetNotationChecks
        // unchecks HTML; that sends toggled(false), which is ignored, so the nesting ends there.
        connect(a, &QAction::toggled, this, [this, a](bool on) {
            if (on)
                SetNotationChecks(a);
        });
    }

    mnuHelp = AddMenu(bar, "mnuHelp", QStringLiteral("&Help"));
    mnuHelpAbout = AddItem(mnuHelp, "mnuHelpAbout", QStringLiteral("&About Tintora"));

    const std::pair<QAction *, void (frmMain::*)()> commands[] = {
        {mnuFileExit, &frmMain::mnuFileExit_Click},
        {mnuEditReset, &frmMain::mnuEditReset_Click},
        {mnuEditCopySelectedColorSwatch, &frmMain::mnuEditCopySelectedColorSwatch_Click},
        {mnuEditCopySelectedColorHexValue, &frmMain::mnuEditCopySelectedColorHexValue_Click},
        {mnuEditCopySelectedColorRGBValues, &frmMain::mnuEditCopySelectedColorRGBValues_Click},
        {mnuEditCopyNearestSolidColorSwatch, &frmMain::mnuEditCopyNearestSolidColorSwatch_Click},
        {mnuEditCopyNearestSolidHexValue, &frmMain::mnuEditCopyNearestSolidHexValue_Click},
        {mnuEditCopyNearestSolidRGBColor, &frmMain::mnuEditCopyNearestSolidRGBColor_Click},
        {mnuViewPalette48Colors, &frmMain::mnuViewPalette48Colors_Click},
        {mnuViewPalette125Colors, &frmMain::mnuViewPalette125Colors_Click},
        {mnuViewComplementaryColors, &frmMain::mnuViewComplementaryColors_Click},
        {mnuViewDisplayProperties, &frmMain::mnuViewDisplayProperties_Click},
        {mnuOptionsAlwaysOnTop, &frmMain::mnuOptionsAlwaysOnTop_Click},
        {mnuOptionsSaveSettingsOnExit, &frmMain::mnuOptionsSaveSettingsOnExit_Click},
        {mnuOptionsHexNotationHTML, &frmMain::mnuOptionsHexNotationHTML_Click},
        {mnuOptionsHexNotationVisualBasic, &frmMain::mnuOptionsHexNotationVisualBasic_Click},
        {mnuOptionsHexNotationNone, &frmMain::mnuOptionsHexNotationNone_Click},
        {mnuHelpAbout, &frmMain::mnuHelpAbout_Click},
    };
    // triggered comes from a user's choice or trigger(), not from setChecked. Restoring the marks
    // in Form_Load therefore runs none of these handlers, and Form_Load has to float the window
    // itself.
    for (const auto &[action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);
    // These come last because they build on what exists by now: the literal menu is given mnuEdit,
    // the inspector mnuView and the Always on Top item.
    BuildLiteralMenu();
    BuildInspectorMenu();
    BuildPickMenu();
    BuildSwatchesMenu();
}

void frmMain::mnuFileExit_Click()
{
    // Goes through closeEvent, so Exit saves the settings just as closing the window by its frame
    // does.
    close();
}

// Setting a mark that is already right sends no signal, so calling this again from the toggled
// connection changes nothing more.
void frmMain::SetNotationChecks(QAction *chosen)
{
    for (QAction *a :
         {mnuOptionsHexNotationHTML, mnuOptionsHexNotationVisualBasic, mnuOptionsHexNotationNone})
        a->setChecked(a == chosen);
}

void frmMain::mnuOptionsHexNotationHTML_Click()
{
    // Needed besides the toggled connection: clicking the item that is already checked unchecks it
    // first, which toggled ignores, and no notation would be left marked. This puts the mark back.
    SetNotationChecks(mnuOptionsHexNotationHTML);
    DoColorRGB();
}

void frmMain::mnuOptionsHexNotationVisualBasic_Click()
{
    SetNotationChecks(mnuOptionsHexNotationVisualBasic);
    DoColorRGB();
}

void frmMain::mnuOptionsHexNotationNone_Click()
{
    SetNotationChecks(mnuOptionsHexNotationNone);
    DoColorRGB();
}

// Runs a dialog to its end: exec returns only once it has closed, so callers can read the dialog
// afterwards. A window marked Always on Top stops floating for that time. The mark is read afresh
// after the dialog, not remembered from before, so the window ends up as the menu then says.
void frmMain::RunModal(QDialog &dialog)
{
    if (mnuOptionsAlwaysOnTop->isChecked())
        FormFloatOnDesktop(this, false);
    RegisterLoadedForm(&dialog);
    dialog.exec();
    SettleDisplayConnection();
    if (mnuOptionsAlwaysOnTop->isChecked())
        FormFloatOnDesktop(this, true);
}

// Every opening is a fresh dialog, gone when it closes.
void frmMain::mnuViewPalette48Colors_Click()
{
    frmPalette48 dialog(this);
    // The dialog gets the three number boxes before RunModal, since exec blocks until the dialog
    // is closed.
    dialog.setHandBackBoxes(txtRGB(1), txtRGB(2), txtRGB(3));
    RunModal(dialog);
    // Must stay after RunModal, when the choice has been made, and inside this scope, while the
    // dialog still exists. Being on the stack, the dialog is destroyed on return, ahead of its
    // parent window.
    AddRecentPaletteChoice(dialog);
}

void frmMain::mnuViewPalette125Colors_Click()
{
    frmPalette125 dialog(this);
    dialog.setHandBackBoxes(txtRGB(1), txtRGB(2), txtRGB(3));
    RunModal(dialog);
    AddRecentPaletteChoice(dialog);
}

void frmMain::mnuViewDisplayProperties_Click()
{
    frmPropertiesDisplay dialog(this);
    RunModal(dialog);
}

void frmMain::mnuHelpAbout_Click()
{
    frmAboutApp dialog(this);
    RunModal(dialog);
}

// The copy commands: a click on a swatch or a label and its menu item do
// exactly the same.
void frmMain::picSelectedColor_Click()
{
    // The colour comes from the swatch's own background, not from the number boxes, so the copy
    // matches what is on show.
    ClipboardCopySwatch(FromQColor(picSelectedColor->backColor()), picSelectedColor);
    AddRecentColor(FromQColor(picSelectedColor->backColor()));
}
void frmMain::picNearestSolidColor_Click()
{
    // The nearest solid colour goes to the recent colours here, not the selected colour it stands
    // beside.
    ClipboardCopySwatch(FromQColor(picNearestSolidColor->backColor()), picNearestSolidColor);
    AddRecentColor(FromQColor(picNearestSolidColor->backColor()));
}
void frmMain::lblSelectedColorHex_Click()
{
    // The clipboard gets text, but the recent colours get the packed colour from the swatch, so
    // the hex notation in use does not affect what is recorded.
    ClipboardCopyText(SelectedColorHexText());
    AddRecentColor(FromQColor(picSelectedColor->backColor()));
}
void frmMain::lblSelectedColorRGB_Click()
{
    ClipboardCopyText(SelectedColorRGBText());
    AddRecentColor(FromQColor(picSelectedColor->backColor()));
}
void frmMain::lblNearestSolidColorHex_Click()
{
    ClipboardCopyText(NearestSolidColorHexText());
    AddRecentColor(FromQColor(picNearestSolidColor->backColor()));
}
void frmMain::lblNearestSolidColorRGB_Click()
{
    ClipboardCopyText(NearestSolidColorRGBText());
    AddRecentColor(FromQColor(picNearestSolidColor->backColor()));
}
void frmMain::mnuEditCopySelectedColorSwatch_Click()
{
    picSelectedColor_Click();
}
void frmMain::mnuEditCopySelectedColorHexValue_Click()
{
    // Also runs when LiteralMenu sends copyHexRequested, so a change here or in the label's click
    // reaches that command too.
    lblSelectedColorHex_Click();
}
void frmMain::mnuEditCopySelectedColorRGBValues_Click()
{
    lblSelectedColorRGB_Click();
}
void frmMain::mnuEditCopyNearestSolidColorSwatch_Click()
{
    picNearestSolidColor_Click();
}
void frmMain::mnuEditCopyNearestSolidHexValue_Click()
{
    lblNearestSolidColorHex_Click();
}
void frmMain::mnuEditCopyNearestSolidRGBColor_Click()
{
    lblNearestSolidColorRGB_Click();
}

} // namespace tintora
