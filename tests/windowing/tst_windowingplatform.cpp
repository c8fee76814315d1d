// The start-up's choice of windowing platform: which display is asked, what
// a missing one is called, and how displays are told apart.
#include "windowing/WindowingPlatform.h"

#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tintora;

// Lets an optional travel through the data columns, where "no choice" has to stay apart from a
// choice with an empty or odd value.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace
{

// A listening Unix socket at `path`, or -1.
int Listen(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Nothing here calls accept: a connection waits in the backlog, and that is enough for a
    // client's connect to succeed.
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0) {
        // The descriptor is -1 if socket itself failed; only a failed bind or listen leaves one to
        // close.
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    // The caller owns the descriptor and closes it.
    return fd;
}

} // namespace

// ChooseWindowing is tested with fake probes that record their calls, so its decisions do not
// depend on the displays of the machine. The real probes have their own tests at the end, and the
// identity functions are checked as plain text conversions.
class tst_WindowingPlatform : public QObject
{
    Q_OBJECT
  private slots:
    void choice_data();
    void choice();
    void unchosen_data();
    void unchosen();
    void request_data();
    void request();
    void x11Identity_data();
    void x11Identity();
    void waylandIdentity_data();
    void waylandIdentity();
    void x11Probe_data();
    void x11Probe();
    void waylandProbe();
};

void tst_WindowingPlatform::choice_data()
{
    // Unset means that the user named no platform, which lets ChooseWindowing pick one. Any value
    // set is the user's choice.
    QTest::addColumn<std::optional<QByteArray>>("platform");
    QTest::addColumn<bool>("xAnswers");
    QTest::addColumn<bool>("waylandAnswers");
    QTest::addColumn<QByteArray>("asked"); // what Qt is asked for; empty leaves the user's choice
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("probed"); // the probes run, in order
    const std::optional<QByteArray> none;
    // Wayland would answer too, but is not even asked once X has.
    QTest::newRow("no choice, X answers") << none << true << true << QByteArray("xcb") << "x11-0"
                                          << ""
                                          << "x";
    // The request of this test names no Wayland display, so there is nothing to fall back on: xcb
    // stays the platform and X's problem is the one reported.
    QTest::newRow("no choice, no X") << none << false << true << QByteArray("xcb") << ""
                                     << "X is away"
                                     << "x";
    QTest::newRow("xcb chosen") << std::optional<QByteArray>("xcb") << true << false << QByteArray()
                                << "x11-0"
                                << ""
                                << "x";
    // What follows the colon is for Qt; only the name before it decides which probe runs.
    QTest::newRow("xcb with options")
        << std::optional<QByteArray>("xcb:nograb") << true << false << QByteArray() << "x11-0"
        << ""
        << "x";
    // A platform without a display server needs no probe and uses its own name as identity.
    QTest::newRow("offscreen chosen")
        << std::optional<QByteArray>("offscreen") << false << false << QByteArray() << "offscreen"
        << ""
        << "";
    // X would answer, but the user asked for Wayland alone, so it is not tried instead.
    QTest::newRow("wayland, no compositor")
        << std::optional<QByteArray>("wayland") << true << false << QByteArray() << ""
        << "Wayland is away"
        << "w";
    QTest::newRow("wayland-egl, compositor")
        << std::optional<QByteArray>("wayland-egl") << false << true << QByteArray() << "wayland-0"
        << ""
        << "w";
    // A list is tried in its order. Wayland fails, X answers, and the problem of the first is
    // dropped because a display was found.
    QTest::newRow("wayland;xcb, X only")
        << std::optional<QByteArray>("wayland;xcb") << true << false << QByteArray() << "x11-0"
        << ""
        << "wx";
    // With no answer at all, the problems are joined in the order of the probes.
    QTest::newRow("wayland;xcb, neither")
        << std::optional<QByteArray>("wayland;xcb") << false << false << QByteArray() << ""
        << "Wayland is away; X is away"
        << "wx";
    QTest::newRow("xcb;wayland, X answers")
        << std::optional<QByteArray>("xcb;wayland") << true << true << QByteArray() << "x11-0"
        << ""
        << "x";
    // A choice is set but holds no name: neither probe runs, and the default of a missing choice
    // does not step in.
    QTest::newRow("only separators") << std::optional<QByteArray>(";") << true << true << QByteArray() << ""
                                     << "no Qt platform named in \";\""
                                     << "";
}

