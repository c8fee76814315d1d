// Every fixed tool dialog of the program opens centred on its owner, whatever
// the owner's place and size, the owner smaller than the dialog included.
#include "dialogs/frmAboutApp.h"
#include "dialogs/frmPropertiesDisplay.h"
#include "palettes/frmPalette125.h"
#include "palettes/frmPalette48.h"
#include "settings/INI.h"
#include "support/ReportRecorder.h"
#include "widgets/Fonts.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using namespace tintora;

using MakeDialog = std::function<std::unique_ptr<FixedToolDialog>(QWidget *owner)>;
// Test table cells are stored as QVariant, which needs the function type declared as a metatype.
Q_DECLARE_METATYPE(MakeDialog)

class tst_FixedToolDialog : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void centredOnOwner_data();
    void centredOnOwner();

  private:
    test::ReportRecorder reports_;
    // The display dialog reads SYSTEM.INI; an empty folder stands in.
    QTemporaryDir system_;
    // The directory setting outlives a test slot, so the old value is kept here for
    // cleanupTestCase to put back.
    QString previousSystemDirectory_;
};

void tst_FixedToolDialog::initTestCase()
{
    // As the program does before it makes any window.
    InstallFontSubstitutes();
    QVERIFY(system_.isValid());
    previousSystemDirectory_ = IniSystemDirectory();
    SetIniSystemDirectory(system_.path());
}

void tst_FixedToolDialog::cleanupTestCase()
{
    SetIniSystemDirectory(previousSystemDirectory_);
}

void tst_FixedToolDialog::centredOnOwner_data()
{
    QTest::addColumn<MakeDialog>("make");
    QTest::addColumn<QRect>("owner");
    // The table holds factories, not dialogs, because a dialog needs its owner, and that window is
    // made anew for each row.
    const std::pair<const char *, MakeDialog> dialogs[] = {
        {"About", [](QWidget *o) { return std::make_unique<frmAboutApp>(o); }},
        {"Display Properties", [](QWidget *o) { return std::make_unique<frmPropertiesDisplay>(o); }},
        {"48 Color Palette", [](QWidget *o) { return std::make_unique<frmPalette48>(o); }},
        {"125 Color Palette", [](QWidget *o) { return std::make_unique<frmPalette125>(o); }},
    };
    // Two rows for each dialog, eight in all.
    for (const auto &[name, make] : dialogs) {
        QTest::addRow("%s, larger owner", name) << make << QRect(30, 50, 700, 500);
        QTest::addRow("%s, smaller owner", name) << make << QRect(400, 300, 200, 120);
    }
}

void tst_FixedToolDialog::centredOnOwner()
{
    QFETCH(MakeDialog, make);
    QFETCH(QRect, owner);
    QWidget window;
    window.setGeometry(owner);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Declared after window, so the dialog is destroyed before its owner.
    const std::unique_ptr<FixedToolDialog> dialog = make(&window);
    // This has to return with the dialog still up, since the lines below wait for it and measure
    // it.
    dialog->open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Frame rectangles are compared, so title bars and borders count on both sides.
    const QPoint offset = dialog->frameGeometry().center() - window.frameGeometry().center();
    // The distance is |x| + |y|, which leaves slack for halves lost in whole pixels: an offset of
    // (1, -1) gives 2 and passes, (2, 1) gives 3 and fails.
    QVERIFY2(
        offset.manhattanLength() <= 2,
        qPrintable(
            QStringLiteral("%1 pixels right and %2 down of the middle").arg(offset.x()).arg(offset.y())));
    // A failure reported while the dialog was made or shown fails the row even when the place is
    // right.
    QVERIFY2(reports_.isEmpty(), qPrintable(reports_.text()));
}

QTEST_MAIN(tst_FixedToolDialog)
#include "tst_fixedtooldialog.moc"
