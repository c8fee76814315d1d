/*
 * Tests the advice on which packages to install when no portal answers. PortalDesktopFrom reads
 * the kind of desktop from the value of XDG_CURRENT_DESKTOP, and PortalInstallHint turns that kind
 * into one line of text. PortalMessage joins the two by reading the variable itself, so its test
 * sets the real environment, which cleanup clears again.
 */
#include "windowing/ColorPortal.h"
#include "windowing/PortalInstallHint.h"

#include <QTest>

using namespace tintora;

// Lets the enum be stored in the QVariants behind QTest's data columns. It has to stand outside
// the namespace and ahead of the first use.
Q_DECLARE_METATYPE(tintora::PortalDesktop)

class tst_PortalInstallHint : public QObject
{
    Q_OBJECT
  private slots:
    void desktop_data();
    void desktop();
    void packages_data();
    void packages();
    void noPortalMessage_data();
    void noPortalMessage();
    // Qt Test runs this after each data row, also after a failed one, so no row sees the desktop
    // that an earlier one set.
    void cleanup() { qunsetenv("XDG_CURRENT_DESKTOP"); }
};

void tst_PortalInstallHint::desktop_data()
{
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<PortalDesktop>("expected");
    QTest::newRow("GNOME") << QByteArray("GNOME") << PortalDesktop::Gnome;
    // The variable is a list separated by colons. Entries that say nothing are passed over, so
    // "ubuntu:GNOME" is decided by its second one.
    QTest::newRow("Ubuntu's GNOME") << QByteArray("ubuntu:GNOME") << PortalDesktop::Gnome;
    QTest::newRow("GNOME Classic") << QByteArray("GNOME-Classic:GNOME") << PortalDesktop::Gnome;
    QTest::newRow("KDE") << QByteArray("KDE") << PortalDesktop::Kde;
    // These compositors share one kind because they share one portal backend,
    // xdg-desktop-portal-wlr.
    QTest::newRow("sway") << QByteArray("sway") << PortalDesktop::Wlroots;
    QTest::newRow("Hyprland") << QByteArray("Hyprland") << PortalDesktop::Wlroots;
    QTest::newRow("river") << QByteArray("river") << PortalDesktop::Wlroots;
    QTest::newRow("Wayfire") << QByteArray("Wayfire") << PortalDesktop::Wlroots;
    QTest::newRow("labwc after an unknown entry") << QByteArray("X-Custom:labwc") << PortalDesktop::Wlroots;
    QTest::newRow("spaces around an entry") << QByteArray(" KDE ") << PortalDesktop::Kde;
    // Both entries are known here, and the order in the list decides: sway stands first, so GNOME
    // is not looked at.
    QTest::newRow("the first known entry counts") << QByteArray("sway:GNOME") << PortalDesktop::Wlroots;
    QTest::newRow("XFCE") << QByteArray("XFCE") << PortalDesktop::Other;
    QTest::newRow("unset") << QByteArray() << PortalDesktop::Other;
    // Entries are compared whole; a search for "gnome" inside the text would be wrong here.
    QTest::newRow("a name that only contains gnome") << QByteArray("gnomish") << PortalDesktop::Other;
}

void tst_PortalInstallHint::desktop()
{
    QFETCH(QByteArray, current);
    QFETCH(PortalDesktop, expected);
    QCOMPARE(PortalDesktopFrom(current), expected);
}

