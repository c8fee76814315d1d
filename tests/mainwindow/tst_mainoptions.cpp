// The main window's load and unload: options applied at start and saved at close.
#include "settings/Options.h"
#include "support/MainWindowTest.h"

#include "widgets/PictureBox.h"
#include "widgets/Twips.h"
#include "windowing/WindowManager.h"

#include <QGuiApplication>
#include <QScreen>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

using namespace tintora;
using namespace tintora::test;

// Opens the main window on a prepared settings file, or on none, then closes it and compares the
// file with what should have been saved. Most tests follow the same path: write the INI text,
// open, check what was loaded, change something, close, read the file back. The text must be
// written before the window opens, since the options are applied then. The last test also watches
// the folder through inotify, to count how often the file is written and not just what ends up in
// it.
class tst_MainOptions : public MainWindowTest
{
    Q_OBJECT
  public:
    // Keeps the window from being opened ahead of the test, so that each test can first put its
    // own file in place.
    tst_MainOptions() : MainWindowTest(Open::ByTest) {}

  private slots:
    void firstStartWithoutFile();
    void saveSettingsOffWritesNothing();
    void switchingSaveOffWritesAtOnce();
    void saveWindowPositionOff();
    void minimisedAtCloseKeepsWinMain();
    void storedPositionRestored();
    void storedPositionOffEveryScreen_data();
    void storedPositionOffEveryScreen();
    void notations_data();
    void notations();
    void boxesWrittenAsPlainNumbers();
    void storedRedAbove255();
    void alwaysOnTopOff();
    void toggledTopWithSavingOffLeavesFile();
    void exitSaveWritesTheFileOnce();
};

void tst_MainOptions::firstStartWithoutFile()
{
    frmMain *w = fx->open();
    QVERIFY(Item(w, "mnuOptionsAlwaysOnTop")->isChecked());
    QVERIFY(IsWindowTopmost(w));
    QVERIFY(Item(w, "mnuOptionsSaveSettingsOnExit")->isChecked());
    QVERIFY(Item(w, "mnuOptionsHexNotationNone")->isChecked());
    QVERIFY(!Item(w, "mnuOptionsHexNotationHTML")->isChecked());
    QCOMPARE(Find<PictureBox>(w, "picSelectedColor")->backColor(), QColor(0, 0, 0));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = w->frameGeometry();
    // The slack of two pixels takes up the rounding when odd sizes are halved.
    QVERIFY2(qAbs(frame.center().x() - screen.center().x()) <= 2, "centred horizontally");
    QVERIFY2(qAbs(frame.center().y() - screen.center().y()) <= 2, "centred vertically");
    // Opening alone must not create the file; it first appears when the window closes.
    QVERIFY(!QFile::exists(fx->iniPath));

    SetColor(w, 255, 128, 0);
    w->close();
    QCOMPARE(fx->exits, 1);
    const QByteArray ini = fx->readIni();
    // WinMain and HexNotation are checked by key only: the position depends on the screen.
    for (const char *line :
         {"ColorRed=255", "ColorGreen=128", "ColorBlue=0", "AlwaysOnTop=1", "HexNotation=", "WinMain="})
        QVERIFY2(ini.contains(line), line);
    QVERIFY(ini.contains("[Options]"));
    QVERIFY(ini.contains("[Settings]"));
    // An option that was never set is not written out with its default.
    QVERIFY(!ini.contains("SaveWindowPosition"));
    QCOMPARE(fx->reports.size(), 0);
}

void tst_MainOptions::saveSettingsOffWritesNothing()
{
    const QByteArray before = "[Options]\r\nSaveSettings=0\r\nColorRed=12\r\n";
    fx->writeIni(before);
    frmMain *w = fx->open();
    QVERIFY(!Item(w, "mnuOptionsSaveSettingsOnExit")->isChecked());
    // SaveSettings=0 stops the saving only; the stored colour is still loaded.
    QCOMPARE(w->hsbRGB(1)->value(), 12);
    SetColor(w, 1, 2, 3);
    w->close();
    QCOMPARE(fx->exits, 1);
    // Compared byte for byte, so even a rewrite with equal values but other line ends would show.
    QCOMPARE(fx->readIni(), before);
}

