#include "version/VersionInfo.h"
#include "widgets/AppIcon.h"

#include <QImage>
#include <QSysInfo>
#include <QtTest>

using namespace tintora;

class tst_VersionInfo : public QObject
{
    Q_OBJECT

  private slots:
    void versionText_data();
    void versionText();
    void wordSize_data();
    void wordSize();
    void buildWordSizeIsTheRealOne();
    void identityComesFromTheBuild();
    void appIconIsBuiltIn_data();
    void appIconIsBuiltIn();
};

void tst_VersionInfo::versionText_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("expected");
    QTest::newRow("this release, revision 0 left out") << 1 << 10 << 0 << "Version 1.10";
    QTest::newRow("revision shown, no leading zero") << 1 << 5 << 3 << "Version 1.5.3";
    QTest::newRow("minor below ten") << 1 << 5 << 0 << "Version 1.5";
    QTest::newRow("minor 0 is kept") << 2 << 0 << 0 << "Version 2.0";
    QTest::newRow("minor 0, revision 1") << 2 << 0 << 1 << "Version 2.0.1";
    QTest::newRow("large numbers") << 12 << 345 << 6789 << "Version 12.345.6789";
}

void tst_VersionInfo::versionText()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, expected);
    QCOMPARE(VersionText(qint16(major), qint16(minor), qint16(revision)), expected);
}

void tst_VersionInfo::wordSize_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("64") << 64 << "(64-bit)";
    QTest::newRow("32") << 32 << "(32-bit)";
}

void tst_VersionInfo::wordSize()
{
    QFETCH(int, bits);
    QFETCH(QString, expected);
    QCOMPARE(WordSizeText(bits), expected);
}

void tst_VersionInfo::buildWordSizeIsTheRealOne()
{
    QCOMPARE(BuildWordSize(), int(QSysInfo::WordSize));
}

void tst_VersionInfo::identityComesFromTheBuild()
{
    const VersionInfo info = AppVersionInfo();
    QCOMPARE(info.title, QStringLiteral(EXPECTED_TITLE));
    QCOMPARE(int(info.major), EXPECTED_MAJOR);
    QCOMPARE(int(info.minor), EXPECTED_MINOR);
    QCOMPARE(int(info.revision), EXPECTED_REVISION);
    QCOMPARE(VersionText(info.major, info.minor, info.revision), QStringLiteral("Version 1.10"));
    // The copyright sign is written as an escape in the build files.
    QCOMPARE(info.copyright, QStringLiteral("Copyright \u00A9 2026 The Tintora developers"));
    QCOMPARE(info.trademark, QStringLiteral("Tintora is a trademark of the Tintora developers."));
}

void tst_VersionInfo::appIconIsBuiltIn_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void tst_VersionInfo::appIconIsBuiltIn()
{
    QFETCH(int, size);
    const QIcon icon = AppIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    // Transparent corners, the green swatch in the middle.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    const QRgb middle = image.pixel(size / 2, size / 2);
    QCOMPARE(qAlpha(middle), 255);
    QVERIFY2(qGreen(middle) > qRed(middle) + 60 && qGreen(middle) > qBlue(middle) + 60,
             qPrintable(QString::number(middle, 16)));
}

QTEST_MAIN(tst_VersionInfo)
#include "tst_versioninfo.moc"
