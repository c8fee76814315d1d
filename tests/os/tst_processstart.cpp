/*
 * Checks how a display settings panel is chosen and started: the candidates for a desktop name,
 * the search for them in a folder, and the launch itself. Real panels are replaced by small shell
 * scripts that Executable() writes into a temporary folder, which PATH or an explicit folder list
 * then points to. A started script runs detached, so it reports through a file that WaitForFile()
 * waits for and reads. The tests change PATH and XDG_CURRENT_DESKTOP for the whole process, and
 * init() and cleanup() put them back around each test.
 */
#include "errors/Failure.h"
#include "os/ProcessStart.h"
#include "os/StandardStreams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

using namespace tintora;

class tst_ProcessStart : public QObject
{
    Q_OBJECT

  private slots:
    // QtTest runs this before each test function and again before each of its data rows, so what
    // is saved is the environment as the previous row left it after cleanup().
    void init();
    void cleanup();
    void candidates_data();
    void candidates();
    void unknownDesktopTriesEveryPanel();
    void findOnPath_data();
    void findOnPath();
    void nothingOnPathFindsNothing();
    void startWithoutPanelFailsInPlainWords();
    void startPassesArgumentsWithoutAShell();
    void startOfAMissingProgramFails();
    void startedProgramKeepsBrokenPipeSignal();

  private:
    // Returns the full path of the written file, or an empty string if it could not be opened,
    // which the callers check before they go on.
    static QString Executable(const QDir &dir, const QString &name, const QByteArray &body,
                              bool executable = true);
    // Returns an empty array when the marker does not appear within 10 seconds or the file cannot
    // be opened. A script that wrote nothing looks the same, so callers compare with content that
    // is not empty.
    static QByteArray WaitForFile(const QString &path);

    // Held between init() and cleanup(). The restoring is done there and not at the end of a test,
    // because a failed QVERIFY or QCOMPARE returns from the test function early.
    QByteArray savedPath_;
    QByteArray savedDesktop_;
};

void tst_ProcessStart::init()
{
    savedPath_ = qgetenv("PATH");
    savedDesktop_ = qgetenv("XDG_CURRENT_DESKTOP");
}

void tst_ProcessStart::cleanup()
{
    qputenv("PATH", savedPath_);
    qputenv("XDG_CURRENT_DESKTOP", savedDesktop_);
}

QString tst_ProcessStart::Executable(const QDir &dir, const QString &name, const QByteArray &body,
                                     bool executable)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(body);
    // Closing flushes the script to disk, so a program started right after this call reads the
    // whole of it.
    file.close();
    // The mode is set outright, whatever the umask: 0700 for a script that can be run, 0600 for
    // one that cannot.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return file.fileName();
}

