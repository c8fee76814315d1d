/*
 * Checks that a shared module is loaded only if its file and the folders from a given top folder
 * down to it belong to the user and cannot be written by others. Each test starts in a fresh
 * folder from init(), usually puts a copy of a real module there with Place(), spoils one thing
 * and calls OpenTrustedModule() with the path and the top folder. The result tells three cases
 * apart: a handle, a refusal with its reason in the error text, and a file that is simply missing.
 * ModuleSymbol() then looks up names in a module that did load.
 */
#include "os/TrustedModule.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace tintora;

// A real module with known symbols: the program's own portal module.
static const char kModule[] = TINTORA_TEST_MODULE;

class tst_TrustedModule : public QObject
{
    Q_OBJECT

  private slots:
    // Runs before every data row too, so a mode or owner changed by one row cannot reach the next.
    void init();
    void loadsTheUsersOwnModule();
    void refusesWhatOthersCouldChange_data();
    void refusesWhatOthersCouldChange();
    void refusesAnotherUsersFileOrFolder_data();
    void refusesAnotherUsersFileOrFolder();
    void aFifoIsRefusedAtOnce();
    void aMissingFileIsNoRefusal();
    void aFileOutsideTheTopFolderIsRefused();
    void aMissingSymbolIsNamed();
    void aFileThatIsNoModuleSaysWhy();

  private:
    // The system calls take bytes in the file system's encoding. The array returned here is a
    // temporary that lives until the end of the calling statement, long enough for constData()
    // inside the call.
    static QByteArray Name(const QString &path) { return QFile::encodeName(path); }
    // Copies the module to `relative` below the test folder, making the
    // folders on the way 0700.
    QString Place(const QString &relative);

    // Owns the folder on disk: replacing the pointer in init() deletes the previous test's folder
    // with everything in it.
    std::unique_ptr<QTemporaryDir> dirs_;
    // Refers to the same folder as dirs_ and serves to build paths in it. It owns nothing.
    QDir dir_;
};

void tst_TrustedModule::init()
{
    dirs_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dirs_->isValid());
    dir_.setPath(dirs_->path());
    // The top folder is checked as well, so it must start out acceptable. Otherwise each test
    // would be refused for this reason and not for its own.
    QCOMPARE(::chmod(Name(dir_.path()).constData(), 0700), 0);
}

QString tst_TrustedModule::Place(const QString &relative)
{
    const QString path = dir_.filePath(relative);
    // Folders as a user's own are: 0755 whatever the umask.
    const QStringList names = relative.split(QLatin1Char('/'));
    QString folder = dir_.path();
    // Stops before the last name, which is the file: "lib/tintora/module.so" has three names, so
    // the loop makes "lib" and "lib/tintora". A folder that exists already just gets its mode set
    // again.
    for (qsizetype i = 0; i + 1 < names.size(); ++i) {
        folder += QLatin1Char('/') + names[i];
        QDir().mkdir(folder);
        ::chmod(Name(folder).constData(), 0755);
    }
    // QFile::copy() does not overwrite, so an older file of that name has to go first. The copy
    // takes over the permissions of its source, which is why the mode is set afterwards.
    QFile::remove(path);
    if (!QFile::copy(QString::fromUtf8(kModule), path))
        return QString();
    ::chmod(Name(path).constData(), 0644);
    return path;
}

void tst_TrustedModule::loadsTheUsersOwnModule()
{
    const QString path = Place(QStringLiteral("lib/tintora/module.so"));
    QVERIFY(!path.isEmpty());
    // Others may read and enter this folder but not write to it, and that must not lead to a
    // refusal.
    QCOMPARE(::chmod(Name(dir_.filePath(QStringLiteral("lib"))).constData(), 0755), 0);
    const TrustedModule module = OpenTrustedModule(Name(path), Name(dir_.path()));
    QVERIFY2(module.handle, qPrintable(module.error));
    QString error;
    QVERIFY(ModuleSymbol(module, "tintora_portal_pick_color", &error));
    QVERIFY(ModuleSymbol(module, "tintora_portal_close", &error));
}

