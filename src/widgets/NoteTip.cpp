/*
 * Shows a single floating label under a control and hides it after a delay or a click. ShowNote
 * reuses the label while notes stay in one window and rebuilds it when the anchor is in another.
 * The label is a child of that window, and a QPointer notices when the window takes the label with
 * it. A hidden label keeps its text, which is why ShownNoteText also checks visibility.
 */
#include "widgets/NoteTip.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

namespace tintora
{

namespace
{

// Long enough to read a line or two.
constexpr int kShownMs = 6000;

class NoteLabel : public QLabel
{
  public:
    explicit NoteLabel(QWidget *owner)
        : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    {
        setObjectName(QStringLiteral("NoteTip"));
        // The window the user is working in stays active when the note appears.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(3);
        setTextFormat(Qt::PlainText);
        timer_.setSingleShot(true);
        timer_.setInterval(kShownMs);
        QObject::connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
    }

    void showUnder(QWidget *anchor, const QString &text)
    {
        setText(text);
        // Sizes the label to its new text first, as the placement below relies on width() and
        // height().
        adjustSize();
        QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height() + 2));
        if (const QScreen *screen = anchor->screen()) {
            const QRect room = screen->availableGeometry();
            // With a screen from 0 to 1919 and a note 300 wide, an anchor at 1800 gives x = 1620.
            // The qMax keeps the bounds in order when the note is wider than the screen, which
            // then starts at the left edge.
            at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() + 1 - width())));
            // Without room below, the note goes above the anchor with the same gap of 2 pixels.
            if (at.y() + height() > room.bottom() + 1)
                at.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - height() - 2);
        }
        move(at);
        show();
        raise();
        // Starting a running timer restarts it, so a replacing note gets its full time.
        timer_.start();
    }

  protected:
    void mousePressEvent(QMouseEvent *) override { hide(); }

  private:
    QTimer timer_;
};

QPointer<NoteLabel> &Note()
{
    static QPointer<NoteLabel> note;
    return note;
}

} // namespace

void ShowNote(QWidget *anchor, const QString &text)
{
    if (!anchor)
        return;
    QWidget *owner = anchor->window();
    // The note belongs to the anchor's window and goes with it.
    if (Note() && Note()->parentWidget() != owner)
        delete Note().data();
    if (!Note())
        Note() = new NoteLabel(owner);
    Note()->showUnder(anchor, text);
}

QString ShownNoteText()
{
    return Note() && Note()->isVisible() ? Note()->text() : QString();
}

} // namespace tintora
