#include "widgets/DesktopShortfallNote.h"

#include "widgets/NoteTip.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace tintora
{

namespace
{

// Long enough for the window manager to have placed a window just shown.
constexpr int kPlacedMs = 500;

// Runs `then` once the window has been on the screen for kPlacedMs.
class OnceShown : public QObject
{
  public:
    OnceShown(QWidget *window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then))
    {
        if (window->isVisible()) {
            later();
            return;
        }
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            later();
        }
        return false;
    }

  private:
    void later()
    {
        QTimer::singleShot(kPlacedMs, this, [this] {
            then_();
            deleteLater();
        });
    }

    QWidget *window_;
    std::function<void()> then_;
};

// Shows the note once its window is on the screen: a note placed under a
// window that is not there yet would sit where the window is not.
class NoteOnShow : public QObject
{
  public:
    NoteOnShow(QWidget *window, const QString &text) : QObject(window), window_(window), text_(text)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            // After the window manager has placed it.
            QTimer::singleShot(200, window_, [window = window_, text = text_] { ShowNote(window, text); });
            deleteLater();
        }
        return false;
    }

  private:
    QWidget *window_;
    QString text_;
};

} // namespace

void NoteIfPlacedElsewhere(QWidget *window, const QPoint &frameTopLeft)
{
    if (!window)
        return;
    QPointer<QWidget> watched(window);
    new OnceShown(window, [watched, frameTopLeft] {
        if (watched && watched->isVisible() && watched->frameGeometry().topLeft() != frameTopLeft)
            NoteDesktopShortfall(watched, DesktopShortfall::StoredPosition);
    });
}

QString DesktopShortfallText(DesktopShortfall shortfall)
{
    switch (shortfall) {
    case DesktopShortfall::KeepOnTop:
        return QStringLiteral("This desktop does not keep windows on top: Always on Top has no effect here.");
    case DesktopShortfall::StoredPosition:
        return QStringLiteral(
            "This desktop places windows itself: the stored window position is not used here.");
    }
    return QString();
}

namespace
{

unsigned g_noted = 0;

unsigned Bit(DesktopShortfall shortfall)
{
    return 1u << unsigned(shortfall);
}

} // namespace

bool DesktopShortfallNoted(DesktopShortfall shortfall)
{
    return (g_noted & Bit(shortfall)) != 0;
}

void NoteDesktopShortfall(QWidget *window, DesktopShortfall shortfall)
{
    if (!window || DesktopShortfallNoted(shortfall))
        return;
    g_noted |= Bit(shortfall);
    const QString text = DesktopShortfallText(shortfall);
    // Also where a start from a terminal or a script can read it.
    std::fprintf(stderr, "tintora: %s\n", qPrintable(text));
    QWidget *top = window->window();
    if (top->isVisible())
        ShowNote(top, text);
    else
        new NoteOnShow(top, text);
}

} // namespace tintora
