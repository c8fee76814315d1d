// A stand-in for xdg-desktop-portal on a private session bus: the screenshot
// interface's version property and PickColor, answered from a script.
//
//   fake_portal [--version N] [--no-screenshot] [--log FILE] SCRIPT
//
// Each PickColor takes the script's next line:
//   color R G B   answers success with these sRGB doubles (any strtod form)
//   cancel        answers response 1 (the user cancelled)
//   other         answers response 2 without a colour (ended another way,
//                 as xdg-desktop-portal-wlr does on Escape)
//   othercolor    answers response 2 with a colour
//   nocolor       answers success without a colour
//   badcolor      answers success with a colour that is no (ddd)
//   fail          refuses the call with a D-Bus error
//   silent        never answers (the caller must close the request)
//   sweep         the whole table of portal_sweep.h, one pick a row
// The log gets a line per call: "get <property>", "pick <token> <parent
// window>" (the parent "-" when none was given), "close <path>".
#include "portal_sweep.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <QVariantMap>

#include <cstdio>
#include <cstdlib>

namespace
{

// One scripted reply. The three doubles matter only to the kinds color and othercolor; an
// othercolor line gives no numbers, so it sends 0, 0, 0.
struct Answer {
    QString kind;
    double r = 0, g = 0, b = 0;
};

// A virtual object receives the calls for its path and, registered with SubPath, for all paths
// below it. That is how Close reaches it on request paths that are never registered one by one.
class FakePortal : public QDBusVirtualObject
{
  public:
    uint version = 2;
    bool screenshot = true;
    // Used up from the front, one for each PickColor that gets as far as taking an answer.
    QList<Answer> answers;
    QFile log;

    QString introspect(const QString &) const override
    {
        // Without the interface the introspection is empty, to match the errors handleMessage then
        // gives.
        if (!screenshot)
            return QString();
        return QStringLiteral(
            "<interface name=\"org.freedesktop.portal.Screenshot\">"
            "<method name=\"PickColor\"><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"o\" direction=\"out\"/></method>"
            "<property name=\"version\" type=\"u\" access=\"read\"/></interface>");
    }

    void note(const QString &line)
    {
        if (log.isOpen()) {
            log.write(line.toUtf8() + '\n');
            // Flushed line by line so that a script can read the log while this process is still
            // running.
            log.flush();
        }
    }

