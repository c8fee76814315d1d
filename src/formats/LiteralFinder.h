#pragma once

#include "formats/LiteralParser.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Finds the colour literals in a text: a line of CSS, a stylesheet, a
// Tailwind config, a source file, a JSON token file or a clipboard's worth of
// any of them. Each literal is read by ParseColorLiteral, so what is found is
// exactly what the parser reads alone.
//
// What counts as a literal in running text:
//   - #rgb #rgba #rrggbb #rrggbbaa, not inside a word (page#top), not after
//     '&' (&#123;), not as a CSS id selector (#fade { ... }, #bad.x, #add:hover);
//   - 0xRRGGBB and 0xAARRGGBB (with u/L suffixes); &HBBGGRR with six digits,
//     other lengths only where a value is expected;
//   - a colour function with its arguments: rgb() hsl() hwb() lab() lch()
//     oklab() oklch() color() (any case), QColor(...), Color(...), vec3(...),
//     UIColor(...), Color.FromArgb(...), Color.rgb(...), new Color(...) and
//     the parser's other code forms, Qt::red; rgb:r/g/b of X11;
//   - a named colour (tomato) where a value is expected (after `prop:` or
//     `name =`), or as the whole of a quoted string ('tomato', "#fff").
// Bare six hex digits and decimal Longs (9234995&) are found only by the
// parser reading a whole text: inside other text they are words and numbers.
//
// The holder of a literal is the name its value is given to:
//   --brand-500: #...;          CustomProperty "brand-500"
//   $accent: ...;               SassVariable   "accent"
//   @accent: ...;               LessVariable   "accent"
//   primary: '#...' / "primary": "#..." / 500: '#...'   Key "primary"
//   .btn { background: #fff }   Property       "background" (inside a CSS rule)
//   val accent = Color(0xFF...) Assignment     "accent" (also `accent: Color = ...`)
// Keys of the blocks around it are its groups, outermost first: in
// `colors: { brand: { 500: '#...' } }` the literal's name is "500" and its
// groups are "colors", "brand". A value ends at ';', '{', '}' or the end of
// its line (a value still open in parentheses goes on).
//
// Comments (/* */, //, <!-- -->) hold no holders and no named colours; other
// literals in them are found and marked inComment.
//
// Cost: one pass over the text, so time is linear in its length. Each
// candidate costs a bounded amount on top (a function's arguments are looked
// for within kMaxLiteralLength characters, a string's end within its line
// and kMaxStringLength), whatever the input: binary data, one huge line,
// unbalanced quotes or parentheses. Memory is the literals found plus the
// keys of at most kMaxGroupDepth open blocks. A text longer than 2^31 - 1
// characters is read up to there.
namespace tintora
{

enum class LiteralHolder {
    None,
    CustomProperty,
    SassVariable,
    LessVariable,
    Key,
    Property,
    Assignment,
};

struct FoundLiteral {
    int begin = 0; // [begin, end) in the text
    int end = 0;
    ParsedColor color;
    QString name; // the holder's name, without --, $ or @; empty when none
    LiteralHolder holder = LiteralHolder::None;
    QStringList groups;
    bool inComment = false;
};

struct LiteralSearch {
    QList<FoundLiteral> literals; // in the order of the text, never overlapping
    // The first thing that looked like a literal but was refused, e.g.
    // rgb(255, 0%, 0) or a value #12345: what a caller may tell the user when
    // nothing was found. refusedBegin is -1 when there was none.
    int refusedBegin = -1;
    int refusedEnd = -1;
    QString refusal;      // "the comma form cannot mix numbers and percentages"
    bool complete = true; // false when the search stopped at maxLiterals
};

inline constexpr int kMaxLiteralLength = 400;
inline constexpr int kMaxStringLength = 512;
inline constexpr int kMaxGroupDepth = 32;

LiteralSearch FindColorLiterals(QStringView text, int maxLiterals = 1 << 20);

// "rgb(255, 0%, 0): the comma form cannot mix numbers and percentages" for
// the search's refusal; empty when there was none.
QString RefusalMessage(QStringView text, const LiteralSearch &search);

} // namespace tintora
