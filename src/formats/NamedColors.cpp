/*
 * Keeps two constant tables of color names, one for CSS and one for Qt, and finds a value by name
 * without regard to ASCII case. Both lookups go through Find, which does a binary search on the
 * CSS table and a plain scan on the Qt table, with CompareFolded as the one definition of order
 * and equality. Values are 0x00BBGGRR without alpha, and an unknown name gives an empty optional.
 * Nothing here changes at run time or allocates memory.
 */
#include "formats/NamedColors.h"

#include <algorithm>
#include <iterator>

namespace tintora
{

namespace
{

// CSS Color 4's named colours, sorted, as 0x00BBGGRR.
constexpr NamedColor kCssNames[] = {
    {"aliceblue", 0xFFF8F0},
    {"antiquewhite", 0xD7EBFA},
    {"aqua", 0xFFFF00},
    {"aquamarine", 0xD4FF7F},
    {"azure", 0xFFFFF0},
    {"beige", 0xDCF5F5},
    {"bisque", 0xC4E4FF},
    {"black", 0x000000},
    {"blanchedalmond", 0xCDEBFF},
    {"blue", 0xFF0000},
    {"blueviolet", 0xE22B8A},
    {"brown", 0x2A2AA5},
    {"burlywood", 0x87B8DE},
    {"cadetblue", 0xA09E5F},
    {"chartreuse", 0x00FF7F},
    {"chocolate", 0x1E69D2},
    {"coral", 0x507FFF},
    {"cornflowerblue", 0xED9564},
    {"cornsilk", 0xDCF8FF},
    {"crimson", 0x3C14DC},
    {"cyan", 0xFFFF00},
    {"darkblue", 0x8B0000},
    {"darkcyan", 0x8B8B00},
    {"darkgoldenrod", 0x0B86B8},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0x6BB7BD},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x2F6B55},
    {"darkorange", 0x008CFF},
    {"darkorchid", 0xCC3299},
    {"darkred", 0x00008B},
    {"darksalmon", 0x7A96E9},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x8B3D48},
    {"darkslategray", 0x4F4F2F},
    {"darkslategrey", 0x4F4F2F},
    {"darkturquoise", 0xD1CE00},
    {"darkviolet", 0xD30094},
    {"deeppink", 0x9314FF},
    {"deepskyblue", 0xFFBF00},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0xFF901E},
    {"firebrick", 0x2222B2},
    {"floralwhite", 0xF0FAFF},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xFFF8F8},
    {"gold", 0x00D7FF},
    {"goldenrod", 0x20A5DA},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0x2FFFAD},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xB469FF},
    {"indianred", 0x5C5CCD},
    {"indigo", 0x82004B},
    {"ivory", 0xF0FFFF},
    {"khaki", 0x8CE6F0},
    {"lavender", 0xFAE6E6},
    {"lavenderblush", 0xF5F0FF},
    {"lawngreen", 0x00FC7C},
    {"lemonchiffon", 0xCDFAFF},
    {"lightblue", 0xE6D8AD},
    {"lightcoral", 0x8080F0},
    {"lightcyan", 0xFFFFE0},
    {"lightgoldenrodyellow", 0xD2FAFA},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xC1B6FF},
    {"lightsalmon", 0x7AA0FF},
    {"lightseagreen", 0xAAB220},
    {"lightskyblue", 0xFACE87},
    {"lightslategray", 0x998877},
    {"lightslategrey", 0x998877},
    {"lightsteelblue", 0xDEC4B0},
    {"lightyellow", 0xE0FFFF},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xE6F0FA},
    {"magenta", 0xFF00FF},
    {"maroon", 0x000080},
    {"mediumaquamarine", 0xAACD66},
    {"mediumblue", 0xCD0000},
    {"mediumorchid", 0xD355BA},
    {"mediumpurple", 0xDB7093},
    {"mediumseagreen", 0x71B33C},
    {"mediumslateblue", 0xEE687B},
    {"mediumspringgreen", 0x9AFA00},
    {"mediumturquoise", 0xCCD148},
    {"mediumvioletred", 0x8515C7},
    {"midnightblue", 0x701919},
    {"mintcream", 0xFAFFF5},
    {"mistyrose", 0xE1E4FF},
    {"moccasin", 0xB5E4FF},
    {"navajowhite", 0xADDEFF},
    {"navy", 0x800000},
    {"oldlace", 0xE6F5FD},
    {"olive", 0x008080},
    {"olivedrab", 0x238E6B},
    {"orange", 0x00A5FF},
    {"orangered", 0x0045FF},
    {"orchid", 0xD670DA},
    {"palegoldenrod", 0xAAE8EE},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xEEEEAF},
    {"palevioletred", 0x9370DB},
    {"papayawhip", 0xD5EFFF},
    {"peachpuff", 0xB9DAFF},
    {"peru", 0x3F85CD},
    {"pink", 0xCBC0FF},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xE6E0B0},
    {"purple", 0x800080},
    {"rebeccapurple", 0x993366},
    {"red", 0x0000FF},
    {"rosybrown", 0x8F8FBC},
    {"royalblue", 0xE16941},
    {"saddlebrown", 0x13458B},
    {"salmon", 0x7280FA},
    {"sandybrown", 0x60A4F4},
    {"seagreen", 0x578B2E},
    {"seashell", 0xEEF5FF},
    {"sienna", 0x2D52A0},
    {"silver", 0xC0C0C0},
    {"skyblue", 0xEBCE87},
    {"slateblue", 0xCD5A6A},
    {"slategray", 0x908070},
    {"slategrey", 0x908070},
    {"snow", 0xFAFAFF},
    {"springgreen", 0x7FFF00},
    {"steelblue", 0xB48246},
    {"tan", 0x8CB4D2},
    {"teal", 0x808000},
    {"thistle", 0xD8BFD8},
    {"tomato", 0x4763FF},
    {"turquoise", 0xD0E040},
    {"violet", 0xEE82EE},
    {"wheat", 0xB3DEF5},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0x00FFFF},
    {"yellowgreen", 0x32CD9A},
};