void tst_MainOptions::switchingSaveOffWritesAtOnce()
{
    fx->writeIni("[Options]\nColorRed=5\n");
    frmMain *w = fx->open();
    QVERIFY(Item(w, "mnuOptionsSaveSettingsOnExit")->isChecked());
    Item(w, "mnuOptionsSaveSettingsOnExit")->trigger();
    QVERIFY(!Item(w, "mnuOptionsSaveSettingsOnExit")->isChecked());
    // Taken between the switch and the close. The same bytes afterwards prove that the save at
    // exit wrote nothing, not even the colour set in between.
    const QByteArray afterSwitch = fx->readIni();
    QVERIFY(afterSwitch.contains("SaveSettings=0"));
    SetColor(w, 9, 9, 9);
    w->close();
    QCOMPARE(fx->readIni(), afterSwitch);
}

void tst_MainOptions::saveWindowPositionOff()
{
    fx->writeIni("[Options]\nSaveWindowPosition=0\n[Settings]\nWinMain=15, 15, 4695, 3495\n");
    frmMain *w = fx->open();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The stored record would put the window near the top left corner, so a centred window shows
    // that it was ignored.
    QVERIFY(qAbs(w->frameGeometry().center().x() - screen.center().x()) <= 2);
    w->move(300, 300);
    w->close();
    // The move to 300, 300 leaves the old record as it was, while the colours are still saved: the
    // option concerns the position alone.
    QVERIFY(fx->readIni().contains("WinMain=15, 15, 4695, 3495"));
    QVERIFY(fx->readIni().contains("ColorRed=0"));
}

void tst_MainOptions::minimisedAtCloseKeepsWinMain()
{
    fx->writeIni("[Settings]\nWinMain=1380, 1650, 4695, 3495\n");
    frmMain *w = fx->open();
    SetColor(w, 7, 8, 9);
    w->showMinimized();
    QVERIFY(w->isMinimized());
    w->close();
    const QByteArray ini = fx->readIni();
    // A minimised window has no useful position, so the record of the last one is kept. The colour
    // check shows that the rest was saved.
    QVERIFY(ini.contains("WinMain=1380, 1650, 4695, 3495"));
    QVERIFY(ini.contains("ColorBlue=9"));
}

void tst_MainOptions::storedPositionRestored()
{
    fx->writeIni("[Settings]\nWinMain=1380, 1650, 9999, 9999\n");
    frmMain *w = fx->open();
    QCOMPARE(w->frameGeometry().topLeft(), QPoint(TwipsToPixelsX(1380), TwipsToPixelsY(1650)));
    // A fixed window keeps its own size.
    QCOMPARE(w->centralWidget()->size(), TwipsSize(4695, 3495));
    w->move(TwipsToPixelsX(3000), TwipsToPixelsY(1500));
    w->close();
    // The expected record is worked out from where the frame really is, not from the move asked
    // for, because a window manager may place it a little differently.
    QVERIFY(fx->readIni().contains(QStringLiteral("WinMain=%1, %2, ")
                                       .arg(qRound(PixelsToTwipsX(w->frameGeometry().x())))
                                       .arg(qRound(PixelsToTwipsY(w->frameGeometry().y())))
                                       .toLatin1()));
}

void tst_MainOptions::storedPositionOffEveryScreen_data()
{
    QTest::addColumn<QPoint>("at"); // frame's top-left, pixels
    QTest::addColumn<bool>("centred");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize window = TwipsSize(4695, 3495);
    // QRect's right() and bottom() are the last column and row inside: on a screen 1024 wide
    // starting at 0, right() is 1023 and the first column outside is right() + 1.
    QTest::newRow("far beyond the right and bottom") << QPoint(2000, 2000) << true;
    QTest::newRow("just beyond the right edge") << QPoint(screen.right() + 1, 100) << true;
    QTest::newRow("just below the bottom edge") << QPoint(100, screen.bottom() + 1) << true;
    // A single visible column cannot be grabbed with the mouse, so it counts as off the screen
    // just like none.
    QTest::newRow("one pixel column left on screen") << QPoint(screen.right(), 100) << true;
    QTest::newRow("one pixel row left on screen") << QPoint(100, screen.bottom()) << true;
    // Half the window's width still shows, which is enough for the position to be kept exactly.
    QTest::newRow("half of it on screen, right")
        << QPoint(screen.right() + 1 - window.width() / 2, 100) << false;
    QTest::newRow("half of it on screen, below")
        << QPoint(100, screen.bottom() + 1 - window.height() / 2) << false;
    QTest::newRow("wholly on screen") << QPoint(60, 40) << false;
}