// Each row changes the mode of one thing on the way to the module. In the expected reason %1
// stands for the test folder.
void tst_TrustedModule::refusesWhatOthersCouldChange_data()
{
    QTest::addColumn<QString>("change"); // below the test folder
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("why");

    QTest::newRow("world-writable top folder")
        << "." << 0777 << "the folder %1 can be written by other users";
    // The sticky bit keeps users from removing each other's files, but others can still add their
    // own, so the folder is refused like the one without it.
    QTest::newRow("sticky top folder") << "." << 01777 << "the folder %1 can be written by other users";
    QTest::newRow("group-writable folder on the way")
        << "lib" << 0775 << "the folder %1/lib can be written by other users";
    QTest::newRow("world-writable module's folder")
        << "lib/tintora" << 0777 << "the folder %1/lib/tintora can be written by other users";
    QTest::newRow("world-writable file") << "lib/tintora/module.so" << 0666
                                         << "the file %1/lib/tintora/module.so can be written by other users";
    QTest::newRow("group-writable file") << "lib/tintora/module.so" << 0664
                                         << "the file %1/lib/tintora/module.so can be written by other users";
}

void tst_TrustedModule::refusesWhatOthersCouldChange()
{
    QFETCH(QString, change);
    QFETCH(int, mode);
    QFETCH(QString, why);
    const QString path = Place(QStringLiteral("lib/tintora/module.so"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(::chmod(Name(dir_.filePath(change)).constData(), mode_t(mode)), 0);
    // The mode is put back right after the call and before the first check, as a failing check
    // returns and would leave the folder open to others.
    const TrustedModule module = OpenTrustedModule(Name(path), Name(dir_.path()));
    ::chmod(Name(dir_.path()).constData(), 0700);
    QVERIFY(!module.handle);
    // A refused file must not pass for a missing one.
    QVERIFY(!module.missing);
    // Both the path and the reason are filled in by one arg() call, so a percent sign in the path
    // is not taken for a place marker.
    QCOMPARE(module.error, QStringLiteral("%1 is not loaded: %2").arg(path, why.arg(dir_.path())));
}

// The first two rows change the owner, the other three put something of the wrong kind in place.
// The test picks its branch by the words "another user" in the reason and by the name of the last
// row, so rewording either changes what is set up.
void tst_TrustedModule::refusesAnotherUsersFileOrFolder_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("why");
    QTest::newRow("file") << "lib/module.so"
                          << "the file %1/lib/module.so belongs to another user";
    QTest::newRow("folder") << "lib"
                            << "the folder %1/lib belongs to another user";
    QTest::newRow("link") << "lib/module.so"
                          << "it is a link";
    QTest::newRow("folder link") << "lib"
                                 << "%1/lib is not a folder";
    QTest::newRow("folder in the file's place") << "lib/module.so"
                                                << "it is not a regular file";
}

void tst_TrustedModule::refusesAnotherUsersFileOrFolder()
{
    QFETCH(QString, change);
    QFETCH(QString, why);
    const QString path = Place(QStringLiteral("lib/module.so"));
    QVERIFY(!path.isEmpty());
    const QString changed = dir_.filePath(change);
    if (why.contains(QLatin1String("another user"))) {
        if (::geteuid() != 0)
            QSKIP("needs root to give a file to another user");
        // Only root may give files away. The id just has to differ from the user running the test,
        // which is root at this point.
        QCOMPARE(::chown(Name(changed).constData(), 65534, 65534), 0);
    } else if (QByteArray(QTest::currentDataTag()) == "folder in the file's place") {
        // The new folder has the right owner and a private mode, so its kind is the one thing left
        // to object to.
        QVERIFY(QFile::remove(changed));
        QVERIFY(QDir().mkdir(changed));
        QCOMPARE(::chmod(Name(changed).constData(), 0700), 0);
    } else {
        // A link to a sound module of the user's own is refused all the same:
        // where it points could change under the check.
        const QString real = Place(QStringLiteral("real/module.so"));
        QVERIFY(!real.isEmpty());
        // One of these two calls does the work in each row: the first removes the folder "lib"
        // with its content, the second the single file. The name must be free, or symlink() fails.
        QDir(changed).removeRecursively();
        QFile::remove(changed);
        // A link in place of "lib" leads to the folder "real", so "lib/module.so" still names an
        // existing module. A link in place of the file leads to the module itself.
        const QString target = change == QLatin1String("lib") ? dir_.filePath(QStringLiteral("real")) : real;
        QCOMPARE(::symlink(Name(target).constData(), Name(changed).constData()), 0);
    }
    const TrustedModule module = OpenTrustedModule(Name(path), Name(dir_.path()));
    QVERIFY(!module.handle);
    // Some reasons, such as "it is a link", have no place marker, and arg() would print a warning
    // for them.
    if (why.contains(QLatin1String("%1")))
        why = why.arg(dir_.path());
    QCOMPARE(module.error, QStringLiteral("%1 is not loaded: %2").arg(path, why));
}

void tst_TrustedModule::aFifoIsRefusedAtOnce()
{
    // Nobody ever writes to it: a plain open would wait forever.
    const QString path = dir_.filePath(QStringLiteral("module.so"));
    // Owner and mode are in order, so the refusal can only come from the kind of file.
    QCOMPARE(::mkfifo(Name(path).constData(), 0600), 0);
    const TrustedModule module = OpenTrustedModule(Name(path), Name(dir_.path()));
    QVERIFY(!module.handle);
    QCOMPARE(module.error, QStringLiteral("%1 is not loaded: it is not a regular file").arg(path));
}

void tst_TrustedModule::aMissingFileIsNoRefusal()
{
    // The folder is absent as well as the file, and this too counts as missing.
    const QString path = dir_.filePath(QStringLiteral("gone/module.so"));
    const TrustedModule module = OpenTrustedModule(Name(path), Name(dir_.path()));
    QVERIFY(!module.handle);
    QVERIFY(module.missing);
}

void tst_TrustedModule::aFileOutsideTheTopFolderIsRefused()
{
    const QString path = Place(QStringLiteral("a/module.so"));
    QVERIFY(!path.isEmpty());
    const QString top = dir_.filePath(QStringLiteral("b"));
    QVERIFY(QDir().mkdir(top));
    // The second path begins with the top folder's own path and yet leads out of it through "..",
    // so comparing the beginnings of the paths would not be enough. Both lead to an existing file,
    // hence neither may be reported as missing.
    for (const QString &named : {path, top + QStringLiteral("/../a/module.so")}) {
        const TrustedModule module = OpenTrustedModule(Name(named), Name(top));
        QVERIFY(!module.handle);
        QVERIFY(!module.missing);
    }
}

void tst_TrustedModule::aMissingSymbolIsNamed()
{
    const QString path = Place(QStringLiteral("module.so"));
    const TrustedModule module = OpenTrustedModule(Name(path), Name(dir_.path()));
    QVERIFY2(module.handle, qPrintable(module.error));
    QString error;
    // The lookup returns null and puts the name it was asked for into the error text.
    QVERIFY(!ModuleSymbol(module, "tintora_no_such_symbol", &error));
    QCOMPARE(error, QStringLiteral("the module has no symbol tintora_no_such_symbol"));
}

void tst_TrustedModule::aFileThatIsNoModuleSaysWhy()
{
    const QString path = dir_.filePath(QStringLiteral("module.so"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a module\n");
    file.close();
    // Under a umask of 002 the new file would be 0664 and be refused as writable by the group.
    // With 0644 it passes those checks and gets as far as the loader.
    QCOMPARE(::chmod(Name(path).constData(), 0644), 0);
    const TrustedModule module = OpenTrustedModule(Name(path), Name(dir_.path()));
    QVERIFY(!module.handle);
    // The loader's own words, which name the file.
    QVERIFY2(module.error.startsWith(path + QStringLiteral(" cannot be loaded: ") + path + QLatin1Char(':')),
             qPrintable(module.error));
}

QTEST_GUILESS_MAIN(tst_TrustedModule)
#include "tst_trustedmodule.moc"
