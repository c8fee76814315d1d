// Picking from the screen as the main window offers it: the two menu items,
// their access keys and shortcut among the others, the stored option, and
// what taking a colour does.
#include "support/MainWindowTest.h"

#include "mainwindow/ScreenPick.h"
#include "settings/Options.h"
#include "settings/PickOptions.h"
#include "widgets/ClickLabel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSet>

using namespace tintora;
using namespace tintora::test;

// Every test starts with a new window. init builds the fixture, replaces the presenter for pick
// messages with one that appends to a list, and opens the window, and cleanup undoes this. The
// tests trigger menu items or call TakePickedColor and StartScreenPick directly, then read the
// outcome from the widgets, the clipboard, the settings file and that list.
class tst_MainPick : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void menuItems();
    void accessKeysStayUnique();
    void shortcutsClashWithNothing();
    void copyOnPickIsStoredAtOnce();
    void copyOnPickIsReadAtLoad_data();
    void copyOnPickIsReadAtLoad();
    void takingSetsTheColourAsIfTyped_data();
    void takingSetsTheColourAsIfTyped();
    void takingCopiesWhenAsked_data();
    void takingCopiesWhenAsked();
    void takingCopiesAChosenFormat();
    void failedPickSaysWhyAndChangesNothing();
    void editMenuClosingLastsOneTurn();

  private:
    std::unique_ptr<MainWindowFixture> fx;
    // Borrowed from the fixture. A test that resets fx->window must assign this again from
    // fx->open() before using it.
    frmMain *w = nullptr;
    QStringList messages;
    PickMessagePresenter oldPresenter;
};

namespace
{

// Walks depth first and appends to out without emptying it, so one list can gather several menus.
// An action that opens a submenu is listed itself, ahead of the submenu's contents.
void CollectActions(QMenu *menu, QList<QAction *> &out)
{
    for (QAction *a : menu->actions()) {
        out.append(a);
        if (a->menu())
            CollectActions(a->menu(), out);
    }
}

} // namespace

void tst_MainPick::init()
{
    fx = std::make_unique<MainWindowFixture>();
    messages.clear();
    // The presenter captures this test object, so cleanup has to take it out again. It is set
    // before the window opens, so no message can bypass the list.
    oldPresenter = SetPickMessagePresenter([this](frmMain &, const QString &m) { messages.append(m); });
    w = fx->open();
}

void tst_MainPick::cleanup()
{
    SetPickMessagePresenter(oldPresenter);
    fx.reset();
}

void tst_MainPick::menuItems()
{
    QAction *pick = w->findChild<QAction *>(QStringLiteral("mnuEditPickFromScreen"));
    QVERIFY(pick);
    QCOMPARE(pick->text(), QStringLiteral("Pick from &Screen"));
    QCOMPARE(pick->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    QVERIFY(Find<QMenu>(w, "mnuEdit")->actions().contains(pick));
    // After everything the Edit menu had, behind a separator of its own.
    const QList<QAction *> edit = Find<QMenu>(w, "mnuEdit")->actions();
    QCOMPARE(edit.indexOf(pick), edit.size() - 1);
    // The check above put the pick item last, so size - 2 is the entry directly before it.
    QVERIFY(edit[edit.size() - 2]->isSeparator());
    QVERIFY(edit.indexOf(Find<QMenu>(w, "mnuEditCopy")->menuAction()) < edit.indexOf(pick));
    QCOMPARE(edit.first(), Item(w, "mnuEditReset"));

    QAction *copy = w->findChild<QAction *>(QStringLiteral("mnuOptionsCopyOnPick"));
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("&Copy on Pick"));
    QVERIFY(copy->isCheckable());
    QVERIFY(!copy->isChecked());
    QVERIFY(copy->shortcut().isEmpty());
    const QList<QAction *> options = Find<QMenu>(w, "mnuOptions")->actions();
    QCOMPARE(options.indexOf(copy), options.size() - 1);
    QCOMPARE(options.first(), Item(w, "mnuOptionsAlwaysOnTop"));
}

