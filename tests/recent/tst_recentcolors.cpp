// The recent colours: the list itself, its section of the settings file and
// the lines the command line prints.
#include "errors/ErrHandler.h"
#include "recent/RecentColorLines.h"
#include "recent/RecentColorStore.h"
#include "recent/RecentColors.h"
#include "settings/INI.h"
#include "settings/Options.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

using namespace tintora;

using tintora::test::FileBytes;
using tintora::test::WriteBytes;

namespace
{

// The file's text without its [Recent] section.
QByteArray WithoutRecent(const QByteArray &text)
{
    // The result is rebuilt line by line, each line ending in a newline, so a text without a final
    // one gains it. Comparisons therefore pass both sides through this function.
    QByteArray kept;
    bool inRecent = false;
    QList<QByteArray> lines = text.split('\n');
    // Splitting a text that ends in a newline yields an empty last piece. Left in, it would come
    // out as an extra blank line.
    if (text.endsWith('\n'))
        lines.removeLast();
    for (const QByteArray &line : lines) {
        // Each header line decides anew, so lines are dropped from [Recent] up to the next header.
        // Trimming lets a header that ends in a carriage return match too.
        if (line.startsWith('['))
            inRecent = line.trimmed() == "[Recent]";
        if (!inRecent)
            kept += line + '\n';
    }
    return kept;
}

// Counts the times a file in a folder is replaced or written and closed.
class FileWrites
{
  public:
    // The folder is watched, not the file: a rename into place gives the name a new inode, and a
    // watch on the old file would miss it. A move onto the name and a close after writing each
    // raise an event, so both ways of saving are seen.
    FileWrites(const QString &folder, QByteArray name) : name_(std::move(name))
    {
        // Non-blocking, so that count() can drain the queue and stop when it is empty instead of
        // waiting for the next event.
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0)
            inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileWrites()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    // Drains the events queued since the last call and adds them to a running total. The total is
    // not reset, so a caller compares it with the sum of all changes so far.
    int count()
    {
        // The kernel packs several events of varying length into one read; the alignment allows
        // the buffer to be read as inotify_event.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                // The name is padded with NUL bytes, and building the QByteArray from a C string
                // stops at the first one. Events for other names in the folder, such as a
                // temporary file, are not counted.
                if (event->len > 0 && QByteArray(event->name) == name_)
                    ++count_;
                // len covers the name with its padding, so header plus len leads to the next
                // event.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return count_;
    }

  private:
    QByteArray name_;
    int fd_ = -1;
    int count_ = 0;
};

QList<qint32> Colors(std::initializer_list<qint32> values)
{
    // The call's parentheses shield the commas of a braced list from the preprocessor, so a list
    // can stand inside QCOMPARE.
    return QList<qint32>(values);
}

} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so each starts
// without a settings file. Colours are numbers with red in the lowest byte: 0x0080FF is the stored
// text #FF8000.
class tst_RecentColors : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void add_data();
    void add();
    void limitKeepsNewest();
    void clear();
    void storedText_data();
    void storedText();
    void readSkipsDamaged_data();
    void readSkipsDamaged();
    void roundTrip();
    void storeWritesEachChange();
    void storeShrinksStoredList();
    void oneReplacementPerChange();
    void untouchedOtherSections();
    void optionsSaveKeepsList();
    void refusedWriteKeepsList();
    void twoInstancesKeepEachOthersColors();
    void aChangeEmptiesKeysAnotherInstanceFilled();
    void lines_data();
    void lines();

  private:
    QString ini() const { return dir_.filePath(QStringLiteral("tintora.INI")); }

    // One folder serves all the tests; only the settings file in it is removed between them.
    QTemporaryDir dir_;
    // Prompts that would have been shown to the user, gathered by the presenter set in init().
    QStringList reports_;
    ReportPresenter oldPresenter_;
};

void tst_RecentColors::init()
{
    reports_.clear();
    // The lambda holds this object's pointer, so cleanup() puts the earlier presenter back.
    oldPresenter_ =
        SetReportPresenter([this](const QString &, const QString &prompt) { reports_ << prompt; });
    QFile::remove(ini());
}

