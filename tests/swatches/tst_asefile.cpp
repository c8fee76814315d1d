// Adobe Swatch Exchange: every model, groups, and files whose lengths lie.
#include "swatches/AseFile.h"

#include <QTest>
#include <QtEndian>

#include <bit>

using namespace tintora;

namespace
{

// Appends in big-endian order, the byte order of the whole format, whatever the machine's own.
void U16(QByteArray &out, quint16 v)
{
    char b[2];
    qToBigEndian(v, b);
    out.append(b, 2);
}

void U32(QByteArray &out, quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}

// The length counts UTF-16 units, not bytes, and includes the closing zero: "ok" gives 3, then
// three units, 8 bytes in all. A character outside the basic plane counts as two.
QByteArray Name(const QString &name)
{
    QByteArray out;
    U16(out, quint16(name.size() + 1));
    for (const QChar c : name)
        U16(out, c.unicode());
    U16(out, 0);
    return out;
}

// The length covers the data alone, not the six bytes of type and length before it. The damage
// rows' byte offsets rest on this.
QByteArray Block(quint16 type, const QByteArray &data)
{
    QByteArray out;
    U16(out, type);
    U32(out, quint32(data.size()));
    return out + data;
}

// `model` must point to at least four characters, hence the padding in "RGB " and "LAB ". The
// number of values is not checked against the model. With three values and the name "ok" the data
// is 8 + 4 + 12 + 2 = 26 bytes.
QByteArray Color(const QString &name, const char *model, std::initializer_list<float> values)
{
    QByteArray data = Name(name) + QByteArray(model, 4);
    for (const float v : values)
        U32(data, std::bit_cast<quint32>(v));
    U16(data, 2);
    return Block(0x0001, data);
}

// The header takes 12 bytes, so the first block starts at byte 12. The default count stands for
// the real number of blocks; another value lets a test write a header that disagrees with them.
QByteArray File(const QList<QByteArray> &blocks, quint32 count = 0xFFFFFFFF)
{
    QByteArray out("ASEF");
    U16(out, 1);
    U16(out, 0);
    U32(out, count == 0xFFFFFFFF ? quint32(blocks.size()) : count);
    for (const QByteArray &b : blocks)
        out += b;
    return out;
}

} // namespace

// Builds files in memory with the helpers above and checks both what ReadAse() returns and the
// exact problem text, byte offset included.
class tst_AseFile : public QObject
{
    Q_OBJECT

