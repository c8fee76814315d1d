/*
 * Checks how the settings writer changes INI files on a POSIX system by running it on real files
 * in a temporary folder. Most tests put exact bytes on disk, call IniPrivateWrite, then compare
 * the bytes, mode, owner or file identity, and often read the value back with IniPrivateReadStr.
 * The folder is shared state: cleanup() empties it after each test row, so a row starts with no
 * files and none depends on another. Tests about other users need root and skip themselves
 * otherwise. The last three tests put IniSaveBatch around the same calls and compare its result
 * with that of direct writes.
 */
#include "errors/ErrHandler.h"
#include "settings/INI.h"
#include "settings/PrivateProfile.h"
#include "support/FileBytes.h"
#include "support/ReportRecorder.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using namespace tintora;

using tintora::test::FileBytes;
using tintora::test::WriteBytes;

namespace
{

// Builds a byte array from a literal that holds zero bytes. The plain QByteArray(const char *)
// constructor stops at the first zero, whereas N comes from the array type and counts them all. N
// also counts the closing zero the compiler adds, hence N - 1.
template <qsizetype N> QByteArray Raw(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

// Gives the permission bits with set-id and sticky bits but without the file type. A failed stat
// gives 0, which looks the same as a file of mode 0, so compare the result with a nonzero mode.
// stat follows symbolic links.
mode_t ModeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Which file a name stands for: the same pair means the same file.
using FileId = std::pair<quint64, quint64>;

// Takes device and inode number together, as an inode number is unique just within one file
// system. A write in place keeps the pair, while a new file renamed over the old one changes it. A
// path that cannot be examined gives {0, 0}, so two missing files compare as equal.
FileId IdOf(const QString &path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {0, 0};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot with a partner ending in _data
// runs once per row, and init() and cleanup() go around each such run. New tests must be declared
// in this section to be found.
class tst_IniWrite : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void write_data();
    void write();
    void roundTripKeepsEveryOtherByte();
    void refusedTexts_data();
    void refusedTexts();
    void missingFolderIsCreated();
    void readOnlyFolder();
    void replacedInOneStep();
    void ownerAndGroupKept_data();
    void ownerAndGroupKept();
    void ownerThatCannotBeKept();
    void writeWaitsForAnotherProcessesChange_data();
    void writeWaitsForAnotherProcessesChange();
    void newFileInAnotherUsersFolderIsTheirs_data();
    void newFileInAnotherUsersFolderIsTheirs();
    void hardLinkKept();
    void readOnlyForRootToo_data();
    void readOnlyForRootToo();
    void longNames_data();
    void longNames();
    void readOnlyFile();
    void unreadableFile();
    void permissionsKept_data();
    void permissionsKept();
    void symlinkKept();
    void directoryInPlaceOfFile();
    void fifoInPlaceOfFile();
    void hugeFile();
    void endlessLine();
    void binaryFile();
    void killedWriterLeavesWholeFile();
    void saveBatch_data();
    void saveBatch();
    void saveBatchOnRefusedFile();
    void saveBatchOnePerFile();

  private:
    // Names a file in the temporary folder without creating it. A name with slashes, such as
    // "a/b/c/TEST.INI", gives a path whose folders may not exist yet.
    QString path(const QString &name = QStringLiteral("TEST.INI")) const { return dir_.filePath(name); }

    // Lives as long as the test object and deletes the folder when destroyed. The tests use its
    // path even after cleanup() has removed and remade the folder.
    QTemporaryDir dir_;
    // Lives for the whole run, so init() has to clear it or one test's reports would count against
    // the next.
    test::ReportRecorder reports_;
};

void tst_IniWrite::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The unprivileged checks must be able to reach their files.
    QVERIFY(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                   QFile::ExeGroup));
}

void tst_IniWrite::init()
{
    reports_.clear();
}

void tst_IniWrite::cleanup()
{
    // Reading and writing settings must not prompt the user, not even when a write is refused.
    // Checking it here covers every test without a line in each.
    QCOMPARE(reports_.prompts(), QStringList());
    // removeRecursively() deletes the folder itself along with its contents, so the next line has
    // to make it again. The new folder gets default permissions, which is why tests that need it
    // open to everyone set that themselves.
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
}