void tst_WindowingPlatform::choice()
{
    QFETCH(std::optional<QByteArray>, platform);
    QFETCH(bool, xAnswers);
    QFETCH(bool, waylandAnswers);
    QFETCH(QByteArray, asked);
    QFETCH(QString, identity);
    QFETCH(QString, problem);
    QFETCH(QString, probed);
    // One letter for each call, so a single comparison checks which probes ran, how often and in
    // what order.
    QString calls;
    QByteArray askedDisplay;
    WindowingProbes probes;
    probes.x11 = [&](const QByteArray &display) {
        calls += QLatin1Char('x');
        askedDisplay = display;
        return xAnswers ? DisplayProbe{QStringLiteral("x11-0"), QString()}
                        : DisplayProbe{QStringLiteral("x11-0"), QStringLiteral("X is away")};
    };
    probes.wayland = [&](const WindowingRequest &) {
        calls += QLatin1Char('w');
        return waylandAnswers ? DisplayProbe{QStringLiteral("wayland-0"), QString()}
                              : DisplayProbe{QStringLiteral("wayland-0"), QStringLiteral("Wayland is away")};
    };
    WindowingRequest request;
    request.platform = platform;
    request.display = ":0";
    const WindowingChoice choice = ChooseWindowing(request, probes);
    QCOMPARE(choice.platform, asked);
    QCOMPARE(choice.problem, problem);
    // The fake probes return an identity even when they fail, so it is compared only for a display
    // that can be used.
    if (problem.isEmpty())
        QCOMPARE(choice.identity, identity);
    QCOMPARE(calls, probed);
    // askedDisplay is filled by the X probe alone and says nothing in rows where that did not run.
    if (calls.contains(QLatin1Char('x')))
        QCOMPARE(askedDisplay, QByteArray(":0"));
}

void tst_WindowingPlatform::unchosen_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<bool>("xAnswers");
    QTest::addColumn<bool>("waylandAnswers");
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<QByteArray>("asked");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("probed");
    // Compared word for word with the message of ChooseWindowing, so a change of the wording there
    // has to be made here too.
    const QString noPlugin = QStringLiteral("cannot open a window on the Wayland compositor: Qt's Wayland "
                                            "platform plugin is not installed (qt6-wayland)");
    QTest::newRow("XWayland beside Wayland")
        << QByteArray(":0") << QByteArray("wayland-1") << true << true << true << QByteArray("xcb") << ""
        << "x";
    QTest::newRow("only WAYLAND_DISPLAY")
        << QByteArray() << QByteArray("wayland-1") << false << true << true << QByteArray("wayland") << ""
        << "w";
    // DISPLAY is set but nobody answers, and only then is Wayland asked: "xw".
    QTest::newRow("X away, Wayland answers")
        << QByteArray(":0") << QByteArray("wayland-1") << false << true << true << QByteArray("wayland") << ""
        << "xw";
    // The platform column is not compared in this row, because the test looks at it only when
    // there is no problem.
    QTest::newRow("X and Wayland away") << QByteArray(":0") << QByteArray("wayland-1") << false << false
                                        << true << QByteArray("wayland") << "X is away; Wayland is away"
                                        << "xw";
    // X would answer, but without DISPLAY it is not asked as long as a Wayland display is named.
    QTest::newRow("only WAYLAND_DISPLAY, away") << QByteArray() << QByteArray("wayland-1") << true << false
                                                << true << QByteArray("wayland") << "Wayland is away"
                                                << "w";
    // The compositor answers first, hence the "w"; the missing plugin then makes the choice fail
    // all the same.
    QTest::newRow("only WAYLAND_DISPLAY, no plugin")
        << QByteArray() << QByteArray("wayland-1") << true << true << false << QByteArray("wayland")
        << noPlugin << "w";
    // With neither variable set X is still tried, so the user gets its problem as the explanation.
    QTest::newRow("neither named") << QByteArray() << QByteArray() << false << true << true
                                   << QByteArray("xcb") << "X is away"
                                   << "x";
}