// A record that would put the window off every screen (from a larger or a
// removed monitor) centres it; the record stays in the file until saved.
void tst_MainOptions::storedPositionOffEveryScreen()
{
    QFETCH(QPoint, at);
    QFETCH(bool, centred);
    // The file holds twips, the table pixels. The rounded twips must turn back into the same
    // pixels, because the rows that are not centred are compared exactly.
    const QByteArray record = QStringLiteral("WinMain=%1, %2, 4695, 3495")
                                  .arg(qRound(PixelsToTwipsX(at.x())))
                                  .arg(qRound(PixelsToTwipsY(at.y())))
                                  .toLatin1();
    fx->writeIni("[Settings]\n" + record + "\n");
    frmMain *w = fx->open();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (centred) {
        QVERIFY2(qAbs(w->frameGeometry().center().x() - screen.center().x()) <= 2 &&
                     qAbs(w->frameGeometry().center().y() - screen.center().y()) <= 2,
                 qPrintable(QStringLiteral("the window is at %1,%2")
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())));
    } else {
        QCOMPARE(w->frameGeometry().topLeft(), at);
    }
    // Read while the window is still open: centring must not touch the record.
    QVERIFY(fx->readIni().contains(record));
}

void tst_MainOptions::notations_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("vb") << QByteArray("vb") << "mnuOptionsHexNotationVisualBasic"
                        << QByteArray("HexNotation=VB");
    QTest::newRow("html") << QByteArray("html") << "mnuOptionsHexNotationHTML"
                          << QByteArray("HexNotation=HTML");
    // An unknown word falls back to no notation and is saved as an empty value. The line end in
    // the expected text makes sure that nothing follows the equals sign.
    QTest::newRow("Hex") << QByteArray("Hex") << "mnuOptionsHexNotationNone" << QByteArray("HexNotation=\n");
    // Quotes keep the blank, so the value is not "html" and is treated as unknown. Names in lower
    // case without it are accepted, as the rows above show.
    QTest::newRow("leading blank kept in quotes")
        << QByteArray("\" html\"") << "mnuOptionsHexNotationNone" << QByteArray("HexNotation=\n");
    QTest::newRow("empty") << QByteArray("") << "mnuOptionsHexNotationNone" << QByteArray("HexNotation=\n");
}

void tst_MainOptions::notations()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, checked);
    QFETCH(QByteArray, written);
    fx->writeIni("[Options]\nHexNotation=" + stored + "\n");
    frmMain *w = fx->open();
    // Adds up the marks, so that two checked items fail as surely as none.
    int marks = 0;
    for (QAction *a : {Item(w, "mnuOptionsHexNotationHTML"), Item(w, "mnuOptionsHexNotationVisualBasic"),
                       Item(w, "mnuOptionsHexNotationNone")})
        marks += a->isChecked();
    QCOMPARE(marks, 1);
    QVERIFY(w->findChild<QAction *>(checked)->isChecked());
    w->close();
    QVERIFY2(fx->readIni().contains(written), fx->readIni().constData());
}

void tst_MainOptions::boxesWrittenAsPlainNumbers()
{
    frmMain *w = fx->open();
    // Texts that leave their bars where they are run no refresh and stay as
    // written: leading zeros and an emptied box.
    SetColor(w, 7, 0, 40);
    // 007 is still 7, the value the bar already has, so nothing makes the box rewrite itself.
    w->txtRGB(1)->setText(QStringLiteral("007"));
    w->txtRGB(2)->clear();
    w->txtRGB(3)->setText(QStringLiteral("040"));
    QCOMPARE(w->txtRGB(1)->text(), QStringLiteral("007"));
    QCOMPARE(w->txtRGB(2)->text(), QString());
    QCOMPARE(w->txtRGB(3)->text(), QStringLiteral("040"));
    w->close();
    // Closing turns the emptied box into 0 before saving, and the window can still be read after
    // close().
    QCOMPARE(w->txtRGB(2)->text(), QStringLiteral("0"));
    const QByteArray ini = fx->readIni();
    // The line end keeps "ColorRed=7" from also matching 70 or 007's longer kin.
    QVERIFY(ini.contains("ColorRed=7\n"));
    QVERIFY(ini.contains("ColorGreen=0\n"));
    QVERIFY(ini.contains("ColorBlue=40\n"));
}

void tst_MainOptions::storedRedAbove255()
{
    fx->writeIni("[Options]\nColorRed=300\nColorGreen=-5\n");
    frmMain *w = fx->open();
    // Values outside 0 to 255 go to the nearer end, 300 to 255 and -5 to 0, without a report.
    QCOMPARE(w->hsbRGB(1)->value(), 255);
    QCOMPARE(w->txtRGB(1)->text(), QStringLiteral("255"));
    QCOMPARE(w->hsbRGB(2)->value(), 0);
    QCOMPARE(w->txtRGB(2)->text(), QStringLiteral("0"));
    QCOMPARE(fx->reports.size(), 0);
}