void tst_RecentColors::cleanup()
{
    // An error reported to the user fails the test even when its own checks passed. This is what
    // holds refusedWriteKeepsList() to a silent refusal.
    QVERIFY2(reports_.isEmpty(), qPrintable(reports_.join(QLatin1Char('\n'))));
    SetReportPresenter(oldPresenter_);
    // A failed check leaves a test at once, perhaps while the file is read-only. Restoring the
    // permissions here keeps that from reaching the next test.
    QFile::setPermissions(ini(), QFile::ReadOwner | QFile::WriteOwner);
}

void tst_RecentColors::add_data()
{
    QTest::addColumn<QList<qint32>>("added");
    QTest::addColumn<QList<qint32>>("expected");
    // One entry for each added colour: what Add() must return, true only if the list changed.
    QTest::addColumn<QList<bool>>("changed");
    QTest::newRow("newest first") << Colors({0x0000FF, 0x00FF00, 0xFF0000})
                                  << Colors({0xFF0000, 0x00FF00, 0x0000FF}) << QList<bool>{true, true, true};
    QTest::newRow("a repeat moves to the top")
        << Colors({0x0000FF, 0x00FF00, 0xFF0000, 0x0000FF}) << Colors({0x0000FF, 0xFF0000, 0x00FF00})
        << QList<bool>{true, true, true, true};
    // The second 0x00FF00 is already on top, so neither order nor content changes and Add()
    // returns false.
    QTest::newRow("the first again changes nothing")
        << Colors({0x0000FF, 0x00FF00, 0x00FF00}) << Colors({0x00FF00, 0x0000FF})
        << QList<bool>{true, true, false};
    // Black is 0 and must count as a colour, not as an empty value.
    QTest::newRow("black and white") << Colors({0x000000, 0xFFFFFF, 0x000000}) << Colors({0x000000, 0xFFFFFF})
                                     << QList<bool>{true, true, true};
    // The valid range is 0 to 0xFFFFFF. The refused values are a negative one, the first above the
    // range and the largest qint32.
    QTest::newRow("no colour refused") << Colors({0x123456, -1, 0x1000000, 0x7FFFFFFF}) << Colors({0x123456})
                                       << QList<bool>{true, false, false, false};
}

void tst_RecentColors::add()
{
    QFETCH(QList<qint32>, added);
    QFETCH(QList<qint32>, expected);
    QFETCH(QList<bool>, changed);
    RecentColorList list;
    for (qsizetype i = 0; i < added.size(); ++i)
        QCOMPARE(list.Add(added[i]), changed[i]);
    QCOMPARE(list.colors(), expected);
}

void tst_RecentColors::limitKeepsNewest()
{
    RecentColorList list;
    // Twenty different greys go in and sixteen stay: 20 down to 5, with 1 to 4 fallen off the end.
    for (qint32 c = 1; c <= 20; ++c)
        list.Add(c * 0x010101);
    QCOMPARE(list.colors().size(), kRecentColorsMax);
    QCOMPARE(list.colors().first(), 20 * 0x010101);
    QCOMPARE(list.colors().last(), 5 * 0x010101);
    // One still listed moves up; none falls off for it.
    QVERIFY(list.Add(5 * 0x010101));
    QCOMPARE(list.colors().size(), kRecentColorsMax);
    QCOMPARE(list.colors().first(), 5 * 0x010101);
    // With 5 moved from last to first, 6 is the oldest left.
    QCOMPARE(list.colors().last(), 6 * 0x010101);
}

void tst_RecentColors::clear()
{
    RecentColorList list;
    QVERIFY(!list.Clear());
    QVERIFY(list.isEmpty());
    list.Add(0x0080FF);
    QVERIFY(list.Clear());
    QVERIFY(list.isEmpty());
    QVERIFY(!list.Clear());

    // The store: clearing an empty list writes nothing, not even a section.
    RecentColorStore store(ini());
    QVERIFY(!store.Clear());
    QVERIFY(!QFile::exists(ini()));
}

