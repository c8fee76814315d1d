#pragma once
// View > Inspector: the contrast inspector beside the main window, following
// its colour and its Always on Top, its place and state kept in the settings.

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace tintora
{

class frmInspector;
class frmMain;

// The inspector is made when first wanted; until then nothing of it costs
// the start. It reads the window's colour through SelectedColor() and
// follows its colorChanged().
class InspectorLink : public QObject
{
    Q_OBJECT
  public:
    // Adds View > Inspector to `view`; the inspector follows `alwaysOnTop`,
    // the window's Options item.
    InspectorLink(frmMain &window, QMenu *view, QAction *alwaysOnTop);

    // Opens the inspector when the settings say it was open at the last exit.
    void restore();
    // Part of the main window's save: written only when saving is on. An
    // inspector never opened in this run leaves what is stored.
    void saveState();

  signals:
    // Use or Swap in the inspector: the window takes the colour.
    void colorChosen(qint32 color);

  private:
    frmInspector *inspector();
    void mnuViewInspector_Click();

    frmMain &window_;
    QAction *alwaysOnTop_;
    QAction *mnuViewInspector = nullptr;
    QPointer<frmInspector> inspector_;
};

} // namespace tintora