void tst_PortalInstallHint::packages_data()
{
    QTest::addColumn<PortalDesktop>("desktop");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("notNamed");
    // The space after the first name matters. Without it, "xdg-desktop-portal-gnome" alone would
    // satisfy the check and the base package could go missing unnoticed.
    QTest::newRow("GNOME") << PortalDesktop::Gnome
                           << QStringList{"xdg-desktop-portal ", "xdg-desktop-portal-gnome"}
                           << QStringList{"-kde", "-wlr", "grim"};
    QTest::newRow("KDE") << PortalDesktop::Kde << QStringList{"xdg-desktop-portal ", "xdg-desktop-portal-kde"}
                         << QStringList{"-gnome", "-wlr", "grim"};
    // Here the base package is followed by a comma in the hint, which rules out a match on a
    // longer name in the same way.
    QTest::newRow("wlroots")
        << PortalDesktop::Wlroots
        << QStringList{"xdg-desktop-portal,",   "xdg-desktop-portal-wlr", "grim", "slurp", "pipewire",
                       "xdg-desktop-portal-gtk"}
        << QStringList{"-gnome", "-kde"};
    // With the desktop unknown, the hint has to offer the packages of all three kinds, so nothing
    // is forbidden.
    QTest::newRow("another desktop") << PortalDesktop::Other
                                     << QStringList{"xdg-desktop-portal ",
                                                    "xdg-desktop-portal-gnome",
                                                    "xdg-desktop-portal-kde",
                                                    "xdg-desktop-portal-wlr",
                                                    "grim",
                                                    "slurp",
                                                    "pipewire",
                                                    "xdg-desktop-portal-gtk"}
                                     << QStringList{};
}

// Each desktop's hint names what picking needs there and nothing of the
// others', on one line.
void tst_PortalInstallHint::packages()
{
    QFETCH(PortalDesktop, desktop);
    QFETCH(QStringList, named);
    QFETCH(QStringList, notNamed);
    const QString hint = PortalInstallHint(desktop);
    // The package and the full hint go into the failure text, because one row checks several
    // names.
    for (const QString &package : named)
        QVERIFY2(hint.contains(package), qPrintable(package + QStringLiteral(" missing in: ") + hint));
    for (const QString &package : notNamed)
        QVERIFY2(!hint.contains(package), qPrintable(package + QStringLiteral(" named in: ") + hint));
    QVERIFY(!hint.contains(QLatin1Char('\n')));
    // Texts shown to the user spell it "color".
    QVERIFY2(!hint.contains(QStringLiteral("colour")), qPrintable(hint));
}

void tst_PortalInstallHint::noPortalMessage_data()
{
    // Only the value of the variable and the backend's package are given; the expected hint is
    // worked out in the test from the same value.
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QString>("backend");
    QTest::newRow("GNOME") << QByteArray("ubuntu:GNOME") << QStringLiteral("xdg-desktop-portal-gnome");
    QTest::newRow("KDE") << QByteArray("KDE") << QStringLiteral("xdg-desktop-portal-kde");
    QTest::newRow("sway") << QByteArray("sway") << QStringLiteral("xdg-desktop-portal-wlr");
}

// The message for a missing portal ends with the hint for the desktop the
// program runs on; other failures name no packages.
void tst_PortalInstallHint::noPortalMessage()
{
    QFETCH(QByteArray, current);
    QFETCH(QString, backend);
    // Set before PortalMessage is called, which gets no desktop as an argument and has to find it
    // in the environment.
    qputenv("XDG_CURRENT_DESKTOP", current);
    const QString message = PortalMessage({PortalStatus::NoPortal, 0, {}});
    // Comparing with the hint's own text ties the two functions together; the check for the
    // backend below would still notice if both went wrong alike.
    QVERIFY2(message.endsWith(PortalInstallHint(PortalDesktopFrom(current))), qPrintable(message));
    QVERIFY2(message.contains(backend), qPrintable(message));
    // The variable is still set, so the package name is absent because of the status and not for
    // want of a known desktop.
    QVERIFY(!PortalMessage({PortalStatus::Failed, 0, {}}).contains(backend));
    QVERIFY(!PortalMessage({PortalStatus::TooOld, 0, QStringLiteral("1")}).contains(backend));
}

QTEST_GUILESS_MAIN(tst_PortalInstallHint)
#include "tst_portalinstallhint.moc"