void tst_RecentColors::storedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("color"); // -1: no colour
    // The text runs red, green, blue, while the number holds red lowest, so the bytes swap:
    // #FF8000 gives 0x0080FF.
    QTest::newRow("orange") << "#FF8000" << 0x0080FF;
    QTest::newRow("lower case") << "#ff80a0" << 0xA080FF;
    QTest::newRow("black") << "#000000" << 0x000000;
    QTest::newRow("white") << "#FFFFFF" << 0xFFFFFF;
    QTest::newRow("blue") << "#0000FF" << 0xFF0000;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("hash only") << "#" << -1;
    QTest::newRow("five digits") << "#FF800" << -1;
    QTest::newRow("seven digits") << "#FF80000" << -1;
    QTest::newRow("no hash") << "FF8000" << -1;
    QTest::newRow("Visual Basic") << "&H0080FF" << -1;
    QTest::newRow("not hex") << "#GG8000" << -1;
    QTest::newRow("blank inside") << "#FF 800" << -1;
    // The length is right, but a general number parser may accept a sign, so each character has to
    // be a hex digit.
    QTest::newRow("sign") << "#+F8000" << -1;
    QTest::newRow("css function") << "rgb(255,128,0)" << -1;
    // U+FF10 is a digit to Unicode and makes the length right, yet only ASCII digits count.
    QTest::newRow("full-width digit") << QString::fromUtf8("#FF800\xEF\xBC\x90") << -1;
}

void tst_RecentColors::storedText()
{
    QFETCH(QString, text);
    QFETCH(qint32, color);
    const std::optional<qint32> read = RecentColorFromStored(text);
    if (color < 0) {
        QVERIFY(!read);
        return;
    }
    QVERIFY(read);
    QCOMPARE(*read, color);
    // Writing gives upper case whatever was read: #ff80a0 comes back as #FF80A0.
    QCOMPARE(RecentColorStoredText(color), text.toUpper());
}

void tst_RecentColors::readSkipsDamaged_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<qint32>>("expected");
    // Bit n-1 stands for the key Color n with a value that is not empty, whether or not it is a
    // valid colour. A writer can tell from it which keys need emptying.
    QTest::addColumn<RecentKeySet>("heldKeys");
    QTest::newRow("no file") << QByteArray() << QList<qint32>{} << RecentKeySet(0);
    QTest::newRow("no section") << QByteArray("[Options]\nColorRed=1\n") << QList<qint32>{}
                                << RecentKeySet(0);
    QTest::newRow("in order") << QByteArray("[Recent]\nColor1=#FF8000\nColor2=#0000FF\n")
                              << Colors({0x0080FF, 0xFF0000}) << RecentKeySet(0b11);
    QTest::newRow("keys out of order") << QByteArray("[Recent]\nColor2=#0000FF\nColor1=#FF8000\n")
                                       << Colors({0x0080FF, 0xFF0000}) << RecentKeySet(0b11);
    // Blanks and quotes around a value are stripped, so Color5 is read. Color2 to Color4 give no
    // colour but still set their bits; the empty Color6 sets none.
    QTest::newRow("damaged and foreign entries")
        << QByteArray("[Recent]\nColor1=#FF8000\nColor2=garbage\nColor3=&H0080FF\nColor4=#12345\n"
                      "Color5=  '#00ff00'  \nColor6=\n")
        << Colors({0x0080FF, 0x00FF00}) << RecentKeySet(0b11111);
    QTest::newRow("a repeat counts once, where it first stands")
        << QByteArray("[Recent]\nColor1=#FF8000\nColor2=#0000FF\nColor3=#FF8000\n")
        << Colors({0x0080FF, 0xFF0000}) << RecentKeySet(0b111);
    // Color3 sets bit 2 (0x0004) and Color16 sets bit 15 (0x8000), together 0x8004. Gaps close up
    // in the list.
    QTest::newRow("gaps") << QByteArray("[Recent]\nColor3=#0000FF\nColor16=#FFFFFF\n")
                          << Colors({0xFF0000, 0xFFFFFF}) << RecentKeySet(0x8004);
    // Only Color1 to Color16, written without a leading zero, belong to the list; the other keys
    // give neither a colour nor a bit.
    QTest::newRow("beyond sixteen and other keys")
        << QByteArray("[Recent]\nColor0=#111111\nColor17=#222222\nCount=3\nColor01=#333333\n"
                      "Color1=#444444\n")
        << Colors({0x444444}) << RecentKeySet(1);
    QTest::newRow("CR LF, case of names")
        << QByteArray("[recent]\r\ncolor1=#FF8000\r\n") << Colors({0x0080FF}) << RecentKeySet(1);
    QTest::newRow("binary junk") << QByteArray("[Recent]\nColor1=\xff\xfe\x01#\nColor2=#0080FF\n")
                                 << Colors({0xFF8000}) << RecentKeySet(0b11);
}

