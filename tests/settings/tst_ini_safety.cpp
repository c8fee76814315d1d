// The settings file among things that are not ours: links another user
// planted, temporaries a killed writer left behind.
#include "errors/ErrHandler.h"
#include "settings/INI.h"
#include "support/FileBytes.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace tintora;

using tintora::test::FileBytes;
using tintora::test::WriteBytes;

namespace
{

// The other user in these tests, as owner and as group: the one who plants links and who owns the
// settings file when root works on it.
constexpr int kNobody = 65534;

// Uses lstat, so a link is described itself and not what it points to. If the call fails the
// result is all zeros: that has no file type, so S_ISLNK is false, but its owner reads as 0.
struct stat StatOf(const QString &path)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        st = {};
    return st;
}

// Runs a command as another user, as that user would run it themselves.
bool RunAs(int uid, const QStringList &command)
{
    // When the process already has this uid, the command runs directly and setpriv is not needed.
    if (uid == int(::geteuid()))
        return QProcess::execute(command.first(), command.mid(1)) == 0;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        qFatal("setpriv is missing (util-linux)");
    // The group and the supplementary groups must change along with the user, or the command would
    // keep rights that the other user does not have.
    const QStringList as = {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(uid),
                            QStringLiteral("--clear-groups")};
    return QProcess::execute(setpriv, as + command) == 0;
}

// Sets the access and modification times back by whole seconds. AT_SYMLINK_NOFOLLOW makes it age a
// link itself rather than its target.
void SetAge(const QString &path, int seconds)
{
    const struct timespec when[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), when, AT_SYMLINK_NOFOLLOW) != 0)
        qFatal("cannot age %s", qPrintable(path));
}

} // namespace

// For each row init puts in a presenter that collects reports; cleanup takes it out, demands that
// none came and empties the folder. The rows thus start from the same state, and a report fails
// any of them.
class tst_IniSafety : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void links_data();
    void links();
    void staleTemporaries_data();
    void staleTemporaries();

  private:
    QString path(const QString &name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QStringList reports_;
    ReportPresenter oldPresenter_;
};