// Works in two passes: the first opens up the whole menu tree into one flat list, the second
// checks each menu of that list by itself.
void tst_MainPick::accessKeysStayUnique()
{
    QList<QMenu *> menus{Find<QMenu>(w, "mnuFile"), Find<QMenu>(w, "mnuEdit"), Find<QMenu>(w, "mnuView"),
                         Find<QMenu>(w, "mnuOptions"), Find<QMenu>(w, "mnuHelp")};
    // Submenus too, with what menus make only as they open.
    for (qsizetype i = 0; i < menus.size(); ++i) {
        // Emitting the signal fills such menus without showing them. It has to come before
        // actions() is read, or their late items and submenus would be missed. The loop runs by
        // index because the appends below may move the list's storage, and size() is read anew so
        // that nested submenus get their turn.
        emit menus[i]->aboutToShow();
        for (QAction *a : menus[i]->actions())
            if (a->menu())
                menus.append(a->menu());
    }
    // Five menus went in, so a sixth proves that the walk reached at least one submenu.
    QVERIFY(menus.size() > 5);
    for (QMenu *menu : menus) {
        // A new set for each menu: the same key may serve in two different menus.
        QSet<QChar> keys;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            const QChar key = AccessKey(a->text());
            QVERIFY2(!key.isNull(), qPrintable(a->text() + QStringLiteral(" has no access key")));
            QVERIFY2(!keys.contains(key),
                     qPrintable(QStringLiteral("%1 repeats %2 in %3").arg(a->text(), key, menu->title())));
            keys.insert(key);
        }
    }
}

void tst_MainPick::shortcutsClashWithNothing()
{
    QList<QAction *> all;
    for (QAction *top : w->menuBar()->actions())
        if (top->menu())
            CollectActions(top->menu(), all);
    // The list now holds menu items and window actions together. An action present in both places
    // would count as a clash with itself.
    all += w->actions(); // the window's own shortcuts
    QSet<QString> seen;
    for (QAction *a : all) {
        // Without this skip, two items that have no shortcut would clash on the empty text.
        if (a->shortcut().isEmpty())
            continue;
        // toString() gives the portable form by default, so the names compared below do not vary
        // with platform or language.
        const QString s = a->shortcut().toString();
        QVERIFY2(!seen.contains(s), qPrintable(s + QStringLiteral(" twice")));
        seen.insert(s);
    }
    // Compares the whole set, so a shortcut added to or dropped from the menus or the window has
    // to be changed here as well. The extra parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    QCOMPARE(seen, (QSet<QString>{QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+Shift+P"),
                                  QStringLiteral("Ctrl+Shift+V"), QStringLiteral("Ctrl+Shift+C"),
                                  QStringLiteral("Ctrl+D")}));
    // Nor with what the text boxes do with keys of their own.
    for (const char *taken : {"Ctrl+A", "Ctrl+C", "Ctrl+V", "Ctrl+X", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+Insert",
                              "Shift+Insert", "Shift+Delete"})
        for (const char *item : {"mnuEditPickFromScreen", "mnuEditPasteColor", "mnuEditAddToSwatches"})
            QVERIFY2(Item(w, item)->shortcut() != QKeySequence(QString::fromLatin1(taken)), item);
}

void tst_MainPick::copyOnPickIsStoredAtOnce()
{
    // The window is already open, so the file is put in place behind it and the option caches are
    // reset before the item is used. With SaveSettings=0 the test shows that this option is stored
    // regardless.
    fx->writeIni("[Options]\r\nSaveSettings=0\r\n");
    ResetOptionCaches();
    Item(w, "mnuOptionsCopyOnPick")->trigger();
    QVERIFY(Item(w, "mnuOptionsCopyOnPick")->isChecked());
    // QCOMPARE wants the same type on both sides, hence the qint16.
    QCOMPARE(OptCopyOnPickGet(), qint16(1));
    QVERIFY2(fx->readIni().contains("[Pick]\r\nCopyOnPick=1"), fx->readIni().constData());
    // Its own section: the Options section keeps exactly what it had.
    QVERIFY(fx->readIni().startsWith("[Options]\r\nSaveSettings=0\r\n"));
    Item(w, "mnuOptionsCopyOnPick")->trigger();
    QVERIFY(!Item(w, "mnuOptionsCopyOnPick")->isChecked());
    // Switching off writes a 0; the key is not removed.
    QVERIFY(fx->readIni().contains("CopyOnPick=0"));
    QCOMPARE(OptCopyOnPickGet(), qint16(0));
}

