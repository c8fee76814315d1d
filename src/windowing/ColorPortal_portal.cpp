// The portal's back half, a module of its own: Qt D-Bus and the session bus
// connection come into the process only when a portal pick starts.
#include "windowing/ColorPortalModule.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>
#include <QRandomGenerator>
#include <QVariantMap>

namespace
{

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// Errors that mean nobody offers the screenshot portal at that address.
bool MeansNoPortal(const QDBusError &error)
{
    // The version query reads a property, so a bus name that answers without the Screenshot
    // interface can show up as an unknown property or invalid arguments, not only as an unknown
    // service. NameHasNoOwner is compared by name because QDBusError has no enumerator for it.
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownProperty:
    case QDBusError::InvalidArgs:
        return true;
    default:
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

QString Words(const QDBusError &error)
{
    return error.message().isEmpty() ? error.name() : error.message();
}

// One pick, run by replies on the event loop: start asks the version, its reply calls PickColor,
// and the colour arrives later in onResponse. It ends once, through finish, which calls done_, or
// through close, which does not. Either way it deletes itself, so nobody else may delete it.
class Pick : public QObject
{
    Q_OBJECT
  public:
    Pick(void *context, const QString &parentWindow, TintoraPortalDone done)
        : bus_(QDBusConnection::sessionBus()), parentWindow_(parentWindow), context_(context), done_(done)
    {
    }

    // False when the pick has already ended.
    bool start();
    void close();

  public slots:
    void onResponse(uint response, const QVariantMap &results);

  private:
    void askVersion();
    void callPickColor();
    void listen(const QString &path);
    void finish(int status, const QString &detail, double r = 0, double g = 0, double b = 0);

    QDBusConnection bus_;
    QString parentWindow_;
    void *context_;
    TintoraPortalDone done_;
    // The request path whose Response signal is subscribed. Empty until callPickColor runs, which
    // finish and close take to mean that there is no request yet.
    QString listening_;
    // Set once, by whichever of finish and close comes first. The object lives on until the event
    // loop deletes it, so late replies and signals must check this.
    bool ended_ = false;
};

bool Pick::start()
{
    // Here done_ runs inside start, before the caller has a handle; the false result becomes the
    // null that tells it so.
    if (!bus_.isConnected()) {
        finish(TINTORA_PORTAL_NO_BUS, Words(bus_.lastError()));
        return false;
    }
    askVersion();
    return !ended_;
}

void Pick::askVersion()
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kScreenshot << QStringLiteral("version");
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(get, 10000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (ended_)
            return;
        QDBusPendingReply<QDBusVariant> reply = *w;
        if (reply.isError()) {
            const QDBusError error = reply.error();
            finish(MeansNoPortal(error) ? TINTORA_PORTAL_NO_PORTAL : TINTORA_PORTAL_FAILED, Words(error));
            return;
        }
        bool ok = false;
        const uint version = reply.value().variant().toUInt(&ok);
        // Version 1 ends the pick as too old with "1" as the detail; a value that is no number
        // does the same with an empty detail.
        if (!ok || version < 2) {
            finish(TINTORA_PORTAL_TOO_OLD, ok ? QString::number(version) : QString());
            return;
        }
        callPickColor();
    });
}

void Pick::listen(const QString &path)
{
    // The old path must be unsubscribed before listening_ is overwritten, as nothing else
    // remembers it.
    if (!listening_.isEmpty())
        bus_.disconnect(QString(), listening_, kRequest, QStringLiteral("Response"), this,
                        SLOT(onResponse(uint, QVariantMap)));
    listening_ = path;
    bus_.connect(QString(), listening_, kRequest, QStringLiteral("Response"), this,
                 SLOT(onResponse(uint, QVariantMap)));
}

