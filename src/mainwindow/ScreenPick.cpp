/*
 * Runs one screen pick at a time for the main window and brings its colour back. StartScreenPick
 * sets up a session from the window's notation, the caller's options and the stored sample size;
 * the session's signals then lead to TakePickedColor, which fills the number boxes, records the
 * colour and copies it if asked. A failure goes to standard error, then to the caller, then to a
 * replaceable message presenter. The running session and the presenter are shared by the whole
 * process. MenuJustClosed answers true only for a menu given to WatchMenuClosing before.
 */
#include "mainwindow/ScreenPick.h"

#include "clipboard/ClipboardText.h"
#include "color/ColorValue.h"
#include "mainwindow/CopyTexts.h"
#include "mainwindow/frmMain.h"
#include "picker/PickSession.h"
#include "settings/PickOptions.h"
#include "widgets/FRMS.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>

namespace tintora
{

namespace
{

constexpr char kClosingProperty[] = "tintoraMenuClosing";

// Nulls itself when the session is deleted, so nobody has to reset it after a pick.
QPointer<PickSession> &Running()
{
    static QPointer<PickSession> session;
    return session;
}

void ShowPickMessage(frmMain &window, const QString &message)
{
    QMessageBox box(QMessageBox::Warning, AppTitle(), message, QMessageBox::Ok, &window);
    window.RunModal(box);
}

PickMessagePresenter &Presenter()
{
    static PickMessagePresenter presenter = ShowPickMessage;
    return presenter;
}

} // namespace

// Returns the presenter it replaces, so a caller can put it back; an empty function restores the
// message box.
PickMessagePresenter SetPickMessagePresenter(PickMessagePresenter presenter)
{
    PickMessagePresenter old = std::move(Presenter());
    Presenter() = presenter ? std::move(presenter) : PickMessagePresenter(ShowPickMessage);
    return old;
}

QString PickMessageLine(const QString &message)
{
    // Line breaks and runs of spaces become one space: "No screen.\n  Try again" gives "No screen.
    // Try again".
    return message.simplified();
}

void WatchMenuClosing(QMenu *menu)
{
    QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] {
        menu->setProperty(kClosingProperty, true);
        // The zero timer fires once control is back in the event loop, so code running in the same
        // pass as the hiding still sees the mark.
        QTimer::singleShot(0, menu, [menu] { menu->setProperty(kClosingProperty, false); });
    });
}

bool MenuJustClosed(const QMenu *menu)
{
    // A menu never watched has no such property, and the invalid variant reads as false.
    return menu && menu->property(kClosingProperty).toBool();
}

bool ScreenPickRunning()
{
    // A finished session lives on until its deleteLater() is carried out, so a pointer that is not
    // null does not prove a running pick.
    return !Running().isNull() && Running()->isRunning();
}

void TakePickedColor(frmMain &window, qint32 color, const PickOptions &options)
{
    // As a palette hands a colour over: the number boxes, red first.
    for (qint16 i = 1; i <= 3; ++i)
        window.txtRGB(i)->setText(QString::number(ColorComponent(color, i)));
    window.AddRecentColor(color);
    if (options.copy)
        ClipboardCopyText(options.copyText ? options.copyText(color) : window.SelectedColorHexText());
}

bool StartScreenPick(frmMain &window, PickOptions options, std::function<void(const PickOutcome &)> done)
{
    // A refused start returns before anything is connected, so `done` is never called for it.
    if (ScreenPickRunning())
        return false;
    PickSettings settings;
    settings.notation = window.CurrentNotation();
    settings.afterMenu = options.afterMenu;
    settings.sample = OptPickSampleGet();
    PickSession *session = PickSession::Start(settings, &window);
    Running() = session;
    QPointer<frmMain> owner(&window);
    // Kept at once, as Copy on Pick is.
    QObject::connect(session, &PickSession::sampleChanged, &window, [](int size) { OptPickSampleSet(size); });
    // Copies `options`, so it must stay ahead of the finished handler, which moves them away.
    QObject::connect(session, &PickSession::taken, &window, [owner, options](qint32 color) {
        if (!owner)
            return;
        TakePickedColor(*owner, color, options);
        if (options.taken)
            options.taken(color);
    });
    auto status = [](PickResult::Status s) {
        switch (s) {
        case PickResult::Status::Picked:
            return PickOutcome::Status::Picked;
        case PickResult::Status::Failed:
            return PickOutcome::Status::Failed;
        case PickResult::Status::Cancelled:
            break;
        }
        return PickOutcome::Status::Cancelled;
    };
    QObject::connect(
        session, &PickSession::finished, &window,
        [owner, session, status, options = std::move(options), done = std::move(done)](const PickResult &r) {
            // Deleted later, not now: the session is still emitting this very signal.
            session->deleteLater();
            PickOutcome outcome{status(r.status), r.color, r.message, r.kept};
            if (owner && r.status == PickResult::Status::Picked)
                TakePickedColor(*owner, r.color, options);
            if (r.status == PickResult::Status::Failed) {
                // The window's own standard error too: a pick started from a
                // desktop shortcut leaves its reason in the session's log.
                std::fprintf(stderr, "tintora: %s\n", qPrintable(PickMessageLine(r.message)));
                std::fflush(stderr);
            }
            // Whoever waits for the pick (a later start) hears first: a
            // message box runs a loop of its own until someone closes it.
            if (done)
                done(outcome);
            // `owner` is tested again because `done` has run in between and the window may be
            // gone.
            if (r.status == PickResult::Status::Failed && owner && options.showMessage)
                Presenter()(*owner, r.message);
        });
    return true;
}

} // namespace tintora