void tst_MainPick::copyOnPickIsReadAtLoad_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("checked");
    QTest::newRow("on") << QByteArray("[Pick]\r\nCopyOnPick=1\r\n") << true;
    QTest::newRow("off") << QByteArray("[Pick]\r\nCopyOnPick=0\r\n") << false;
    QTest::newRow("absent") << QByteArray("[Options]\r\nHexNotation=HTML\r\n") << false;
    QTest::newRow("damaged: off, no report") << QByteArray("[Pick]\r\nCopyOnPick=yes please\r\n") << false;
    QTest::newRow("in Options: not ours") << QByteArray("[Options]\r\nCopyOnPick=1\r\n") << false;
}

// init has already opened a window without this file. That window goes first, then the file is
// written and the caches are reset, and only then does a new window load the row's settings. Until
// the assignment from open(), w points at a destroyed window.
void tst_MainPick::copyOnPickIsReadAtLoad()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, checked);
    fx->window.reset();
    fx->writeIni(ini);
    ResetOptionCaches();
    w = fx->open();
    QCOMPARE(Item(w, "mnuOptionsCopyOnPick")->isChecked(), checked);
    QVERIFY(fx->reports.isEmpty());
}

void tst_MainPick::takingSetsTheColourAsIfTyped_data()
{
    QTest::addColumn<qint32>("color");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("rgb");
    // Colours are packed with red in the lowest byte: 0x0080FF has red 0xFF = 255, green 0x80 =
    // 128 and blue 0, which HTML notation writes in the reverse order as #FF8000.
    QTest::newRow("orange") << qint32(0x0080FF) << "#FF8000"
                            << "255, 128, 0";
    QTest::newRow("mid grey") << qint32(0x808080) << "#808080"
                              << "128, 128, 128";
    QTest::newRow("black") << qint32(0) << "#000000"
                           << "0, 0, 0";
    QTest::newRow("white") << qint32(0xFFFFFF) << "#FFFFFF"
                           << "255, 255, 255";
}

void tst_MainPick::takingSetsTheColourAsIfTyped()
{
    QFETCH(qint32, color);
    QFETCH(QString, hex);
    QFETCH(QString, rgb);
    Item(w, "mnuOptionsHexNotationHTML")->trigger();
    // Differs from every row in all three parts, so each bar has to move for the row to pass.
    SetColor(w, 1, 2, 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    // Default options do not ask for a copy, so the clipboard text set above must survive.
    TakePickedColor(*w, color, PickOptions());
    QCOMPARE(w->hsbRGB(1)->value(), color & 0xFF);
    QCOMPARE(w->hsbRGB(2)->value(), (color >> 8) & 0xFF);
    QCOMPARE(w->hsbRGB(3)->value(), (color >> 16) & 0xFF);
    // The whole refresh ran: boxes, hex box, labels, copy texts.
    QCOMPARE(w->txtRGB(1)->text(), QString::number(color & 0xFF));
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), hex);
    QCOMPARE(Find<QLabel>(w, "lblSelectedColorRGB")->text(), QStringLiteral("RGB = ") + rgb);
    QCOMPARE(w->SelectedColorHexText(), hex);
    QCOMPARE(w->SelectedColorRGBText(), rgb);
    QVERIFY(w->refreshEnabled());
    QCOMPARE(ClipText(), QStringLiteral("untouched"));
    // A picked colour is one the user took on purpose: first in Recent Colors.
    QMenu *recent = Find<QMenu>(w, "mnuViewRecentColors");
    // The menu takes in new colours as it opens, so the signal comes before its actions are read.
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().first()->data().toInt(), color);
}

void tst_MainPick::takingCopiesWhenAsked_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("expected");
    QTest::newRow("HTML") << "mnuOptionsHexNotationHTML"
                          << "#FF8000";
    // This notation keeps the packed order, blue first, so 0x0080FF reads &H0080FF. A menu caption
    // would need the ampersand doubled, but the clipboard must get a single one.
    QTest::newRow("Visual Basic: one ampersand") << "mnuOptionsHexNotationVisualBasic"
                                                 << "&H0080FF";
    QTest::newRow("None") << "mnuOptionsHexNotationNone"
                          << "FF8000";
}

