#pragma once

#include "color/HexNotation.h"
#include "mainwindow/NumberBox.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;

namespace tintora
{

class ClickLabel;
class PictureBox;
class MainSurface;

// The main window: the whole working surface of the program. The three
// component scroll bars hold the colour; DoColorRGB rewrites everything else
// from them.
class frmMain : public QMainWindow
{
    Q_OBJECT
  public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Runs the load handling, then shows the window.
    void Show();

    // What closing the window ends in; the program's exit path by default.
    static void SetExitHandler(std::function<void()> handler);

    QScrollBar *hsbRGB(int i) const { return hsbRGB_[size_t(i - 1)]; }
    NumberBox *txtRGB(int i) const { return txtRGB_[size_t(i - 1)]; }
    QScrollBar *hsbHex = nullptr;
    QLineEdit *txtHex = nullptr;
    QLabel *lblRed = nullptr;
    QLabel *lblGrn = nullptr;
    QLabel *lblBlu = nullptr;
    QLabel *lblHex = nullptr;
    QLabel *lblSelectedColor = nullptr;
    QLabel *lblNearestSolidColor = nullptr;
    PictureBox *picSelectedColor = nullptr;
    PictureBox *picNearestSolidColor = nullptr;
    ClickLabel *lblSelectedColorHex = nullptr;
    ClickLabel *lblSelectedColorRGB = nullptr;
    ClickLabel *lblNearestSolidColorHex = nullptr;
    ClickLabel *lblNearestSolidColorRGB = nullptr;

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

    // The ready flag: false until the load ends and while a refresh runs.
    bool RefreshEnabled = false;

    HexNotation CurrentNotation() const;

    void DoColorRGB();
    void DoColorHex();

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

    // Control clicks that copy.
    void picSelectedColor_Click();
    void picNearestSolidColor_Click();
    void lblSelectedColorHex_Click();
    void lblSelectedColorRGB_Click();
    void lblNearestSolidColorHex_Click();
    void lblNearestSolidColorRGB_Click();

    // Whether the first paint has run the first refresh.
    bool FirstPaintDone() const { return firstPaintDone_; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void BuildControls();
    void BuildMenu();
    void SetNotationChecks(QAction *chosen);
    // Runs a modal dialog with the topmost band left while it is open.
    void RunModal(class QDialog &dialog);
    bool FilterNumberBoxKey(class QKeyEvent *event);
    bool FilterHexBoxKey(class QKeyEvent *event);
    // Writes a number box as a user would: its change handling runs even
    // when the text stays the same, so the scroll bar always follows.
    void WriteNumberBox(int index, const QString &text);

    MainSurface *surface_ = nullptr;
    std::array<QScrollBar *, 3> hsbRGB_{};
    std::array<NumberBox *, 3> txtRGB_{};
    bool firstPaintDone_ = false;
    // The ramp position DoColorHex runs its last refresh for; -1 otherwise.
    qint16 rampSent_ = -1;
};

} // namespace tintora