void tst_RecentColors::readSkipsDamaged()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<qint32>, expected);
    QFETCH(RecentKeySet, heldKeys);
    // A null array stands for no file at all, so nothing is written and the read meets a missing
    // file.
    if (!file.isNull())
        WriteBytes(ini(), file);
    // Starting from a value no row expects shows that the read sets the whole result, even to 0
    // when there is no file.
    RecentKeySet held = 0xDEAD;
    QCOMPARE(RecentColorsRead(ini(), &held).colors(), expected);
    QCOMPARE(held, heldKeys);
    // Reading never writes.
    if (file.isNull())
        QVERIFY(!QFile::exists(ini()));
    else
        QCOMPARE(FileBytes(ini()), file);
}

void tst_RecentColors::roundTrip()
{
    RecentColorList list;
    for (qint32 c : {0x000000, 0xFFFFFF, 0x0080FF, 0x123456, 0xABCDEF})
        list.Add(c);
    QVERIFY(RecentColorsWrite(ini(), list, 0));
    // The last colour added comes first: 0xABCDEF is stored as #EFCDAB.
    QCOMPARE(FileBytes(ini()), QByteArray("[Recent]\nColor1=#EFCDAB\nColor2=#563412\nColor3=#FF8000\n"
                                          "Color4=#FFFFFF\nColor5=#000000\n"));
    QCOMPARE(RecentColorsRead(ini()).colors(), list.colors());

    // A full list, through the store, and back in a new one as at a restart.
    {
        // The inner scope ends this store before the next one is made, so the second can only know
        // the colours from the file.
        RecentColorStore store(ini());
        for (qint32 c = 0; c < 20; ++c)
            store.Add(0x0F0F0F * (c % 17) + c);
    }
    RecentColorStore again(ini());
    QCOMPARE(again.list().colors().size(), kRecentColorsMax);
    QCOMPARE(again.list().colors().first(), 0x0F0F0F * (19 % 17) + 19);
    QCOMPARE(again.list().colors(), RecentColorsRead(ini()).colors());
}

void tst_RecentColors::storeWritesEachChange()
{
    RecentColorStore store(ini());
    QVERIFY(store.Add(0x0080FF));
    QCOMPARE(FileBytes(ini()), QByteArray("[Recent]\nColor1=#FF8000\n"));
    QVERIFY(store.Add(0xFF0000));
    QCOMPARE(FileBytes(ini()), QByteArray("[Recent]\nColor1=#0000FF\nColor2=#FF8000\n"));
    QVERIFY(store.Add(0x0080FF));
    QCOMPARE(FileBytes(ini()), QByteArray("[Recent]\nColor1=#FF8000\nColor2=#0000FF\n"));
    QVERIFY(store.Clear());
    // Emptied keys read as nothing.
    QCOMPARE(FileBytes(ini()), QByteArray("[Recent]\nColor1=\nColor2=\n"));
    QVERIFY(RecentColorsRead(ini()).isEmpty());
    QVERIFY(store.Add(0x00FF00));
    // Color2 stays as an empty key: keys the list no longer needs are emptied, not removed.
    QCOMPARE(FileBytes(ini()), QByteArray("[Recent]\nColor1=#00FF00\nColor2=\n"));
}

void tst_RecentColors::storeShrinksStoredList()
{
    // Damaged entries are dropped at the next change, and no stale colour
    // is left behind the shorter list.
    WriteBytes(ini(), "[Recent]\nColor1=#FF8000\nColor2=junk\nColor3=#0000FF\nColor4=#FF8000\n"
                      "Color9=#00FF00\n");
    RecentColorStore store(ini());
    // Color2 is no colour and Color4 repeats Color1, which leaves three of the five entries.
    QCOMPARE(store.list().colors(), Colors({0x0080FF, 0xFF0000, 0x00FF00}));
    QVERIFY(FileBytes(ini()).contains("junk")); // reading alone rewrites nothing
    QVERIFY(store.Add(0xFF0000));
    // The three colours take Color1 to Color3, and the other keys that held a value, 4 and 9, are
    // emptied. Keys 5 to 8 were not in the file and are not created.
    QCOMPARE(FileBytes(ini()), QByteArray("[Recent]\nColor1=#0000FF\nColor2=#FF8000\nColor3=#00FF00\n"
                                          "Color4=\nColor9=\n"));
}

