#include "picker/PickSession.h"

#include "color/ColorValue.h"
#include "picker/LoupeWindow.h"
#include "picker/PixelSample.h"
#include "windowing/ColorPortal.h"
#include "windowing/PointerGrab.h"
#include "windowing/WindowManager.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace tintora
{

namespace
{

// How long a click waits for its button to come up before it counts anyway.
constexpr int kReleaseWaitMs = 400;

PickResult Failed(const QString &message)
{
    return {PickResult::Status::Failed, 0, message, {}};
}

// After a menu closed: once the server has unmapped it, what it covered of
// other programs' windows is theirs to draw (the still image shows what
// they show); ours are drawn again at once, not when their exposures come
// in, and the server has drawn them before the still image is taken. No
// fixed pause: a pick without a menu waits for nothing.
void AwaitUncoveredScreen()
{
    SettleDisplayConnection();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
    SettleDisplayConnection();
}

} // namespace

// The frame knows each monitor's name and rectangle, Qt its name, logical geometry and ratio;
// MatchMonitors() brings the two lists together.
QList<MonitorGeometry> MonitorsOfFrame(const ScreenFrame &frame)
{
    QList<QPair<QString, QRect>> monitors;
    for (const ScreenMonitor &m : frame.monitors)
        monitors.append({m.name, m.rect});
    QList<LogicalScreen> screens;
    for (QScreen *s : QGuiApplication::screens())
        screens.append({s->name(), s->geometry(), s->devicePixelRatio()});
    return MatchMonitors(monitors, screens);
}

// Starts nothing by itself: Start() decides which way the session goes.
PickSession::PickSession(const PickSettings &settings, QObject *parent) : QObject(parent), settings_(settings)
{
}

PickSession::PickSession(ScreenFrame frame, std::unique_ptr<PointerGrab> grab, const PickSettings &settings,
                         QObject *parent)
    : QObject(parent), settings_(settings), frame_(std::move(frame)), grab_(std::move(grab))
{
    beginLoupe();
}

PickSession::~PickSession()
{
    // A session that goes while it runs (its window closing) takes the grab
    // and the portal's dialog with it.
    if (grab_)
        grab_->release();
    // Null when no portal was used or when the request has already been deleted; deleting null
    // does nothing.
    delete portal_.data();
}

PickSession *PickSession::Start(const PickSettings &settings, QObject *parent)
{
    auto *session = new PickSession(settings, parent);
    if (IsWaylandSession() || QGuiApplication::platformName() == QLatin1String("wayland")) {
        session->beginPortal();
    } else if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // On the next turn, so that the creator hears how it ends.
        QTimer::singleShot(0, session, [session] {
            if (session->settings_.afterMenu)
                AwaitUncoveredScreen();
            session->beginCapture();
        });
    } else {
        session->finishLater(
            Failed(QStringLiteral("Picking a color from the screen works on an X11 or a Wayland "
                                  "desktop only.")));
    }
    return session;
}

void PickSession::beginCapture()
{
    QString error;
    frame_ = CaptureScreen(&error);
    if (frame_.isNull()) {
        finish(Failed(QStringLiteral("Tintora cannot read the screen's pixels: %1.").arg(error)));
        return;
    }
    grab_ = CreatePointerGrab();
    if (!grab_) {
        finish(Failed(QStringLiteral("Tintora cannot take the mouse to pick a color from the screen.")));
        return;
    }
    beginLoupe();
}

void PickSession::beginLoupe()
{
    monitors_ = MonitorsOfFrame(frame_);
    PointerGrab *grab = grab_.get();
    connect(grab, &PointerGrab::grabbed, this, &PickSession::grabbed);
    connect(grab, &PointerGrab::refused, this, [this](const QString &reason) { finish(Failed(reason)); });
    connect(grab, &PointerGrab::moved, this, &PickSession::pointerMoved);
    connect(grab, &PointerGrab::keyPressed, this, &PickSession::keyPressed);
    connect(grab, &PointerGrab::pressed, this, &PickSession::buttonPressed);
    connect(grab, &PointerGrab::released, this, &PickSession::buttonReleased);
    connect(grab, &PointerGrab::wheeled, this, [this](int steps, bool ctrl) {
        if (ctrl)
            setSample(SteppedSampleSize(settings_.sample, steps));
        else if (loupe_)
            loupe_->zoomBy(steps);
    });
    connect(grab, &PointerGrab::broken, this, [this] {
        finish(Failed(QStringLiteral("The connection to the X server was lost during the pick.")));
    });
    settings_.sample = ValidSampleSize(settings_.sample);
    loupe_ = std::make_unique<LoupeWindow>(frame_, settings_.notation);
    loupe_->setSample(settings_.sample);
    // On the next turn: a grab that ends at once must not finish the session
    // before its creator could connect to it.
    QTimer::singleShot(0, this, [this] {
        if (running_)
            grab_->begin(settings_.grabPatienceMs);
    });
}

// The first position is handled like a motion, and that is what brings the loupe up, because
// follow() shows a hidden window.
void PickSession::grabbed(QPoint position)
{
    pointerMoved(position);
}