QByteArray tst_ProcessStart::WaitForFile(const QString &path)
{
    // The script writes its file, then the marker beside it.
    if (!QTest::qWaitFor([&] { return QFile::exists(path + QStringLiteral(".done")); }, 10000))
        return QByteArray();
    // The marker exists by now, and the script makes it after its output is complete, so this
    // cannot read half a file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Each row gives the desktop names as XDG_CURRENT_DESKTOP holds them, separated by colons, then
// the programs in the order they must be tried. The arguments are those of the first program
// alone. In every row arandr comes last, as the panel that belongs to no desktop.
void tst_ProcessStart::candidates_data()
{
    QTest::addColumn<QString>("desktops");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QStringList>("firstArguments");
    QTest::newRow("GNOME") << "GNOME" << QStringList{"gnome-control-center", "arandr"}
                           << QStringList{"display"};
    // The part "ubuntu" adds no program of its own, so the result equals that of plain GNOME.
    QTest::newRow("Ubuntu's GNOME") << "ubuntu:GNOME" << QStringList{"gnome-control-center", "arandr"}
                                    << QStringList{"display"};
    QTest::newRow("KDE") << "KDE" << QStringList{"kcmshell6", "kcmshell5", "systemsettings", "arandr"}
                         << QStringList{"kcm_kscreen"};
    QTest::newRow("kde in lower case")
        << "kde" << QStringList{"kcmshell6", "kcmshell5", "systemsettings", "arandr"}
        << QStringList{"kcm_kscreen"};
    QTest::newRow("Xfce") << "XFCE" << QStringList{"xfce4-display-settings", "arandr"} << QStringList{};
    QTest::newRow("MATE") << "MATE" << QStringList{"mate-display-properties", "arandr"} << QStringList{};
    QTest::newRow("Cinnamon") << "X-Cinnamon" << QStringList{"cinnamon-settings", "arandr"}
                              << QStringList{"display"};
    QTest::newRow("LXQt") << "LXQt" << QStringList{"lxqt-config-monitor", "arandr"} << QStringList{};
    // The order of the names decides: the Xfce panel comes first, then the GNOME one, and arandr
    // appears once at the end, not once per desktop.
    QTest::newRow("two desktops, both kept in order")
        << "XFCE:GNOME" << QStringList{"xfce4-display-settings", "gnome-control-center", "arandr"}
        << QStringList{};
}

void tst_ProcessStart::candidates()
{
    QFETCH(QString, desktops);
    QFETCH(QStringList, programs);
    QFETCH(QStringList, firstArguments);
    const QList<ProgramCommand> found = DisplayPanelCandidates(desktops);
    QStringList names;
    for (const ProgramCommand &command : found)
        names.append(command.program);
    // Comparing the whole list first also guards the next lines: it fails and returns on an empty
    // list, where front() and back() must not be called.
    QCOMPARE(names, programs);
    QCOMPARE(found.front().arguments, firstArguments);
    QVERIFY(found.back().arguments.isEmpty());
}

void tst_ProcessStart::unknownDesktopTriesEveryPanel()
{
    for (const QString &desktops : {QString(), QStringLiteral("openbox")}) {
        const QList<ProgramCommand> found = DisplayPanelCandidates(desktops);
        // Nine is the number of different programs in the rows of candidates_data(): eight that
        // belong to a desktop, three of them KDE's, and arandr. A new panel changes this number.
        QCOMPARE(found.size(), 9);
        QCOMPARE(found.front().program, QStringLiteral("gnome-control-center"));
        QCOMPARE(found.back().program, QStringLiteral("arandr"));
        for (const ProgramCommand &command : found)
            QCOMPARE(found.count(command), 1);
    }
}

// Here "installed" lists the files put into the folder, and an empty "expected" means that nothing
// may be found.
void tst_ProcessStart::findOnPath_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("desktops");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("the desktop's own") << QStringList{"gnome-control-center", "arandr"} << "GNOME"
                                       << "gnome-control-center" << QStringList{"display"};
    QTest::newRow("own missing, last resort") << QStringList{"xfce4-display-settings", "arandr"} << "GNOME"
                                              << "arandr" << QStringList{};
    // The order of candidates decides, not what is installed: kcmshell6 is absent, so kcmshell5 is
    // taken before systemsettings, although both are there.
    QTest::newRow("KDE 5 when 6 is missing") << QStringList{"kcmshell5", "systemsettings"} << "KDE"
                                             << "kcmshell5" << QStringList{"kcm_kscreen"};
    QTest::newRow("unknown desktop takes any panel") << QStringList{"xfce4-display-settings", "arandr"} << ""
                                                     << "xfce4-display-settings" << QStringList{};
    QTest::newRow("another desktop's panel is not used") << QStringList{"mate-display-properties"} << "GNOME"
                                                         << "" << QStringList{};
}

void tst_ProcessStart::findOnPath()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, desktops);
    QFETCH(QString, expected);
    QFETCH(QStringList, arguments);
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    for (const QString &name : installed)
        QVERIFY(!Executable(QDir(bin.path()), name, "#!/bin/sh\n").isEmpty());
    // The folder is passed in, so panels installed on the machine that runs the test cannot change
    // the result.
    const std::optional<ProgramCommand> found = FindDisplayPanel(desktops, {bin.path()});
    if (expected.isEmpty()) {
        QVERIFY(!found);
        // Leaves before found is dereferenced below, as it holds no value here.
        return;
    }
    QVERIFY(found);
    // The result carries the full path of the program, not the bare name from the candidate list.
    QCOMPARE(found->program, QDir(bin.path()).filePath(expected));
    QCOMPARE(found->arguments, arguments);
}

void tst_ProcessStart::nothingOnPathFindsNothing()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    // A file of the right name that cannot be run is not a panel.
    QVERIFY(!Executable(QDir(bin.path()), QStringLiteral("arandr"), "#!/bin/sh\n", false).isEmpty());
    QVERIFY(!FindDisplayPanel(QStringLiteral("GNOME"), {bin.path()}));
    // The second call names no folder and has to search PATH. Pointing PATH at the same folder
    // keeps a real panel on the machine from being found.
    qputenv("PATH", bin.path().toLocal8Bit());
    QVERIFY(!FindDisplayPanel(QStringLiteral("GNOME")));
}