void tst_RecentColors::oneReplacementPerChange()
{
    WriteBytes(ini(), "[Options]\nColorRed=1\n[Recent]\nColor1=#FF8000\n");
    RecentColorStore store(ini());
    (void)store.list();
    // The watch starts after the test's own WriteBytes(), which would otherwise be counted.
    FileWrites writes(dir_.path(), QByteArrayLiteral("tintora.INI"));
    QVERIFY(writes.ok());
    for (qint32 c = 1; c <= 10; ++c)
        QVERIFY(store.Add(c));
    // Each Add() rewrites several keys, yet the file must be replaced once per change, not once
    // per key.
    QCOMPARE(writes.count(), 10);
    QVERIFY(store.Clear());
    QCOMPARE(writes.count(), 11);
    QVERIFY(!store.Clear());
    QVERIFY(store.Add(5));
    QVERIFY(!store.Add(5));
    // Only the first Add(5) writes. The Clear() of an empty list and the repeated colour change
    // nothing and leave the file alone.
    QCOMPARE(writes.count(), 12);
}

void tst_RecentColors::untouchedOtherSections()
{
    // The comment, the blank line and the blanks inside a value must all survive byte for byte.
    const QByteArray others =
        "; kept\n[Options]\nColorRed=7\nHexNotation=vb\n\n[Settings]\nWinMain=1, 2, 3, 4\n";
    WriteBytes(ini(), others);
    RecentColorStore store(ini());
    store.Add(0x0080FF);
    store.Add(0x00FF00);
    QCOMPARE(WithoutRecent(FileBytes(ini())), WithoutRecent(others));
    QCOMPARE(RecentColorsRead(ini()).colors(), Colors({0x00FF00, 0x0080FF}));
    store.Clear();
    QCOMPARE(WithoutRecent(FileBytes(ini())), WithoutRecent(others));
}

void tst_RecentColors::optionsSaveKeepsList()
{
    // The options' save, as the main window's close makes it, in one batch.
    IniFilePath = ini();
    // Options are cached in memory; without the reset, values from before the path changed could
    // be used.
    ResetOptionCaches();
    RecentColorStore store(ini());
    store.Add(0x0080FF);
    store.Add(0xFF0000);
    const QByteArray before = FileBytes(ini());
    {
        IniSaveBatch save(IniFilePath);
        OptColorRedSet(QStringLiteral("255"));
        OptColorGreenSet(QStringLiteral("128"));
        OptColorBlueSet(QStringLiteral("0"));
        OptAlwaysOnTopSet(QStringLiteral("0"));
        OptHexNotationSet(QStringLiteral("HTML"));
        OptSaveSettingsSet(QStringLiteral("1"));
    }
    // The options section is added behind the list, so the bytes already there stay an unchanged
    // beginning of the file.
    QVERIFY(FileBytes(ini()).startsWith(before));
    QCOMPARE(RecentColorsRead(ini()).colors(), Colors({0xFF0000, 0x0080FF}));
    // And a later change of the list keeps the options.
    store.Add(0x00FF00);
    // Dropping the caches makes the getters below read the file instead of the values just set.
    ResetOptionCaches();
    QCOMPARE(OptColorRedGet(), qint16(255));
    QCOMPARE(OptHexNotationGet(), QStringLiteral("HTML"));
    // The path is global, so it is cleared again for the tests that follow.
    IniFilePath.clear();
    ResetOptionCaches();
}