void tst_IniWrite::write_data()
{
    // "exists" tells a missing file from an empty one, which "before" alone could not, since both
    // rows have no bytes.
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // Shows the least a write produces: a section line and a key line, both ended with a line
    // feed, since there is no earlier line end to copy.
    QTest::newRow("missing file created") << false << QByteArray() << "Options"
                                          << "Key"
                                          << "v" << QByteArray("[Options]\nKey=v\n");
    QTest::newRow("empty file") << true << QByteArray() << "Options"
                                << "Key"
                                << "v" << QByteArray("[Options]\nKey=v\n");
    QTest::newRow("replaced in place") << true << QByteArray("[Options]\nA=1\nKey=old\nB=2\n") << "Options"
                                       << "Key"
                                       << "new" << QByteArray("[Options]\nA=1\nKey=new\nB=2\n");
    // Names match without regard to case, and the line is kept up to where the value starts. From
    // "  kEY = old value  " the part "  kEY = " stays, the value becomes 7, and the blanks after
    // the old value go with it.
    QTest::newRow("replace keeps spelling and blanks")
        << true << QByteArray("[options]\n  kEY = old value  \n") << "OPTIONS"
        << "key"
        << "7" << QByteArray("[options]\n  kEY = 7\n");
    QTest::newRow("replace empty value") << true << QByteArray("[Options]\nKey=\nB=2\n") << "Options"
                                         << "Key"
                                         << "1" << QByteArray("[Options]\nKey=1\nB=2\n");
    // An empty value leaves the line "Key=" in place rather than removing the key. write() then
    // expects a read to give the default.
    QTest::newRow("write empty value") << true << QByteArray("[Options]\nKey=1\n") << "Options"
                                       << "Key" << QString() << QByteArray("[Options]\nKey=\n");
    QTest::newRow("replace keeps CRLF") << true << QByteArray("[Options]\r\nKey=old\r\nB=2\r\n") << "Options"
                                        << "Key"
                                        << "new" << QByteArray("[Options]\r\nKey=new\r\nB=2\r\n");
    // The later duplicate stays as it is. As write() reads back 3, this row also fixes that reads
    // take the first match, the same one that writes change.
    QTest::newRow("duplicate key: first replaced")
        << true << QByteArray("[Options]\nKey=1\nKey=2\n") << "Options"
        << "Key"
        << "3" << QByteArray("[Options]\nKey=3\nKey=2\n");
    // The key is looked for in the first [Options] alone. Key=2 in the second section is neither
    // changed nor counted as found, so a new line goes after A=1.
    QTest::newRow("duplicate section: first one gets the key")
        << true << QByteArray("[Options]\nA=1\n[Options]\nKey=2\n") << "Options"
        << "Key"
        << "3" << QByteArray("[Options]\nA=1\nKey=3\n[Options]\nKey=2\n");
    // The comment ";y=2" contains an equals sign but is no entry. The last entry of [A] is
    // therefore x=1, and the new line goes right below it, leaving the comments above [B] where
    // they were.
    QTest::newRow("new key after last entry, before blank and comment")
        << true << QByteArray("[A]\nx=1\n;y=2\n\n; about B\n[B]\nz=3\n") << "A"
        << "k"
        << "v" << QByteArray("[A]\nx=1\nk=v\n;y=2\n\n; about B\n[B]\nz=3\n");
    QTest::newRow("new key into a section without entries") << true << QByteArray("[A]\n\n[B]\n") << "A"
                                                            << "k"
                                                            << "v" << QByteArray("[A]\nk=v\n\n[B]\n");
    // The last line has to be ended before anything is added, or the result would be "x=1k=v". The
    // added line gets a line end of its own.
    QTest::newRow("new key after a last line without line end") << true << QByteArray("[A]\nx=1") << "A"
                                                                << "k"
                                                                << "v" << QByteArray("[A]\nx=1\nk=v\n");
    QTest::newRow("new key after a header without line end") << true << QByteArray("[A]") << "A"
                                                             << "k"
                                                             << "v" << QByteArray("[A]\nk=v\n");
    QTest::newRow("new key in a CRLF file") << true << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\n") << "A"
                                            << "k"
                                            << "v" << QByteArray("[A]\r\nx=1\r\nk=v\r\n\r\n[B]\r\n");
    QTest::newRow("replace keeps lone CR") << true << QByteArray("[Options]\rKey=old\rB=2\r") << "Options"
                                           << "Key"
                                           << "new" << QByteArray("[Options]\rKey=new\rB=2\r");
    // Replacing a value adds no line end at the end of the file, unlike adding a line. The lone
    // carriage returns must also be seen as line ends here, or the whole file would be a single
    // line.
    QTest::newRow("replace in a lone-CR file without final line end")
        << true << QByteArray("[Options]\rA=1\rKey=old") << "Options"
        << "Key"
        << "new" << QByteArray("[Options]\rA=1\rKey=new");
    QTest::newRow("new key in a lone-CR file") << true << QByteArray("[A]\rx=1\r\r[B]\r") << "A"
                                               << "k"
                                               << "v" << QByteArray("[A]\rx=1\rk=v\r\r[B]\r");
    QTest::newRow("new section in a lone-CR file") << true << QByteArray("[A]\rx=1\r") << "B"
                                                   << "k"
                                                   << "v" << QByteArray("[A]\rx=1\r[B]\rk=v\r");
    QTest::newRow("new section after a lone-CR file's last line")
        << true << QByteArray("[A]\rx=1") << "B"
        << "k"
        << "v" << QByteArray("[A]\rx=1\r[B]\rk=v\r");
    // The first line ends with a lone carriage return, so that is what both added lines get,
    // although the line just above them ends with CRLF. That CRLF itself is left alone.
    QTest::newRow("the first line end decides") << true << QByteArray("[A]\rx=1\r\n") << "B"
                                                << "k"
                                                << "v" << QByteArray("[A]\rx=1\r\n[B]\rk=v\r");
    // The blank line at the end is kept and the section goes after it. No further blank line is
    // put in as a separator.
    QTest::newRow("new section at the end") << true << QByteArray("; top\n[A]\nx=1\n\n") << "B"
                                            << "k"
                                            << "v" << QByteArray("; top\n[A]\nx=1\n\n[B]\nk=v\n");
    QTest::newRow("new section after a last line without line end")
        << true << QByteArray("[A]\nx=1") << "B"
        << "k"
        << "v" << QByteArray("[A]\nx=1\n[B]\nk=v\n");
    QTest::newRow("new section in a CRLF file") << true << QByteArray("[A]\r\nx=1\r\n") << "B"
                                                << "k"
                                                << "v" << QByteArray("[A]\r\nx=1\r\n[B]\r\nk=v\r\n");
    // Blanks and tabs around section and key are dropped before they are written. write() reads
    // back with the same untrimmed names, so reads have to trim them too.
    QTest::newRow("names written trimmed") << true << QByteArray("[A]\nx=1\n") << " B "
                                           << " k\t"
                                           << "v" << QByteArray("[A]\nx=1\n[B]\nk=v\n");
    // The file starts with a UTF-8 byte order mark, which must not hide the [A] header behind it.
    // The bytes that are not valid UTF-8 and the zero bytes show that the file is handled as bytes
    // and not converted to text and back.
    QTest::newRow("other bytes kept") << true << Raw("\xEF\xBB\xBF[A]\n\xe9\xff\0junk\nx=1\n\0\n") << "A"
                                      << "x"
                                      << "2" << Raw("\xEF\xBB\xBF[A]\n\xe9\xff\0junk\nx=2\n\0\n");
    // Options and Settings hold Latin-1, so the letter is the single byte E9. The same value in
    // section A below becomes the two bytes C3 A9. The choice goes by section, and a value written
    // in the wrong encoding would read back as different text.
    QTest::newRow("Latin-1 value") << true << QByteArray("[Options]\n") << "Options"
                                   << "k" << QString::fromLatin1("caf\xe9")
                                   << QByteArray("[Options]\nk=caf\xe9\n");
    QTest::newRow("Latin-1 value in Settings")
        << true << QByteArray() << "Settings"
        << "k" << QString::fromLatin1("\xa9") << QByteArray("[Settings]\nk=\xa9\n");
    QTest::newRow("ours: UTF-8") << true << QByteArray("[UserFormats]\nName1=x\n") << "UserFormats"
                                 << "Name12" << QStringLiteral("Unicode \u2713")
                                 << QByteArray("[UserFormats]\nName1=x\nName12=Unicode \xe2\x9c\x93\n");
    QTest::newRow("ours: Latin-1 letters as UTF-8")
        << true << QByteArray("[A]\n") << "A"
        << "k" << QString::fromLatin1("caf\xe9") << QByteArray("[A]\nk=caf\xc3\xa9\n");
    // This character takes two UTF-16 units in the QString and must come out as one four-byte
    // UTF-8 sequence, not as two separately encoded halves.
    QTest::newRow("ours: beyond the BMP") << false << QByteArray() << "Inspector"
                                          << "Background" << QStringLiteral("\U0001F3A8")
                                          << QByteArray("[Inspector]\nBackground=\xf0\x9f\x8e\xa8\n");
    // Both encodings can stand in one file. The E9 byte in Options is not valid UTF-8, so
    // converting the whole file for the sake of the new section would damage it.
    QTest::newRow("ours beside Latin-1 bytes of Options")
        << true << QByteArray("[Options]\nC=caf\xe9\n") << "Pick"
        << "k" << QStringLiteral("\u2713") << QByteArray("[Options]\nC=caf\xe9\n[Pick]\nk=\xe2\x9c\x93\n");
}

