/*
 * Tests which settings path ComputeIniFilePath picks for a program folder and base name, and that
 * the INI read and write calls work on that path. Each test builds its folders under one shared
 * temporary directory, sets HOME and XDG_CONFIG_HOME through guards that undo the change at scope
 * end, then compares the result with a path worked out by hand. The permission cases run under
 * Unprivileged, because root passes write checks whatever the mode bits say, and they skip when
 * privileges cannot be dropped. A test that adds a folder needs a name the others do not use.
 */
#include "os/NativePath.h"
#include "settings/INI.h"
#include "settings/Options.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tintora;

namespace
{

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv
{
  public:
    // A null value unsets the variable, while a pointer to an empty array sets it to empty; the
    // tests need both states. The name is kept as a pointer, so it must outlive the guard, as
    // string literals do.
    ScopedEnv(const char *name, const QByteArray *value) : name_(name), had_(qEnvironmentVariableIsSet(name))
    {
        old_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    const char *name_;
    // Kept apart from old_ because qgetenv gives an empty array both for an unset variable and for
    // an empty one.
    bool had_;
    QByteArray old_;
};

} // namespace

class tst_IniPath : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void besideTheProgram();
    void rootDirectory();
    void fallback_data();
    void fallback();
    void fallbackFolderCreatedOnWrite();
    void noHome_data();
    void noHome();
    void folderNameNotUtf8();
    void noBaseName();

  private:
    QString readOnlyFolder(const QString &name, bool withFile);

    QTemporaryDir dir_;
};

void tst_IniPath::initTestCase()
{
    QVERIFY(dir_.isValid());
    // QTemporaryDir makes its folder accessible to the owner only. Opening read and search to
    // everyone lets the tests still reach the subfolders after switching to another user.
    QVERIFY(QFile::setPermissions(dir_.path(), QFile::Permissions(0x7755)));
}

// Makes a subfolder nobody but root can write to and returns its path. The file has to go in
// before the write bits are removed, or a normal user could not create it.
QString tst_IniPath::readOnlyFolder(const QString &name, bool withFile)
{
    const QString folder = dir_.filePath(name);
    QDir().mkpath(folder);
    if (withFile) {
        QFile file(folder + QStringLiteral("/tintora.INI"));
        // QVERIFY cannot be used here: on failure it returns without a value, and this function
        // returns a QString.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the settings file");
    }
    QFile::setPermissions(folder, QFile::Permissions(0x5555));
    return folder;
}

void tst_IniPath::besideTheProgram()
{
    const QString folder = dir_.path();
    QCOMPARE(ComputeIniFilePath(folder, QStringLiteral("tintora")), folder + QStringLiteral("/tintora.INI"));
    // A trailing slash on the folder must not end up doubled in the path.
    QCOMPARE(ComputeIniFilePath(folder + QLatin1Char('/'), QStringLiteral("tintora")),
             folder + QStringLiteral("/tintora.INI"));
    // The suffix is appended to the whole base name, so a dot already in it stays.
    QCOMPARE(ComputeIniFilePath(folder, QStringLiteral("picker.bin")),
             folder + QStringLiteral("/picker.bin.INI"));
}

void tst_IniPath::rootDirectory()
{
    const QByteArray xdg = dir_.filePath(QStringLiteral("xdg")).toLocal8Bit();
    ScopedEnv env("XDG_CONFIG_HOME", &xdg);
    const QString path = ComputeIniFilePath(QStringLiteral("/"), QStringLiteral("tintora"));
    // "/" is writable for root only; either way there is no "//".
    if (::access("/", W_OK) == 0)
        QCOMPARE(path, QStringLiteral("/tintora.INI"));
    else
        QCOMPARE(path, QString::fromLocal8Bit(xdg) + QStringLiteral("/tintora/tintora.INI"));
    {
        Unprivileged as;
        if (!as.ok())
            QSKIP("cannot drop root privileges here");
        QCOMPARE(ComputeIniFilePath(QStringLiteral("/"), QStringLiteral("tintora")),
                 QString::fromLocal8Bit(xdg) + QStringLiteral("/tintora/tintora.INI"));
    }
}

void tst_IniPath::fallback_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("xdg"); // 0 unset, 1 empty, 2 relative, 3 absolute
    QTest::addColumn<bool>("beside");

    const QString readOnly = readOnlyFolder(QStringLiteral("ro"), false);
    // An existing settings file wins over the fallback even though its folder is read-only.
    const QString readOnlyWithFile = readOnlyFolder(QStringLiteral("ro-file"), true);
    const QString missing = dir_.filePath(QStringLiteral("missing"));

    QTest::newRow("read-only, XDG set") << readOnly << 3 << false;
    QTest::newRow("read-only, XDG unset") << readOnly << 0 << false;
    QTest::newRow("read-only, XDG empty") << readOnly << 1 << false;
    QTest::newRow("read-only, XDG relative") << readOnly << 2 << false;
    QTest::newRow("read-only with the file") << readOnlyWithFile << 3 << true;
    QTest::newRow("missing folder") << missing << 3 << false;
}

