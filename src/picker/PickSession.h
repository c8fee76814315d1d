#pragma once

#include "color/HexNotation.h"
#include "picker/LoupeGeometry.h"
#include "windowing/ScreenCapture.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class QScreen;

namespace tintora
{

class ColorPortalRequest;
class LoupeWindow;
class PointerGrab;
struct PortalAnswer;
enum class PickKey;

struct PickResult {
    enum class Status { Picked, Cancelled, Failed };
    Status status = Status::Cancelled;
    qint32 color = 0; // 0x00BBGGRR, for Picked
    QString message;  // in plain words, for Failed
    // Colours taken with Shift before the end, oldest first; each came
    // through PickSession::taken as it was taken. A pick that ends by a
    // cancel after them has still taken them.
    QList<qint32> kept;
};

struct PickSettings {
    HexNotation notation = HexNotation::HTML; // of the loupe's value
    int grabPatienceMs = 1000;                // while another program holds a grab
    // A menu that started the pick is leaving the screen: the still image
    // waits until the server has taken it away and what it covered of our
    // windows is drawn again, and no longer.
    bool afterMenu = false;
    // The sample's side in device pixels: 1, 3 or 5.
    int sample = 1;
};

// One pick of a pixel from the screen. On X11: a still image of every
// monitor first, then the grab and the loupe; Enter, Space or a left click
// take the centre pixel, Escape or a right click cancel, the arrows move the
// pointer by one device pixel (ten with Shift), the wheel zooms. On a
// Wayland session the desktop portal picks, its dialog over the session's
// parent when that is a window. Either way finished() comes
// exactly once, never before the session's creator got it back, and nothing
// of the pick (grab, cursor, loupe) is left once it has. Shift+Enter,
// Shift+Space and Shift+click take the colour and keep the loupe for the
// next one (taken()); without Shift they take it and end. 1, 3 and 5 (or
// the wheel with Ctrl) choose the sample: the colour taken is the mean of
// that square of device pixels in linear light.
class PickSession : public QObject
{
    Q_OBJECT
  public:
    // A pick the way this desktop allows.
    static PickSession *Start(const PickSettings &settings, QObject *parent = nullptr);

    // The loupe pick on a given still image and grab; begins at once.
    PickSession(ScreenFrame frame, std::unique_ptr<PointerGrab> grab, const PickSettings &settings,
                QObject *parent = nullptr);
    ~PickSession() override;

    bool isRunning() const { return running_; }
    // The loupe while it shows; null for a portal pick.
    LoupeWindow *loupe() const { return loupe_.get(); }
    // The monitors the loupe pick works with.
    const QList<MonitorGeometry> &monitors() const { return monitors_; }

    // What a motion of the pointer does: the loupe follows. Public so that
    // the benchmark can time it.
    void pointerMoved(QPoint position);

  signals:
    void finished(const tintora::PickResult &result);
    // A colour taken with Shift; the pick goes on.
    void taken(qint32 color);
    // The user chose another sample size (1, 3 or 5), to be kept.
    void sampleChanged(int size);

  private:
    explicit PickSession(const PickSettings &settings, QObject *parent);
    void beginCapture();
    void beginLoupe();
    void beginPortal();
    void portalAnswered(const PortalAnswer &answer);
    void grabbed(QPoint position);
    void keyPressed(PickKey key, bool shift);
    void buttonPressed(Qt::MouseButton button, QPoint position, bool shift);
    void buttonReleased(Qt::MouseButton button, QPoint position);
    void take(QPoint position, bool waitForRelease, bool keep);
    void finish(const PickResult &result);
    void finishLater(const PickResult &result);
    void setSample(int size);

    PickSettings settings_;
    bool running_ = true;
    ScreenFrame frame_;
    std::unique_ptr<PointerGrab> grab_;
    QList<MonitorGeometry> monitors_;
    std::unique_ptr<LoupeWindow> loupe_;
    QPoint pointer_;
    // A click takes, or cancels, once its button is up again, so that the
    // release too stays ours instead of reaching the window below.
    std::optional<PickResult> onRelease_;
    QPointer<ColorPortalRequest> portal_;
    QList<qint32> kept_;
};

// The monitors of a still image with Qt's screens matched to them.
QList<MonitorGeometry> MonitorsOfFrame(const ScreenFrame &frame);

} // namespace tintora