void tst_IniWrite::write()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    if (exists)
        WriteBytes(path(), before);
    QVERIFY(IniPrivateWrite(path(), section, key, value));
    QCOMPARE(FileBytes(path()), after);
    // The default is a text that no row writes, so getting it back can only mean that the read
    // found no value. An empty value counts as none.
    const QString readBack = IniPrivateReadStr(path(), section, key, QStringLiteral("<default>"));
    QCOMPARE(readBack, value.isEmpty() ? QStringLiteral("<default>") : value);
    // Nothing left behind beside the file.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("TEST.INI")});
}

void tst_IniWrite::roundTripKeepsEveryOtherByte()
{
    // Has what a rewrite could easily lose: CRLF, blanks around "=", Latin-1 bytes, comments, a
    // key the program does not know, quotes, and a section with bytes that are not valid UTF-8.
    const QByteArray before = "; Tintora settings, edited by hand\r\n"
                              "[Options]\r\n"
                              "AlwaysOnTop = 1\r\n"
                              "ColorRed=12\r\n"
                              "Comment=na\xefve caf\xe9 \xa9\r\n"
                              "; unknown keys stay\r\n"
                              "Future=\"quoted\"\r\n"
                              "\r\n"
                              "[Extra]\r\n"
                              "x=\xff\xfe\r\n";
    // Differs from the text above in three places, one for each write. AlwaysOnTop keeps its " =
    // ", HexNotation goes below Future, the last entry of its section and so above the blank line,
    // and [Settings] is added at the end.
    const QByteArray after = "; Tintora settings, edited by hand\r\n"
                             "[Options]\r\n"
                             "AlwaysOnTop = 0\r\n"
                             "ColorRed=12\r\n"
                             "Comment=na\xefve caf\xe9 \xa9\r\n"
                             "; unknown keys stay\r\n"
                             "Future=\"quoted\"\r\n"
                             "HexNotation=HTML\r\n"
                             "\r\n"
                             "[Extra]\r\n"
                             "x=\xff\xfe\r\n"
                             "[Settings]\r\n"
                             "WinMain=1380, 1650, 4695, 3495\r\n";
    WriteBytes(path(), before);
    QVERIFY(IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("AlwaysOnTop"),
                            QStringLiteral("0")));
    QVERIFY(IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("HexNotation"),
                            QStringLiteral("HTML")));
    QVERIFY(IniPrivateWrite(path(), QStringLiteral("Settings"), QStringLiteral("WinMain"),
                            QStringLiteral("1380, 1650, 4695, 3495")));
    QCOMPARE(FileBytes(path()), after);
    QCOMPARE(IniPrivateReadStr(path(), QStringLiteral("Options"), QStringLiteral("Comment"), {}),
             QString::fromLatin1("na\xefve caf\xe9 \xa9"));
    // A read strips the surrounding quotes, while the file still has them, as the byte comparison
    // above has shown.
    QCOMPARE(IniPrivateReadStr(path(), QStringLiteral("Options"), QStringLiteral("Future"), {}),
             QStringLiteral("quoted"));
}

// Rows hold texts that could not be read back as given, either because they would change the
// structure of the file or because the section's encoding has no form for them.
void tst_IniWrite::refusedTexts_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // Written as it stands, this value would end its line early and add a section header of its
    // own to the file.
    QTest::newRow("line feed in value") << "Options"
                                        << "Key"
                                        << "1\n[Evil]";
    QTest::newRow("carriage return in value") << "Options"
                                              << "Key"
                                              << "1\r";
    QTest::newRow("line feed in key") << "Options"
                                      << "K\ney"
                                      << "1";
    QTest::newRow("line feed in section") << "Opt\nions"
                                          << "Key"
                                          << "1";
    // The line would be "K=ey=1", which reads as key K with the value "ey=1".
    QTest::newRow("= in key") << "Options"
                              << "K=ey"
                              << "1";
    QTest::newRow("] in section") << "Opt]ions"
                                  << "Key"
                                  << "1";
    QTest::newRow("key taken for a section") << "Options"
                                             << "[Key"
                                             << "1";
    // The leading blank matters: names are trimmed first, so the line would start with the
    // semicolon and be a comment. A check of the untrimmed first character would miss it.
    QTest::newRow("key taken for a comment") << "Options"
                                             << " ;Key"
                                             << "1";
    // The euro sign is U+20AC and Latin-1 ends at U+00FF. The write must fail rather than store a
    // substitute character.
    QTest::newRow("value beyond Latin-1") << "Options"
                                          << "Key" << QString::fromUtf8("\u20ac");
    QTest::newRow("value beyond Latin-1 in Settings") << "Settings"
                                                      << "WinMain" << QString::fromUtf8("\u2713");
    // Half of a surrogate pair has no valid UTF-8 form, so even the sections that take any Unicode
    // character have to refuse it.
    QTest::newRow("lone surrogate in our section") << "UserFormats"
                                                   << "Name1" << QString(QChar(0xD83C));
    // The value is plain ASCII, so the section name alone causes the refusal. Names do not get the
    // UTF-8 treatment that values have outside Options and Settings.
    QTest::newRow("section name beyond Latin-1") << QString::fromUtf8("\u2713") << "Key"
                                                 << "1";
}