void tst_RecentColors::refusedWriteKeepsList()
{
    const QByteArray stored = "[Recent]\nColor1=#FF8000\n";
    WriteBytes(ini(), stored);
    QVERIFY(QFile::setPermissions(ini(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    RecentColorStore store(ini());
    // The result tells that the list changed, not that the file was written.
    QVERIFY(store.Add(0xFF0000));
    // The list goes on in memory; the file and the user are left in peace.
    QCOMPARE(store.list().colors(), Colors({0xFF0000, 0x0080FF}));
    QCOMPARE(FileBytes(ini()), stored);
    QVERIFY(store.Clear());
    QCOMPARE(FileBytes(ini()), stored);
    // Writable again: the next change stores the whole list and empties
    // what the file still held.
    QVERIFY(QFile::setPermissions(ini(), QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(store.Add(0x00FF00));
    // #FF8000 does not return from the file: the Clear() that could not be stored still holds, and
    // its key is overwritten.
    QCOMPARE(FileBytes(ini()), QByteArray("[Recent]\nColor1=#00FF00\n"));
}

void tst_RecentColors::twoInstancesKeepEachOthersColors()
{
    // Two instances on two displays, one settings file: each reads its list
    // once, and each change is made to what the file holds then.
    RecentColorStore first(ini());
    RecentColorStore second(ini());
    QVERIFY(first.Add(0x0000A1));
    // The second store was made before this colour was added and still sees it, so the list is
    // read at first use and not in the constructor.
    QCOMPARE(second.list().colors(), Colors({0x0000A1}));
    QVERIFY(first.Add(0x0000A2));
    QVERIFY(second.Add(0x0000B1));
    // The second store had read only A1; A2 is here because its Add() started from the file's
    // present content.
    QCOMPARE(FileBytes(ini()), QByteArray("[Recent]\nColor1=#B10000\nColor2=#A20000\nColor3=#A10000\n"));
    QCOMPARE(second.list().colors(), Colors({0x0000B1, 0x0000A2, 0x0000A1}));
    // A colour the other listed moves up instead of appearing twice.
    QVERIFY(first.Add(0x0000A1));
    QCOMPARE(first.list().colors(), Colors({0x0000A1, 0x0000B1, 0x0000A2}));
    QCOMPARE(RecentColorsRead(ini()).colors(), Colors({0x0000A1, 0x0000B1, 0x0000A2}));
}

void tst_RecentColors::aChangeEmptiesKeysAnotherInstanceFilled()
{
    RecentColorStore first(ini());
    RecentColorStore second(ini());
    QVERIFY(first.Add(0xB1BBBB));
    QCOMPARE(second.list().colors(), Colors({0xB1BBBB}));
    // Sixteen new colours fill every key and push 0xB1BBBB off the list.
    for (qint32 color = 0x000001; color <= 0x000010; ++color)
        QVERIFY(first.Add(color));
    // The second one knew of one key; the file now has sixteen.
    QVERIFY(second.Clear());
    RecentKeySet held = 0;
    QCOMPARE(RecentColorsRead(ini(), &held).colors(), QList<qint32>());
    // A key with an empty value does not count as held, so 0 shows that all sixteen were emptied
    // and not just the one the second store had read.
    QCOMPARE(held, RecentKeySet(0));
}

void tst_RecentColors::lines_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QStringList>("expected");
    const QStringList html{QStringLiteral("#FF8000"), QStringLiteral("#0000FF"), QStringLiteral("#123456")};
    // This notation puts blue first, the order of the number itself: #123456 becomes &H563412. The
    // other two keep red first and differ only in the hash.
    const QStringList vb{QStringLiteral("&H0080FF"), QStringLiteral("&HFF0000"), QStringLiteral("&H563412")};
    const QStringList none{QStringLiteral("FF8000"), QStringLiteral("0000FF"), QStringLiteral("123456")};
    QTest::newRow("HTML") << QByteArray("[Options]\nHexNotation=HTML\n") << html;
    QTest::newRow("html, any case") << QByteArray("[Options]\nHexNotation=html\n") << html;
    QTest::newRow("Visual Basic") << QByteArray("[Options]\nHexNotation=VB\n") << vb;
    QTest::newRow("none") << QByteArray("[Options]\nHexNotation=\n") << none;
    QTest::newRow("no notation stored") << QByteArray() << none;
    // A word that is neither HTML nor VB is treated like an empty notation.
    QTest::newRow("another word") << QByteArray("[Options]\nHexNotation=Hex\n") << none;
}

void tst_RecentColors::lines()
{
    QFETCH(QByteArray, options);
    QFETCH(QStringList, expected);
    // The damaged Color3 gives no line, not even a blank one, and the lower-case Color2 is printed
    // in upper case.
    WriteBytes(ini(), options + "[Recent]\nColor1=#FF8000\nColor2=#0000ff\nColor3=bad\nColor4=#123456\n");
    const QByteArray before = FileBytes(ini());
    QCOMPARE(RecentColorLines(ini()), expected);
    QCOMPARE(FileBytes(ini()), before);
    // A missing file gives an empty list, and asking for the lines must not create it.
    QFile::remove(ini());
    QCOMPARE(RecentColorLines(ini()), QStringList());
    QVERIFY(!QFile::exists(ini()));
}

// Runs on QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tst_RecentColors)
#include "tst_recentcolors.moc"
