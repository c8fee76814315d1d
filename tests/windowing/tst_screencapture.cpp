/*
 * Checks how raw image bytes from an X server become ARGB pixels, and how a captured frame is read
 * afterwards. A PixelLayout describes the bytes by pixel size, line padding, byte order and colour
 * masks; CopyServerImage uses it to write a strip into a target image at a given corner. Input it
 * can't read must be refused with the target untouched. The bytes are written by hand, so no
 * server is needed.
 */
#include "windowing/ScreenCapture.h"

#include <QTest>

using namespace tintora;

// Lets QTest carry the type in table columns. The macro must stand at global scope, outside any
// namespace.
Q_DECLARE_METATYPE(tintora::PixelLayout)

class tst_ScreenCapture : public QObject
{
    Q_OBJECT
  private slots:
    void layouts_data();
    void layouts();
    void unreadable_data();
    void unreadable();
    void placesAtItsCorner();
    void framePixel();
};

namespace
{

PixelLayout Layout(int bpp, int pad, bool msb, quint32 r, quint32 g, quint32 b)
{
    PixelLayout l;
    l.bitsPerPixel = bpp;
    l.scanlinePad = pad;
    l.msbFirst = msb;
    l.redMask = r;
    l.greenMask = g;
    l.blueMask = b;
    return l;
}

} // namespace

// Bytes are given in memory order, so the same colour is spelled differently for the two byte
// orders.
void tst_ScreenCapture::layouts_data()
{
    QTest::addColumn<PixelLayout>("layout");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QRgb>>("expected");
    const auto rgb888 = [](bool msb) { return Layout(32, 32, msb, 0xFF0000, 0xFF00, 0xFF); };
    // Lowest byte first, 00 80 ff 00 reads as 0x00FF8000: red 255, green 128, blue 0. The 7f in
    // the second pixel lies outside the masks and must not leak into the result.
    QTest::newRow("24-bit in 32, LSB first") << rgb888(false) << 2
                                             << QByteArray::fromHex("0080ff00"
                                                                    "ffffff7f")
                                             << QList<QRgb>{qRgb(255, 128, 0), qRgb(255, 255, 255)};
    QTest::newRow("24-bit in 32, MSB first") << rgb888(true) << 2
                                             << QByteArray::fromHex("00ff8000"
                                                                    "00010203")
                                             << QList<QRgb>{qRgb(255, 128, 0), qRgb(1, 2, 3)};
    // The same orange with red in the low byte: ff 80 00 00 reads as 0x000080FF.
    QTest::newRow("BGR masks") << Layout(32, 32, false, 0xFF, 0xFF00, 0xFF0000) << 1
                               << QByteArray::fromHex("ff800000") << QList<QRgb>{qRgb(255, 128, 0)};
    // Three pixels of three bytes, each line padded to 12 bytes.
    QTest::newRow("packed 24, padded lines")
        << Layout(24, 32, false, 0xFF0000, 0xFF00, 0xFF) << 3
        << QByteArray::fromHex("0080ff"
                               "030201"
                               "ffffff"
                               "000000")
        << QList<QRgb>{qRgb(255, 128, 0), qRgb(1, 2, 3), qRgb(255, 255, 255)};
    // With a pad of 8 bits a line may end after any byte, so a single pixel takes just three.
    QTest::newRow("packed 24, MSB first") << Layout(24, 8, true, 0xFF0000, 0xFF00, 0xFF) << 1
                                          << QByteArray::fromHex("ff8000") << QList<QRgb>{qRgb(255, 128, 0)};
    // 565: full scale must reach 255, not 248.
    QTest::newRow("16-bit 565") << Layout(16, 32, false, 0xF800, 0x07E0, 0x001F) << 2
                                << QByteArray::fromHex("ffff"
                                                       "0000")
                                << QList<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 0)};
    // 0x8410 holds red 16 of 31, green 32 of 63 and blue 16 of 31. Scaled to 255 these are 131.6,
    // 129.5 and 131.6, hence 132, 130, 132.
    QTest::newRow("16-bit 565 MSB, mid values")
        << Layout(16, 16, true, 0xF800, 0x07E0, 0x001F) << 1 << QByteArray::fromHex("8410")
        << QList<QRgb>{qRgb(132, 130, 132)};
    QTest::newRow("15-bit 555") << Layout(16, 16, false, 0x7C00, 0x03E0, 0x001F) << 1
                                << QByteArray::fromHex("1f00") << QList<QRgb>{qRgb(0, 0, 255)};
    // Ten bits must be scaled down: 0x3FF, which is 1023, becomes 255.
    QTest::newRow("30-bit 10-10-10") << Layout(32, 32, false, 0x3FF00000, 0xFFC00, 0x3FF) << 1
                                     << QByteArray::fromHex("ff030000") << QList<QRgb>{qRgb(0, 0, 255)};
}

