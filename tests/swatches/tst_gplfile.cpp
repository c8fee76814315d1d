// GIMP palettes: what other programs write is read, what is damaged is read
// as far as it goes, and what we write reads back.
#include "swatches/GplFile.h"

#include <QTest>

using namespace tintora;

// Lets a data table hold whole sets; it must come before the first addColumn or QFETCH of the
// type.
Q_DECLARE_METATYPE(tintora::SwatchSet)

namespace
{

SwatchSet Set(const QString &name, int columns, QList<Swatch> swatches)
{
    return SwatchSet{name, columns, std::move(swatches)};
}

} // namespace

// Checks reading against literal bytes, so that a mistake shared by reader and writer cannot hide
// in the round trip.
class tst_GplFile : public QObject
{
    Q_OBJECT

  private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<SwatchSet>("expected");
        QTest::addColumn<QString>("problem");

        // Numbers padded with spaces are accepted. Red is the low byte of a colour, so 255 128 0
        // becomes 0x0080FF.
        QTest::newRow("gimp") << QByteArray(
                                     "GIMP Palette\nName: Brand\nColumns: 4\n#\n255 128   0\torange\n  0   0 "
                                     "  0\tBlack\n")
                              << Set("Brand", 4, {{"orange", 0x0080FF}, {"Black", 0}}) << QString();
        // The mark before the first line must not spoil the signature check, and the name must not
        // keep the carriage return.
        QTest::newRow("crlf, bom, spaces in names")
            << QByteArray("\xEF\xBB\xBFGIMP Palette\r\nName: Web\r\n# c\r\n10 20 30 Dark slate\r\n")
            << Set("Web", 0, {{"Dark slate", 0x1E140A}}) << QString();
        QTest::newRow("lone cr") << QByteArray("GIMP Palette\rName: Mac\r1 2 3\tx\r")
                                 << Set("Mac", 0, {{"x", 0x030201}}) << QString();
        QTest::newRow("no name, tabs between numbers")
            << QByteArray("GIMP Palette\n1\t2\t3\n") << Set("", 0, {{"", 0x030201}}) << QString();
        // Lines count from 1 with the signature as the first. The bad line is dropped and the next
        // one still read.
        QTest::newRow("missing column kept going")
            << QByteArray("GIMP Palette\nName: D\n1 2\tshort\n4 5 6\tok\n") << Set("D", 0, {{"ok", 0x060504}})
            << QStringLiteral("line 3: the blue value is missing or not a number");
        // Two lines are bad, but the problem names only the first. A colour without a name is kept
        // with an empty one.
        QTest::newRow("out of range")
            << QByteArray("GIMP Palette\n300 0 0\tbig\n-1 0 0\tneg\n7 8 9\n") << Set("", 0, {{"", 0x090807}})
            << QStringLiteral("line 2: the red value 300 is not 0..255");
        QTest::newRow("fraction") << QByteArray("GIMP Palette\n1.5 2 3 a\n") << Set("", 0, {})
                                  << QStringLiteral("line 2: the red value is not a whole number");
        // The byte E9 followed by a line end is not valid UTF-8. The colour is kept and the
        // fallback is still reported.
        QTest::newRow("latin-1 name") << QByteArray("GIMP Palette\n1 2 3\tCaf\xE9\n")
                                      << Set("", 0, {{QStringLiteral("Caf\u00e9"), 0x030201}})
                                      << QStringLiteral("line 2: the name is not UTF-8 (read as Latin-1)");
        // The control character and both marks are dropped from the name without a report.
        QTest::newRow("byte order mark in a name")
            << QByteArray("GIMP Palette\n1 2 3\t\x01\xEF\xBB\xBFmark\xEF\xBB\xBF\n")
            << Set("", 0, {{"mark", 0x030201}}) << QString();
        // A bad count leaves the columns at 0 and does not stop the colours from being read.
        QTest::newRow("bad columns") << QByteArray("GIMP Palette\nColumns: lots\n1 1 1\n")
                                     << Set("", 0, {{"", 0x010101}})
                                     << QStringLiteral("line 2: the column count is not 0..256");
        QTest::newRow("not a palette") << QByteArray("JASC-PAL\n0100\n") << Set("", 0, {})
                                       << QStringLiteral("it does not start with \"GIMP Palette\"");
        QTest::newRow("cut in the middle of a line")
            << QByteArray("GIMP Palette\n1 2 3\ta\n4 5") << Set("", 0, {{"a", 0x030201}})
            << QStringLiteral("line 3: the blue value is missing or not a number");
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(SwatchSet, expected);
        QFETCH(QString, problem);
        // Compared field by field, so that a failure shows which part differs. The sizes come
        // before the loop: a failing QCOMPARE returns, so the index cannot run past a shorter
        // result.
        const GplRead read = ReadGpl(bytes);
        QCOMPARE(read.set.name, expected.name);
        QCOMPARE(read.set.columns, expected.columns);
        QCOMPARE(read.set.swatches.size(), expected.swatches.size());
        for (qsizetype i = 0; i < expected.swatches.size(); ++i) {
            QCOMPARE(read.set.swatches[i].name, expected.swatches[i].name);
            QCOMPARE(read.set.swatches[i].color, expected.swatches[i].color);
        }
        QCOMPARE(read.problem, problem);
    }

    void writeAsGimpDoes()
    {
        // Numbers are padded to three places. A column count of 0 writes no Columns line, and a
        // tab inside a name becomes a space, since a tab separates the name from the numbers.
        const SwatchSet set =
            Set("Brand", 0, {{"orange", 0x0080FF}, {QStringLiteral("tab\there"), 0x010203}});
        QCOMPARE(WriteGpl(set), QByteArray("GIMP Palette\nName: Brand\n#\n255 128   0\torange\n  3   2   "
                                           "1\ttab here\n"));
    }

    void roundTrip()
    {
        SwatchSet set = Set(QStringLiteral("Ünïcode set"), 8, {});
        // The mask keeps the colour within 24 bits, which the product exceeds from i = 254 on. The
        // names need UTF-8 to survive.
        for (int i = 0; i < 300; ++i)
            set.swatches.append(Swatch{QStringLiteral("swatch %1 \u4e2d").arg(i), i * 0x010305 & 0xFFFFFF});
        const GplRead read = ReadGpl(WriteGpl(set));
        QVERIFY(read.problem.isEmpty());
        QCOMPARE(read.set, set);
    }

    void manyColorsAreCapped()
    {
        QByteArray bytes("GIMP Palette\n");
        for (int i = 0; i < kMaxSwatches + 10; ++i)
            bytes += "1 2 3\n";
        // Ten lines too many: the surplus is dropped and reported, while the colours up to the
        // limit stay.
        const GplRead read = ReadGpl(bytes);
        QCOMPARE(read.set.swatches.size(), kMaxSwatches);
        QVERIFY(read.problem.contains(QStringLiteral("more than")));
    }
};

QTEST_APPLESS_MAIN(tst_GplFile)
#include "tst_gplfile.moc"