    // Returns true once a call has been dealt with, by a reply or an error. Every call it
    // recognises gets one of the two at once; what a scripted answer may withhold is the later
    // Response signal.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString iface = message.interface();
        const QString member = message.member();
        // A QDBusConnection is a handle, and copies share the same connection. The timer below
        // keeps this copy after the call has returned.
        QDBusConnection bus = connection;
        if (iface == QLatin1String("org.freedesktop.DBus.Properties") && member == QLatin1String("Get")) {
            const QList<QVariant> args = message.arguments();
            // value gives an empty QVariant for an argument that is not there, where indexing
            // would assert.
            note(QStringLiteral("get ") + args.value(1).toString());
            if (!screenshot ||
                args.value(0).toString() != QLatin1String("org.freedesktop.portal.Screenshot")) {
                bus.send(message.createErrorReply(QDBusError::UnknownInterface,
                                                  QStringLiteral("No such interface")));
                return true;
            }
            // Get returns a D-Bus variant, so the number is wrapped in a QDBusVariant; a bare uint
            // would have the wrong signature.
            bus.send(message.createReply(QVariant::fromValue(QDBusVariant(version))));
            return true;
        }
        if (iface == QLatin1String("org.freedesktop.portal.Request") && member == QLatin1String("Close")) {
            note(QStringLiteral("close ") + message.path());
            bus.send(message.createReply());
            return true;
        }
        if (iface == QLatin1String("org.freedesktop.portal.Screenshot") &&
            member == QLatin1String("PickColor")) {
            // Refused before the log and the script are touched, so such a call uses up no answer.
            if (!screenshot) {
                bus.send(
                    message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method")));
                return true;
            }
            // A map of variants arrives still marshalled as a QDBusArgument, and qdbus_cast
            // unpacks it.
            const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(1));
            const QString token = options.value(QStringLiteral("handle_token")).toString();
            const QString parent = message.arguments().value(0).toString();
            // Both texts go into one arg call, which fills the places in a single pass, so a
            // percent sign in the token is not taken for a place marker.
            note(QStringLiteral("pick %1 %2").arg(token, parent.isEmpty() ? QStringLiteral("-") : parent));
            // Once the script has run out, further picks end with response 2 and no colour.
            const Answer answer = answers.isEmpty() ? Answer{QStringLiteral("other")} : answers.takeFirst();
            if (answer.kind == QLatin1String("fail")) {
                bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"),
                                                  QStringLiteral("the fake portal refuses this call")));
                return true;
            }
            // The request path is built from the caller's unique name without its colon and with
            // dots as underscores: ":1.42" becomes "1_42". A caller can work out the same path
            // from its own name and token and listen there before it calls.
            QString sender = message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
            const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                     .arg(sender, token.isEmpty() ? QStringLiteral("none") : token);
            // The path goes back first and the Response follows from the timer, so the caller has
            // its reply before the outcome.
            bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
            if (answer.kind == QLatin1String("silent"))
                return true;
            QTimer::singleShot(2, [bus, path, answer]() mutable {
                QDBusMessage signal = QDBusMessage::createSignal(
                    path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
                // Response 0 with no results is the starting point, and nocolor needs no branch
                // because it is exactly that.
                uint response = 0;
                QVariantMap results;
                if (answer.kind == QLatin1String("cancel")) {
                    response = 1;
                } else if (answer.kind == QLatin1String("other")) {
                    response = 2;
                } else if (answer.kind == QLatin1String("color") ||
                           answer.kind == QLatin1String("othercolor")) {
                    response = answer.kind == QLatin1String("othercolor") ? 2 : 0;
                    // The colour is marshalled by hand as a structure of three doubles, (ddd),
                    // since a list of doubles would go out as an array.
                    QDBusArgument color;
                    color.beginStructure();
                    color << answer.r << answer.g << answer.b;
                    color.endStructure();
                    results.insert(QStringLiteral("color"), QVariant::fromValue(color));
                } else if (answer.kind == QLatin1String("badcolor")) {
                    results.insert(QStringLiteral("color"), QStringLiteral("#8033FF"));
                }
                // The types streamed here fix the signature of the signal, ua{sv}, so response has
                // to be a uint and not an int.
                signal << response << results;
                bus.send(signal);
            });
            return true;
        }
        // Anything else is left to QtDBus and its own handling of unclaimed calls.
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FakePortal portal;
    QStringList args = app.arguments().mid(1);
    QString script;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--version"))
            portal.version = args.takeFirst().toUInt();
        else if (a == QLatin1String("--no-screenshot"))
            portal.screenshot = false;
        else if (a == QLatin1String("--log")) {
            portal.log.setFileName(args.takeFirst());
            // Append keeps the lines of earlier runs when several use the same log.
            portal.log.open(QIODevice::WriteOnly | QIODevice::Append);
        } else
            script = a;
    }
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fake_portal: cannot read the script %s\n", qPrintable(script));
        return 2;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList words = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        // One script line becomes as many answers as the table has rows, in the table's order.
        if (words[0] == QLatin1String("sweep")) {
            for (const SweepPick &p : PortalSweep())
                portal.answers.append({QStringLiteral("color"), p.sent[0], p.sent[1], p.sent[2]});
        } else if (words[0] == QLatin1String("color") && words.size() == 4) {
            // strtod also reads hexadecimal floats, so a script can give an exact value, such as
            // 0x1p-1 for 0.5.
            auto number = [](const QString &w) { return std::strtod(w.toLatin1().constData(), nullptr); };
            portal.answers.append({words[0], number(words[1]), number(words[2]), number(words[3])});
        } else {
            portal.answers.append({words[0]});
        }
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "fake_portal: no session bus: %s\n", qPrintable(bus.lastError().message()));
        return 2;
    }
    // The object is registered before the name is taken, so a client that sees the name appear
    // finds the object already there.
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                   QDBusConnection::SubPath) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "fake_portal: cannot take the portal's name: %s\n",
                     qPrintable(bus.lastError().message()));
        return 2;
    }
    // Printed only once the name is held, as a sign that calls can be made. The flush is needed
    // because output to a pipe is buffered and exec does not return while the portal serves.
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
