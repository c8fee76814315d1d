// The portal's front half: the session test, the conversion of its answer
// and the loading of the module that talks D-Bus.
#include "windowing/ColorPortal.h"

#include "os/TrustedModule.h"
#include "windowing/ColorPortalModule.h"
#include "windowing/PortalInstallHint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace tintora
{

// Either sign is enough: a non-empty display name, or a session type that reads "wayland" after
// trimming and lowering, such as " Wayland".
bool IsWaylandSession(const QByteArray &waylandDisplay, const QByteArray &sessionType)
{
    return !waylandDisplay.isEmpty() || sessionType.trimmed().toLower() == "wayland";
}

bool IsWaylandSession()
{
    return IsWaylandSession(qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"));
}

// Turns a colour component from 0.0 to 1.0 into a byte, clamping what lies outside; -1 is returned
// for NaN alone and marks a value that is no number.
int PortalComponentByte(double x)
{
    if (std::isnan(x))
        return -1;
    const double scaled = std::round(x * 255.0);
    // Compared while still a double, because converting a huge or infinite value to int is
    // undefined.
    if (scaled <= 0)
        return 0;
    if (scaled >= 255)
        return 255;
    return int(scaled);
}

// Translates the module's plain status number into a PortalAnswer. The color is set only for a
// picked one, and the detail is passed along unless a NaN component replaces it.
PortalAnswer PortalAnswerFromReply(int status, double red, double green, double blue, const QString &detail)
{
    PortalAnswer answer;
    answer.detail = detail;
    switch (status) {
    case TINTORA_PORTAL_PICKED: {
        const int r = PortalComponentByte(red);
        const int g = PortalComponentByte(green);
        const int b = PortalComponentByte(blue);
        if (r < 0 || g < 0 || b < 0) {
            answer.status = PortalStatus::Failed;
            answer.detail = QStringLiteral("the portal answered a color that is no number");
            return answer;
        }
        answer.status = PortalStatus::Picked;
        // Red sits in the lowest byte: components 1.0, 0.5 and 0.0 become 255, 128 and 0, giving
        // 255 + 256 * 128 = 33023.
        answer.color = r + 256 * g + 65536 * b;
        return answer;
    }
    case TINTORA_PORTAL_CANCELLED:
        answer.status = PortalStatus::Cancelled;
        return answer;
    case TINTORA_PORTAL_NO_BUS:
        answer.status = PortalStatus::NoBus;
        return answer;
    case TINTORA_PORTAL_NO_PORTAL:
        answer.status = PortalStatus::NoPortal;
        return answer;
    case TINTORA_PORTAL_TOO_OLD:
        answer.status = PortalStatus::TooOld;
        return answer;
    // A status number not known here counts as a failure, with the module's detail kept for the
    // message.
    default:
        answer.status = PortalStatus::Failed;
        return answer;
    }
}

// Builds the text for the user. An empty result means there is nothing to report, since a picked
// color and a cancelled pick need no explanation.
QString PortalMessage(const PortalAnswer &answer)
{
    QString text;
    switch (answer.status) {
    case PortalStatus::Picked:
    case PortalStatus::Cancelled:
        return QString();
    case PortalStatus::NoBus:
        text = QStringLiteral("Picking a color from the screen on this desktop needs the desktop portal, "
                              "but there is no session bus to reach it.");
        break;
    case PortalStatus::NoPortal:
        text = QStringLiteral("Picking a color from the screen on this desktop needs the desktop portal "
                              "(xdg-desktop-portal with a screenshot service), and none is running. ") +
               PortalInstallHint();
        break;
    case PortalStatus::TooOld:
        text = QStringLiteral("The desktop portal on this system is too old to pick colors: its screenshot "
                              "service is version %1, and picking needs version 2 or later.")
                   .arg(answer.detail.isEmpty() ? QStringLiteral("1") : answer.detail);
        // Returns early because the detail is the version number already used in the sentence, and
        // would otherwise be repeated in brackets.
        return text;
    case PortalStatus::NoModule:
        // With words of its own, one was found but refused or broken.
        text = QStringLiteral("Tintora's desktop portal module (tintora-portal.so) %1, so it "
                              "cannot pick a color from the screen on this desktop.")
                   .arg(answer.detail.isEmpty() ? QStringLiteral("is not installed")
                                                : QStringLiteral("was not loaded"));
        break;
    case PortalStatus::Failed:
        text = QStringLiteral("The desktop portal could not pick a color.");
        break;
    }
    if (!answer.detail.isEmpty())
        text += QStringLiteral("\n\n(%1)").arg(answer.detail);
    return text;
}

// Only an X11 window has an identifier that can be written this way; elsewhere the empty string
// stands for no parent. The number is in hexadecimal, so window 255 gives "x11:ff".
QString PortalParentWindow(const QString &platformName, quintptr windowId)
{
    if (platformName != QLatin1String("xcb") || windowId == 0)
        return QString();
    return QStringLiteral("x11:") + QString::number(qulonglong(windowId), 16);
}

QString PortalParentWindow(const QWidget *window)
{
    // Only a window that already has its native window: making one here
    // would change how it is first placed.
    const QWidget *top = window ? window->window() : nullptr;
    if (!top || !top->testAttribute(Qt::WA_WState_Created))
        return QString();
    return PortalParentWindow(QGuiApplication::platformName(), quintptr(top->winId()));
}

// The places are listed in the order they are tried: the program's own directory first, then the
// installed one. Each carries the directory that OpenTrustedModule gets as its trustedFrom
// argument.
QList<PortalModulePlace> PortalModulePlaces(const QString &programDir)
{
    const QString name = QStringLiteral(TINTORA_PORTAL_MODULE_NAME);
    const QString installedDir = QStringLiteral(TINTORA_PORTAL_MODULE_INSTALLED_DIR);
    QList<PortalModulePlace> places{{programDir + QLatin1Char('/') + name, programDir}};
    // Cleaned paths are compared so that a trailing slash or a "." does not make the same
    // directory be tried twice.
    if (QDir::cleanPath(programDir) != QDir::cleanPath(installedDir))
        places.append({installedDir + QLatin1Char('/') + name, installedDir});
    return places;
}

namespace
{

// Both pointers are set together, so a non-null pick also means that close can be called.
struct PortalModule {
    TintoraPortalPickFn pick = nullptr;
    TintoraPortalCloseFn close = nullptr;
};

// Loaded once, kept for the life of the process: Qt D-Bus objects made in
// it outlive a single request.
const PortalModule *LoadPortalModule(QString *error)
{
    static PortalModule module;
    static QString lastError;
    // Only success is remembered. After a failure the next call searches all places again.
    if (module.pick) {
        return &module;
    }
    QStringList refusals;
    for (const PortalModulePlace &place : PortalModulePlaces(QCoreApplication::applicationDirPath())) {
        const TrustedModule opened =
            OpenTrustedModule(QFile::encodeName(place.path), QFile::encodeName(place.trustedFrom));
        if (!opened.handle) {
            // A module that is simply absent is no refusal. It leaves the error empty, which
            // PortalMessage words as "is not installed"; any refusal text makes it say "was not
            // loaded".
            if (!opened.missing)
                refusals.append(opened.error);
            continue;
        }
        QString missing;
        auto pick =
            reinterpret_cast<TintoraPortalPickFn>(ModuleSymbol(opened, TINTORA_PORTAL_PICK_SYMBOL, &missing));
        auto close = reinterpret_cast<TintoraPortalCloseFn>(
            ModuleSymbol(opened, TINTORA_PORTAL_CLOSE_SYMBOL, &missing));
        if (pick && close) {
            module = {pick, close};
            return &module;
        }
        // Never closed: whatever it started must not lose its code.
        refusals.append(QStringLiteral("%1: %2").arg(place.path, missing));
    }
    // An earlier reason stays in place when this search finds nothing to refuse.
    if (!refusals.isEmpty())
        lastError = refusals.join(QStringLiteral("; "));
    if (error)
        *error = lastError;
    return nullptr;
}

} // namespace

ColorPortalRequest::ColorPortalRequest(QObject *parent) : QObject(parent) {}

ColorPortalRequest::~ColorPortalRequest()
{
    // A handle still set means the module has not answered yet and holds this object as its
    // callback context, so the request must be closed before the object goes.
    if (handle_) {
        if (const PortalModule *module = LoadPortalModule(nullptr))
            module->close(handle_);
    }
}

// Starts the pick and returns without a result; the outcome, including a missing module, arrives
// through the finished signal.
void ColorPortalRequest::start(const QString &parentWindow)
{
    QString error;
    const PortalModule *module = LoadPortalModule(&error);
    if (!module) {
        PortalAnswer answer;
        answer.status = PortalStatus::NoModule;
        answer.detail = error;
        // Queued so that the caller gets the same order as with a real answer: start() returns
        // first, then finished is emitted. With this as the context, the call is dropped if the
        // request is destroyed before.
        QTimer::singleShot(0, this, [this, answer] { finish(answer); });
        return;
    }
    // Captures nothing, so that it converts to the plain function pointer the module takes; the
    // request travels in the context argument instead.
    auto done = [](void *context, int status, double r, double g, double b, const char *detail) {
        auto *self = static_cast<ColorPortalRequest *>(context);
        self->handle_ = nullptr; // the module has let go of it
        // The detail is copied into a QString here, so the queued call does not depend on how long
        // the module keeps its buffer.
        const PortalAnswer answer = PortalAnswerFromReply(status, r, g, b, QString::fromUtf8(detail));
        // Never from inside start(), and never into a request already gone.
        QTimer::singleShot(0, self, [self, answer] { self->finish(answer); });
    };
    // Held in a variable because the pointer passed to pick is valid only as long as this array
    // lives.
    const QByteArray parent = parentWindow.toUtf8();
    handle_ = module->pick(this, parent.constData(), done);
}

void ColorPortalRequest::finish(const PortalAnswer &answer)
{
    // Lets finished go out at most once, so one object reports a single answer and a further pick
    // needs a new request.
    if (done_)
        return;
    done_ = true;
    emit finished(answer);
}

} // namespace tintora
