// What the start reads of images: the application icon and the menu bar take
// no image format plugin in, and the menu bar's extension button still gets
// its style's icon once it is drawn. Each case runs in a process of its own,
// since a plugin once loaded stays for the process.
#include "widgets/AppIcon.h"
#include "widgets/DeferredStyleIcons.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QProcess>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <cstdio>

using namespace tintora;

namespace
{

constexpr char kCaseVariable[] = "TINTORA_START_IMAGES_CASE";

// Whether an image format plugin is mapped into this process.
bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

QImage Picture(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// One case, in this process: prints what it saw.
int RunCase(const QByteArray &name, int argc, char **argv)
{
    QApplication app(argc, argv);
    if (name == "icon") {
        const QIcon icon = AppIcon();
        std::printf("sizes=%lld plugin=%d\n", static_cast<long long>(icon.availableSizes().size()),
                    int(ImagePluginLoaded()));
        return 0;
    }
    const bool deferred = name == "deferred menu bar";
    const QString styleBefore = QApplication::style()->name();
    if (deferred)
        InstallDeferredStyleIcons();
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    const bool pluginAfterMenuBar = ImagePluginLoaded();
    auto *extension = window.menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    const QImage drawn = extension ? Picture(extension->icon()) : QImage();
    const QImage expected = Picture(QApplication::style()->standardIcon(
        QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, window.menuBar()));
    // The application's style, the same object, draws inside the proxy.
    const auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    const QString drawing = deferred && proxy ? proxy->baseStyle()->name() : QApplication::style()->name();
    std::printf("style=%d plugin=%d icon=%d null=%d\n", int(drawing == styleBefore), int(pluginAfterMenuBar),
                int(!drawn.isNull() && drawn == expected), int(drawn.isNull()));
    return 0;
}

} // namespace

class tst_StartImages : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cases_data();
    void cases();
    void iconPixelsAreThePngs_data();
    void iconPixelsAreThePngs();

  private:
    bool pluginsInstalled_ = false;
};

void tst_StartImages::initTestCase()
{
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats"));
    pluginsInstalled_ = !plugins.entryList(QDir::Files).isEmpty();
}

void tst_StartImages::cases_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("needsPlugins");

    QTest::newRow("application icon: five sizes, no plugin")
        << QByteArray("icon") << QByteArray("sizes=5 plugin=0") << false;
    QTest::newRow("menu bar with deferred icons: no plugin, the style's icon")
        << QByteArray("deferred menu bar") << QByteArray("style=1 plugin=0 icon=1 null=0") << false;
    // Without the deferral the same menu bar does load them: what the case
    // above guards against.
    QTest::newRow("plain menu bar: plugins loaded")
        << QByteArray("plain menu bar") << QByteArray("style=1 plugin=1 icon=1 null=0") << true;
}

void tst_StartImages::cases()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, expected);
    QFETCH(bool, needsPlugins);
    if (needsPlugins && !pluginsInstalled_)
        QSKIP("no image format plugin is installed");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kCaseVariable), QString::fromLatin1(name));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(), expected);
}

void tst_StartImages::iconPixelsAreThePngs_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64})
        QTest::newRow(qPrintable(QStringLiteral("%1 x %1").arg(size))) << size;
}

// The built-in pixels are the installed PNG's, as a pixmap made from the
// decoded file shows them (premultiplied on the way, like any pixmap).
void tst_StartImages::iconPixelsAreThePngs()
{
    QFETCH(int, size);
    const QImage png(QStringLiteral(TINTORA_ICON_DIR "/tintora-%1.png").arg(size));
    QVERIFY(!png.isNull());
    const QImage expected = QPixmap::fromImage(png).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shown =
        AppIcon().pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), expected.size());
    QVERIFY(shown == expected);
}

int main(int argc, char **argv)
{
    const QByteArray name = qgetenv(kCaseVariable);
    if (!name.isEmpty())
        return RunCase(name, argc, argv);
    QApplication app(argc, argv);
    tst_StartImages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startimages.moc"
