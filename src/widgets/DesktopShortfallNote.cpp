#include "widgets/DesktopShortfallNote.h"

#include "widgets/NoteTip.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace tintora
{

namespace
{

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

QString DesktopShortfallText(DesktopShortfall shortfall)
{
    switch (shortfall) {
    case DesktopShortfall::KeepOnTop:
        return QStringLiteral("This desktop does not keep windows on top: Always on Top has no effect here.");
    }
    return QString();
}

void NoteDesktopShortfall(QWidget *window, DesktopShortfall shortfall)
{
    static unsigned noted = 0;
    const unsigned bit = 1u << unsigned(shortfall);
    if (!window || (noted & bit))
        return;
    noted |= bit;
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