void PickSession::pointerMoved(QPoint position)
{
    if (!running_ || !loupe_)
        return;
    pointer_ = position;
    // A negative index means no monitor was found: pointer_ is updated, but the loupe stays where
    // it was.
    const int monitor = MonitorAt(monitors_, position);
    if (monitor >= 0)
        loupe_->follow(position, monitors_[monitor]);
}

void PickSession::keyPressed(PickKey key, bool shift)
{
    if (!running_ || onRelease_)
        return;
    const int step = shift ? 10 : 1;
    QPoint delta;
    switch (key) {
    case PickKey::Left:
        delta = QPoint(-step, 0);
        break;
    case PickKey::Right:
        delta = QPoint(step, 0);
        break;
    case PickKey::Up:
        delta = QPoint(0, -step);
        break;
    case PickKey::Down:
        delta = QPoint(0, step);
        break;
    case PickKey::Take:
        take(grab_->position(), false, shift);
        return;
    case PickKey::Cancel:
        finish({PickResult::Status::Cancelled, 0, QString(), {}});
        return;
    case PickKey::Sample1:
        setSample(1);
        return;
    case PickKey::Sample3:
        setSample(3);
        return;
    case PickKey::Sample5:
        setSample(5);
        return;
    case PickKey::None:
        return;
    }
    // From where the pointer really is: a motion may not have come in yet.
    const QPoint target = NudgedPointer(grab_->position(), delta.x(), delta.y(), monitors_);
    grab_->moveTo(target);
    pointerMoved(target);
}

void PickSession::buttonPressed(Qt::MouseButton button, QPoint position, bool shift)
{
    if (!running_ || onRelease_)
        return;
    if (button == Qt::LeftButton) {
        take(position, true, shift);
    } else if (button == Qt::RightButton) {
        onRelease_ = PickResult{PickResult::Status::Cancelled, 0, QString(), {}};
        QTimer::singleShot(kReleaseWaitMs, this, [this] {
            if (onRelease_)
                finish(*onRelease_);
        });
    }
}

// A release with nothing parked is ignored, such as that of a button already held when the pick
// began.
void PickSession::buttonReleased(Qt::MouseButton, QPoint)
{
    if (running_ && onRelease_)
        finish(*onRelease_);
}

void PickSession::setSample(int size)
{
    size = ValidSampleSize(size);
    if (size == settings_.sample)
        return;
    settings_.sample = size;
    if (loupe_)
        loupe_->setSample(size);
    emit sampleChanged(size);
}

void PickSession::take(QPoint position, bool waitForRelease, bool keep)
{
    if (!frame_.pixel(position)) {
        // Off every monitor (the pointer is kept on them, but a server may
        // not): the nearest pixel that a monitor shows.
        const int m = MonitorAt(monitors_, position);
        if (m >= 0) {
            const QRect r = monitors_[m].device;
            position = QPoint(std::clamp(position.x(), r.left(), r.right()),
                              std::clamp(position.y(), r.top(), r.bottom()));
        }
    }
    const std::optional<qint32> color =
        frame_.pixel(position) ? SampleColor(frame_, position, settings_.sample) : std::nullopt;
    if (!color) {
        finish(Failed(QStringLiteral("No monitor shows the pixel under the pointer.")));
        return;
    }
    const PickResult result{PickResult::Status::Picked, *color, QString(), {}};
    if (keep) {
        // The grab stays, so the button's release is ours as well.
        kept_.append(result.color);
        emit taken(result.color);
        return;
    }
    if (!waitForRelease) {
        finish(result);
        return;
    }
    onRelease_ = result;
    QTimer::singleShot(kReleaseWaitMs, this, [this] {
        if (onRelease_)
            finish(*onRelease_);
    });
}

void PickSession::beginPortal()
{
    portal_ = new ColorPortalRequest(this);
    connect(portal_, &ColorPortalRequest::finished, this, &PickSession::portalAnswered);
    // Its dialog goes over the window that started the pick.
    portal_->start(PortalParentWindow(qobject_cast<QWidget *>(parent())));
}

void PickSession::portalAnswered(const PortalAnswer &answer)
{
    portal_->deleteLater();
    switch (answer.status) {
    case PortalStatus::Picked:
        finish({PickResult::Status::Picked, answer.color, QString(), {}});
        return;
    case PortalStatus::Cancelled:
        finish({PickResult::Status::Cancelled, 0, QString(), {}});
        return;
    default:
        finish(Failed(PortalMessage(answer)));
        return;
    }
}

// The result is captured by value, since the caller's may be gone when the timer fires. With
// `this` as context, a deleted session gets no call.
void PickSession::finishLater(const PickResult &result)
{
    QTimer::singleShot(0, this, [this, result] { finish(result); });
}

void PickSession::finish(const PickResult &result)
{
    if (!running_)
        return;
    running_ = false;
    onRelease_.reset();
    PickResult ended = result;
    ended.kept = kept_;
    if (grab_)
        grab_->release();
    if (loupe_)
        loupe_->hide();
    emit finished(ended);
}

} // namespace tintora
