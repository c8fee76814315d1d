#pragma once

#include "color/HexNotation.h"
#include "mainwindow/CopyTexts.h"
#include "mainwindow/NumberBox.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QScrollBar;

namespace tintora
{

class CaptionLabel;
class ClickLabel;
class InspectorLink;
class LiteralMenu;
class RecentColorsMenu;
class SwatchesLink;
struct ColorFormat;
struct PastedColor;
class PictureBox;
class MainSurface;
class NoteLine;
class PaletteDialog;

// The main window: the whole working surface of the program. The three
// component scroll bars hold the colour; DoColorRGB rewrites everything else
// from them.
class frmMain : public QMainWindow
{
    Q_OBJECT
  public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Runs the load handling (stored position, colour, options), then shows
    // the window. This is how the window opens: Qt's own show() alone would
    // skip the load.
    void LoadAndShow();

    // What closing the window ends in; the program's exit path by default.
    static void SetExitHandler(std::function<void()> handler);

    // The colour: the component scroll bars and their number boxes, 1 = red,
    // 2 = green, 3 = blue. Every other control is found by its object name.
    QScrollBar *hsbRGB(int i) const { return hsbRGB_[size_t(i - 1)]; }
    NumberBox *txtRGB(int i) const { return txtRGB_[size_t(i - 1)]; }

    // The refresh: rewrites everything the window shows from the component
    // scroll bars. Also what every direct refresh (Reset, the complement, a
    // notation command) runs.
    void DoColorRGB();

    // The ready flag: false until the load ends and while a refresh runs.
    bool refreshEnabled() const { return RefreshEnabled; }

    // The notation whose Options item carries the check mark.
    HexNotation CurrentNotation() const;

    // Puts a colour the user took on purpose (0x00BBGGRR) first in View >
    // Recent Colors and stores the list at once. Every way of taking a colour
    // calls it: the copy commands, Enter in the hex box, a palette's OK, and
    // a paste, a pick from the screen or a colour sent on the command line.
    void AddRecentColor(qint32 color);

    // What the copy commands copy for the colours the window shows, as the
    // last refresh wrote it.
    const QString &SelectedColorHexText() const { return copyTexts_.selectedColorHex; }
    const QString &SelectedColorRGBText() const { return copyTexts_.selectedColorRGB; }
    const QString &NearestSolidColorHexText() const { return copyTexts_.nearestSolidColorHex; }
    const QString &NearestSolidColorRGBText() const { return copyTexts_.nearestSolidColorRGB; }

    // The colour the swatch shows, 0x00BBGGRR.
    qint32 SelectedColor() const;

    // The note under the hex box's line about the last colour taken from a
    // literal (an alpha dropped, ...); empty when none is shown. It stays
    // until the colour next changes.
    QString NoteText() const;

    // Whether the first paint has run the first refresh.
    bool FirstPaintDone() const { return firstPaintDone_; }

    // Selects a colour (0x00BBGGRR) as a palette hands one over: the number
    // boxes written red first, each running its change handling. What a
    // colour from the command line does.
    void SelectColor(qint32 color);

    // Where a colour the user took on purpose came from.
    enum class ColorSource { HexBox, Paste, Inspector };

    // Runs a modal dialog of this window's, the message boxes included: the
    // window leaves the topmost band while it is open, so that the dialog
    // is never hidden below it, and the display connection is settled
    // after.
    void RunModal(class QDialog &dialog);

  signals:
    // The end of every refresh that ran to its end, with the selected colour
    // (0x00BBGGRR). What follows the colour (the inspector) listens here.
    void colorChanged(qint32 color);
    // A colour the user took on purpose, once the window shows it; see
    // ColorTaken.
    void colorTaken(qint32 color, tintora::frmMain::ColorSource source);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private slots:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void Form_Paint(QPainter &painter);

    // Entry handlers.
    void hsbRGB_Change(int index);
    void hsbHex_Change();
    void txtRGB_Change(int index);
    void txtRGB_GotFocus(int index);
    void txtRGB_LostFocus(int index);
    void txtHex_GotFocus();
    void txtHex_Enter();

    // Menu commands.
    void mnuFileExit_Click();
    void mnuEditReset_Click();
    void mnuEditCopySelectedColorSwatch_Click();
    void mnuEditCopySelectedColorHexValue_Click();
    void mnuEditCopySelectedColorRGBValues_Click();
    void mnuEditCopyNearestSolidColorSwatch_Click();
    void mnuEditCopyNearestSolidHexValue_Click();
    void mnuEditCopyNearestSolidRGBColor_Click();
    void mnuViewPalette48Colors_Click();
    void mnuViewPalette125Colors_Click();
    void mnuViewComplementaryColors_Click();
    void mnuViewDisplayProperties_Click();
    void mnuOptionsAlwaysOnTop_Click();
    void mnuOptionsSaveSettingsOnExit_Click();
    void mnuOptionsHexNotationHTML_Click();
    void mnuOptionsHexNotationVisualBasic_Click();
    void mnuOptionsHexNotationNone_Click();
    void mnuHelpAbout_Click();
    void mnuViewRecentColorsColor_Click(qint32 color);
    void mnuEditPickFromScreen_Click();
    void mnuOptionsCopyOnPick_Click();

