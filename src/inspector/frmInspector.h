#pragma once

#include "contrast/Inspection.h"

#include <QDialog>
#include <QtGlobal>

#include <array>

class QLabel;
class QPushButton;
class QDoubleSpinBox;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace tintora
{

class ContrastSample;
class PictureBox;

// The inspector: the selected colour as text on a background colour, how well
// it reads (WCAG 2.x ratio and levels, APCA Lc for information), the nearest
// colour of the same hue that passes AA, and the nearest colour of each
// colour set. A tool window beside the main window, not modal.
//
// It follows the main window's colour without slowing the main window: a
// change of colour is only noted, and the whole inspection runs once for any
// number of changes, after the main window's own repaint, and only while the
// inspector is shown.
class frmInspector : public QDialog
{
    Q_OBJECT
  public:
    explicit frmInspector(QWidget *owner);
    ~frmInspector() override;

    // The text colour (0x00BBGGRR): the main window's selected colour.
    void setTextColor(qint32 color);
    qint32 textColor() const { return text_; }

    // The background, white unless the settings file keeps another; every
    // change is stored at once.
    void setBackground(qint32 color);
    qint32 background() const { return background_; }

    // Whether the window is to float above other windows (the main window's
    // Always on Top). It leaves the band while a modal dialog blocks it, as
    // the main window does, and comes back after.
    void setAlwaysOnTop(bool on);
    bool alwaysOnTop() const { return alwaysOnTop_; }

    // What Copy Report puts on the clipboard, for the colours as they are.
    QString reportText();

    // Runs a pending update now; nothing when the shown findings are current.
    void RefreshNow();

    // The client size that shows everything, without scrolling; the window
    // grows no larger. The narrowest it is placed at.
    QSize fullSize() const;
    int narrowestWidth() const;

  signals:
    // A colour for the main window to take: Use (the passing colour) and Swap
    // (the old background).
    void colorChosen(qint32 color);
    // Shown or hidden by the program or the user (not by the window manager
    // minimising the main window with it).
    void shownChanged(bool shown);

  protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private slots:
    void cmdBackgroundFromSelected_Click();
    void cmdSwap_Click();
    void cmdPasteBackground_Click();
    void cmdUse_Click();
    void cmdCopyReport_Click();
    void txtBackground_Enter();

  private:
    void BuildControls();
    void ScheduleRefresh();
    void ApplyTopmost();

    qint32 text_ = 0;
    qint32 background_ = 0xFFFFFF;
    bool alwaysOnTop_ = false;
    bool blocked_ = false;
    bool pending_ = false;
    bool current_ = false; // the controls show text_ on background_
    Inspection inspection_;

    // Accessible names after the captions, with what the controls show.
    void DescribeControls();
    // The pair as seen with each colour-vision deficiency.
    void BuildVisionRows(QVBoxLayout *outer);
    void RefreshVisions();

    QScrollArea *scrContents = nullptr;
    int severity_ = 10; // tenths
    QDoubleSpinBox *spnSeverity = nullptr;
    std::array<QLabel *, 4> lblVision{};
    std::array<QLabel *, 4> lblVisionSample{};
    std::array<QLabel *, 4> lblVisionRatio{};
    ContrastSample *picSample = nullptr;
    QLabel *lblRatio = nullptr;
    std::array<QLabel *, kContrastLevels.size()> lblResult{};
    QLabel *lblApca = nullptr;
    PictureBox *picText = nullptr;
    QLabel *lblTextColor = nullptr;
    PictureBox *picBackground = nullptr;
    QLineEdit *txtBackground = nullptr;
    QPushButton *cmdBackgroundFromSelected = nullptr;
    QPushButton *cmdSwap = nullptr;
    QPushButton *cmdPasteBackground = nullptr;
    QLabel *lblFixCaption = nullptr;
    PictureBox *picFix = nullptr;
    QLabel *lblFix = nullptr;
    QPushButton *cmdUse = nullptr;
    std::array<PictureBox *, kColorSets.size()> picSet{};
    std::array<QLabel *, kColorSets.size()> lblSet{};
    QPushButton *cmdCopyReport = nullptr;
};

} // namespace tintora
