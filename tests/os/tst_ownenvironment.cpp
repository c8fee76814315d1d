/*
 * Checks the defaults this process sets in its own environment and what the programs it starts get
 * to see. A default is set only where the user gave no value, and it is left out again from the
 * environment handed to children. Each row and each test uses a variable name of its own, so that
 * none depends on what another has set.
 */
#include "os/OwnEnvironment.h"
#include "os/ProcessStart.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace tintora;

class tst_OwnEnvironment : public QObject
{
    Q_OBJECT

  private slots:
    void userChoiceWins_data();
    void userChoiceWins();
    void startedProgramsGetTheGivenEnvironment();
    void aLaterChangeIsKept();
};

// setHere is the expected return value: true only where the default was put in place.
void tst_OwnEnvironment::userChoiceWins_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("given");
    QTest::addColumn<QByteArray>("givenValue");
    QTest::addColumn<bool>("setHere");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("not given: ours") << QByteArray("TINTORA_TEST_UNSET") << false << QByteArray() << true
                                     << QByteArray("none");
    QTest::newRow("given: the user's")
        << QByteArray("TINTORA_TEST_GIVEN") << true << QByteArray("glx") << false << QByteArray("glx");
    // A variable set to nothing still counts as given, so the default must not replace it.
    QTest::newRow("given empty: still the user's")
        << QByteArray("TINTORA_TEST_EMPTY") << true << QByteArray() << false << QByteArray();
}

void tst_OwnEnvironment::userChoiceWins()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, given);
    QFETCH(QByteArray, givenValue);
    QFETCH(bool, setHere);
    QFETCH(QByteArray, value);
    // The starting state is forced both ways, because the variable might be inherited from whoever
    // started the test.
    if (given)
        qputenv(name.constData(), givenValue);
    else
        qunsetenv(name.constData());

    QCOMPARE(SetOwnEnvironmentDefault(name.constData(), QByteArrayLiteral("none")), setHere);
    // qgetenv gives an empty value for unset and for empty alike, so the row with the empty value
    // needs this check of its own.
    QVERIFY(qEnvironmentVariableIsSet(name.constData()));
    QCOMPARE(qgetenv(name.constData()), value);

    const QProcessEnvironment forChildren = GivenEnvironment();
    // In the row without a user's value this process now holds "none", yet children must not see
    // the variable at all.
    QCOMPARE(forChildren.contains(QString::fromLatin1(name)), given);
    if (given)
        QCOMPARE(forChildren.value(QString::fromLatin1(name)).toLocal8Bit(), givenValue);
}

void tst_OwnEnvironment::startedProgramsGetTheGivenEnvironment()
{
    qunsetenv("TINTORA_TEST_OURS");
    qputenv("TINTORA_TEST_USERS", "kept");
    QVERIFY(SetOwnEnvironmentDefault("TINTORA_TEST_OURS", QByteArrayLiteral("none")));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = QDir(dir.path()).filePath(QStringLiteral("environment"));
    const QString script = QDir(dir.path()).filePath(QStringLiteral("show-environment"));
    {
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The listing is renamed into place once it is complete.
        file.write("#!/bin/sh\nenv > '" + out.toLocal8Bit() + ".part'\nmv '" + out.toLocal8Bit() +
                   ".part' '" + out.toLocal8Bit() + "'\n");
        // The script must be closed before it is started, as Linux does not execute a file open
        // for writing.
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    StartDetached({script, {}});
    const QDeadlineTimer deadline(10000);
    // The started program runs detached and gives no signal here, so its file is polled for, up to
    // 10 seconds. After a timeout the open below fails with a message of its own.
    while (!QFile::exists(out) && !deadline.hasExpired())
        QThread::msleep(10);
    QFile listing(out);
    QVERIFY2(listing.open(QIODevice::ReadOnly), "the started program wrote no environment");
    const QByteArray text = listing.readAll();
    // env prints one NAME=value per line in no fixed order. The line may be the first or follow a
    // newline; anchoring it keeps a longer name with the same ending from matching.
    QVERIFY2(text.contains("\nTINTORA_TEST_USERS=kept\n") || text.startsWith("TINTORA_TEST_USERS=kept\n"),
             text.constData());
    // The name itself must be absent, not merely its value.
    QVERIFY2(!text.contains("TINTORA_TEST_OURS"), text.constData());
}

void tst_OwnEnvironment::aLaterChangeIsKept()
{
    qunsetenv("TINTORA_TEST_CHANGED");
    QVERIFY(SetOwnEnvironmentDefault("TINTORA_TEST_CHANGED", QByteArrayLiteral("none")));
    // The value is no longer the default that was set, so it counts as a deliberate choice and is
    // passed on to children.
    qputenv("TINTORA_TEST_CHANGED", "xcb_egl");
    QCOMPARE(GivenEnvironment().value(QStringLiteral("TINTORA_TEST_CHANGED")), QStringLiteral("xcb_egl"));
}

QTEST_GUILESS_MAIN(tst_OwnEnvironment)
#include "tst_ownenvironment.moc"