// Qt::GlobalColor. color0 and color1 are the bitmap pixel values 0 and 1,
// which QColor shows as white and black.
constexpr NamedColor kQtGlobals[] = {
    {"black", 0x000000},     {"blue", 0xFF0000},        {"color0", 0xFFFFFF},    {"color1", 0x000000},
    {"cyan", 0xFFFF00},      {"darkBlue", 0x800000},    {"darkCyan", 0x808000},  {"darkGray", 0x808080},
    {"darkGreen", 0x008000}, {"darkMagenta", 0x800080}, {"darkRed", 0x000080},   {"darkYellow", 0x008080},
    {"gray", 0xA4A0A0},      {"green", 0x00FF00},       {"lightGray", 0xC0C0C0}, {"magenta", 0xFF00FF},
    {"red", 0x0000FF},       {"transparent", 0x000000}, {"white", 0xFFFFFF},     {"yellow", 0x00FFFF},
};

// Folds A to Z only and leaves other characters alone. The Kelvin sign U+212A, which full Unicode
// folding turns into k, therefore does not match the k of "black".
char16_t Lower(char16_t c)
{
    return c >= 'A' && c <= 'Z' ? char16_t(c + ('a' - 'A')) : c;
}

// <0, 0 or >0 as `name` sorts before, equal to or after `key`, ignoring ASCII case.
int CompareFolded(QStringView name, const char *key)
{
    // Declared outside the loop because its final value shows which of the two strings ended
    // first.
    qsizetype i = 0;
    for (; i < name.size() && key[i]; ++i) {
        const char16_t a = Lower(name[i].unicode());
        // Goes through unsigned char so that a byte above 0x7F would not be sign-extended into a
        // wrong char16_t where char is signed.
        const char16_t b = Lower(char16_t(static_cast<unsigned char>(key[i])));
        if (a != b)
            return a < b ? -1 : 1;
    }
    // The key ended first, so the name is longer and sorts after it: "blueviolet" against "blue"
    // gives 1. A name with a NUL inside ends up here too and does not match the shorter key.
    if (i < name.size())
        return 1;
    // The name is used up. "dark" against "darkred" gives -1, and so does an empty name against
    // any key in the tables; 0 means that both ended together.
    return key[i] ? -1 : 0;
}

// Pass sorted as true only for a table in ascending CompareFolded order. An entry out of place
// would make the binary search miss names that are in the table.
std::optional<qint32> Find(std::span<const NamedColor> table, QStringView name, bool sorted)
{
    if (sorted) {
        // The predicate holds while an entry sorts before the name, so the search stops at the
        // first entry that is equal or greater.
        const auto it =
            std::lower_bound(table.begin(), table.end(), name,
                             [](const NamedColor &c, QStringView n) { return CompareFolded(n, c.name) > 0; });
        // That entry need not be a match: "darkpink" stops at "darkred", and the comparison
        // rejects it. "zebra" sorts after the last entry and yields end(), which must not be
        // dereferenced, so that test comes first.
        if (it != table.end() && CompareFolded(name, it->name) == 0)
            return it->value;
        return std::nullopt;
    }
    // The order of the table does not matter here.
    for (const NamedColor &c : table)
        if (CompareFolded(name, c.name) == 0)
            return c.value;
    return std::nullopt;
}

} // namespace

// The span refers to a constant array that lives as long as the program, so it may be kept. Names
// are unique but values are not: aqua and cyan are both 0xFFFF00, so a search by value can find
// more than one name.
std::span<const NamedColor> CssNamedColors()
{
    return kCssNames;
}

// Depends on kCssNames staying sorted, so a new name has to go into its alphabetical place.
// "transparent" is not in the table; ParseNamed handles it before calling this.
std::optional<qint32> FindCssNamedColor(QStringView name)
{
    return Find(kCssNames, name, true);
}

// Names keep Qt's mixed case for display. The entry for transparent has the same value as black,
// 0x000000, as a NamedColor value has no room for alpha; whoever needs the difference must go by
// the name.
std::span<const NamedColor> QtGlobalColors()
{
    return kQtGlobals;
}

// Case is ignored here as well, so "darkblue" finds darkBlue. The tables are not interchangeable:
// darkGray is 0x808080 here but 0xA9A9A9 in the CSS table.
std::optional<qint32> FindQtGlobalColor(QStringView name)
{
    return Find(kQtGlobals, name, false);
}

} // namespace tintora
