#pragma once

#include "widgets/FixedToolDialog.h"

class QLabel;
class QPushButton;

namespace tintora
{

// The program's title, icon, version, copyright and trademark lines and its
// licence notice. Made per opening and run modally.
class frmAboutApp : public FixedToolDialog
{
    Q_OBJECT
  public:
    explicit frmAboutApp(QWidget *owner);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void Form_Load();

    QLabel *imgAppIcon;
    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblAPI;
    QLabel *lblCopyright;
    QLabel *lblTrademark;
    QLabel *lblWarningPrompt;
    QLabel *lblWarning;
    QPushButton *cmdOK;
};

} // namespace tintora