void Pick::callPickColor()
{
    // The request's object path follows from our name and a token of ours;
    // listening there before asking means no answer can come too early.
    const QString token =
        QStringLiteral("tintora%1").arg(QRandomGenerator::global()->generate() & 0x7FFFFFFF);
    // A bus name of ":1.42" becomes "1_42", so with token "tintora7" the path ends in
    // "/request/1_42/tintora7".
    QString sender = bus_.baseService();
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0).replace(QLatin1Char('.'), QLatin1Char('_'));
    listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
    call << parentWindow_ << QVariantMap{{QStringLiteral("handle_token"), token}};
    // This reply carries only the request's path. The 30 second limit therefore covers the portal
    // accepting the call, not the time the user takes to pick.
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, 30000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (ended_)
            return;
        QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            finish(TINTORA_PORTAL_FAILED, Words(reply.error()));
            return;
        }
        // Portals before the token convention answer a path of their own.
        const QString handle = reply.value().path();
        if (handle != listening_)
            listen(handle);
    });
}

void Pick::onResponse(uint response, const QVariantMap &results)
{
    if (ended_)
        return;
    int color = TINTORA_PORTAL_COLOR_NONE;
    double r = 0, g = 0, b = 0;
    if (results.contains(QStringLiteral("color"))) {
        // Malformed until proven otherwise: response 2 without a colour counts as a cancel, but
        // with an unreadable one it is a failure.
        color = TINTORA_PORTAL_COLOR_MALFORMED;
        const QVariant value = results.value(QStringLiteral("color"));
        if (value.canConvert<QDBusArgument>()) {
            const QDBusArgument argument = value.value<QDBusArgument>();
            // The signature is checked before extraction, so r, g and b stay 0 unless exactly
            // three doubles were sent.
            if (argument.currentSignature() == QLatin1String("(ddd)")) {
                argument.beginStructure();
                argument >> r >> g >> b;
                argument.endStructure();
                color = TINTORA_PORTAL_COLOR_GIVEN;
            }
        }
    }
    const int status = tintora_portal_response_status(response, color);
    if (status != TINTORA_PORTAL_FAILED) {
        finish(status, QString(), r, g, b);
        return;
    }
    if (response == 0)
        finish(status, color == TINTORA_PORTAL_COLOR_NONE ? QStringLiteral("the portal answered no color")
                                                          : QStringLiteral("the portal answered a color "
                                                                           "that is not three numbers"));
    else
        finish(status, QStringLiteral("the portal ended the request (response %1)").arg(response));
}

void Pick::close()
{
    if (ended_)
        return;
    // Set before Close goes out, so that a Response still on its way finds the pick ended and
    // done_ is not called.
    ended_ = true;
    // While the version is still being asked there is no request to close. Once PickColor is sent,
    // the predicted path serves even before its reply.
    if (!listening_.isEmpty())
        bus_.asyncCall(
            QDBusMessage::createMethodCall(kService, listening_, kRequest, QStringLiteral("Close")));
    deleteLater();
}

void Pick::finish(int status, const QString &detail, double r, double g, double b)
{
    if (ended_)
        return;
    // Set before done_ is called, so a close made from within the callback returns at once.
    ended_ = true;
    if (!listening_.isEmpty())
        bus_.disconnect(QString(), listening_, kRequest, QStringLiteral("Response"), this,
                        SLOT(onResponse(uint, QVariantMap)));
    // Holds the UTF-8 bytes while done_ runs; the pointer it receives is dead once finish returns.
    const QByteArray words = detail.toUtf8();
    done_(context_, status, r, g, b, words.constData());
    // Deferred because finish runs inside this object's own slots and start, which still reads
    // ended_ afterwards.
    deleteLater();
}

} // namespace

extern "C" Q_DECL_EXPORT void *tintora_portal_pick_color(void *context, const char *parentWindow,
                                                         TintoraPortalDone done)
{
    // The pick has no parent and frees itself, also when null is returned.
    auto *pick = new Pick(context, QString::fromUtf8(parentWindow ? parentWindow : ""), done);
    return pick->start() ? pick : nullptr;
}

extern "C" Q_DECL_EXPORT void tintora_portal_close(void *handle)
{
    // The handle is good only until done has been called or the pick closed; after that the object
    // goes away.
    static_cast<Pick *>(handle)->close();
}

#include "ColorPortal_portal.moc"