void tst_IniSafety::initTestCase()
{
    QVERIFY(dir_.isValid());
    // Other users must be able to reach the folders inside.
    QCOMPARE(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
}

void tst_IniSafety::init()
{
    reports_.clear();
    // The presenter captures this object, so the old one is kept and must be back in place before
    // the object goes away.
    oldPresenter_ =
        SetReportPresenter([this](const QString &, const QString &prompt) { reports_ << prompt; });
}

void tst_IniSafety::cleanup()
{
    // Comes before the comparison, because a QCOMPARE that fails returns at once.
    SetReportPresenter(oldPresenter_);
    QCOMPARE(reports_, QStringList());
    QDir(dir_.path()).removeRecursively();
    // removeRecursively took the folder itself away too. The new one gets its mode from the umask,
    // so it has to be opened to other users again.
    QDir().mkpath(dir_.path());
    ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
}

void tst_IniSafety::links_data()
{
    QTest::addColumn<int>("folderOwner");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("linkOwner");
    QTest::addColumn<int>("runAs");
    QTest::addColumn<bool>("followed");

    // The kernel's protected_symlinks rule, for every folder: a link is
    // followed only when the one who follows it or the folder's owner made it.
    QTest::newRow("another user's link in a sticky folder") << 0 << 01777 << kNobody << 0 << false;
    // The kernel applies its rule only in sticky folders that all may write to. This folder is not
    // sticky, so the refusal has to come from the INI code.
    QTest::newRow("another user's link in a folder open to all") << 0 << 0777 << kNobody << 0 << false;
    QTest::newRow("the folder owner's link") << kNobody << 0755 << kNobody << 0 << true;
    QTest::newRow("one's own link in a sticky folder") << 0 << 01777 << 0 << 0 << true;
    QTest::newRow("a user's own link, run as that user") << 0 << 01777 << kNobody << kNobody << true;
}

void tst_IniSafety::links()
{
    QFETCH(int, folderOwner);
    QFETCH(int, folderMode);
    QFETCH(int, linkOwner);
    QFETCH(int, runAs);
    QFETCH(bool, followed);
    if (::geteuid() != 0)
        QSKIP("needs root to act as two users");

    const QString folder = path(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(::chown(QFile::encodeName(folder).constData(), uid_t(folderOwner), gid_t(folderOwner)), 0);
    // Set explicitly, since the umask limits the mode that mkpath gives.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
    // A stand-in for a file such as /etc/shadow when the link is planted, the
    // user's own settings file when it is theirs.
    const QString target = path(QStringLiteral("target"));
    const QByteArray before = "[Options]\nKey=0\n";
    WriteBytes(target, before);
    // A link that may be followed leads to its maker's own file, with mode 0644. Otherwise the
    // target is root's, in group 42 with mode 0640, which the link's maker may not read. Owner and
    // group then differ, so losing either one would show below.
    const int targetOwner = followed ? linkOwner : 0;
    const int targetGroup = followed ? linkOwner : 42;
    const int targetMode = followed ? 0644 : 0640;
    QCOMPARE(::chown(QFile::encodeName(target).constData(), uid_t(targetOwner), gid_t(targetGroup)), 0);
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(targetMode)), 0);
    const QString link = folder + QStringLiteral("/tintora.INI");
    // The link is made by its owner instead of being given away afterwards. The folder's mode or
    // owner allows that in every row, and the next line confirms who owns it.
    QVERIFY(RunAs(linkOwner, {QStringLiteral("ln"), QStringLiteral("-s"), target, link}));
    QCOMPARE(int(StatOf(link).st_uid), linkOwner);

    QString read;
    bool written = false;
    {
        // Set only in the row that runs as the other user. The block ends its lifetime before the
        // checks below, which need root's rights again.
        std::optional<Unprivileged> as;
        if (runAs != 0) {
            as.emplace();
            QVERIFY(as->ok());
        }
        read = IniPrivateReadStr(link, QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("d"));
        written =
            IniPrivateWrite(link, QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1"));
    }
    // Key holds 0 in the target and the default is "d", so the value read tells whether the link
    // was followed. The write must agree, and a refused one leaves the target's bytes as they
    // were.
    QCOMPARE(read, followed ? QStringLiteral("0") : QStringLiteral("d"));
    QCOMPARE(written, followed);
    QCOMPARE(FileBytes(target), followed ? QByteArray("[Options]\nKey=1\n") : before);
    // The target keeps its owner, group and mode; the link stays a link.
    const struct stat st = StatOf(target);
    QCOMPARE(int(st.st_uid), targetOwner);
    QCOMPARE(int(st.st_gid), targetGroup);
    QCOMPARE(int(st.st_mode & 07777), targetMode);
    QVERIFY(S_ISLNK(StatOf(link).st_mode));
    QCOMPARE(QFile::symLinkTarget(link), target);
    // Hidden entries are listed too, since the names of temporaries begin with a dot. None may be
    // left beside the link, whether the write went through or was refused.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("tintora.INI")});
}

void tst_IniSafety::staleTemporaries_data()
{
    QTest::addColumn<bool>("byWrite"); // or at start

    QTest::newRow("at the next write") << true;
    QTest::newRow("at the next start") << false;
}

void tst_IniSafety::staleTemporaries()
{
    QFETCH(bool, byWrite);

    const QString file = path(QStringLiteral("tintora.INI"));
    WriteBytes(file, "[Options]\nKey=0\n");
    QVERIFY(QDir().mkpath(path(QStringLiteral("other"))));
    // A file to plant: its name relative to dir_, its age in seconds and whether the cleaning must
    // remove it.
    struct Planted {
        QString name;
        int age;
        bool removed;
    };
    // Removed are old files whose name has exactly eight lower-case letters or digits after the
    // prefix. Three characters, nine characters, capitals or a missing leading dot each keep a
    // file, although it is just as old.
    const Planted planted[] = {
        {QStringLiteral(".tintora-save-abcdefgh"), 60, true},
        {QStringLiteral(".tintora-save-0a1b2c3d"), 3600 * 24, true},
        // A writer may still be at work on a fresh one.
        {QStringLiteral(".tintora-save-ijklmnop"), 0, false},
        // Not our pattern.
        {QStringLiteral(".tintora-save-abc"), 60, false},
        {QStringLiteral(".tintora-save-abcdefghi"), 60, false},
        {QStringLiteral(".tintora-save-ABCDEFGH"), 60, false},
        {QStringLiteral("tintora.INI.aB3dE6"), 60, false},
        {QStringLiteral("tintora-save-abcdefgh"), 60, false},
        // Not in the settings file's folder.
        {QStringLiteral("other/.tintora-save-qrstuvwx"), 60, false},
    };
    for (const Planted &p : planted) {
        WriteBytes(path(p.name), "half a settings file");
        // After the write, which would otherwise set the time to now again.
        SetAge(path(p.name), p.age);
    }
    // Only regular files.
    QVERIFY(QDir().mkpath(path(QStringLiteral(".tintora-save-dddddddd"))));
    SetAge(path(QStringLiteral(".tintora-save-dddddddd")), 60);
    // A link whose name fits the pattern, pointing to a folder. Neither the link nor what lies
    // behind it may be removed.
    QVERIFY(QFile::link(path(QStringLiteral("other")), path(QStringLiteral(".tintora-save-llllllll"))));
    SetAge(path(QStringLiteral(".tintora-save-llllllll")), 60);

    // Run as root for the user's file: the user's temporaries are ours, a
    // third user's are not.
    const bool asRoot = ::geteuid() == 0;
    // These two names fit the pattern and both files are old, so only the owner decides. They are
    // planted only as root, as nobody else can give files away.
    const QString usersOwn = path(QStringLiteral(".tintora-save-uuuuuuuu"));
    const QString thirds = path(QStringLiteral(".tintora-save-tttttttt"));
    if (asRoot) {
        // The settings file's owner decides whose temporaries may go: one of kNobody's is removed,
        // one of user 4242's stays.
        QCOMPARE(::chown(QFile::encodeName(file).constData(), kNobody, kNobody), 0);
        for (const auto &[name, owner] : {std::pair{usersOwn, kNobody}, std::pair{thirds, 4242}}) {
            WriteBytes(name, "half a settings file");
            QCOMPARE(::chown(QFile::encodeName(name).constData(), uid_t(owner), gid_t(owner)), 0);
            SetAge(name, 60);
        }
    }

    // Both ways must clean up alike. They differ only in the settings file, as the last check
    // shows: the write changes Key to 1, the start leaves the file as it was.
    if (byWrite)
        QVERIFY(IniPrivateWrite(file, QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
    else
        IniRemoveStaleTemporaries(file);

    // A file must be there exactly when it was not marked as removed. The message names the one
    // that was not as expected.
    for (const Planted &p : planted)
        QVERIFY2(QFileInfo::exists(path(p.name)) != p.removed, qPrintable(p.name));
    if (asRoot) {
        QVERIFY(!QFileInfo::exists(usersOwn));
        QVERIFY(QFileInfo::exists(thirds));
    }
    QVERIFY(QFileInfo(path(QStringLiteral(".tintora-save-dddddddd"))).isDir());
    QVERIFY(QFileInfo(path(QStringLiteral(".tintora-save-llllllll"))).isSymLink());
    QCOMPARE(FileBytes(file), byWrite ? QByteArray("[Options]\nKey=1\n") : QByteArray("[Options]\nKey=0\n"));
}

QTEST_GUILESS_MAIN(tst_IniSafety)
#include "tst_ini_safety.moc"
