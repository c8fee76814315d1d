/*
 * Lists the colours of seven sets and finds the entry of a set nearest to a given colour. Five
 * sets are tables, built and sorted by lightness on first use and kept for the life of the
 * program; their search walks outwards from the colour's lightness. The two 16-bit sets are
 * computed from the pixel's bits, and their search climbs from the rounded pixel through an array
 * of Lab values. Public functions must separate the two kinds before they call TableOf, which has
 * no case for the pixel sets.
 */
#include "contrast/ColorSets.h"

#include "color/ColorValue.h"
#include "contrast/ColorDifference.h"
#include "formats/NamedColors.h"
#include "palettetables/PaletteTables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tintora
{

namespace
{

// Packs without masking, so each channel must already be 0 to 255.
qint32 Rgb(int red, int green, int blue)
{
    return red | green << 8 | blue << 16;
}

QString HtmlHex(qint32 color)
{
    // Red sits in the lowest byte of the value but comes first in HTML, hence the swap of pairs.
    return QLatin1Char('#') + PairSwap(SixDigitHex(color));
}

// CIEDE2000 is never less than the lightness difference over its largest
// lightness weight (1.747, at L* 0 and 100): a search can skip whatever lies
// further in lightness than that allows.
constexpr double kMaxLightnessWeight = 1.75;

// A table set, with the Lab of every entry worked out once, when the set is
// first searched, and the entries in order of lightness for the search.
struct Entry {
    SetColor color;
    ColorTriple lab;
};
struct Table {
    std::vector<Entry> entries;
    // Holds indices into entries, which itself stays in the set's own order, because an entry's
    // position there is the index callers see.
    std::vector<std::size_t> byLightness;
};

void Add(Table &table, qint32 color, QString code)
{
    table.entries.push_back({{color, std::move(code)}, LabD50Of(color)});
}

// Call it once every entry has been added: byLightness covers only what is there now. Being
// indices and not pointers, its items stay right when the table is moved out.
Table Sorted(Table table)
{
    table.byLightness.resize(table.entries.size());
    for (std::size_t i = 0; i < table.entries.size(); ++i)
        table.byLightness[i] = i;
    std::stable_sort(table.byLightness.begin(), table.byLightness.end(), [&](std::size_t a, std::size_t b) {
        return table.entries[a].lab[0] < table.entries[b].lab[0];
    });
    return table;
}

Table MakeCss()
{
    Table table;
    // The names come sorted, so the first name of a colour is the one kept.
    for (const NamedColor &named : CssNamedColors()) {
        // Looks for the colour, not the name: cyan finds the value of aqua already listed and is
        // left out.
        const bool seen = std::any_of(table.entries.begin(), table.entries.end(),
                                      [&](const Entry &e) { return e.color.color == named.value; });
        if (!seen)
            Add(table, named.value, QString::fromLatin1(named.name));
    }
    return table;
}

Table MakeWebSafe()
{
    Table table;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) {
                // Steps of 51 run from 0 to 255. With red outermost the index is 36 r + 6 g + b,
                // so #336699 (1, 2, 3) is entry 51.
                const qint32 color = Rgb(51 * r, 51 * g, 51 * b);
                Add(table, color, HtmlHex(color));
            }
    return table;
}

Table MakeXterm()
{
    // xterm's defaults for colours 0-15: black, red3, green3, yellow3, blue2,
    // magenta3, cyan3, gray90, gray50, red, green, yellow, rgb:5c/5c/ff,
    // magenta, cyan, white.
    static constexpr int kSixteen[16][3] = {
        {0, 0, 0},     {205, 0, 0},     {0, 205, 0},     {205, 205, 0},   {0, 0, 238}, {205, 0, 205},
        {0, 205, 205}, {229, 229, 229}, {127, 127, 127}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
        {92, 92, 255}, {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
    };
    Table table;
    // The size is read before the entry goes in, so the code equals the entry's index. This holds
    // for all three loops, whose order therefore fixes the numbering.
    for (const auto &c : kSixteen)
        Add(table, Rgb(c[0], c[1], c[2]), QString::number(table.entries.size()));
    // The first step is larger than the others: 0, then 95, 135 and on by 40 to 255.
    const auto level = [](int i) { return i == 0 ? 0 : 55 + 40 * i; };
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                Add(table, Rgb(level(r), level(g), level(b)), QString::number(table.entries.size()));
    // Greys from 8 to 238, at indices 232 to 255.
    for (int i = 0; i < 24; ++i)
        Add(table, Rgb(8 + 10 * i, 8 + 10 * i, 8 + 10 * i), QString::number(table.entries.size()));
    return table;
}

Table MakePalette(const PaletteTable &palette)
{
    Table table;
    // Rows and columns count from 1 while the index counts from 0: row 2, column 3 of an 8-column
    // palette is entry 10.
    for (int row = 1; row <= palette.rows(); ++row)
        for (int column = 1; column <= palette.columns(); ++column) {
            const PaletteColor c = palette.at(column, row);
            Add(table, Rgb(c.red, c.green, c.blue), QStringLiteral("column %1, row %2").arg(column).arg(row));
        }
    return table;
}

// Each case has its own static, so a table costs nothing until its set is first asked for, and C++
// makes that first build happen once even with several threads. The default serves Palette125, but
// any id without a case would land there too, so pixel sets must not be passed in.
const Table &TableOf(ColorSetId set)
{
    switch (set) {
    case ColorSetId::Css: {
        static const Table table = Sorted(MakeCss());
        return table;
    }
    case ColorSetId::WebSafe: {
        static const Table table = Sorted(MakeWebSafe());
        return table;
    }
    case ColorSetId::Xterm: {
        static const Table table = Sorted(MakeXterm());
        return table;
    }
    case ColorSetId::Palette48: {
        static const Table table = Sorted(MakePalette(Palette48Table()));
        return table;
    }
    default: {
        static const Table table = Sorted(MakePalette(Palette125Table()));
        return table;
    }
    }
}

// A channel of `bits` bits, widened to 8 by repeating its top bits.
int Widen(int level, int bits)
{
    // For 5 bits, 16 gives 16 << 3 | 16 >> 2 = 128 + 4 = 132; for 6 bits, 32 gives 128 + 2 = 130.
    // The second shift needs at least 4 bits, or its count would be negative.
    return (level << (8 - bits) | level >> (2 * bits - 8)) & 255;
}

struct PixelFormat {
    int redBits, greenBits, blueBits;
};

PixelFormat FormatOf(ColorSetId set)
{
    return set == ColorSetId::Rgb565 ? PixelFormat{5, 6, 5} : PixelFormat{5, 5, 5};
}

bool IsPixelSet(ColorSetId set)
{
    return set == ColorSetId::Rgb565 || set == ColorSetId::Rgb555;
}

// Takes the fields from the bottom up: blue, green, red. In RGB565, 0xF800 has red 31 and the rest
// 0, so the result is 0x0000FF. With five bits each, the mask on red drops the pixel's top bit.
qint32 PixelColor(const PixelFormat &f, quint16 pixel)
{
    const int blue = pixel & ((1 << f.blueBits) - 1);
    const int green = pixel >> f.blueBits & ((1 << f.greenBits) - 1);
    const int red = pixel >> (f.blueBits + f.greenBits) & ((1 << f.redBits) - 1);
    return Rgb(Widen(red, f.redBits), Widen(green, f.greenBits), Widen(blue, f.blueBits));
}

// The reverse of the split in PixelColor. Levels are not masked, so one beyond its field would
// spill into the next channel.
quint16 Pixel(const PixelFormat &f, int red, int green, int blue)
{
    return quint16(red << (f.blueBits + f.greenBits) | green << f.blueBits | blue);
}

QString PixelCode(quint16 pixel)
{
    // Upper case is applied to the digits alone, which keeps the x small: 31 gives 0x001F.
    return QStringLiteral("0x") + QString::number(pixel, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// Every pixel's Lab, worked out when the set is first searched (1.5 MB for
// RGB565): the search then costs colour differences only. Light adds up, so
// a pixel's XYZ is the sum of what its three channels' levels give alone.
struct PixelSpace {
    PixelFormat format;
    std::vector<ColorTriple> labs;

    explicit PixelSpace(const PixelFormat &f) : format(f)
    {
        const std::array<int, 3> bits{f.redBits, f.greenBits, f.blueBits};
        // The sRGB curve is worked out for 32 + 64 + 32 single levels instead of 65536 pixels. The
        // adding must be done in XYZ, before the step to Lab, which is not linear.
        std::array<std::vector<ColorTriple>, 3> xyz;
        for (std::size_t channel = 0; channel < 3; ++channel)
            for (int level = 0; level < (1 << bits[channel]); ++level) {
                ColorTriple srgb{0, 0, 0};
                srgb[channel] = Widen(level, bits[channel]) / 255.0;
                xyz[channel].push_back(XyzD65ToD50(ToXyzD65(ColorSpace::Srgb, srgb)));
            }
        // Red is the outer loop and blue the inner one, so each Lab lands at the position Pixel
        // gives for its levels. Lab() relies on that order.
        labs.reserve(std::size_t(1) << (bits[0] + bits[1] + bits[2]));
        for (const ColorTriple &r : xyz[0])
            for (const ColorTriple &g : xyz[1])
                for (const ColorTriple &b : xyz[2])
                    labs.push_back(XyzD50ToLab({r[0] + g[0] + b[0], r[1] + g[1] + b[1], r[2] + g[2] + b[2]}));
    }

    // The levels must lie within the format's ranges; nothing is checked here.
    const ColorTriple &Lab(const std::array<int, 3> &levels) const
    {
        return labs[Pixel(format, levels[0], levels[1], levels[2])];
    }
};

const PixelSpace &SpaceOf(ColorSetId set)
{
    if (set == ColorSetId::Rgb565) {
        static const PixelSpace space(FormatOf(set));
        return space;
    }
    // This static takes its format from the first call that gets here, so RGB555 must be the only
    // other set passed in. NearestPixel, reached for pixel sets only, sees to that.
    static const PixelSpace space(FormatOf(set));
    return space;
}

// Starting from each channel's nearest level, moves to the best pixel within
// two levels in every channel until none is better. The colour difference
// is not the channel distance, so the answer often lies a level or two off
// the rounded one; a scan of all pixels finds the same for nearly every
// colour and never one visibly closer.
NearestColor NearestPixel(ColorSetId set, qint32 color)
{
    const PixelSpace &space = SpaceOf(set);
    const PixelFormat &f = space.format;
    const ColorTriple lab = LabD50Of(color);
    const std::array<int, 3> bits{f.redBits, f.greenBits, f.blueBits};
    const std::array<int, 3> channels{color & 255, color >> 8 & 255, color >> 16 & 255};
    std::array<int, 3> at{};
    for (std::size_t c = 0; c < 3; ++c) {
        const int top = (1 << bits[c]) - 1;
        // Rounds to the nearest level: 200 in five bits is 200 * 31 / 255 = 24.3, so 24.
        at[c] = std::clamp(int(std::lround(channels[c] * top / 255.0)), 0, top);
    }
    const auto pixel = [&](const std::array<int, 3> &l) { return Pixel(f, l[0], l[1], l[2]); };
    double best = DeltaE2000(lab, space.Lab(at));
    constexpr int kReach = 2;
    for (bool moved = true; moved;) {
        moved = false;
        // The scan stays around this fixed centre, up to 125 pixels, while `at` may change during
        // it.
        const std::array<int, 3> centre = at;
        for (int dr = -kReach; dr <= kReach; ++dr)
            for (int dg = -kReach; dg <= kReach; ++dg)
                for (int db = -kReach; db <= kReach; ++db) {
                    const std::array<int, 3> l{centre[0] + dr, centre[1] + dg, centre[2] + db};
                    bool inside = true;
                    for (std::size_t c = 0; c < 3; ++c)
                        inside &= l[c] >= 0 && l[c] < (1 << bits[c]);
                    if (!inside)
                        continue;
                    const ColorTriple &candidate = space.Lab(l);
                    // Shrinks with best, so a good early find spares most of the costly
                    // differences that follow.
                    if (std::abs(candidate[0] - lab[0]) > kMaxLightnessWeight * best)
                        continue;
                    const double d = DeltaE2000(lab, candidate);
                    // Ties go to the lower pixel.
                    if (d < best || (d == best && pixel(l) < pixel(at))) {
                        // Only a strictly smaller difference starts another round. Ties may still
                        // change `at`, but as best must fall each time, the loop has to end.
                        moved = moved || d < best;
                        best = d;
                        at = l;
                    }
                }
    }
    const quint16 p = pixel(at);
    const qint32 shown = PixelColor(f, p);
    // Measured again from the 8-bit colour, since the summed XYZ behind the stored Lab can differ
    // from a direct conversion in the last bits.
    return {p, {shown, PixelCode(p)}, DeltaE2000(lab, LabD50Of(shown))};
}

} // namespace

QString ColorSetKey(ColorSetId set)
{
    switch (set) {
    case ColorSetId::Css:
        return QStringLiteral("css");
    case ColorSetId::WebSafe:
        return QStringLiteral("web-safe");
    case ColorSetId::Xterm:
        return QStringLiteral("xterm");
    case ColorSetId::Rgb565:
        return QStringLiteral("rgb565");
    case ColorSetId::Rgb555:
        return QStringLiteral("rgb555");
    case ColorSetId::Palette48:
        return QStringLiteral("palette48");
    case ColorSetId::Palette125:
        return QStringLiteral("palette125");
    }
    // Reached only by a value outside the enum.
    return QString();
}

std::optional<ColorSetId> FindColorSet(QStringView key)
{
    for (ColorSetId set : kColorSets)
        if (key.compare(ColorSetKey(set), Qt::CaseInsensitive) == 0)
            return set;
    return std::nullopt;
}

QString ColorSetTitle(ColorSetId set)
{
    switch (set) {
    case ColorSetId::Css:
        return QStringLiteral("CSS Named Colors");
    case ColorSetId::WebSafe:
        return QStringLiteral("Web-Safe Colors");
    case ColorSetId::Xterm:
        return QStringLiteral("xterm 256 Colors");
    case ColorSetId::Rgb565:
        return QStringLiteral("RGB565 (16-bit)");
    case ColorSetId::Rgb555:
        return QStringLiteral("RGB555 (15-bit)");
    case ColorSetId::Palette48:
        return QStringLiteral("48 Color Palette");
    case ColorSetId::Palette125:
        return QStringLiteral("125 Color Palette");
    }
    return QString();
}

// For a table set this builds the table on first use; the pixel sets answer with 2^16 and 2^15 and
// build nothing.
int ColorSetSize(ColorSetId set)
{
    if (set == ColorSetId::Rgb565)
        return 65536;
    if (set == ColorSetId::Rgb555)
        return 32768;
    return int(TableOf(set).entries.size());
}

SetColor ColorSetEntry(ColorSetId set, int index)
{
    // The check is gone in release builds, so the caller must keep the index in range.
    Q_ASSERT(index >= 0 && index < ColorSetSize(set));
    // The bits alone give the colour, so listing a pixel set never fills its large Lab array.
    if (IsPixelSet(set)) {
        const quint16 pixel = quint16(index);
        return {PixelColor(FormatOf(set), pixel), PixelCode(pixel)};
    }
    return TableOf(set).entries[std::size_t(index)].color;
}

NearestColor NearestInSet(ColorSetId set, qint32 color)
{
    if (IsPixelSet(set))
        return NearestPixel(set, color);
    const Table &table = TableOf(set);
    const ColorTriple lab = LabD50Of(color);
    // Outwards from the colour's lightness, both ways, until the lightness
    // alone rules out the rest.
    const auto lightness = [&](std::size_t k) { return table.entries[table.byLightness[k]].lab[0]; };
    const std::size_t n = table.byLightness.size();
    // The first entry at least as light as the colour, or n when all are darker. Entries from here
    // on are taken upwards, those before it downwards.
    std::size_t up =
        std::size_t(std::lower_bound(table.byLightness.begin(), table.byLightness.end(), lab[0],
                                     [&](std::size_t i, double l) { return table.entries[i].lab[0] < l; }) -
                    table.byLightness.begin());
    std::size_t down = up; // the next one down is down - 1
    double best = std::numeric_limits<double>::infinity();
    std::size_t bestIndex = 0;
    while (up < n || down > 0) {
        // A side that has run out counts as infinitely far, so the other is taken; the loop
        // condition rules out both being empty.
        const double upGap = up < n ? lightness(up) - lab[0] : std::numeric_limits<double>::infinity();
        const double downGap =
            down > 0 ? lab[0] - lightness(down - 1) : std::numeric_limits<double>::infinity();
        const bool goUp = upGap <= downGap;
        // The nearer side is already too far, so everything left is too. With best at 2 the walk
        // stops beyond a gap of 3.5. Best starts at infinity, which lets the first entry through.
        if ((goUp ? upGap : downGap) > kMaxLightnessWeight * best)
            break;
        const std::size_t i = table.byLightness[goUp ? up++ : --down];
        const double d = DeltaE2000(lab, table.entries[i].lab);
        // Entries arrive by lightness, not in set order, so a tie must compare indices for the
        // earlier entry to win. Thus pure red in the xterm set gives 9, not 196, which has the
        // same colour.
        if (d < best || (d == best && i < bestIndex)) {
            best = d;
            bestIndex = i;
        }
    }
    // Needs a table with at least one entry.
    return {int(bestIndex), table.entries[bestIndex].color, best};
}

// 0x8410 holds the levels 16, 32 and 16, shown as 132, 130 and 132.
qint32 Rgb565Color(quint16 pixel)
{
    return PixelColor(FormatOf(ColorSetId::Rgb565), pixel);
}

qint32 Rgb555Color(quint16 pixel)
{
    return PixelColor(FormatOf(ColorSetId::Rgb555), quint16(pixel & 0x7FFF));
}

} // namespace tintora
