#pragma once

#include "widgets/FixedToolDialog.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tintora
{

// What the display can show: driver, resolution, colours, dots per inch and
// raster capabilities, read once as the dialog is made. Made per opening and
// run modally; Modify starts the desktop's display settings panel.
class frmPropertiesDisplay : public FixedToolDialog
{
    Q_OBJECT
  public:
    explicit frmPropertiesDisplay(QWidget *owner);

  private slots:
    void cmdModify_Click();

  private:
    void Form_Load();
    double DisplayColorCount() const;

    QGroupBox *fraRasterDisplay;
    QLabel *lblDriverName;
    QLabel *lblFileName;
    QLabel *lblResolution;
    QLabel *lblColors;
    QLabel *lblHorizontalDPI;
    QLabel *lblVerticalDPI;
    QGroupBox *fraCapabilities;
    QFrame *fraCapabilitiesReadOnly;
    QPushButton *cmdModify;
    QPushButton *cmdClose;
};

} // namespace tintora