void tst_MainOptions::alwaysOnTopOff()
{
    fx->writeIni("[Options]\nAlwaysOnTop=0\n");
    frmMain *w = fx->open();
    QVERIFY(!Item(w, "mnuOptionsAlwaysOnTop")->isChecked());
    QVERIFY(!IsWindowTopmost(w));
    Item(w, "mnuOptionsAlwaysOnTop")->trigger();
    QVERIFY(IsWindowTopmost(w));
    // Changing window flags through Qt hides a window until it is shown again, so visibility is
    // checked after each switch.
    QVERIFY(w->isVisible());
    Item(w, "mnuOptionsAlwaysOnTop")->trigger();
    QVERIFY(!IsWindowTopmost(w));
    QVERIFY(w->isVisible());
}

void tst_MainOptions::toggledTopWithSavingOffLeavesFile()
{
    const QByteArray before = "[Options]\nAlwaysOnTop=1\nSaveSettings=0\n";
    fx->writeIni(before);
    frmMain *w = fx->open();
    Item(w, "mnuOptionsAlwaysOnTop")->trigger();
    QVERIFY(!Item(w, "mnuOptionsAlwaysOnTop")->isChecked());
    w->close();
    // Neither the toggle itself nor the close may write while saving is off.
    QCOMPARE(fx->readIni(), before);
}

namespace
{

// Counts how often a file in a folder is written or replaced, as the kernel
// reports it.
class FileWrites
{
  public:
    // The name is encoded once to the bytes the kernel uses, so events can be compared without
    // converting each one.
    FileWrites(const QString &folder, const QString &name) : name_(QFile::encodeName(name))
    {
        // Non-blocking, because count() reads until the queue is empty; otherwise its last read
        // would wait for an event that may not come.
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // Watches the folder, not the file: a file replaced by a rename is a new one, and a watch
        // on the old would miss it and all that follow.
        if (fd_ >= 0 && ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                                            IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
            ::close(fd_);
            // Makes ok() report the failure and keeps the destructor from closing the descriptor
            // twice.
            fd_ = -1;
        }
    }
    ~FileWrites()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    // Replacements (a rename onto the name) and writes in place since the last call.
    int count()
    {
        int writes = 0;
        // Aligned because the bytes are read in place as inotify_event. One read may bring many
        // events at once.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            // With an empty queue the read fails at once, which ends the count. What was read is
            // gone from the queue, so the next call starts from zero.
            if (got <= 0)
                return writes;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                // Events for other names, such as a temporary file before its rename, are passed
                // over. The name is padded with zero bytes, so it is compared as a C string.
                if (event->len > 0 && name_ == event->name)
                    ++writes;
                // Events vary in length: len counts the name with its padding, and may be 0.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

  private:
    int fd_ = -1;
    QByteArray name_;
};

} // namespace

void tst_MainOptions::exitSaveWritesTheFileOnce()
{
    fx->writeIni("[Options]\nColorRed=1\nColorGreen=2\nColorBlue=3\nHexNotation=VB\n");
    frmMain *w = fx->open();
    SetColor(w, 254, 12, 40);
    Item(w, "mnuOptionsHexNotationHTML")->trigger();
    // Starts watching only after the window is open and the notation changed, so that just the
    // save at close is counted.
    FileWrites writes(fx->dir.path(), QStringLiteral("tintora.INI"));
    QVERIFY(writes.ok());
    w->close();
    QCOMPARE(fx->exits, 1);
    // Six keys, one replacement: a kill during the save leaves no mix of old
    // and new.
    QCOMPARE(writes.count(), 1);
    const QByteArray ini = fx->readIni();
    for (const char *line : {"ColorRed=254\n", "ColorGreen=12\n", "ColorBlue=40\n", "HexNotation=HTML\n",
                             "AlwaysOnTop=1\n", "WinMain="})
        QVERIFY2(ini.contains(line), line);
    QCOMPARE(fx->reports.size(), 0);

    // The menu command writes its one key at once, in one write too.
    fx->window.reset();
    // The options must be read from the file again, so the caches are emptied after the old window
    // is gone and before the new one opens.
    ResetOptionCaches();
    w = fx->open();
    // Throws away whatever was queued up to here, so the next count covers the menu command alone.
    writes.count();
    Item(w, "mnuOptionsSaveSettingsOnExit")->trigger();
    QCOMPARE(writes.count(), 1);
    QVERIFY(fx->readIni().contains("SaveSettings=0\n"));
}

QTEST_MAIN(tst_MainOptions)
#include "tst_mainoptions.moc"
