// The swatch folder: sets as GIMP palettes, read without writing, changed on
// what the file holds at that moment, and never lost to a failed write or to
// another program changing the same set.
#include "swatches/GplFile.h"
#include "swatches/SwatchStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tintora;

namespace
{

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes, so comparisons with real content fail for a
    // missing file too.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The old content is replaced. QVERIFY and QCOMPARE return from the function they stand in, so
    // a failure here leaves only this helper, though the test is still marked as failed. The file
    // is closed on return, before a store reads it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The true tells Change that the set was altered and has to be written; a callback that returns
// false leaves the file alone.
bool Append(SwatchSet &set, const QString &name, qint32 color)
{
    set.swatches.append(Swatch{name, color});
    return true;
}

} // namespace

// Each test works on real files in a folder of its own. The tests write to that folder both
// through the store and directly, as another program would, then compare the returned outcome with
// the bytes on disk.
class tst_SwatchStore : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        // Qt Test calls init before each test function and each data row. Replacing the old
        // QTemporaryDir also deletes its folder, so no test sees files of another.
        dir_.reset(new QTemporaryDir);
        QVERIFY(dir_->isValid());
        // The path is only composed here, not made. Create has to make the missing folders itself,
        // and tests that put files there first call mkpath.
        folder_ = dir_->path() + QStringLiteral("/tintora/swatches");
    }

    void defaultFolderFollowsXdgDataHome_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("expected");
        // A row with empty bytes stands for a variable that is not set; a relative path must give
        // the same folder as that.
        QTest::newRow("absolute") << QByteArray("/data/me") << QStringLiteral("/data/me/tintora/swatches");
        QTest::newRow("relative is ignored")
            << QByteArray("data") << QStringLiteral("/home/u/.local/share/tintora/swatches");
        QTest::newRow("unset") << QByteArray() << QStringLiteral("/home/u/.local/share/tintora/swatches");
    }
    void defaultFolderFollowsXdgDataHome()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, expected);
        // The environment belongs to the whole process, so the old values are kept for the tests
        // that follow.
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", "/home/u");
        if (xdg.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdg);
        const QString folder = SwatchStore::DefaultFolder();
        // The values are put back before the comparison, because a failing QCOMPARE returns at
        // once and would leave the changed HOME behind.
        qputenv("HOME", oldHome);
        if (oldXdg.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldXdg);
        QCOMPARE(folder, expected);
    }

    void createdSetIsAGimpPaletteInItsOwnFile()
    {
        // The slash cannot stand in a file name and becomes an underscore there, while the Name:
        // line keeps it. 0x0080FF is written as 255 128 0, red first.
        SwatchStore store(folder_);
        const StoreOutcome made =
            store.Create(SwatchSet{QStringLiteral("Brand/Web"), 0, {{"orange", 0x0080FF}}});
        QVERIFY2(made.ok, qPrintable(made.error));
        QCOMPARE(made.stored.file, QStringLiteral("Brand_Web.gpl"));
        QCOMPARE(Bytes(folder_ + QStringLiteral("/Brand_Web.gpl")),
                 QByteArray("GIMP Palette\nName: Brand/Web\n#\n255 128   0\torange\n"));
        // A second set of the same name gets a name of its own and a file of its own.
        const StoreOutcome again = store.Create(SwatchSet{QStringLiteral("brand/web"), 0, {}});
        QVERIFY(again.ok);
        // Names are compared without regard to case, so "brand/web" clashes with "Brand/Web". The
        // number goes into the set's name, and the file name is made from the result.
        QCOMPARE(again.stored.set.name, QStringLiteral("brand/web 2"));
        QCOMPARE(again.stored.file, QStringLiteral("brand_web 2.gpl"));

        const QList<StoredSet> sets = store.List();
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets[0].set.name, QStringLiteral("Brand/Web"));
        QCOMPARE(sets[0].set.swatches, (QList<Swatch>{{"orange", 0x0080FF}}));
        // Find accepts the set's name in any case, and also the file name without its suffix:
        // "brand_web 2" is not the name of a set, which is "brand/web 2".
        QCOMPARE(store.Find(QStringLiteral("BRAND/WEB")).file, QStringLiteral("Brand_Web.gpl"));
        QCOMPARE(store.Find(QStringLiteral("brand_web 2")).file, QStringLiteral("brand_web 2.gpl"));
        QVERIFY(!store.Find(QStringLiteral("none")).found);
    }

    void filesOfOtherProgramsAreListed()
    {
        QVERIFY(QDir().mkpath(folder_));
        // Only this one counts. It has Windows line ends and no Name: line. The others are ruled
        // out by their suffix, by the leading dot, or by being a folder in spite of the .gpl
        // ending.
        Put(folder_ + QStringLiteral("/gimp.gpl"), "GIMP Palette\r\n10 20 30\tx\r\n");
        Put(folder_ + QStringLiteral("/notes.txt"), "GIMP Palette\n");
        Put(folder_ + QStringLiteral("/.hidden.gpl"), "GIMP Palette\n");
        QVERIFY(QDir().mkpath(folder_ + QStringLiteral("/folder.gpl")));
        const QList<StoredSet> sets = SwatchStore(folder_).List();
        QCOMPARE(sets.size(), 1);
        QCOMPARE(sets[0].set.name, QStringLiteral("gimp")); // no Name: line: the file's name
        QCOMPARE(sets[0].set.swatches.size(), 1);
        QVERIFY(sets[0].problem.isEmpty());
    }

    void damagedFileIsShownAndKeptUntilChanged()
    {
        QVERIFY(QDir().mkpath(folder_));
        const QString path = folder_ + QStringLiteral("/d.gpl");
        const QByteArray damaged("GIMP Palette\nName: D\n1 2 3\tgood\n300 0 0\tbad\n4 5\n7 8 9\tlast\n");
        Put(path, damaged);
        SwatchStore store(folder_);
        const StoredSet read = store.List().value(0);
        QCOMPARE(read.set.swatches.size(), 2);
        QCOMPARE(read.problem,
                 QStringLiteral("d.gpl is damaged (line 4: the red value 300 is not 0..255, and 1 more): "
                                "shown as far as it reads"));
        // Listing a damaged file must not repair it on disk.
        QCOMPARE(Bytes(path), damaged);

        // The change works on the swatches that could be read. Removing "good" leaves 7 8 9,
        // stored as 0x090807. The file is now written anew, so its problem is gone, and the old
        // bytes move to a copy beside it.
        const StoreOutcome changed = store.Change(QStringLiteral("d.gpl"), [](SwatchSet &set) {
            set.swatches.removeFirst();
            return true;
        });
        QVERIFY(changed.ok);
        QVERIFY(changed.stored.problem.isEmpty());
        QCOMPARE(changed.stored.set.swatches, (QList<Swatch>{{"last", 0x090807}}));
        // What the damaged file held stays beside it.
        QCOMPARE(Bytes(path + QStringLiteral(".damaged")), damaged);
    }

    void changeLeavingTheSetAsItIsWritesNothing()
    {
        QVERIFY(QDir().mkpath(folder_));
        const QString path = folder_ + QStringLiteral("/s.gpl");
        // The line separates its name by a space and does not pad its channels, unlike what the
        // store writes. If the file were written again, even with the same swatch, the bytes would
        // differ.
        const QByteArray odd("GIMP Palette\n1 2 3 spaced   name\n");
        Put(path, odd);
        // Returning false counts as success with nothing to do, not as an error.
        const StoreOutcome outcome =
            SwatchStore(folder_).Change(QStringLiteral("s.gpl"), [](SwatchSet &) { return false; });
        QVERIFY(outcome.ok);
        QCOMPARE(Bytes(path), odd);
    }

    void changeIsMadeOnWhatTheFileHoldsNow()
    {
        SwatchStore mine(folder_);
        const QString file = mine.Create(SwatchSet{QStringLiteral("S"), 0, {{"a", 1}}}).stored.file;
        // Another program adds a swatch after this one read the set.
        const QString path = folder_ + QLatin1Char('/') + file;
        // The line is added behind the store's back, after Create has returned. Its blue value of
        // 2 is read as 0x020000.
        Put(path, Bytes(path) + "0 0 2\tfromGimp\n");
        // The callback must get a set that already holds fromGimp. Had Change worked on the set
        // known from Create, writing it would have erased that swatch.
        const StoreOutcome outcome = mine.Change(file, [](SwatchSet &set) { return Append(set, "b", 3); });
        QVERIFY(outcome.ok);
        QCOMPARE(outcome.stored.set.swatches, (QList<Swatch>{{"a", 1}, {"fromGimp", 0x020000}, {"b", 3}}));
    }

    void twoProgramsChangingOneSetLoseNothing()
    {
        SwatchStore store(folder_);
        // The set is made before the fork, so both children change one existing file and do not
        // race to create it.
        const QString file = store.Create(SwatchSet{QStringLiteral("Shared"), 0, {}}).stored.file;
        constexpr int kEach = 25;
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            // Real processes are used, so the store has to keep the changes apart through the file
            // system; a lock within one process would not be enough.
            children[c] = ::fork();
            QVERIFY(children[c] >= 0);
            // The child must leave through _exit and never return into the test runner. That also
            // skips destructors and exit handlers, so the child does not delete the temporary
            // folder that the parent and the other child still use.
            if (children[c] == 0) {
                SwatchStore own(folder_);
                // Each failed change is counted, and the exit status is the only thing the parent
                // learns from the child.
                int failures = 0;
                for (int i = 0; i < kEach; ++i)
                    failures += !own.Change(file,
                                            [&](SwatchSet &set) {
                                                return Append(set, QStringLiteral("c%1-%2").arg(c).arg(i), i);
                                            })
                                     .ok;
                ::_exit(failures == 0 ? 0 : 1);
            }
        }
        for (const pid_t child : children) {
            int status = 0;
            // Both children must have ended normally, with status 0, before the file is read for
            // the final count.
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const QList<Swatch> swatches = store.Read(file).set.swatches;
        // Two processes with 25 changes each must leave 50 swatches. If one had read the file, and
        // the other had written before the first wrote, a swatch would be missing.
        QCOMPARE(swatches.size(), 2 * kEach);
        // The names run from c0-0 to c1-24. They are looked up one by one because the order
        // depends on how the two processes took turns.
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < kEach; ++i)
                QVERIFY(swatches.contains(Swatch{QStringLiteral("c%1-%2").arg(c).arg(i), i}));
    }

    void failedWriteLeavesTheOldFileWhole()
    {
        SwatchStore store(folder_);
        const QString file = store.Create(SwatchSet{QStringLiteral("Locked"), 0, {{"a", 1}}}).stored.file;
        const QString path = folder_ + QLatin1Char('/') + file;
        // The bytes are kept before the mode changes, for comparison after the refused write.
        const QByteArray before = Bytes(path);
        // A file that allows no writing is never written, whoever runs the program.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        // The folder itself stays writable, so replacing the file by a rename would be possible;
        // the store has to respect the mode of the file.
        const StoreOutcome outcome = store.Change(file, [](SwatchSet &set) { return Append(set, "b", 2); });
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.error,
                 QStringLiteral("Locked.gpl could not be saved (is the disk full, or the folder "
                                "read-only?); the file is as it was"));
        // A failed outcome still carries the set as the file holds it, with one swatch, and not
        // the version that could not be saved.
        QCOMPARE(outcome.stored.set.swatches.size(), 1);
        QCOMPARE(Bytes(path), before);
    }

    void folderThatCannotBeMadeSaysSo()
    {
        // A plain file stands where a parent folder is needed, so no folder can be made below it,
        // whatever rights the user has.
        const QString notAFolder = dir_->path() + QStringLiteral("/file");
        Put(notAFolder, "x");
        SwatchStore store(notAFolder + QStringLiteral("/swatches"));
        // Reading from a folder that does not exist gives an empty list; only the attempt to
        // create a set reports the problem.
        QVERIFY(store.List().isEmpty());
        const StoreOutcome outcome = store.Create(SwatchSet{QStringLiteral("S"), 0, {}});
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.error.contains(QStringLiteral("cannot be made")), qPrintable(outcome.error));
    }

    void renameMovesTheFileDuplicateCopiesRemoveDeletes()
    {
        SwatchStore store(folder_);
        const QString file = store.Create(SwatchSet{QStringLiteral("Old"), 0, {{"a", 1}}}).stored.file;
        store.Create(SwatchSet{QStringLiteral("Taken"), 0, {}});

        // "taken" clashes with "Taken" in spite of the case and becomes "taken 2". The file
        // follows the new name, so callers must go on with the file in the outcome, as the old one
        // no longer exists.
        const StoreOutcome renamed = store.Rename(file, QStringLiteral("taken"));
        QVERIFY(renamed.ok);
        QCOMPARE(renamed.stored.set.name, QStringLiteral("taken 2"));
        QCOMPARE(renamed.stored.file, QStringLiteral("taken 2.gpl"));
        QVERIFY(!QFile::exists(folder_ + QStringLiteral("/Old.gpl")));

        const StoreOutcome copy = store.Duplicate(renamed.stored.file, QStringLiteral("Copy"));
        QVERIFY(copy.ok);
        // The copy has the same swatches under its own name, and the source is still there to be
        // removed in the next step.
        QCOMPARE(copy.stored.set.swatches, renamed.stored.set.swatches);

        QVERIFY(store.Remove(renamed.stored.file).ok);
        QStringList names;
        for (const StoredSet &stored : store.List())
            names << stored.set.name;
        // Copy is listed before Taken although it was made later, so the list does not follow the
        // order of creation.
        QCOMPARE(names, (QStringList{"Copy", "Taken"}));
    }

  private:
    // Owns the folder on disk: init replaces it, and the last one is deleted together with the
    // test object.
    std::unique_ptr<QTemporaryDir> dir_;
    // Lies two levels below the temporary folder and does not exist until a test or the store
    // makes it.
    QString folder_;
};

// This main creates a QCoreApplication but needs no display.
QTEST_GUILESS_MAIN(tst_SwatchStore)
#include "tst_swatchstore.moc"