void tst_IniWrite::refusedTexts()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    // The file holds Options and Key already, so a write that wrongly went through would show as a
    // changed byte. Success has to be denied in the return value too, not just on disk.
    const QByteArray before = "[Options]\nKey=0\n";
    WriteBytes(path(), before);
    QVERIFY(!IniPrivateWrite(path(), section, key, value));
    QCOMPARE(FileBytes(path()), before);
}

// The three folders a, b and c are all missing, so making just the last one would not do.
void tst_IniWrite::missingFolderIsCreated()
{
    const QString file = path(QStringLiteral("a/b/c/TEST.INI"));
    QVERIFY(IniPrivateWrite(file, QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
    QCOMPARE(FileBytes(file), QByteArray("[Options]\nKey=1\n"));
}

// A replacement needs a new file in the folder, which mode 0555 forbids. The writer has to fall
// back to changing the existing file in place, and the unchanged file identity proves that it did.
void tst_IniWrite::readOnlyFolder()
{
    const QString folder = path(QStringLiteral("ro"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/TEST.INI");
    WriteBytes(file, "[Options]\nKey=0\n");
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const FileId before = IdOf(file);
    {
        // Root is not bound by the folder's mode, so the checks would mean nothing with its
        // rights. The block limits how long the object lives, and the final checks come after it.
        Unprivileged as;
        if (!as.ok())
            QSKIP("cannot drop root privileges here");
        // The file itself is writable, so it is written where it is.
        QCOMPARE(IniPrivateReadStr(file, QStringLiteral("Options"), QStringLiteral("Key"), {}),
                 QStringLiteral("0"));
        QVERIFY(
            IniPrivateWrite(file, QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("10")));
        // The new text is shorter than the old one: 17 bytes with Key=10, 16 with Key=2. Written
        // in place without cutting the file, it would leave the last old byte behind, here a spare
        // line feed.
        QVERIFY(IniPrivateWrite(file, QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("2")));
        QVERIFY(IniPrivateWrite(file, QStringLiteral("Options"), QStringLiteral("New"), QStringLiteral("3")));
        // Nothing can be created there.
        QVERIFY(!IniPrivateWrite(folder + QStringLiteral("/NEW.INI"), QStringLiteral("Options"),
                                 QStringLiteral("Key"), QStringLiteral("1")));
        // The missing subfolder would have to be made first, and that fails for the same reason.
        // The write must report it rather than claim success.
        QVERIFY(!IniPrivateWrite(folder + QStringLiteral("/sub/NEW.INI"), QStringLiteral("Options"),
                                 QStringLiteral("Key"), QStringLiteral("1")));
    }
    QCOMPARE(FileBytes(file), QByteArray("[Options]\nKey=2\nNew=3\n"));
    QCOMPARE(IdOf(file), before);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("TEST.INI")});
}

void tst_IniWrite::replacedInOneStep()
{
    WriteBytes(path(), "[Options]\nKey=0\n");
    // Taken before the write, since the old file's identity cannot be had afterwards. The old file
    // still exists while the new one is made, so the two cannot share an inode number.
    const FileId before = IdOf(path());
    QVERIFY(IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
    QCOMPARE(FileBytes(path()), QByteArray("[Options]\nKey=1\n"));
    // A new file took the old one's place: a crash leaves one or the other.
    QVERIFY(IdOf(path()) != before);
}

// The rows use numeric ids, so no account has to exist for them. Every row expects a replacement,
// which is the harder case: the new file starts out as root's and must be given the old owner,
// group and mode.
void tst_IniWrite::ownerAndGroupKept_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("user's file, replaced") << 65534 << 65534 << 0644 << true;
    QTest::newRow("user's file, another group") << 65534 << 0 << 0640 << true;
    // The owner may not write this file but the group may, and the write must succeed. A file with
    // no write bit at all is refused instead, as readOnlyForRootToo() shows.
    QTest::newRow("group-writable only") << 65534 << 65534 << 0464 << true;
}

void tst_IniWrite::ownerAndGroupKept()
{
    QFETCH(int, owner);
    QFETCH(int, group);
    QFETCH(int, mode);
    QFETCH(bool, replaced);
    if (::geteuid() != 0)
        QSKIP("only root can hand a file to another user");

    WriteBytes(path(), "[Options]\nKey=0\n");
    const QByteArray native = QFile::encodeName(path());
    QCOMPARE(::chown(native.constData(), uid_t(owner), gid_t(group)), 0);
    QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
    const FileId before = IdOf(path());
    // Run as root, the user's file must stay the user's.
    QVERIFY(IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
    QCOMPARE(FileBytes(path()), QByteArray("[Options]\nKey=1\n"));
    // Owner and group are read afresh from the path, which now leads to the new file. Had the
    // writer not handed it over, both would be root's and the user could lose access to the
    // settings.
    struct stat st = {};
    QCOMPARE(::stat(native.constData(), &st), 0);
    QCOMPARE(int(st.st_uid), owner);
    QCOMPARE(int(st.st_gid), group);
    QCOMPARE(int(st.st_mode & 07777), mode);
    QCOMPARE(IdOf(path()) != before, replaced);
}

void tst_IniWrite::ownerThatCannotBeKept()
{
    // A sticky folder everyone may write, holding root's file that everyone may
    // write: another user can neither replace it nor hand a copy to root.
    const QString folder = path(QStringLiteral("sticky"));
    QVERIFY(QDir().mkpath(folder));
    // Uses chmod because Qt's permission flags have no sticky bit, and because the mode given to
    // chmod is not reduced by the umask. In a sticky folder a file can be renamed over or removed
    // just by its owner, the folder's owner or root.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    const QString file = folder + QStringLiteral("/TEST.INI");
    WriteBytes(file, "[Options]\nKey=0\n");
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0666), 0);
    const FileId before = IdOf(file);
    {
        Unprivileged as;
        if (!as.ok())
            QSKIP("cannot drop root privileges here");
        if (::geteuid() == 0)
            QSKIP("needs a second user");
        QVERIFY(IniPrivateWrite(file, QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
    }
    QCOMPARE(FileBytes(file), QByteArray("[Options]\nKey=1\n"));
    // The same identity means that the file was written in place and so is still root's. A
    // replacement would have left a file belonging to the other user.
    QCOMPARE(IdOf(file), before);
    // If the writer made a new file before finding that it could not be used, that file must be
    // gone again.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("TEST.INI")});
}

void tst_IniWrite::writeWaitsForAnotherProcessesChange_data()
{
    QTest::addColumn<bool>("batch");
    QTest::newRow("one key") << false;
    QTest::newRow("a batch") << true;
}

// Without waiting, our change would be lost: the other process read Key=0 before we wrote, and its
// final mv would put that old value back over ours. The test starts our write inside that gap.
void tst_IniWrite::writeWaitsForAnotherProcessesChange()
{
    // Another instance's save: it holds the lock, reads the file, takes its
    // time, and replaces the file with what it read and its own section.
    QFETCH(bool, batch);
    WriteBytes(path(), "[Options]\nKey=0\n");
    const QString marker = path(QStringLiteral("locked"));
    // The marker is made after the file is read, so once it shows, the script already holds the
    // old text. The shell's $(...) drops the final line feed and printf puts one back, so the file
    // left behind is "[Options]\nKey=0\n[Settings]\nTheirs=1\n".
    const QString script = QStringLiteral("old=$(cat TEST.INI); : > locked; sleep 0.4; "
                                          "printf '%s\\n[Settings]\\nTheirs=1\\n' \"$old\" > TEST.INI.new; "
                                          "mv TEST.INI.new TEST.INI");
    QProcess other;
    other.setWorkingDirectory(dir_.path());
    // The lock is on the folder and not on the INI file. A lock on the file would stay with the
    // old inode once mv puts a new one in its place, and later writers would lock something else.
    other.start(QStringLiteral("flock"),
                {QStringLiteral("-x"), dir_.path(), QStringLiteral("sh"), QStringLiteral("-c"), script});
    QVERIFY2(other.waitForStarted(), "flock (util-linux) cannot be started");
    // Waiting for the process to start is not enough, as flock may not have the lock yet. The
    // marker can only appear once the script runs under the lock.
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));
    if (batch) {
        // Which step of the batch does the waiting is left open here. What counts is that Land()
        // builds on the file the other process left, not on the text from before.
        IniSaveBatch save(path());
        QVERIFY(
            IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
        QVERIFY(
            IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Mine"), QStringLiteral("2")));
        QVERIFY(save.Land());
    } else {
        QVERIFY(
            IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
    }
    // The comparison has to come after the other process has ended. Otherwise a write that did not
    // wait would look right for a moment, before mv overwrites it.
    QVERIFY(other.waitForFinished(5000));
    QCOMPARE(other.exitCode(), 0);
    // Both changes are there: ours was made to the file the other left.
    QCOMPARE(FileBytes(path()), batch ? QByteArray("[Options]\nKey=1\nMine=2\n[Settings]\nTheirs=1\n")
                                      : QByteArray("[Options]\nKey=1\n[Settings]\nTheirs=1\n"));
}

void tst_IniWrite::newFileInAnotherUsersFolderIsTheirs_data()
{
    QTest::addColumn<int>("folderOwner");
    QTest::addColumn<QString>("below"); // folders the write makes
    QTest::newRow("the user's folder") << 65534 << QString();
    QTest::newRow("new folders in the user's folder") << 65534 << QStringLiteral("config/tintora");
    QTest::newRow("root's own folder") << 0 << QString();
}

// Run as root, the writer must give what it makes to the owner of the folder it makes it in. If it
// did not, a single run as root would leave the user with settings they cannot save.
void tst_IniWrite::newFileInAnotherUsersFolderIsTheirs()
{
    QFETCH(int, folderOwner);
    QFETCH(QString, below);
    if (::geteuid() != 0)
        QSKIP("only root can make a file for another user");
    const QString folder = path(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(::chown(QFile::encodeName(folder).constData(), uid_t(folderOwner), gid_t(folderOwner)), 0);
    const QString inner = below.isEmpty() ? folder : folder + QLatin1Char('/') + below;
    const QString file = inner + QStringLiteral("/TEST.INI");
    QVERIFY(IniPrivateWrite(file, QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
    // Walks from the file up to the folder that was there before and checks every step. For
    // "config/tintora" these are TEST.INI, tintora and config; with nothing in "below" it is the
    // file alone.
    for (QString made = file; made != folder; made = QFileInfo(made).path()) {
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(made).constData(), &st), 0);
        QCOMPARE(int(st.st_uid), folderOwner);
        QCOMPARE(int(st.st_gid), folderOwner);
    }
    if (folderOwner == 0)
        return;
    // The user's own run can change it afterwards.
    Unprivileged as{uid_t(folderOwner), gid_t(folderOwner)};
    // Fails instead of skipping, unlike the other tests, because the check at the top has already
    // made sure that this runs as root and can change user.
    QVERIFY(as.ok());
    QVERIFY(IniPrivateWrite(file, QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("2")));
    QCOMPARE(FileBytes(file), QByteArray("[Options]\nKey=2\n"));
}

// Renaming a new file over one name would leave the other name with the old content. A file with
// more than one link therefore has to be written in place, even where a replacement would be
// possible.
void tst_IniWrite::hardLinkKept()
{
    const QString other = path(QStringLiteral("other-name.ini"));
    WriteBytes(path(), "[Options]\nKey=0\n");
    QCOMPARE(::link(QFile::encodeName(path()).constData(), QFile::encodeName(other).constData()), 0);
    QVERIFY(IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
    // The second write starts from a file already changed in place and makes it longer, so the
    // link has to survive repeated saves.
    QVERIFY(IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("22")));
    QCOMPARE(FileBytes(path()), QByteArray("[Options]\nKey=22\n"));
    // Both names still share the one file.
    QCOMPARE(IdOf(other), IdOf(path()));
    QCOMPARE(FileBytes(other), QByteArray("[Options]\nKey=22\n"));
    // QDir sorts by name without regard to case unless told otherwise, which puts "other-name.ini"
    // before "TEST.INI".
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("other-name.ini"), QStringLiteral("TEST.INI")}));
}

void tst_IniWrite::readOnlyForRootToo_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("mode");
    QTest::newRow("root's 0444") << 0 << 0444;
    QTest::newRow("user's 0444") << 65534 << 0444;
    QTest::newRow("user's 0400") << 65534 << 0400;
    QTest::newRow("user's 0555") << 65534 << 0555;
}

// The kernel lets root write to a file whatever its mode, so trying to open it proves nothing. The
// writer has to look at the mode bits itself for the refusal to hold for root.
void tst_IniWrite::readOnlyForRootToo()
{
    QFETCH(int, owner);
    QFETCH(int, mode);
    WriteBytes(path(), "[Options]\nKey=0\n");
    const QByteArray native = QFile::encodeName(path());
    // Only root can change the owner. For anyone else the file stays the runner's own, and the
    // rows still check that its missing write bits are respected.
    if (::geteuid() == 0)
        QCOMPARE(::chown(native.constData(), uid_t(owner), gid_t(owner)), 0);
    QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
    // Whoever runs it: the owner's mode bits say the file is not to be written.
    QVERIFY(!IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
    QCOMPARE(FileBytes(path()), QByteArray("[Options]\nKey=0\n"));
    // The mode must be unchanged too, so adding write permission for a moment and failing to take
    // it back would show.
    QCOMPARE(int(ModeOf(path())), mode);
}

// Common Linux file systems allow 255 bytes in a name. Adding a suffix to make a temporary name
// fails near that limit: 251 characters and five more are 256.
void tst_IniWrite::longNames_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("251 characters") << 251;
    QTest::newRow("255 characters") << 255;
}

void tst_IniWrite::longNames()
{
    QFETCH(int, length);
    // The length includes the four characters of ".INI", so 251 means 247 letters n and the
    // ending.
    const QString name = QString(length - 4, QLatin1Char('n')) + QStringLiteral(".INI");
    const QString file = path(name);
    // Every write, not just the one that creates the file.
    for (const char *value : {"1", "2", "3"})
        QVERIFY2(IniPrivateWrite(file, QStringLiteral("Options"), QStringLiteral("Key"),
                                 QString::fromLatin1(value)),
                 value);
    QCOMPARE(FileBytes(file), QByteArray("[Options]\nKey=3\n"));
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void tst_IniWrite::readOnlyFile()
{
    // These are Qt's permission flags, one hex digit each for owner, user, group and others, and
    // not an octal mode. The folder is opened to everyone so that the file's own mode is the one
    // obstacle left.
    QVERIFY(QFile::setPermissions(dir_.path(), QFile::Permissions(0x7777)));
    WriteBytes(path(), "[Options]\nKey=0\n");
    QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    {
        Unprivileged as;
        if (!as.ok())
            QSKIP("cannot drop root privileges here");
        // The folder would let a rename replace it; the owner's wish wins.
        QVERIFY(
            !IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
    }
    QCOMPARE(FileBytes(path()), QByteArray("[Options]\nKey=0\n"));
}

// The file can be written but not read, in a folder where it could also be replaced. Both ways are
// open to the writer, so it has to refuse because of the failed read.
void tst_IniWrite::unreadableFile()
{
    QVERIFY(QFile::setPermissions(dir_.path(), QFile::Permissions(0x7777)));
    WriteBytes(path(), "[Options]\nKey=0\n");
    QVERIFY(QFile::setPermissions(path(), QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    {
        Unprivileged as;
        if (!as.ok())
            QSKIP("cannot drop root privileges here");
        // Reads have no way to report the failure, so the caller gets its default, as if the key
        // were missing. This is why a write must not take such a result for an empty file.
        QCOMPARE(
            IniPrivateReadStr(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("d")),
            QStringLiteral("d"));
        QCOMPARE(IniPrivateReadInt(path(), QStringLiteral("Options"), QStringLiteral("Key"), 4), qint16(4));
        // Writing would have to start from nothing and lose what is there.
        QVERIFY(!IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Other"),
                                 QStringLiteral("1")));
    }
    QCOMPARE(FileBytes(path()), QByteArray("[Options]\nKey=0\n"));
}

void tst_IniWrite::permissionsKept_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0600") << 0600;
    QTest::newRow("0640") << 0640;
    QTest::newRow("0664") << 0664;
}

// A replacement is a new file whose mode comes from how it was created and from the umask. Without
// copying the old mode, a private 0600 file could become readable to others, or a 0664 one lose
// its group access.
void tst_IniWrite::permissionsKept()
{
    QFETCH(int, mode);
    WriteBytes(path(), "[Options]\nKey=0\n");
    QCOMPARE(::chmod(QFile::encodeName(path()).constData(), mode_t(mode)), 0);
    QVERIFY(IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
    QCOMPARE(FileBytes(path()), QByteArray("[Options]\nKey=1\n"));
    QCOMPARE(int(ModeOf(path())), mode);
}

// The writer has to find the link's target and change that. Renaming a new file over the link
// would turn the link into a plain file and leave real.ini with the old value.
void tst_IniWrite::symlinkKept()
{
    const QString target = path(QStringLiteral("real.ini"));
    WriteBytes(target, "[Options]\nKey=0\n");
    QVERIFY(QFile::link(target, path()));
    QVERIFY(IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
    QVERIFY(QFileInfo(path()).isSymLink());
    QCOMPARE(FileBytes(target), QByteArray("[Options]\nKey=1\n"));
}

// A folder at the file's path counts as unreadable: reads give the default and writes fail. It
// must not be removed to make room for the file.
void tst_IniWrite::directoryInPlaceOfFile()
{
    QVERIFY(QDir().mkpath(path()));
    QCOMPARE(IniPrivateReadStr(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("d")),
             QStringLiteral("d"));
    QVERIFY(!IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
    QVERIFY(QFileInfo(path()).isDir());
}

// Opening a FIFO normally blocks until the other end is opened too, and nobody does that here. The
// failure to guard against is a hang, so the kind of file has to be known before any blocking open
// or read.
void tst_IniWrite::fifoInPlaceOfFile()
{
    QCOMPARE(::mkfifo(QFile::encodeName(path()).constData(), 0644), 0);
    // Neither call may wait for a writer on the other end.
    QCOMPARE(IniPrivateReadStr(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("d")),
             QStringLiteral("d"));
    QVERIFY(!IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("1")));
}

void tst_IniWrite::hugeFile()
{
    QByteArray big = "[Options]\nEarly=1\n";
    const QByteArray filler(1023, ';');
    // Each pass adds 1024 bytes, a comment line of 1023 semicolons and its line feed. The loop
    // ends once the size is past the limit, so [Late] starts beyond what is read, while Early sits
    // near the top.
    while (big.size() <= kProfileSizeLimit)
        big += filler + '\n';
    big += "[Late]\nKey=2\n";
    WriteBytes(path(), big);

    QCOMPARE(IniPrivateReadStr(path(), QStringLiteral("Options"), QStringLiteral("Early"), {}),
             QStringLiteral("1"));
    // A key past the limit reads as missing and gives the default. The start of the file stays
    // usable, as the read of Early has shown.
    QCOMPARE(
        IniPrivateReadStr(path(), QStringLiteral("Late"), QStringLiteral("Key"), QStringLiteral("beyond")),
        QStringLiteral("beyond"));
    // Only part of it was read, so it is never rewritten.
    QVERIFY(
        !IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Early"), QStringLiteral("0")));
    QCOMPARE(FileBytes(path()), big);
}

void tst_IniWrite::endlessLine()
{
    // One value of 8 MiB with no line end after it. The file has to stay within kProfileSizeLimit,
    // or the write below would be refused as in hugeFile().
    const QByteArray line = "[Options]\nKey=" + QByteArray(8 * 1024 * 1024, 'x');
    WriteBytes(path(), line);
    // A read gives at most the first 191 characters of a value. The limit holds for what is
    // returned and not for the file, where the write below must keep the long line whole.
    QCOMPARE(IniPrivateReadStr(path(), QStringLiteral("Options"), QStringLiteral("Key"), {}),
             QString(191, 'x'));
    QVERIFY(IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Next"), QStringLiteral("1")));
    QCOMPARE(FileBytes(path()), line + "\nNext=1\n");
}

void tst_IniWrite::binaryFile()
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(20260101);
    QByteArray junk(256 * 1024, Qt::Uninitialized);
    // Fills the array in whole 32-bit words: 262144 bytes are 65536 words with none left over, so
    // no uninitialized byte remains. Keep the size a multiple of four.
    random.fillRange(reinterpret_cast<quint32 *>(junk.data()), junk.size() / 4);
    WriteBytes(path(), junk);

    QCOMPARE(IniPrivateReadStr(path(), QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("d")),
             QStringLiteral("d"));
    QVERIFY(
        IniPrivateWrite(path(), QStringLiteral("Tintora Test"), QStringLiteral("Key"), QStringLiteral("v")));
    const QByteArray now = FileBytes(path());
    // Only the start is compared, because what follows depends on the junk: which line end comes
    // first in it, and whether its last line needs one.
    QVERIFY(now.startsWith(junk));
    QCOMPARE(IniPrivateReadStr(path(), QStringLiteral("Tintora Test"), QStringLiteral("Key"), {}),
             QStringLiteral("v"));
}

// Kills a process that keeps rewriting the file and checks that a complete version is there each
// time. Files left beside it are not checked, since a killed process gets no chance to remove its
// own.
void tst_IniWrite::killedWriterLeavesWholeFile()
{
    // A large file keeps each replacement busy long enough to be cut short.
    QByteArray padding;
    // The 60000 lines come to about 1.25 MB: 15 characters of text, the number and a line feed
    // each.
    for (int i = 0; i < 60000; ++i)
        padding += "; padding line " + QByteArray::number(i) + '\n';
    const QByteArray withA = "[Options]\nKey=A\n" + padding;
    const QByteArray withB = "[Options]\nKey=B\n" + padding;
    WriteBytes(path(), withA);

    // The pause before the kill grows from 30 ms to 115 ms in steps of 17 ms, so the rounds stop
    // the child at different points. The file is not reset between rounds, and each starts from
    // the whole version the last one left.
    for (int round = 0; round < 6; ++round) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The child must not leave this loop, or it would go on running the test suite as a
            // second copy of it.
            for (;;) {
                IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"),
                                QStringLiteral("B"));
                IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("Key"),
                                QStringLiteral("A"));
            }
        }
        ::usleep(useconds_t(30000 + round * 17000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Read after waitpid, when the child is gone and can no longer change the file. A
        // half-written text, or a mix of old and new, equals neither version.
        const QByteArray now = FileBytes(path());
        QVERIFY2(now == withA || now == withB,
                 qPrintable(QStringLiteral("torn file of %1 bytes").arg(now.size())));
    }
}

void tst_IniWrite::saveBatch_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");

    QTest::newRow("no file yet") << false << QByteArray();
    // Holds every key that the batch writes, with HexNotation empty and ColorGreen already at its
    // new value, so one write makes no difference to the bytes.
    QTest::newRow("the keys there") << true
                                    << QByteArray("[Options]\r\nColorRed=1\r\nColorGreen=2\r\nColorBlue=3\r\n"
                                                  "AlwaysOnTop=1\r\nHexNotation=\r\n[Settings]\r\n"
                                                  "WinMain=1, 2, 3, 4\r\n");
    QTest::newRow("other keys, lone CR")
        << true << QByteArray("; mine\r[Options]\rSaveSettings=1\rFuture=x\r");
    // ColorRed stands in the second [Options] alone. As for a direct write, the batch has to add
    // it to the first section and leave ColorRed=9 as it is.
    QTest::newRow("duplicate section") << true << QByteArray("[Options]\nA=1\n[Options]\nColorRed=9\n");
}

// Direct writes serve as the reference here, so there is no expected text to keep up to date for
// each row. The same list goes to one file write by write and to another through a batch, starting
// from the same bytes.
void tst_IniWrite::saveBatch()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);

    // The exit save's writes, with one in the middle that must be refused.
    struct Write {
        const char *section;
        const char *key;
        QString value;
    };
    // The third and sixth writes contain a line feed and are refused. HexNotation is then written
    // again with a good value, so a refusal must not block the key or spoil the writes after it.
    const Write writes[] = {
        {"Options", "ColorRed", QStringLiteral("254")},
        {"Options", "ColorGreen", QStringLiteral("2")},
        {"Options", "Color\nBlue", QStringLiteral("3")},
        {"Options", "ColorBlue", QStringLiteral("3")},
        {"Options", "AlwaysOnTop", QStringLiteral("0")},
        {"Options", "HexNotation", QStringLiteral("VB\n")},
        {"Options", "HexNotation", QStringLiteral("HTML")},
        {"Settings", "WinMain", QStringLiteral("1380, 1650, 4695, 3495")},
    };
    // One by one, as each write lands on its own.
    const QString oneByOne = path(QStringLiteral("ONE-BY-ONE.INI"));
    if (exists)
        WriteBytes(oneByOne, before);
    QList<bool> results;
    for (const Write &w : writes)
        results << IniPrivateWrite(oneByOne, QString::fromLatin1(w.section), QString::fromLatin1(w.key),
                                   w.value);
    // Fixes the reference itself. Without it, a batch and direct writes that both failed
    // everywhere would agree and pass.
    QCOMPARE(results, (QList<bool>{true, true, false, true, true, false, true, true}));

    if (exists)
        WriteBytes(path(), before);
    // For the row without a file this is {0, 0}, and it is not used then.
    const FileId id = IdOf(path());
    {
        // The batch is never told to land here. It has to do so when it is destroyed at the end of
        // the block, which is why the comparison of the two files comes after it.
        IniSaveBatch batch(path());
        for (qsizetype i = 0; i < qsizetype(std::size(writes)); ++i) {
            const Write &w = writes[i];
            // A batched write must give its verdict at once, and the same one as a direct write,
            // although nothing has gone to disk yet.
            QCOMPARE(
                IniPrivateWrite(path(), QString::fromLatin1(w.section), QString::fromLatin1(w.key), w.value),
                results[i]);
            // Nothing reaches the file yet, but reads see what was written.
            QCOMPARE(QFileInfo::exists(path()), exists);
            if (exists) {
                QCOMPARE(FileBytes(path()), before);
                QCOMPARE(IdOf(path()), id);
            }
        }
        QCOMPARE(IniPrivateReadStr(path(), QStringLiteral("Options"), QStringLiteral("ColorRed"), {}),
                 QStringLiteral("254"));
        QCOMPARE(IniPrivateReadStr(path(), QStringLiteral("Settings"), QStringLiteral("WinMain"), {}),
                 QStringLiteral("1380, 1650, 4695, 3495"));
    }
    // Then all at once, byte for byte what the writes one by one gave.
    QCOMPARE(FileBytes(path()), FileBytes(oneByOne));
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("ONE-BY-ONE.INI"), QStringLiteral("TEST.INI")}));
}

