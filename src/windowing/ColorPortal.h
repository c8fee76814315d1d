#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QWidget;

namespace tintora
{

// A Wayland session, where no client may read another's pixels and the
// desktop portal picks for us: WAYLAND_DISPLAY set, or XDG_SESSION_TYPE
// "wayland".
bool IsWaylandSession(const QByteArray &waylandDisplay, const QByteArray &sessionType);
bool IsWaylandSession();

// A component the portal gives as an sRGB fraction in [0, 1], as a byte:
// round(x * 255), clamped to 0..255, never truncated (0.50196 is 128, not
// 127). -1 for a value that is no number.
int PortalComponentByte(double x);

// How a portal pick ended.
enum class PortalStatus {
    Picked,
    Cancelled,
    Failed,   // the portal answered with an error
    NoBus,    // no session bus to ask
    NoPortal, // nobody offers the screenshot portal there
    TooOld,   // a screenshot portal without colour picking
    NoModule, // our own portal module is not installed
};

struct PortalAnswer {
    PortalStatus status = PortalStatus::Failed;
    qint32 color = 0; // 0x00BBGGRR, for Picked
    QString detail;   // the portal's or the bus's own words, when it gave any
};

// What the user is told about an answer other than Picked or Cancelled.
QString PortalMessage(const PortalAnswer &answer);

// The answer for the portal's raw reply, as the module hands it over.
PortalAnswer PortalAnswerFromReply(int status, double red, double green, double blue, const QString &detail);

// The portal's name for the window its dialog belongs over: "x11:" and the
// X window's id in hex under xcb. Empty elsewhere: Wayland's exported handles
// are beyond Qt's public interface, and the portal then places its dialog
// on its own.
QString PortalParentWindow(const QString &platformName, quintptr windowId);
QString PortalParentWindow(const QWidget *window);

// A place the portal module is looked for, and the folder from which down
// every folder on the way must be the user's or root's alone.
struct PortalModulePlace {
    QString path;
    QString trustedFrom;

    bool operator==(const PortalModulePlace &other) const = default;
};

// Where the portal module is looked for: beside the program (a build tree),
// then in the folder it is installed in. Never a folder found relative to the
// program's: a copy of the program elsewhere must not load what is there.
QList<PortalModulePlace> PortalModulePlaces(const QString &programDir);

// One PickColor request to org.freedesktop.portal.Screenshot. The Qt D-Bus
// code lives in a module of its own, loaded on the first request, so that
// nothing of it runs, and no bus connection is made, before a user picks.
// finished() comes exactly once, never before start() has returned.
class ColorPortalRequest : public QObject
{
    Q_OBJECT
  public:
    explicit ColorPortalRequest(QObject *parent = nullptr);
    ~ColorPortalRequest() override;

    // Over `parentWindow`, as PortalParentWindow names it.
    void start(const QString &parentWindow = QString());

  signals:
    void finished(const tintora::PortalAnswer &answer);

  private:
    void finish(const PortalAnswer &answer);

    void *handle_ = nullptr;
    bool done_ = false;
};

} // namespace tintora