    // Control clicks that copy.
    void picSelectedColor_Click();
    void picNearestSolidColor_Click();
    void lblSelectedColorHex_Click();
    void lblSelectedColorRGB_Click();
    void lblNearestSolidColorHex_Click();
    void lblNearestSolidColorRGB_Click();

  private:
    void DoColorHex();
    void BuildControls();
    // Accessible names and descriptions; the swatches' follow the colour.
    void NameControls();
    void DescribeColors();
    void BuildMenu();
    void BuildPickMenu();
    void BuildRecentMenu();
    void AddRecentPaletteChoice(const PaletteDialog &dialog);
    // Colour literals: Edit > Copy As and Edit > Paste Color.
    void BuildLiteralMenu();
    // The colour of a literal, set as every colour is (EnterColor) and then
    // taken; a note says what of the literal was lost.
    void TakeLiteralColor(const PastedColor &pasted, ColorSource source);
    void ClearNoteUnlessAbout(qint32 color);
    // The one way a colour (0x00BBGGRR) is set: written into the number
    // boxes, red first, each running its change handling, as a palette hands
    // one over. A colour the window already has refreshes it all the same,
    // so that every control shows it again.
    void EnterColor(qint32 color);
    // Every colour the user takes on purpose (Enter in the hex box, Edit >
    // Paste Color, the inspector's Use and Swap) passes here once the window
    // shows it: the one place to hook in what follows such a choice.
    void ColorTaken(qint32 color, ColorSource source);
    // The inspector: View > Inspector (InspectorLink).
    void BuildInspectorMenu();
    void InspectorRestore();
    // The Swatches window: View > Swatches, Edit > Add to Swatches
    // (SwatchesLink).
    void BuildSwatchesMenu();
    void SwatchesRestore();
    void SetNotationChecks(QAction *chosen);
    bool FilterNumberBoxKey(class QKeyEvent *event);
    bool FilterHexBoxKey(class QKeyEvent *event);
    // Writes a number box as a user would: its change handling runs even
    // when the text stays the same, so the scroll bar always follows.
    void WriteNumberBox(int index, const QString &text);

    QScrollBar *hsbHex = nullptr;
    QLineEdit *txtHex = nullptr;
    CaptionLabel *lblRed = nullptr;
    CaptionLabel *lblGrn = nullptr;
    CaptionLabel *lblBlu = nullptr;
    CaptionLabel *lblHex = nullptr;
    CaptionLabel *lblSelectedColor = nullptr;
    CaptionLabel *lblNearestSolidColor = nullptr;
    PictureBox *picSelectedColor = nullptr;
    PictureBox *picNearestSolidColor = nullptr;
    ClickLabel *lblSelectedColorHex = nullptr;
    ClickLabel *lblSelectedColorRGB = nullptr;
    ClickLabel *lblNearestSolidColorHex = nullptr;
    ClickLabel *lblNearestSolidColorRGB = nullptr;
    NoteLine *lblNote = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuFileExit = nullptr;
    QMenu *mnuEdit = nullptr;
    QAction *mnuEditReset = nullptr;
    QMenu *mnuEditCopy = nullptr;
    QMenu *mnuEditCopySelectedColor = nullptr;
    QAction *mnuEditCopySelectedColorSwatch = nullptr;
    QAction *mnuEditCopySelectedColorHexValue = nullptr;
    QAction *mnuEditCopySelectedColorRGBValues = nullptr;
    QMenu *mnuEditCopyNearestSolidColor = nullptr;
    QAction *mnuEditCopyNearestSolidColorSwatch = nullptr;
    QAction *mnuEditCopyNearestSolidHexValue = nullptr;
    QAction *mnuEditCopyNearestSolidRGBColor = nullptr;
    QMenu *mnuView = nullptr;
    QMenu *mnuViewPalette = nullptr;
    QAction *mnuViewPalette48Colors = nullptr;
    QAction *mnuViewPalette125Colors = nullptr;
    QAction *mnuViewComplementaryColors = nullptr;
    QAction *mnuViewDisplayProperties = nullptr;
    QMenu *mnuOptions = nullptr;
    QAction *mnuOptionsAlwaysOnTop = nullptr;
    QAction *mnuOptionsSaveSettingsOnExit = nullptr;
    QMenu *mnuOptionsHexNotation = nullptr;
    QAction *mnuOptionsHexNotationHTML = nullptr;
    QAction *mnuOptionsHexNotationVisualBasic = nullptr;
    QAction *mnuOptionsHexNotationNone = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpAbout = nullptr;
    // Picking from the screen.
    QAction *mnuEditPickFromScreen = nullptr;
    QAction *mnuOptionsCopyOnPick = nullptr;
    // Colour literals and the inspector.
    LiteralMenu *literals_ = nullptr;
    InspectorLink *inspector_ = nullptr;
    SwatchesLink *swatches_ = nullptr;

    bool RefreshEnabled = false;

    MainSurface *surface_ = nullptr;
    std::array<QScrollBar *, 3> hsbRGB_{};
    std::array<NumberBox *, 3> txtRGB_{};
    bool firstPaintDone_ = false;
    // The colour lblNote speaks of; -1 while it says nothing.
    qint32 noteColor_ = -1;
    CopyTexts copyTexts_;
    RecentColorsMenu *recent_ = nullptr;
    // The ramp position DoColorHex runs its last refresh for; -1 otherwise.
    qint16 rampSent_ = -1;
};

} // namespace tintora