// The refusal has to come from the write itself and not be put off until landing, so a caller sees
// the same result with a batch and without. The refused value must not show up in reads either.
void tst_IniWrite::saveBatchOnRefusedFile()
{
    WriteBytes(path(), "[Options]\nColorRed=0\n");
    QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    IniSaveBatch batch(path());
    QVERIFY(
        !IniPrivateWrite(path(), QStringLiteral("Options"), QStringLiteral("ColorRed"), QStringLiteral("1")));
    QCOMPARE(IniPrivateReadStr(path(), QStringLiteral("Options"), QStringLiteral("ColorRed"), {}),
             QStringLiteral("0"));
    // No write was accepted, so there is nothing to store and landing succeeds. Its result does
    // not repeat the earlier refusal.
    QVERIFY(batch.Land());
    QCOMPARE(FileBytes(path()), QByteArray("[Options]\nColorRed=0\n"));
}

// Follows a batch through its states: pending, landed once, then without effect. It also shows
// that a second batch is inert even when it is for another file, and that its end does not disturb
// the first.
void tst_IniWrite::saveBatchOnePerFile()
{
    const QString other = path(QStringLiteral("OTHER.INI"));
    IniSaveBatch batch(path());
    {
        // A second batch while one lives does nothing: its file is written at once.
        IniSaveBatch second(other);
        QVERIFY(IniPrivateWrite(other, QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1")));
        QCOMPARE(FileBytes(other), QByteArray("[A]\nk=1\n"));
        // False here means that this object had no batch to land, not that a write failed, as the
        // file already has its content.
        QVERIFY(!second.Land());
    }
    QVERIFY(IniPrivateWrite(path(), QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2")));
    // Still missing after the inner batch is gone, which shows that the outer one is still
    // collecting writes.
    QVERIFY(!QFileInfo::exists(path()));
    QVERIFY(batch.Land());
    QCOMPARE(FileBytes(path()), QByteArray("[A]\nk=2\n"));
    // Landed once: later writes go straight to the file.
    QVERIFY(!batch.Land());
    QVERIFY(IniPrivateWrite(path(), QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("3")));
    QCOMPARE(FileBytes(path()), QByteArray("[A]\nk=3\n"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The include below brings in the
// meta-object code for the Q_OBJECT class, which has to be compiled here because the class is
// defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_IniWrite)
#include "tst_ini_write.moc"
