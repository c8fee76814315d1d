#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

class QMenu;

namespace tintora
{

class frmMain;

// How a pick from the screen hands its colour over.
struct PickOptions {
    // Copy the colour once taken (Options > Copy on Pick, or `--pick`).
    bool copy = false;
    // The text copied for a colour (0x00BBGGRR); empty: the selected
    // colour's hex copy text in the current notation.
    std::function<QString(qint32 color)> copyText;
    // Tell the user why a pick could not be made, in a message box: for a
    // pick the user started in the window. One asked for on the command line
    // says why there, in one line, and leaves no box behind.
    bool showMessage = true;
    // Started from a menu that is closing now (see MenuJustClosed).
    bool afterMenu = false;
    // Hears each colour taken with Shift (the pick goes on), once the
    // window has taken it as any other.
    std::function<void(qint32 color)> taken;
};

struct PickOutcome {
    enum class Status { Picked, Cancelled, Failed };
    Status status = Status::Cancelled;
    qint32 color = 0;
    QString message;
    // Taken with Shift before the end, oldest first, as PickResult's.
    QList<qint32> kept;
};

// Starts picking a pixel from the screen for the window. A taken colour is
// written into the number boxes, red first, as the palettes do, so that the
// whole refresh runs; then it is copied if asked. A cancel changes nothing.
// `done` (optional) hears how the pick ended, before any message box shows.
// False, and no `done`, while another pick still runs.
bool StartScreenPick(frmMain &window, PickOptions options,
                     std::function<void(const PickOutcome &)> done = {});

// A pick's message as one line, for standard error and for the start that
// asked for the pick: its paragraphs joined, blanks collapsed.
QString PickMessageLine(const QString &message);

// Marks the menu as closing from its hide until the event loop's next turn,
// for MenuJustClosed: an item's action runs in between.
void WatchMenuClosing(QMenu *menu);
bool MenuJustClosed(const QMenu *menu);

// Whether a pick runs now.
bool ScreenPickRunning();

// What taking a colour does to the window; StartScreenPick's ending.
void TakePickedColor(frmMain &window, qint32 color, const PickOptions &options);

// Where the reason of a failed pick goes; a message box over the window by
// default. Tests put a recorder here. Returns the previous one.
using PickMessagePresenter = std::function<void(frmMain &window, const QString &message)>;
PickMessagePresenter SetPickMessagePresenter(PickMessagePresenter presenter);

} // namespace tintora
