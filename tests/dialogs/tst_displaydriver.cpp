/*
 * Checks how the display driver's name and file are read from SYSTEM.INI, and what comes back when
 * the file or its entries are missing. Each test gets its own temporary system directory: init()
 * creates it and points the INI code there, a test may write SYSTEM.INI into it, and cleanup()
 * removes it and fails the test if anything was reported. The directory setting outlives a single
 * test, so the value found at the start is kept and put back after the last one.
 */
#include "dialogs/DisplayDriver.h"
#include "settings/INI.h"
#include "support/ReportRecorder.h"
#include "windowing/Display.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tintora;

class tst_DisplayDriver : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void fromSystemIni_data();
    void fromSystemIni();
    void withoutSystemIni();

  private:
    void WriteSystemIni(const QByteArray &content);

    QTemporaryDir *system_ = nullptr;
    test::ReportRecorder reports_;
    QString previousSystemDirectory_;
};

void tst_DisplayDriver::initTestCase()
{
    previousSystemDirectory_ = IniSystemDirectory();
}

void tst_DisplayDriver::cleanupTestCase()
{
    SetIniSystemDirectory(previousSystemDirectory_);
}

void tst_DisplayDriver::init()
{
    system_ = new QTemporaryDir;
    QVERIFY(system_->isValid());
    SetIniSystemDirectory(system_->path());
    reports_.clear();
}

void tst_DisplayDriver::cleanup()
{
    // Deleted before the check, because QVERIFY2 returns from the function when it fails and the
    // directory would then be left behind.
    delete system_;
    system_ = nullptr;
    QVERIFY2(reports_.isEmpty(), qPrintable(reports_.text()));
}

void tst_DisplayDriver::WriteSystemIni(const QByteArray &content)
{
    // The QFile closes when it leaves this function, so the content is on disk before a reader
    // opens it.
    QFile file(system_->filePath(QStringLiteral("SYSTEM.INI")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void tst_DisplayDriver::fromSystemIni_data()
{
    // What stands in for a missing entry can differ between machines, so the rows ask the fallback
    // functions instead of naming fixed values.
    const QString platform = DisplayDriverNameFallback();
    const QString kernel = DisplayDriverFileFallback();
    const QString kernelOrUnknown = kernel.isEmpty() ? QStringLiteral("UNKNOWN") : kernel;

    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("both entries, file in lower case")
        << QByteArray("[boot]\r\ndisplay.drv=vga.drv\r\n[boot.description]\r\ndisplay.drv=VGA\r\n") << "VGA"
        << "VGA.DRV";
    // The file comes back in upper case, Svga.Drv as SVGA.DRV, while the name keeps the case it
    // was written in.
    QTest::newRow("sections and keys in any case")
        << QByteArray("[BOOT.Description]\nDISPLAY.DRV=Super VGA (800x600, 256 "
                      "colors)\n[Boot]\nDisplay.Drv=Svga.Drv\n")
        << "Super VGA (800x600, 256 colors)"
        << "SVGA.DRV";
    QTest::newRow("without the entries")
        << QByteArray("[boot]\nshell=progman.exe\n[boot.description]\nkeyboard.typ=Enhanced\n") << platform
        << kernelOrUnknown;
    QTest::newRow("empty entries read as missing")
        << QByteArray("[boot]\ndisplay.drv=\n[boot.description]\ndisplay.drv=\n") << platform
        << kernelOrUnknown;
    QTest::newRow("entries that say unknown")
        << QByteArray("[boot]\ndisplay.drv=unknown\n[boot.description]\ndisplay.drv=unknown\n") << platform
        << kernelOrUnknown;
    // The two entries fall back separately: a name without a file is still used.
    QTest::newRow("only the name") << QByteArray("[boot.description]\ndisplay.drv=8514/a\n") << "8514/a"
                                   << kernelOrUnknown;
}

void tst_DisplayDriver::fromSystemIni()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, name);
    QFETCH(QString, file);
    WriteSystemIni(ini);
    QCOMPARE(ReadDisplayDriverName(), name);
    QCOMPARE(ReadDisplayDriverFile(), file);
}

void tst_DisplayDriver::withoutSystemIni()
{
    // The tests run offscreen, which is what the platform says it is.
    QCOMPARE(ReadDisplayDriverName(), QStringLiteral("offscreen"));
    const QString kernel = DisplayDriverFileFallback();
    QCOMPARE(ReadDisplayDriverFile(), kernel.isEmpty() ? QStringLiteral("UNKNOWN") : kernel);
    QCOMPARE(ReadDisplayDriverFile(), ReadDisplayDriverFile().toUpper());
}

QTEST_MAIN(tst_DisplayDriver)
#include "tst_displaydriver.moc"