void tst_MainPick::takingCopiesWhenAsked()
{
    QFETCH(QString, notation);
    QFETCH(QString, expected);
    w->findChild<QAction *>(notation)->trigger();
    PickOptions options;
    options.copy = true;
    TakePickedColor(*w, 0x0080FF, options);
    QCOMPARE(ClipText(), expected);
    // The same text the copy command gives.
    QGuiApplication::clipboard()->clear();
    // The clipboard was emptied just before, so the text compared next can only come from this
    // command.
    Item(w, "mnuEditCopySelectedColorHexValue")->trigger();
    QCOMPARE(ClipText(), expected);
}

void tst_MainPick::takingCopiesAChosenFormat()
{
    Item(w, "mnuOptionsHexNotationHTML")->trigger();
    PickOptions options;
    options.copy = true;
    // A copyText function takes the place of the current notation for the clipboard alone.
    // 0x336699 splits into 0x99 = 153, 0x66 = 102 and 0x33 = 51, while the hex box still shows
    // #996633.
    options.copyText = [](qint32 c) {
        return QStringLiteral("rgb(%1 %2 %3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg(c >> 16);
    };
    TakePickedColor(*w, 0x336699, options);
    QCOMPARE(ClipText(), QStringLiteral("rgb(153 102 51)"));
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), QStringLiteral("#996633"));
}

// Off X11 and Wayland (here: the offscreen platform) the pick cannot start:
// the user hears why, and nothing changes.
void tst_MainPick::failedPickSaysWhyAndChangesNothing()
{
    // Without these two settings a Wayland session on the machine running the tests could steer
    // the pick elsewhere, and the message would not be the one about X11.
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("XDG_SESSION_TYPE", "x11");
    SetColor(w, 10, 20, 30);
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    const QByteArray before = fx->readIni();
    const QString hexBefore = Find<QLineEdit>(w, "txtHex")->text();
    // Stays empty until the callback runs. The callback holds a reference to this local, so the
    // test must not finish before the outcome arrives.
    std::optional<PickOutcome> outcome;
    PickOptions options;
    options.copy = true;
    // Returns true even though the pick will fail: the start is accepted, and the failure comes
    // later through the event loop. A copy is asked for, which makes the unchanged clipboard below
    // meaningful.
    QVERIFY(StartScreenPick(*w, options, [&](const PickOutcome &o) { outcome = o; }));
    // One pick at a time.
    QVERIFY(ScreenPickRunning());
    QVERIFY(!StartScreenPick(*w, options));
    QTRY_VERIFY(outcome.has_value());
    QCOMPARE(outcome->status, PickOutcome::Status::Failed);
    // Still one message, so the refused second start reported nothing of its own.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first(), outcome->message);
    QVERIFY(messages.first().contains(QLatin1String("X11")));
    QCOMPARE(w->hsbRGB(1)->value(), 10);
    QCOMPARE(Find<QLineEdit>(w, "txtHex")->text(), hexBefore);
    QCOMPARE(w->SelectedColorRGBText(), QStringLiteral("10, 20, 30"));
    QCOMPARE(ClipText(), QStringLiteral("untouched"));
    QCOMPARE(fx->readIni(), before);
    QVERIFY(!ScreenPickRunning());
    // And the menu item starts a pick too.
    Item(w, "mnuEditPickFromScreen")->trigger();
    QVERIFY(ScreenPickRunning());
    // Waits for the second failure, so this pick is over before cleanup destroys the window.
    QTRY_COMPARE(messages.size(), 2);
}

// A pick from the Edit menu waits for it to leave the screen: the menu
// counts as closing while its item's action runs, and no longer, so that a
// pick by the shortcut later waits for nothing.
void tst_MainPick::editMenuClosingLastsOneTurn()
{
    QMenu *edit = Find<QMenu>(w, "mnuEdit");
    QVERIFY(!MenuJustClosed(edit));
    edit->popup(QPoint(0, 0));
    QTRY_VERIFY(edit->isVisible());
    QVERIFY(!MenuJustClosed(edit));
    edit->hide();
    // Checked before any events are processed, which is the moment when a chosen item's action
    // would run.
    QVERIFY(MenuJustClosed(edit));
    // The state belongs to one menu; closing Edit says nothing about Options.
    QVERIFY(!MenuJustClosed(Find<QMenu>(w, "mnuOptions")));
    QCoreApplication::processEvents();
    QVERIFY(!MenuJustClosed(edit));
}

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included after it for the
// test to link.
QTEST_MAIN(tst_MainPick)
#include "tst_mainpick.moc"
