// The environment chosen for Qt before the application object exists: the
// xcb OpenGL integration stays unloaded unless the user asks for one.
#include "os/OwnEnvironment.h"
#include "windowing/StartupEnvironment.h"

#include <QTest>

using namespace tintora;

class tst_StartupEnvironment : public QObject
{
    Q_OBJECT

  private slots:
    void glIntegration_data();
    void glIntegration();
};

void tst_StartupEnvironment::glIntegration_data()
{
    QTest::addColumn<bool>("given");
    QTest::addColumn<QByteArray>("givenValue");
    QTest::addColumn<QByteArray>("forQt");

    QTest::newRow("user's glx") << true << QByteArray("glx") << QByteArray("glx");
    QTest::newRow("user's egl") << true << QByteArray("xcb_egl") << QByteArray("xcb_egl");
    QTest::newRow("user's empty value") << true << QByteArray() << QByteArray();
    QTest::newRow("not set: none") << false << QByteArray() << QByteArray("none");
}

void tst_StartupEnvironment::glIntegration()
{
    QFETCH(bool, given);
    QFETCH(QByteArray, givenValue);
    QFETCH(QByteArray, forQt);
    if (given)
        qputenv("QT_XCB_GL_INTEGRATION", givenValue);
    else
        qunsetenv("QT_XCB_GL_INTEGRATION");

    ChooseStartupEnvironment();
    QVERIFY(qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"));
    QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), forQt);
    // Programs started from here see what the user gave, and nothing else.
    const QProcessEnvironment forChildren = GivenEnvironment();
    QCOMPARE(forChildren.contains(QStringLiteral("QT_XCB_GL_INTEGRATION")), given);
    if (given)
        QCOMPARE(forChildren.value(QStringLiteral("QT_XCB_GL_INTEGRATION")).toLocal8Bit(), givenValue);
}

QTEST_GUILESS_MAIN(tst_StartupEnvironment)
#include "tst_startupenvironment.moc"