void tst_ProcessStart::startWithoutPanelFailsInPlainWords()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    qputenv("PATH", bin.path().toLocal8Bit());
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    try {
        StartDisplaySettingsPanel();
        // QFAIL returns from the test, so a call that throws nothing cannot pass unnoticed.
        QFAIL("no failure");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number(), qint32(err::FileNotFound));
        // The message names the candidates for the desktop set above, in their order, so a change
        // to the GNOME list changes this text too.
        QCOMPARE(failure.text(), QStringLiteral("No display settings panel was found. Install one of: "
                                                "gnome-control-center, arandr."));
    }
}

void tst_ProcessStart::startPassesArgumentsWithoutAShell()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QDir dir(bin.path());
    // Writes each argument on a line of its own, with shell builtins only:
    // the PATH holds nothing else.
    const QString out = dir.filePath(QStringLiteral("args"));
    // The doubled backslash leaves \n for the shell's printf to interpret. The last command
    // creates the empty marker that WaitForFile() waits for.
    const QByteArray script = "#!/bin/sh\n"
                              "printf '%s\\n' \"$@\" > '" +
                              out.toLocal8Bit() +
                              "'\n"
                              ": > '" +
                              out.toLocal8Bit() + ".done'\n";
    QVERIFY(!Executable(dir, QStringLiteral("gnome-control-center"), script).isEmpty());
    qputenv("PATH", bin.path().toLocal8Bit());
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    StartDisplaySettingsPanel();
    QCOMPARE(WaitForFile(out), QByteArray("display\n"));

    // Both files must go before the second start. With the old marker in place WaitForFile() would
    // return at once, with the first run's output or an unfinished one.
    QFile::remove(out);
    QFile::remove(out + QStringLiteral(".done"));
    // arg() fills in both %1, so a shell that parsed this text would create the file "pwned" in
    // either of two ways. The argument "*" would likewise turn into file names. Passed on
    // untouched, they come out as two lines exactly as given.
    const QString hostile =
        QStringLiteral("a b; touch %1 $(touch %1)").arg(dir.filePath(QStringLiteral("pwned")));
    StartDetached({dir.filePath(QStringLiteral("gnome-control-center")), {hostile, QStringLiteral("*")}});
    QCOMPARE(WaitForFile(out), (hostile + QStringLiteral("\n*\n")).toLocal8Bit());
    // Checked after the script has finished, when any such command would have had its effect.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

void tst_ProcessStart::startOfAMissingProgramFails()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    try {
        StartDetached({QDir(bin.path()).filePath(QStringLiteral("gone")), {}});
        QFAIL("no failure");
    } catch (const Failure &failure) {
        // A program that cannot be started has another error number than a panel that was not
        // found, and the text gives the file name without its folder.
        QCOMPARE(failure.number(), qint32(err::PathFileAccess));
        QCOMPARE(failure.text(), QStringLiteral("The program \"gone\" could not be started."));
    }
}

void tst_ProcessStart::startedProgramKeepsBrokenPipeSignal()
{
    // The window ignores SIGPIPE for itself; a program it starts (a pipeline
    // in a shell, say) must still end when its reader goes.
    IgnoreBrokenPipes();
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QDir dir(bin.path());
    const QString out = dir.filePath(QStringLiteral("ignored"));
    // The loop and printf run inside the shell, so /proc/self/status describes the started program
    // itself. Its SigIgn line holds the mask of ignored signals in hexadecimal. An ignored signal
    // stays ignored across exec, so it has to be reset on the way to the new program.
    const QByteArray script = "#!/bin/sh\n"
                              "while read -r key value; do\n"
                              "  [ \"$key\" = SigIgn: ] && printf '%s\\n' \"$value\" > '" +
                              out.toLocal8Bit() +
                              "'\n"
                              "done < /proc/self/status\n"
                              ": > '" +
                              out.toLocal8Bit() + ".done'\n";
    const QString program = Executable(dir, QStringLiteral("report"), script);
    QVERIFY(!program.isEmpty());
    StartDetached({program, {}});
    bool ok = false;
    const qulonglong ignored = WaitForFile(out).trimmed().toULongLong(&ok, 16);
    // Without this check a timeout would pass: the empty result converts to 0, which has no bit
    // set.
    QVERIFY(ok);
    // Signal n is bit n - 1 of the mask. SIGPIPE is 13 on Linux, so bit 12 is tested: a mask of
    // 1000 in hexadecimal would mean that it is still ignored.
    QCOMPARE(ignored & (1ULL << (SIGPIPE - 1)), 0ULL);
}

QTEST_GUILESS_MAIN(tst_ProcessStart)
#include "tst_processstart.moc"