// Without a choice of the user's: X wherever it answers, then the Wayland
// compositor that the environment names.
void tst_WindowingPlatform::unchosen()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(bool, xAnswers);
    QFETCH(bool, waylandAnswers);
    QFETCH(bool, plugin);
    QFETCH(QByteArray, asked);
    QFETCH(QString, problem);
    QFETCH(QString, probed);
    QString calls;
    WindowingProbes probes;
    probes.x11 = [&](const QByteArray &) {
        calls += QLatin1Char('x');
        return xAnswers ? DisplayProbe{QStringLiteral("x11-0"), QString()}
                        : DisplayProbe{QStringLiteral("x11-0"), QStringLiteral("X is away")};
    };
    // On success the identity is the name from the request. The comparison with "wayland-1" below
    // thus also shows that the probe was handed the right display.
    probes.wayland = [&](const WindowingRequest &request) {
        calls += QLatin1Char('w');
        return waylandAnswers ? DisplayProbe{QString::fromLatin1(request.waylandDisplay), QString()}
                              : DisplayProbe{QStringLiteral("wayland-1"), QStringLiteral("Wayland is away")};
    };
    // Stands in for the search for Qt's plugin, so the result does not depend on what is
    // installed.
    probes.waylandPlugin = [&] { return plugin; };
    // The platform is left unset, which is what makes these rows cases without a choice.
    WindowingRequest request;
    request.display = display;
    request.waylandDisplay = waylandDisplay;
    const WindowingChoice choice = ChooseWindowing(request, probes);
    QCOMPARE(choice.problem, problem);
    QCOMPARE(calls, probed);
    if (problem.isEmpty()) {
        QCOMPARE(choice.platform, asked);
        QCOMPARE(choice.identity, asked == "xcb" ? QStringLiteral("x11-0") : QStringLiteral("wayland-1"));
    }
}

void tst_WindowingPlatform::request_data()
{
    QTest::addColumn<QStringList>("args");
    // An empty text cannot stand for "unset" here, because a variable that is set but empty is a
    // case of its own below.
    QTest::addColumn<QByteArray>("qpaPlatform"); // "-" leaves it unset
    QTest::addColumn<QByteArray>("display");     // "-" leaves it unset
    QTest::addColumn<std::optional<QByteArray>>("platform");
    QTest::addColumn<QByteArray>("expectedDisplay");
    const std::optional<QByteArray> none;
    QTest::newRow("nothing set") << QStringList() << QByteArray("-") << QByteArray("-") << none
                                 << QByteArray();
    QTest::newRow("environment") << QStringList() << QByteArray("wayland") << QByteArray(":3")
                                 << std::optional<QByteArray>("wayland") << QByteArray(":3");
    // Set but empty counts as no choice, the same as unset.
    QTest::newRow("empty platform variable")
        << QStringList() << QByteArray("") << QByteArray(":3") << none << QByteArray(":3");
    QTest::newRow("-platform beats the variable")
        << QStringList{"-platform", "offscreen"} << QByteArray("xcb") << QByteArray("-")
        << std::optional<QByteArray>("offscreen") << QByteArray();
    // Both spellings are accepted, with one dash and with two.
    QTest::newRow("--platform") << QStringList{"--platform", "vnc"} << QByteArray("-") << QByteArray("-")
                                << std::optional<QByteArray>("vnc") << QByteArray();
    QTest::newRow("-display beats DISPLAY")
        << QStringList{"-display", ":7"} << QByteArray("-") << QByteArray(":0") << none << QByteArray(":7");
    // The option is the last argument and has no value to take, so DISPLAY keeps its say.
    QTest::newRow("an option without its value")
        << QStringList{"-display"} << QByteArray("-") << QByteArray(":0") << none << QByteArray(":0");
}

void tst_WindowingPlatform::request()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, display);
    QFETCH(std::optional<QByteArray>, platform);
    QFETCH(QByteArray, expectedDisplay);
    // Saved so that the variables can be put back right after the call. That happens before the
    // comparisons, since a failed QCOMPARE returns at once and would leave the changed values to
    // later tests.
    const QByteArray oldPlatform = qgetenv("QT_QPA_PLATFORM"), oldDisplay = qgetenv("DISPLAY");
    const bool hadPlatform = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const bool hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    auto set = [](const char *name, const QByteArray &value) {
        if (value == "-")
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("QT_QPA_PLATFORM", qpaPlatform);
    set("DISPLAY", display);
    // The program's name comes first, as in a real argv; the rows give only what follows it.
    QList<QByteArray> storage{QByteArray("tintora")};
    for (const QString &arg : args)
        storage << arg.toLocal8Bit();
    // The pointers lead into the strings of storage, which is complete by now and must outlive the
    // call below.
    std::vector<char *> argv;
    for (QByteArray &arg : storage)
        argv.push_back(arg.data());
    const WindowingRequest request = WindowingRequestFrom(int(argv.size()), argv.data());
    set("QT_QPA_PLATFORM", hadPlatform ? oldPlatform : QByteArray("-"));
    set("DISPLAY", hadDisplay ? oldDisplay : QByteArray("-"));
    QCOMPARE(request.platform, platform);
    QCOMPARE(request.display, expectedDisplay);
}