void tst_ScreenCapture::layouts()
{
    QFETCH(PixelLayout, layout);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QRgb>, expected);
    QVERIFY(IsReadableLayout(layout));
    // The target starts transparent and qRgb is opaque, so the comparison also proves that alpha
    // is set to 255. Hex strings make a mismatch readable as aarrggbb.
    QImage target(width, 1, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    QVERIFY(CopyServerImage(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), width, 1,
                            layout, target, QPoint(0, 0)));
    for (int x = 0; x < width; ++x)
        QCOMPARE(QString::number(target.pixel(x, 0), 16), QString::number(expected[x], 16));
}

void tst_ScreenCapture::unreadable_data()
{
    QTest::addColumn<PixelLayout>("layout");
    QTest::addColumn<int>("bytes");
    // For this 2 by 2 image 64 bytes are more than enough, so in the first three rows the refusal
    // can come only from the layout.
    QTest::newRow("8-bit palette") << Layout(8, 32, false, 0, 0, 0) << 64;
    QTest::newRow("4 bits a pixel") << Layout(4, 32, false, 0xF, 0xF, 0xF) << 64;
    // The red mask 0xFF0000 needs bits 16 to 23, but the pixel ends at bit 15.
    QTest::newRow("mask wider than the pixel") << Layout(16, 32, false, 0xFF0000, 0xFF00, 0xFF) << 64;
    // Two lines of two 4-byte pixels need 16 bytes; 15 is one short.
    QTest::newRow("too few bytes") << Layout(32, 32, false, 0xFF0000, 0xFF00, 0xFF) << 15;
}

void tst_ScreenCapture::unreadable()
{
    QFETCH(PixelLayout, layout);
    QFETCH(int, bytes);
    // Filled with ff, so that a pixel copied by mistake would show up against the transparent
    // target.
    const QByteArray data(bytes, '\xff');
    QImage target(2, 2, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    QVERIFY(!CopyServerImage(reinterpret_cast<const uchar *>(data.constData()), data.size(), 2, 2, layout,
                             target, QPoint(0, 0)));
    QCOMPARE(target.pixel(0, 0), 0u);
}

void tst_ScreenCapture::placesAtItsCorner()
{
    // Relies on the defaults of PixelLayout, which have to read these bytes as 32-bit pixels,
    // lowest byte first, with red in 0xFF0000.
    const PixelLayout layout;
    const QByteArray bytes = QByteArray::fromHex("0080ff00"
                                                 "030201ff"
                                                 "ffffff00"
                                                 "00000000");
    // At corner (3, 2) the 2 by 2 strip covers columns 3 to 4 and rows 2 to 3, which ends exactly
    // at the edges of this 5 by 4 image.
    QImage target(5, 4, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    QVERIFY(CopyServerImage(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), 2, 2, layout,
                            target, QPoint(3, 2)));
    QCOMPARE(target.pixel(3, 2), qRgb(255, 128, 0));
    QCOMPARE(target.pixel(4, 2), qRgb(1, 2, 3));
    QCOMPARE(target.pixel(3, 3), qRgb(255, 255, 255));
    // Black from the server is opaque, unlike the 0 of the untouched pixel to the left of the
    // strip.
    QCOMPARE(target.pixel(4, 3), qRgb(0, 0, 0));
    QCOMPARE(target.pixel(2, 2), 0u);
    // A strip that does not fit is refused, not cut.
    QVERIFY(!CopyServerImage(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), 2, 2, layout,
                             target, QPoint(4, 3)));
}

// Alpha tells whether a point was captured: a transparent pixel yields no colour, just like a
// point outside the image.
void tst_ScreenCapture::framePixel()
{
    ScreenFrame frame;
    frame.image = QImage(4, 2, QImage::Format_ARGB32);
    frame.image.fill(Qt::transparent);
    frame.image.setPixel(1, 1, qRgb(10, 20, 30));
    QCOMPARE(frame.pixel(QPoint(1, 1)), std::optional<QRgb>(qRgb(10, 20, 30)));
    QCOMPARE(frame.pixel(QPoint(0, 0)), std::nullopt); // on no monitor
    // The image is 4 wide, so x = 4 is the first column past its edge.
    QCOMPARE(frame.pixel(QPoint(4, 0)), std::nullopt); // off the root
    QCOMPARE(frame.pixel(QPoint(-1, 1)), std::nullopt);
}

QTEST_APPLESS_MAIN(tst_ScreenCapture)
#include "tst_screencapture.moc"