void tst_IniPath::fallback()
{
    QFETCH(QString, folder);
    QFETCH(int, xdg);
    QFETCH(bool, beside);

    const QByteArray home = dir_.filePath(QStringLiteral("home")).toLocal8Bit();
    const QByteArray absoluteXdg = dir_.filePath(QStringLiteral("xdg")).toLocal8Bit();
    // Indexed by the xdg column; slot 0 only keeps the numbering aligned, since 0 passes a null
    // pointer instead. For example, 2 selects "relative/config", which must be ignored, so the
    // path expected is under home/.config.
    const QByteArray values[] = {QByteArray(), QByteArray(""), QByteArray("relative/config"), absoluteXdg};
    ScopedEnv homeEnv("HOME", &home);
    ScopedEnv xdgEnv("XDG_CONFIG_HOME", xdg == 0 ? nullptr : &values[xdg]);

    QString expected;
    if (beside)
        expected = folder + QStringLiteral("/tintora.INI");
    else if (xdg == 3)
        expected = QString::fromLocal8Bit(absoluteXdg) + QStringLiteral("/tintora/tintora.INI");
    else
        expected = QString::fromLocal8Bit(home) + QStringLiteral("/.config/tintora/tintora.INI");

    Unprivileged as;
    if (!as.ok())
        QSKIP("cannot drop root privileges here");
    QCOMPARE(ComputeIniFilePath(folder, QStringLiteral("tintora")), expected);
}

void tst_IniPath::fallbackFolderCreatedOnWrite()
{
    const QByteArray xdg = dir_.filePath(QStringLiteral("fresh-xdg")).toLocal8Bit();
    ScopedEnv env("XDG_CONFIG_HOME", &xdg);
    const QString folder = readOnlyFolder(QStringLiteral("ro-write"), false);
    QString path;
    {
        Unprivileged as;
        if (!as.ok())
            QSKIP("cannot drop root privileges here");
        path = ComputeIniFilePath(folder, QStringLiteral("tintora"));
    }
    QCOMPARE(path, QString::fromLocal8Bit(xdg) + QStringLiteral("/tintora/tintora.INI"));
    QVERIFY(!QFile::exists(path));
    // Neither fresh-xdg nor its tintora subfolder has been made by this test, so the write has to
    // create them.
    QVERIFY(IniPrivateWrite(path, QStringLiteral("Options"), QStringLiteral("SaveSettings"),
                            QStringLiteral("0")));
    // The default is 1, so getting 0 proves the value came from the file.
    QCOMPARE(IniPrivateReadInt(path, QStringLiteral("Options"), QStringLiteral("SaveSettings"), 1),
             qint16(0));
}

void tst_IniPath::noHome_data()
{
    QTest::addColumn<int>("home"); // 0 unset, 1 empty, 2 relative, 3 the root folder
    QTest::addColumn<int>("uid");

    QTest::newRow("HOME unset") << 0 << 65534;
    QTest::newRow("HOME empty") << 1 << 65534;
    QTest::newRow("HOME relative") << 2 << 65534;
    QTest::newRow("HOME the root folder") << 3 << 65534;
    QTest::newRow("HOME unset, user unknown") << 0 << 54321;
}

void tst_IniPath::noHome()
{
    QFETCH(int, home);
    QFETCH(int, uid);

    const QByteArray values[] = {QByteArray(), QByteArray(""), QByteArray("relative/home"), QByteArray("/")};
    ScopedEnv homeEnv("HOME", home == 0 ? nullptr : &values[home]);
    ScopedEnv xdgEnv("XDG_CONFIG_HOME", nullptr);
    const QString folder = readOnlyFolder(QStringLiteral("ro-nohome"), false);

    Unprivileged as{uid_t(uid), gid_t(uid)};
    if (!as.ok())
        QSKIP("cannot drop root privileges here");
    // The home the password database gives; the file beside the program (read,
    // never written) for a user it does not know. Never the root folder.
    const passwd *entry = ::getpwuid(::geteuid());
    const QString expected =
        entry ? QFile::decodeName(entry->pw_dir) + QStringLiteral("/.config/tintora/tintora.INI")
              : folder + QStringLiteral("/tintora.INI");
    QCOMPARE(ComputeIniFilePath(folder, QStringLiteral("tintora")), expected);
}

void tst_IniPath::folderNameNotUtf8()
{
    // Byte 0xff never occurs in UTF-8, and 0xe9 followed by a dash is a broken sequence, so an
    // ordinary decode to QString would lose the name.
    const QByteArray native = QFile::encodeName(dir_.path()) + "/caf\xe9-\xff";
    QCOMPARE(::mkdir(native.constData(), 0755), 0);
    // The folder as the program finds itself in it.
    const QString folder = PathFromNative(native);
    const QString path = ComputeIniFilePath(folder, QStringLiteral("tintora"));
    QCOMPARE(NativePath(path), native + "/tintora.INI");
    QVERIFY(
        IniPrivateWrite(path, QStringLiteral("Options"), QStringLiteral("ColorRed"), QStringLiteral("7")));
    QCOMPARE(IniPrivateReadInt(path, QStringLiteral("Options"), QStringLiteral("ColorRed"), 0), qint16(7));
    // The very file beside the program, nothing beside it.
    struct stat st = {};
    QCOMPARE(::stat((native + "/tintora.INI").constData(), &st), 0);
    QVERIFY(S_ISREG(st.st_mode));
    // Where file names are decoded as UTF-8, decodeName puts replacement characters for the bad
    // bytes, so this names a different folder from native. Finding no files there shows that
    // nothing was written under the damaged name.
    QCOMPARE(QDir(QFile::decodeName(native)).entryList(QDir::Files | QDir::Hidden).size(), 0);
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_IniPath::noBaseName()
{
    const QString folder = dir_.path();
    // A null base name gives the same file as "tintora" does.
    QCOMPARE(ComputeIniFilePath(folder, QString()), folder + QStringLiteral("/tintora.INI"));
}

QTEST_GUILESS_MAIN(tst_IniPath)
#include "tst_inipath.moc"