void tst_WindowingPlatform::x11Identity_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("identity");
    // This row and the next three name the local machine in different ways. The host is left out
    // of each, so one display has one identity however it is written.
    QTest::newRow(":0") << "" << 0 << "x11-0";
    QTest::newRow("unix:3") << "unix" << 3 << "x11-3";
    QTest::newRow("localhost:10") << "localhost" << 10 << "x11-10";
    QTest::newRow("this machine:2") << QSysInfo::machineHostName() << 2 << "x11-2";
    // For another machine the host is part of the identity; otherwise its display 10 would pass
    // for the local one.
    QTest::newRow("remote:10") << "far.example.org" << 10 << "x11-far.example.org-10";
    // Slash and space become underscores: "a/b c" gives "a_b_c".
    QTest::newRow("odd host") << "a/b c" << 1 << "x11-a_b_c-1";
}

void tst_WindowingPlatform::x11Identity()
{
    QFETCH(QString, host);
    QFETCH(int, number);
    QFETCH(QString, identity);
    QCOMPARE(X11DisplayIdentity(host, number), identity);
}

void tst_WindowingPlatform::waylandIdentity_data()
{
    QTest::addColumn<QString>("socket");
    QTest::addColumn<QString>("identity");
    // A name that already starts with "wayland-" is kept and does not get the prefix twice.
    QTest::newRow("wayland-0") << "wayland-0"
                               << "wayland-0";
    QTest::newRow("own name") << "desk"
                              << "wayland-desk";
    // The leading slash is dropped and the others become underscores. The result starts with
    // "run", so the prefix is added although the path ends in a name that has it.
    QTest::newRow("path") << "/run/user/1000/wayland-1"
                          << "wayland-run_user_1000_wayland-1";
}

void tst_WindowingPlatform::waylandIdentity()
{
    QFETCH(QString, socket);
    QFETCH(QString, identity);
    QCOMPARE(WaylandDisplayIdentity(socket), identity);
}

void tst_WindowingPlatform::x11Probe_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QString>("problem");
    // An empty display is reported as a missing setting and not as a display that failed to open.
    QTest::newRow("unset") << QByteArray() << "no X display: DISPLAY is not set";
    QTest::newRow("garbage") << QByteArray("garbage") << "cannot open display garbage";
    // No server listens on so high a number here.
    QTest::newRow("nobody there") << QByteArray(":4093") << "cannot open display :4093";
}

void tst_WindowingPlatform::x11Probe()
{
    QFETCH(QByteArray, display);
    QFETCH(QString, problem);
    QCOMPARE(ProbeX11Display(display).problem, problem);
}

// Takes one request through its stages, changing a field or two at a time, so each step relies on
// what the ones before it left set.
void tst_WindowingPlatform::waylandProbe()
{
    QTemporaryDir dir;
    WindowingRequest request;
    QCOMPARE(ProbeWaylandDisplay(request).problem,
             QStringLiteral("no Wayland compositor: XDG_RUNTIME_DIR is not set"));
    // The display name is still empty, and the probe falls back on "wayland-0", as the expected
    // path shows.
    request.runtimeDir = QFile::encodeName(dir.path());
    QCOMPARE(ProbeWaylandDisplay(request).problem,
             QStringLiteral("no Wayland compositor: cannot connect to %1/wayland-0").arg(dir.path()));
    // Made only now, so that the probe above found the directory without a socket in it.
    const int fd = Listen(request.runtimeDir + "/wayland-0");
    QVERIFY(fd >= 0);
    QCOMPARE(ProbeWaylandDisplay(request).problem, QString());
    QCOMPARE(ProbeWaylandDisplay(request).identity, QStringLiteral("wayland-0"));
    // A name of its own, a path of its own, a connection handed over.
    request.waylandDisplay = "desk";
    // The socket is there, but under another name: a name that is given is not replaced by the
    // default.
    QVERIFY(!ProbeWaylandDisplay(request).problem.isEmpty());
    // A full path is used as it stands, which is why it works with the runtime directory cleared.
    request.waylandDisplay = request.runtimeDir + "/wayland-0";
    request.runtimeDir.clear();
    QCOMPARE(ProbeWaylandDisplay(request).problem, QString());
    // Neither this name nor the empty directory leads to a socket, so the probe can succeed only
    // because waylandSocket is set.
    request.waylandDisplay = "desk";
    request.waylandSocket = true;
    QCOMPARE(ProbeWaylandDisplay(request).problem, QString());
    ::close(fd);
}

// A core application is enough, as no window is opened; the test also runs where there is no
// display.
QTEST_GUILESS_MAIN(tst_WindowingPlatform)
#include "tst_windowingplatform.moc"
