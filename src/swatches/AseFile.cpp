/*
 * Turns Adobe Swatch Exchange bytes into a SwatchSet and back. ReadAse steps through the file with
 * one Reader and looks into each block with a second one confined to that block's bytes, so a
 * damaged block cannot shift where the next one starts. A color becomes a packed 8-bit value and
 * takes its name prefix from the group open at that point. Problems are noted in the AseRead, and
 * reading goes on wherever the block's length can still be followed. WriteAse builds each block
 * before adding it, since the length stands ahead of the data.
 */
#include "swatches/AseFile.h"

#include "formats/ColorSpaces.h"
#include "formats/CssRounding.h"
#include "formats/GamutMap.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace tintora
{

namespace
{

constexpr quint16 kColorBlock = 0x0001;
constexpr quint16 kGroupStart = 0xC001;
constexpr quint16 kGroupEnd = 0xC002;

// Reads big-endian values from a byte range; every read checks the end.
class Reader
{
  public:
    // Keeps only the pointer, so the bytes must outlive the Reader. A read that fails leaves both
    // the position and the output untouched.
    Reader(const char *data, qsizetype size) : data_(data), size_(size) {}
    bool u16(quint16 &value)
    {
        // Comparing with what is left, not adding to pos_, cannot overflow, and pos_ never gets
        // past size_.
        if (size_ - pos_ < 2)
            return false;
        value = qFromBigEndian<quint16>(data_ + pos_);
        pos_ += 2;
        return true;
    }
    bool u32(quint32 &value)
    {
        if (size_ - pos_ < 4)
            return false;
        value = qFromBigEndian<quint32>(data_ + pos_);
        pos_ += 4;
        return true;
    }
    bool f32(double &value)
    {
        quint32 bits = 0;
        if (!u32(bits))
            return false;
        // The four bytes are the bit pattern of an IEEE 754 float: 0x3F800000 becomes 1.0.
        value = double(std::bit_cast<float>(bits));
        return true;
    }
    bool bytes(char *out, qsizetype n)
    {
        if (size_ - pos_ < n)
            return false;
        std::memcpy(out, data_ + pos_, size_t(n));
        pos_ += n;
        return true;
    }
    qsizetype left() const { return size_ - pos_; }
    qsizetype pos() const { return pos_; }

  private:
    const char *data_;
    qsizetype size_;
    qsizetype pos_ = 0;
};

// NaN and the infinities, positive infinity too, give 0; finite values are left to
// CssRoundChannel().
int Byte(double unit)
{
    if (!std::isfinite(unit))
        return 0;
    return CssRoundChannel(unit);
}

qint32 Rgb(double r, double g, double b)
{
    // Red goes in the lowest byte: 255, 128, 0 packs to 0x0080FF.
    return Byte(r) | Byte(g) << 8 | Byte(b) << 16;
}

double Finite(double x)
{
    return std::isfinite(x) ? x : 0;
}

qint32 FromLab(double l, double a, double b)
{
    // Adobe writes L as 0..1; some writers use 0..100.
    l = Finite(l);
    // So 0.5 becomes 50, while 50 is taken as it is. Finite() has run first, so a NaN counts as 0.
    if (l <= 1.0)
        l *= 100;
    const GamutMapped mapped = GamutMapToSrgb(ColorSpace::Lab, {l, Finite(a), Finite(b)});
    return Rgb(mapped.srgb[0], mapped.srgb[1], mapped.srgb[2]);
}

// The block's name: a count of UTF-16 units with the terminating zero, then
// the units. False when the count does not fit the block.
bool ReadName(Reader &block, QString &name)
{
    quint16 units = 0;
    // This covers every unit at once, so the reads below cannot fail: "Red" has a count of 4 and
    // needs 8 bytes.
    if (!block.u16(units) || block.left() < qsizetype(units) * 2)
        return false;
    name.clear();
    name.reserve(units);
    for (quint16 i = 0; i < units; ++i) {
        quint16 unit = 0;
        block.u16(unit);
        // The padding has to be read as well, or the color model would be taken from the wrong
        // place.
        if (unit == 0) {
            // The rest of the counted units are padding.
            for (++i; i < units; ++i)
                block.u16(unit);
            break;
        }
        name += QChar(unit);
    }
    return true;
}

void AppendU16(QByteArray &out, quint16 value)
{
    char be[2];
    qToBigEndian(value, be);
    out.append(be, 2);
}

void AppendU32(QByteArray &out, quint32 value)
{
    char be[4];
    qToBigEndian(value, be);
    out.append(be, 4);
}

} // namespace

bool LooksLikeAse(const QByteArray &bytes)
{
    return bytes.startsWith("ASEF");
}

AseRead ReadAse(const QByteArray &bytes)
{
    AseRead read;
    auto problem = [&read](qsizetype offset, const QString &text) {
        if (read.problemCount++ == 0)
            read.problem = QStringLiteral("at byte %1: %2").arg(offset).arg(text);
    };
    Reader file(bytes.constData(), bytes.size());
    char magic[4];
    quint16 major = 0, minor = 0;
    quint32 count = 0;
    if (!file.bytes(magic, 4) || std::memcmp(magic, "ASEF", 4) != 0) {
        read.problem = QStringLiteral("it does not start with \"ASEF\"");
        read.problemCount = 1;
        return read;
    }
    read.isAse = true;
    if (!file.u16(major) || !file.u16(minor) || !file.u32(count)) {
        problem(file.pos(), QStringLiteral("the header is cut short"));
        return read;
    }
    // Another major version is noted but does not stop the reading.
    if (major != 1)
        problem(4, QStringLiteral("version %1.%2, read as 1.0").arg(major).arg(minor));

    QString group;
    // The count is only a hint (writers get it wrong): blocks are read while
    // the file has them.
    while (file.left() > 0) {
        const qsizetype at = file.pos();
        quint16 type = 0;
        quint32 length = 0;
        if (!file.u16(type) || !file.u32(length)) {
            problem(at, QStringLiteral("a block is cut short"));
            break;
        }
        // With a wrong length the next block cannot be located, so reading ends here and the
        // swatches found so far are kept.
        if (qint64(length) > file.left()) {
            problem(
                at,
                QStringLiteral("a block claims %1 bytes, the file holds %2").arg(length).arg(file.left()));
            break;
        }
        Reader block(bytes.constData() + file.pos(), qsizetype(length));
        char skip[256];
        // Moves file past the block before its contents are looked at, so that every continue
        // below lands on the next block's header. The length has been checked, so these reads
        // succeed: 600 bytes go as 256, 256 and 88.
        for (quint32 left = length; left > 0;) {
            const quint32 n = qMin<quint32>(left, sizeof skip);
            file.bytes(skip, n);
            left -= n;
        }

        // Tested before ReadName(), which would report a problem for an end block that holds no
        // data.
        if (type == kGroupEnd) {
            group.clear();
            continue;
        }
        if (type != kGroupStart && type != kColorBlock) {
            problem(
                at,
                QStringLiteral("a block of unknown type 0x%1, skipped").arg(type, 4, 16, QLatin1Char('0')));
            continue;
        }
        QString name;
        if (!ReadName(block, name)) {
            problem(at, QStringLiteral("a name longer than its block"));
            continue;
        }
        if (type == kGroupStart) {
            // Groups do not nest: a second start simply replaces the name of the first, and one
            // end clears it.
            group = CleanSwatchName(name);
            continue;
        }
        char model[4];
        if (!block.bytes(model, 4)) {
            problem(at, QStringLiteral("a color without its model"));
            continue;
        }
        // "Gray" becomes "GRAY" and "RGB " loses its blank, so neither case nor padding matters in
        // the comparisons.
        const QByteArray modelName = QByteArray(model, 4).trimmed().toUpper();
        const int channels = modelName == "RGB"    ? 3
                             : modelName == "LAB"  ? 3
                             : modelName == "CMYK" ? 4
                             : modelName == "GRAY" ? 1
                                                   : 0;
        if (channels == 0) {
            problem(at, QStringLiteral("a color of unknown model \"%1\", skipped")
                            .arg(QString::fromLatin1(model, 4).trimmed()));
            continue;
        }
        double v[4] = {};
        bool whole = true;
        // Once one value is missing, the && skips the remaining reads and whole stays false.
        for (int i = 0; i < channels; ++i)
            whole = whole && block.f32(v[i]);
        if (!whole) {
            problem(at, QStringLiteral("a color with fewer values than its model has"));
            continue;
        }
        qint32 color = 0;
        if (modelName == "RGB") {
            color = Rgb(v[0], v[1], v[2]);
        } else if (modelName == "CMYK") {
            // Clamping keeps ink amounts outside 0..1 from making a factor negative or larger than
            // 1. C 0, M 0.5, Y 1, K 0.2 gives k = 0.8 and the channels 0.8, 0.4 and 0.
            auto unit = [](double x) { return std::clamp(Finite(x), 0.0, 1.0); };
            const double k = 1 - unit(v[3]);
            color = Rgb((1 - unit(v[0])) * k, (1 - unit(v[1])) * k, (1 - unit(v[2])) * k);
        } else if (modelName == "GRAY") {
            color = Rgb(v[0], v[0], v[0]);
        } else {
            color = FromLab(v[0], v[1], v[2]);
        }
        // Tested only when a further color has been read in full, so a set of exactly kMaxSwatches
        // brings no note.
        if (read.set.swatches.size() >= kMaxSwatches) {
            problem(at, QStringLiteral("more than %1 colors; the rest is left out").arg(kMaxSwatches));
            break;
        }
        name = CleanSwatchName(name);
        read.set.swatches.append(
            Swatch{group.isEmpty() ? name : CleanSwatchName(group + QLatin1Char('/') + name), color});
    }
    return read;
}

QByteArray WriteAse(const SwatchSet &set)
{
    QByteArray out("ASEF");
    AppendU16(out, 1);
    AppendU16(out, 0);
    AppendU32(out, quint32(set.swatches.size()));
    for (const Swatch &swatch : set.swatches) {
        // Names longer than a block's count can say are cut.
        const QString name = swatch.name.left(0xFFFE);
        QByteArray block;
        // With at most 0xFFFE units in the name, the terminating zero brings the count to 0xFFFF,
        // the largest that a quint16 holds.
        AppendU16(block, quint16(name.size() + 1));
        for (const QChar c : name)
            AppendU16(block, c.unicode());
        AppendU16(block, 0);
        block += "RGB ";
        for (int shift : {0, 8, 16}) {
            // A channel of 128 is stored as 128 / 255, about 0.502.
            const float unit = float((swatch.color >> shift & 0xFF) / 255.0);
            AppendU32(block, std::bit_cast<quint32>(unit));
        }
        AppendU16(block, 2); // normal
        AppendU16(out, kColorBlock);
        // The length counts the block's data alone, without the six bytes of type and length,
        // which is how ReadAse() takes it.
        AppendU32(out, quint32(block.size()));
        out += block;
    }
    return out;
}

} // namespace tintora