  private slots:
    void models_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<qint32>("color");
        // 0x00BBGGRR
        QTest::newRow("rgb") << Color("c", "RGB ", {1.0f, 0.5f, 0.0f}) << qint32(0x0080FF);
        // Each channel is clamped by itself: 2 becomes 255, -1 becomes 0, and 0.2 still gives 51
        // (0x33).
        QTest::newRow("rgb beyond 0..1 clamps")
            << Color("c", "RGB ", {2.0f, -1.0f, 0.2f}) << qint32(0x3300FF);
        // R = 255 (1-C)(1-K): C 0.2 K 0.5 gives 102; M 1 gives 0; Y 0 gives 127.5 -> 128
        QTest::newRow("cmyk") << Color("c", "CMYK", {0.2f, 1.0f, 0.0f, 0.5f}) << qint32(0x800066);
        QTest::newRow("gray") << Color("c", "Gray", {0.5f}) << qint32(0x808080);
        QTest::newRow("lowercase model") << Color("c", "gray", {1.0f}) << qint32(0xFFFFFF);
        // lab(50 0 0) is sRGB 119 119 119; white in LAB is L 1.
        QTest::newRow("lab grey") << Color("c", "LAB ", {0.5f, 0.0f, 0.0f}) << qint32(0x777777);
        // An L of 100 must be taken as a percentage already; scaling it up like the 0.5 above
        // would go far past white.
        QTest::newRow("lab as 0..100") << Color("c", "LAB ", {100.0f, 0.0f, 0.0f}) << qint32(0xFFFFFF);
    }
    void models()
    {
        QFETCH(QByteArray, block);
        QFETCH(qint32, color);
        const AseRead read = ReadAse(File({block}));
        QVERIFY(read.isAse);
        QCOMPARE(read.problem, QString());
        QCOMPARE(read.set.swatches.size(), 1);
        QCOMPARE(read.set.swatches[0].color, color);
    }

    void labBeyondSrgbIsMapped()
    {
        // lab(50 127 0), a red no screen shows: brought in by chroma, so red
        // stays strongest and nothing is NaN's black.
        const AseRead read = ReadAse(File({Color("c", "LAB ", {0.5f, 127.0f, 0.0f})}));
        QCOMPARE(read.set.swatches.size(), 1);
        const qint32 c = read.set.swatches[0].color;
        // Bounds instead of an exact colour, so the mapping may change in detail. Red is the low
        // byte and green the next one.
        QVERIFY2((c & 0xFF) > 180 && (c >> 8 & 0xFF) < 60, qPrintable(QString::number(c, 16)));
    }

    void groupsAreFlattened()
    {
        // Five blocks give three swatches, as the group's start and end add none. "after" shows
        // that the end block drops the prefix again.
        const AseRead read = ReadAse(File({Color("loose", "RGB ", {0, 0, 0}), Block(0xC001, Name("Brand")),
                                           Color("primary", "RGB ", {1, 0, 0}), Block(0xC002, {}),
                                           Color("after", "RGB ", {0, 0, 1})}));
        QCOMPARE(read.problem, QString());
        QCOMPARE(read.set.swatches.size(), 3);
        QCOMPARE(read.set.swatches[0].name, QStringLiteral("loose"));
        QCOMPARE(read.set.swatches[1].name, QStringLiteral("Brand/primary"));
        QCOMPARE(read.set.swatches[2].name, QStringLiteral("after"));
    }

    void damage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("problem");
        const QByteArray good = Color("ok", "RGB ", {1, 1, 1});
        QByteArray tooLong = Color("x", "RGB ", {0, 0, 0});
        // Overwrites the length field, which follows the two type bytes. `good` takes 6 + 26 = 32
        // bytes, so this block starts at 12 + 32 = 44. Its false length leaves no way to find a
        // next block, yet the swatch before it is kept.
        qToBigEndian(quint32(0x7FFFFFFF), tooLong.data() + 2);
        QTest::newRow("block longer than the file")
            << File({good, tooLong}) << 1
            << QStringLiteral("at byte 44: a block claims 2147483647 bytes, the file holds 24");
        QByteArray name = Name("abc");
        // Only the name's length lies, 500 instead of 4. The block's own length still holds, so
        // the reader can step over it and reach `good`.
        qToBigEndian(quint16(500), name.data());
        QTest::newRow("name longer than its block")
            << File({Block(0x0001, name + "RGB "), good}) << 1
            << QStringLiteral("at byte 12: a name longer than its block");
        QTest::newRow("unknown model skipped")
            << File({Color("h", "HSB ", {0, 0, 0}), good}) << 1
            << QStringLiteral("at byte 12: a color of unknown model \"HSB\", skipped");
        // Eight bytes are two floats, where CMYK needs four.
        QTest::newRow("too few values")
            << File({Block(0x0001, Name("n") + "CMYK" + QByteArray(8, 0)), good}) << 1
            << QStringLiteral("at byte 12: a color with fewer values than its model has");
        // The explicit size keeps the embedded zero byte, at which a plain C string would end.
        QTest::newRow("cut header") << QByteArray("ASEF\0\1", 6) << 0
                                    << QStringLiteral("at byte 6: the header is cut short");
        QTest::newRow("cut block") << File({good}).chopped(3) << 0
                                   << QStringLiteral(
                                          "at byte 12: a block claims 26 bytes, the file holds 23");
        // The header says one block but both are read, without a problem being reported.
        QTest::newRow("count is only a hint") << File({good, good}, 1) << 2 << QString();
        QTest::newRow("unknown block type")
            << File({Block(0x1234, "zz"), good}) << 1
            << QStringLiteral("at byte 12: a block of unknown type 0x1234, skipped");
    }
    void damage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, read);
        QFETCH(QString, problem);
        const AseRead result = ReadAse(bytes);
        QCOMPARE(result.set.swatches.size(), read);
        QCOMPARE(result.problem, problem);
    }

    void roundTrip()
    {
        // Red and blue each run through all 256 values, as 7 is odd, so every byte must survive
        // the trip through a float. For i = 100 the channels are 100, 155 and 700 & 255 = 188. The
        // emoji in the name takes two UTF-16 units and would expose a wrong length.
        SwatchSet set;
        for (int i = 0; i < 256; ++i)
            set.swatches.append(Swatch{QStringLiteral("n%1 \u00e9\U0001F600").arg(i),
                                       i | (255 - i) << 8 | (i * 7 & 255) << 16});
        const AseRead read = ReadAse(WriteAse(set));
        QCOMPARE(read.problem, QString());
        QCOMPARE(read.set.swatches, set.swatches);
    }

    void notAse()
    {
        // A foreign file is told apart by isAse, not by an empty swatch list, which a damaged file
        // can give too.
        const AseRead read = ReadAse("GIMP Palette\n");
        QVERIFY(!read.isAse);
        QVERIFY(read.set.swatches.isEmpty());
    }
};

QTEST_APPLESS_MAIN(tst_AseFile)
#include "tst_asefile.moc"
