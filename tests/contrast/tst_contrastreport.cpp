#include "contrast/ContrastReport.h"

#include <QTest>

using namespace tintora;

class tst_ContrastReport : public QObject
{
    Q_OBJECT
  private slots:
    void contrastLines();
    void fixTexts_data();
    void fixTexts();
    void nearestLine_data();
    void nearestLine();
    void report();
};

// The ratio cut, never rounded up; the five results; APCA marked as
// information (apca-w3 gives Lc 71.111 for this pair); the fix with its
// difference (colorjs.io: 0.3974).
void tst_ContrastReport::contrastLines()
{
    const QStringList lines = ContrastReportLines(SummarizeContrast(0x777777, 0xFFFFFF));
    const QStringList expected{
        QStringLiteral("Contrast: 4.47:1"),
        QStringLiteral("AA normal text (4.5:1): fail"),
        QStringLiteral("AA large text (3:1): pass"),
        QStringLiteral("AAA normal text (7:1): fail"),
        QStringLiteral("AAA large text (4.5:1): fail"),
        QStringLiteral("Non-text (3:1): pass"),
        QStringLiteral("APCA: Lc 71.1 (informational)"),
        QStringLiteral("Nearest passing color (AA normal text): #767676, ΔE2000 0.40"),
    };
    QCOMPARE(lines, expected);
}

void tst_ContrastReport::fixTexts_data()
{
    QTest::addColumn<qint32>("text");
    QTest::addColumn<qint32>("background");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("line");
    QTest::newRow("passes") << 0x333333 << 0xFFFFFF << int(ContrastLevel::AaNormal)
                            << "Nearest passing color (AA normal text): #333333, passes as it is";
    QTest::newRow("none") << 0x808080 << 0x767676 << int(ContrastLevel::AaaNormal)
                          << "Nearest passing color (AAA normal text): none of this hue";
}

void tst_ContrastReport::fixTexts()
{
    QFETCH(qint32, text);
    QFETCH(qint32, background);
    QFETCH(int, level);
    QFETCH(QString, line);
    QCOMPARE(ContrastReportLines(SummarizeContrast(text, background, ContrastLevel(level))).last(), line);
}

void tst_ContrastReport::nearestLine_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<qint32>("color");
    QTest::addColumn<QString>("line");
    QTest::newRow("css exact") << int(ColorSetId::Css) << 0x00FFFF << "yellow (#FFFF00), ΔE2000 0.00";
    QTest::newRow("web-safe: no second hex")
        << int(ColorSetId::WebSafe) << 0x996633 << "#336699, ΔE2000 0.00";
    QTest::newRow("xterm") << int(ColorSetId::Xterm) << 0x0087FF << "208 (#FF8700), ΔE2000 0.00";
    QTest::newRow("rgb565") << int(ColorSetId::Rgb565) << 0x0000FF << "0xF800 (#FF0000), ΔE2000 0.00";
    QTest::newRow("palette48") << int(ColorSetId::Palette48) << 0x0000FF
                               << "column 3, row 3 (#FF0000), ΔE2000 0.00";
}

void tst_ContrastReport::nearestLine()
{
    QFETCH(int, set);
    QFETCH(qint32, color);
    QFETCH(QString, line);
    QCOMPARE(NearestReportLine(NearestInSet(ColorSetId(set), color)), line);
}

void tst_ContrastReport::report()
{
    const Inspection inspection = Inspect(0x0000FF, 0x000000);
    const QString text = InspectorReportText(inspection);
    QVERIFY(text.endsWith(u'\n'));
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2 + 8 + 7);
    QCOMPARE(lines[0], QStringLiteral("Text: #FF0000"));
    QCOMPARE(lines[1], QStringLiteral("Background: #000000"));
    QCOMPARE(lines.mid(2, 8), ContrastReportLines(inspection.contrast));
    QCOMPARE(lines[10], QStringLiteral("CSS Named Colors: red (#FF0000), ΔE2000 0.00"));
    QCOMPARE(lines[11], QStringLiteral("Web-Safe Colors: #FF0000, ΔE2000 0.00"));
    QCOMPARE(lines[12], QStringLiteral("xterm 256 Colors: 9 (#FF0000), ΔE2000 0.00"));
    QCOMPARE(lines[13], QStringLiteral("RGB565 (16-bit): 0xF800 (#FF0000), ΔE2000 0.00"));
    QCOMPARE(lines[14], QStringLiteral("RGB555 (15-bit): 0x7C00 (#FF0000), ΔE2000 0.00"));
    QCOMPARE(lines[15], QStringLiteral("48 Color Palette: column 3, row 3 (#FF0000), ΔE2000 0.00"));
    QCOMPARE(lines[16], QStringLiteral("125 Color Palette: column 1, row 3 (#FF0000), ΔE2000 0.00"));
}

QTEST_APPLESS_MAIN(tst_ContrastReport)
#include "tst_contrastreport.moc"
