#pragma once

#include <QDialog>

namespace tintora
{

// The program's dialogs: a fixed-size tool window (title and close box only,
// no task-bar entry) that opens centred on its owner. Each sets its own size.
class FixedToolDialog : public QDialog
{
    Q_OBJECT
  public:
    explicit FixedToolDialog(QWidget *owner);

  protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace tintora
