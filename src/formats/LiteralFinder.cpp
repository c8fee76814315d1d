/*
 * Walks a text once from left to right and collects the spans ParseColorLiteral accepts, with the
 * name and blocks they belong to. Run looks at the character at pos_ and hands over to a handler,
 * which moves pos_ on. Names travel in two steps: a word, a quoted string or a variable name waits
 * in pending_, and a following ':' or '=' turns it into holder_, which Take copies into the
 * literals it finds. Line ends, ';', commas, braces and closing parentheses can end the holder,
 * while braces also change blocks_, from which groups_ is rebuilt. Comments and strings are index
 * ranges that handlers compare with pos_, so their contents run through the same loop.
 */
#include "formats/LiteralFinder.h"

#include "formats/LiteralForms.h"
#include "formats/NamedColors.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace tintora
{

namespace
{

using namespace literal;

bool IsWordChar(char16_t c)
{
    return IsAsciiLetter(c) || IsDigit(c) || c == '_';
}

// Characters of CSS names and of our identifiers: brand-500, background-color.
bool IsNameChar(char16_t c)
{
    return IsWordChar(c) || c == '-';
}

bool IsNameStart(char16_t c)
{
    return IsAsciiLetter(c) || c == '_';
}

bool IsLineEnd(char16_t c)
{
    return c == '\n' || c == '\r';
}

// The first name counts as a part, so up to seven qualified names follow it.
constexpr int kMaxChainParts = 8;
constexpr int kMaxNameLookup = 24; // longer than any colour name
constexpr int kMaxX11Length = 48;  // rgb:ffff/ffff/ffff and a float form
// Keeps a long run of blanks from being scanned again for each token before it; a character
// further away counts as absent.
constexpr int kMaxBlankLookahead = 64;

// Good for one search: Run moves the result out at its end. It holds a view of the text, which
// must outlive it.
class Finder
{
  public:
    // Indices are int throughout, so the length is cut to what an int can hold.
    Finder(QStringView text, int maxLiterals)
        : text_(text), data_(text.utf16()),
          n_(int(std::min<qsizetype>(text.size(), std::numeric_limits<int>::max()))), max_(maxLiterals)
    {
    }

    LiteralSearch Run();

  private:
    // The name that values are currently given to. It is replaced as a whole, never merged with
    // the one before.
    struct Holder {
        bool active = false;
        QString name;
        LiteralHolder kind = LiteralHolder::None;
        // The depth at which the name was set: a ')' that goes below it ends the holder, and a
        // line end above it does not.
        int parenDepth = 0;
        // Decides what a line end and a '{' mean: in `brand: {` nothing was seen yet, so brand
        // names the block.
        bool valueSeen = false;
        bool typeOnly = false; // only a type (`: Color`) since the colon
        int stringBegin = -1;  // the string it was named in (style="color: red")
    };
    // A name that becomes a holder if ':' or '=' follows. [begin, end) leaves out quotes, '$', '@'
    // and '--'.
    struct Pending {
        bool set = false;
        int begin = 0;
        int end = 0;
        LiteralHolder kind = LiteralHolder::Key;
        bool quoted = false;
    };
    // Blocks without a name are stored too, so that a '}' removes the block its own '{' opened.
    struct Block {
        QString name;
        bool rule = false; // a CSS rule or a code block, not an object
    };

    // Reads outside the text give NUL, so handlers can look behind and ahead without bounds checks
    // of their own.
    char16_t At(int i) const { return i >= 0 && i < n_ ? data_[i] : u'\0'; }
    // Goes by position: the comment is over as soon as pos_ reaches commentEnd_, with no step to
    // leave it.
    bool InComment() const { return pos_ < commentEnd_; }
    bool InValue() const { return holder_.active && !InComment(); }
    bool Full() const { return int(result_.literals.size()) >= max_; }

    // The next character after blanks on the same line: its index, or -1.
    int NextOnLineAt(int from) const;
    char16_t NextOnLine(int from) const
    {
        const int i = NextOnLineAt(from);
        return i < 0 ? u'\0' : data_[i];
    }
    void ClearHolder() { holder_ = Holder{}; }
    void SetHolderFromPending(bool assignment);
    void ValueToken(bool typeLike);
    void UpdateGroups();

    // Parses [begin, end) as a literal; adds it when it reads, notes the
    // refusal otherwise. Returns whether it read.
    bool Take(int begin, int end, bool noteRefusal);
    void Refuse(int begin, int end, const QString &error);

    void Blank();
    bool Comment();
    void Quote();
    void Hash();
    void Number();
    void Ampersand();
    void Variable(LiteralHolder kind, int nameBegin);
    void Word();
    bool Call(int begin, int parenPos);
    void Colon();
    void Equals();
    void OpenBrace();
    void CloseBrace();

    QStringView text_;
    const char16_t *data_;
    int n_;
    int max_;
    int pos_ = 0;
    int commentEnd_ = -1;
    int stringBegin_ = -1; // the string being read: its contents' first index
    int stringEnd_ = -1;   // and its closing quote
    int parenDepth_ = 0;
    // The first character of the last token outside comments and strings; OpenBrace tells an
    // object from a rule by it. After `=>` it is '='.
    char16_t lastSignificant_ = 0;
    Holder holder_;
    Pending pending_;
    std::vector<Block> blocks_;
    int deeperBlocks_ = 0; // open beyond kMaxGroupDepth
    // The names in blocks_, kept ready because Take copies them into each literal.
    QStringList groups_;
    LiteralSearch result_;
};

int Finder::NextOnLineAt(int from) const
{
    for (int i = from; i < n_ && i < from + kMaxBlankLookahead; ++i) {
        const char16_t c = data_[i];
        if (IsLineEnd(c))
            return -1;
        if (!IsBlank(c))
            return i;
    }
    return -1;
}

// Must run after each change to blocks_, or literals would carry the groups of a block already
// left.
void Finder::UpdateGroups()
{
    groups_.clear();
    for (const Block &b : blocks_)
        if (!b.name.isEmpty())
            groups_ << b.name;
}

void Finder::Refuse(int begin, int end, const QString &error)
{
    // The first refusal stays. Real positions are not negative, so refusedBegin serves as the
    // flag.
    if (result_.refusedBegin >= 0)
        return;
    result_.refusedBegin = begin;
    result_.refusedEnd = end;
    result_.refusal = error;
}

// Leaves pos_ to the caller and keeps the holder, so in `a: #fff #000` both colours get the name
// a.
bool Finder::Take(int begin, int end, bool noteRefusal)
{
    const QStringView span = text_.sliced(begin, end - begin);
    const ParseResult r = ParseColorLiteral(span);
    if (!r.ok) {
        if (noteRefusal)
            Refuse(begin, end, r.error);
        return false;
    }
    FoundLiteral found;
    found.begin = begin;
    found.end = end;
    found.color = r.color;
    // By its start: a literal that ends a line comment ends where the comment does.
    found.inComment = begin < commentEnd_;
    if (InValue()) {
        found.name = holder_.name;
        found.holder = holder_.kind;
        holder_.valueSeen = true;
        holder_.typeOnly = false;
    }
    found.groups = groups_;
    result_.literals.append(std::move(found));
    // A word before the literal can no longer be the key of a ':' that comes after it.
    pending_.set = false;
    return true;
}

// Uses up pending_, so one name makes one holder.
void Finder::SetHolderFromPending(bool assignment)
{
    const Pending p = pending_;
    pending_.set = false;
    Holder h;
    h.active = true;
    h.kind = p.kind;
    // Only a plain key changes its kind: `accent =` becomes an assignment and `color:` directly
    // inside a rule a property, while quoted keys and names with a sigil stay what they were.
    if (assignment && p.kind == LiteralHolder::Key)
        h.kind = LiteralHolder::Assignment;
    else if (p.kind == LiteralHolder::Key && !p.quoted && !blocks_.empty() && blocks_.back().rule)
        h.kind = LiteralHolder::Property;
    h.name = text_.sliced(p.begin, p.end - p.begin).toString();
    h.parenDepth = parenDepth_;
    h.typeOnly = !assignment;
    // Ties the name to the string it stands in. Word compares it, so red counts in style="color:
    // red" but not in `a: "some red"`, where a was named outside the string.
    h.stringBegin = stringEnd_ >= 0 ? stringBegin_ : -1;
    holder_ = h;
}

// Notes that the holder has received something. typeLike is true for what may still be part of a
// type, so that in `accent: Color = ...` the '=' can tell that no value has come yet.
void Finder::ValueToken(bool typeLike)
{
    if (!holder_.active)
        return;
    holder_.valueSeen = true;
    if (!typeLike)
        holder_.typeOnly = false;
}

void Finder::Blank()
{
    // A line end closes the holder only after a value and outside parentheses opened since. So
    // `a:` may have its value on the next line, and a gradient may spread its arguments over
    // several.
    if (IsLineEnd(data_[pos_]) && holder_.active && holder_.valueSeen && parenDepth_ <= holder_.parenDepth &&
        !InComment())
        ClearHolder();
    // A name and its ':' or '=' must share a line.
    if (IsLineEnd(data_[pos_]))
        pending_.set = false;
    ++pos_;
}

// Starts a comment at pos_ when one starts there.
bool Finder::Comment()
{
    const char16_t c = data_[pos_];
    const char16_t next = At(pos_ + 1);
    int end = -1;
    int skip = 2;
    if (c == '/' && next == '*') {
        const qsizetype close = text_.first(n_).indexOf(u"*/", pos_ + 2);
        end = close < 0 ? n_ : int(close) + 2;
    } else if (c == '/' && next == '/' && At(pos_ - 1) != ':') {
        // The ':' test keeps the slashes after a URL scheme from opening a comment. The line end
        // stays outside the comment, so Blank can still close the holder there.
        end = pos_ + 2;
        while (end < n_ && !IsLineEnd(data_[end]))
            ++end;
    } else if (c == '<' && next == '!' && At(pos_ + 2) == '-' && At(pos_ + 3) == '-') {
        const qsizetype close = text_.first(n_).indexOf(u"-->", pos_ + 4);
        end = close < 0 ? n_ : int(close) + 3;
        skip = 4;
    }
    if (end < 0)
        return false;
    // Only the opening is skipped. The contents go back through Run, which is how literals in
    // comments are found.
    commentEnd_ = end;
    pos_ += skip;
    return true;
}

// Handles three cases in turn: the closing quote of the string being read, another quote inside
// it, and a new string. A new string is tried as one literal first; otherwise it is entered and
// its contents are scanned as running text.
void Finder::Quote()
{
    const char16_t q = data_[pos_];
    if (stringEnd_ == pos_) {
        // The string's end: a string followed by ':' is a key ("primary": ...).
        const int begin = stringBegin_;
        stringBegin_ = stringEnd_ = -1;
        ++pos_;
        const int colon = NextOnLineAt(pos_);
        if (colon >= 0 && data_[colon] == ':' && At(colon + 1) != ':') {
            // pos_ is already past the quote, so pos_ - 1 leaves it out. This overwrites what
            // words inside the string left pending: "brand main": gives the key brand main, not
            // main.
            pending_ = {true, begin, pos_ - 1, LiteralHolder::Key, true};
        } else {
            pending_.set = false;
            ValueToken(false);
        }
        return;
    }
    if (stringEnd_ >= 0) { // another quote inside a string
        ++pos_;
        return;
    }
    int close = -1;
    for (int i = pos_ + 1; i < n_ && i <= pos_ + kMaxStringLength; ++i) {
        const char16_t c = data_[i];
        if (IsLineEnd(c))
            break;
        // An escaped character cannot close the string, so both are stepped over.
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == q) {
            close = i;
            break;
        }
    }
    if (close < 0) { // an apostrophe, or a string longer than any literal
        ++pos_;
        return;
    }
    // The whole string a literal: '#fff', "tomato", 'rgb(0 0 0)'. Bare digit
    // forms (123456, 9234995&, decade) are numbers and words here.
    int b = pos_ + 1;
    int e = close;
    while (b < e && IsBlank(data_[b]))
        ++b;
    while (e > b && IsBlank(data_[e - 1]))
        --e;
    // Six hex digits without '#', such as 'decade', are left to the scan of the contents.
    bool bare = e - b == 6;
    for (int i = b; bare && i < e; ++i)
        bare = HexDigitValue(data_[i]) >= 0;
    // '12px' is not tried as a colour, but a string that starts with 0x is.
    const bool digitForm = b < e && IsDigit(data_[b]) && !(At(b + 1) == 'x' || At(b + 1) == 'X');
    // A string before ':' is a key even if it names a colour, as in "red": 1.
    const bool follows = NextOnLine(close + 1) == ':';
    // Most strings are no colours, so a failure here is not noted as a refusal.
    if (b < e && !bare && !digitForm && !follows && Take(b, e, false)) {
        pos_ = close + 1;
        return;
    }
    // From here on stringEnd_ marks the string as open; reaching that index brings Quote back to
    // its first case.
    stringBegin_ = pos_ + 1;
    stringEnd_ = close;
    ++pos_;
}

void Finder::Hash()
{
    const int begin = pos_;
    const char16_t before = At(begin - 1);
    int end = begin + 1;
    // Reads up to nine digits, the ninth to tell a value that is too long. With a tenth, the next
    // character is a name character and the whole word is skipped below.
    while (end < n_ && end - begin <= 9 && HexDigitValue(data_[end]) >= 0)
        ++end;
    const int digits = end - begin - 1;
    // page.html#top, /#abc, &#123; are no colours.
    if (IsWordChar(before) || before == '&' || before == '#' || before == '/' || IsNameChar(At(end)) ||
        digits == 0) {
        pos_ = end;
        while (pos_ < n_ && IsNameChar(data_[pos_]))
            ++pos_;
        ValueToken(false);
        return;
    }
    // Moved before the selector test, so that its early return still leaves the '#' behind.
    pos_ = end;
    if (!InValue()) {
        // #fade { }, #bad.x, #add:hover, #dad[href] are CSS selectors.
        const char16_t after = At(end);
        if (NextOnLine(end) == '{' || after == '[' ||
            ((after == '.' || after == ':') && IsNameStart(At(end + 1))))
            return;
    }
    // A wrong count is reported only where a value is expected: `a: #12345` is refused, while a
    // lone #12345 in prose is passed over.
    if (digits == 3 || digits == 4 || digits == 6 || digits == 8)
        Take(begin, end, true);
    else if (InValue())
        Refuse(begin, end,
               QStringLiteral("a hex color has 3, 4, 6 or 8 digits, not %1")
                   .arg(digits > 8 ? QStringLiteral("more than 8") : QString::number(digits)));
    ValueToken(false);
}

void Finder::Number()
{
    const int begin = pos_;
    // Digits that continue a word or follow a '.' start neither a hex literal nor a key.
    const bool boundary = !IsWordChar(At(begin - 1)) && At(begin - 1) != '.';
    if (boundary && data_[begin] == '0' && (At(begin + 1) == 'x' || At(begin + 1) == 'X')) {
        int end = begin + 2;
        while (end < n_ && end - begin <= 18 && HexDigitValue(data_[end]) >= 0)
            ++end;
        const int digits = end - begin - 2;
        int suffixEnd = end;
        // Allows up to three suffix letters, as in 0xFF8800ul.
        while (suffixEnd < n_ && suffixEnd - end < 3 &&
               (data_[suffixEnd] == 'u' || data_[suffixEnd] == 'U' || data_[suffixEnd] == 'l' ||
                data_[suffixEnd] == 'L'))
            ++suffixEnd;
        // Any other length falls through to the scan below, which starts again at begin and takes
        // the whole token as a plain number.
        if ((digits == 6 || digits == 8) && !IsNameChar(At(suffixEnd)) && At(suffixEnd) != '.') {
            pos_ = suffixEnd;
            Take(begin, suffixEnd, false);
            ValueToken(false);
            return;
        }
    }
    // Letters and dots belong to the token, so 12px or 1.5em is passed in one step; allDigits
    // remembers whether it can be a key.
    int end = begin;
    bool allDigits = true;
    while (end < n_ && (IsWordChar(data_[end]) || data_[end] == '.')) {
        allDigits = allDigits && IsDigit(data_[end]);
        ++end;
    }
    pos_ = end;
    // 500: '#...' in a Tailwind palette.
    if (boundary && allDigits && !InComment() && NextOnLine(end) == ':' && At(end + 1) != ':') {
        pending_ = {true, begin, end, LiteralHolder::Key};
        return;
    }
    pending_.set = false;
    ValueToken(false);
}

void Finder::Ampersand()
{
    const int begin = pos_;
    // If no literal follows, just the '&' is consumed and the rest is scanned anew; Hash then sees
    // the '&' before a '#'.
    ++pos_;
    if (!(At(begin + 1) == 'H' || At(begin + 1) == 'h') || IsWordChar(At(begin - 1)) || At(begin - 1) == '&')
        return;
    int end = begin + 2;
    while (end < n_ && end - begin <= 11 && HexDigitValue(data_[end]) >= 0)
        ++end;
    const int digits = end - begin - 2;
    // The closing '&' is Visual Basic's type character for Long and part of the literal.
    if (At(end) == '&')
        ++end;
    if (digits < 1 || digits > 8 || IsNameChar(At(end)))
        return;
    pos_ = end;
    // Six digits are tried anywhere. Other lengths are tried, and refusals noted, only inside a
    // value.
    if (digits == 6 || InValue())
        Take(begin, end, InValue());
    ValueToken(false);
}

// nameBegin is past the sigil, so the stored name has none. A use such as var(--brand) has no ':'
// after it and counts as a value.
void Finder::Variable(LiteralHolder kind, int nameBegin)
{
    int end = nameBegin;
    while (end < n_ && IsNameChar(data_[end]))
        ++end;
    pos_ = end;
    if (InComment())
        return;
    if (NextOnLine(end) == ':' && At(end + 1) != ':') {
        pending_ = {true, nameBegin, end, kind};
        return;
    }
    pending_.set = false;
    ValueToken(false);
}

// A colour call from `begin` whose '(' is at parenPos: its arguments end at
// the matching ')' within kMaxLiteralLength characters.
bool Finder::Call(int begin, int parenPos)
{
    // Nested parentheses are counted, so rgb(var(--x), 0, 0) ends at the outer ')'.
    int depth = 0;
    const int limit = std::min(n_, begin + kMaxLiteralLength);
    int i = parenPos;
    for (; i < limit; ++i) {
        const char16_t c = data_[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth == 0) {
                // On failure pos_ stays where the caller put it, and the arguments are then
                // scanned on their own.
                if (Take(begin, i + 1, true)) {
                    pos_ = i + 1;
                    return true;
                }
                return false;
            }
        } else if (c == ';' || c == '{' || c == '}') {
            break;
        }
    }
    // Trims blanks from the reported span but keeps at least the name and its '('.
    while (i > parenPos + 1 && IsBlank(data_[i - 1]))
        --i;
    Refuse(begin, std::max(i, parenPos + 1), QStringLiteral("')' is missing"));
    return false;
}

// Reads a name with its qualifiers and tries the readings in a fixed order: `new` call, call, X11
// form, scoped name, member, key, colour name. Each reading that applies returns, so a later one
// can rely on the earlier ones having been ruled out.
void Finder::Word()
{
    const int begin = pos_;
    const char16_t before = At(begin - 1);
    // The name and what it is qualified with: Color.FromArgb, Qt::red,
    // System.Drawing.Color.FromArgb.
    int end = begin;
    while (end < n_ && IsNameChar(data_[end]))
        ++end;
    // Comparing end with this later tells a single name from a qualified one.
    const int firstEnd = end;
    bool scoped = false;
    for (int parts = 1; parts < kMaxChainParts; ++parts) {
        if (At(end) == '.' && IsNameStart(At(end + 1))) {
            ++end;
        } else if (At(end) == ':' && At(end + 1) == ':' && IsNameStart(At(end + 2))) {
            end += 2;
            scoped = true;
        } else {
            break;
        }
        while (end < n_ && IsNameChar(data_[end]))
            ++end;
    }
    const QStringView chain = text_.sliced(begin, end - begin);
    // A name after a '.' belongs to something already read, as in foo().rgb(1, 2, 3), and is not
    // taken as a colour call.
    const bool member = before == '.';

    // new Color(...), new java.awt.Color(...).
    if (chain == u"new" && IsBlank(At(end))) {
        int k = end;
        while (k < n_ && k - end < kMaxBlankLookahead && IsBlank(data_[k]) && !IsLineEnd(data_[k]))
            ++k;
        int callEnd = k;
        while (callEnd < n_ && (IsNameChar(data_[callEnd]) || data_[callEnd] == '.') &&
               callEnd - k < kMaxLiteralLength)
            ++callEnd;
        if (At(callEnd) == '(' && IsNameStart(At(k)) &&
            IsColorCallName(text_.sliced(begin, callEnd - begin))) {
            // If the call does not read, just `new` is consumed and the type name is scanned next
            // as a word.
            pos_ = end;
            if (Call(begin, callEnd)) {
                ValueToken(false);
                return;
            }
        }
    }
    if (At(end) == '(') {
        // pos_ rests on the '(', so when this is no colour call its arguments are still searched:
        // foo(#fff) gives #fff.
        pos_ = end;
        if (!member && IsColorCallName(chain) && Call(begin, end)) {
            ValueToken(false);
            return;
        }
        pending_.set = false;
        ValueToken(false);
        return;
    }
    pos_ = end;
    // rgb:33/e6/8c of X11; rgb: 12 in a YAML file is a key.
    if (end == firstEnd && At(end) == ':' && (EqualsFolded(chain, "rgb") || EqualsFolded(chain, "rgbi")) &&
        (HexDigitValue(At(end + 1)) >= 0 || At(end + 1) == '.')) {
        int x = end + 1;
        while (x < n_ && x - begin < kMaxX11Length &&
               (HexDigitValue(data_[x]) >= 0 || data_[x] == '/' || data_[x] == '.'))
            ++x;
        // When the span does not read, pos_ stays on the ':' and the name can still become a key.
        if (!IsNameChar(At(x)) && Take(begin, x, false)) {
            pos_ = x;
            ValueToken(false);
            return;
        }
    }
    if (scoped) {
        // Other scoped names, such as ns::red, are values but not tried as colours.
        if (!member && chain.startsWith(u"Qt::"))
            Take(begin, end, false);
        pending_.set = false;
        ValueToken(false);
        return;
    }
    if (end != firstEnd || member) {
        // Me.BackColor = &H8CE633, this.color = '#fff': the member holds it.
        int last = end;
        // Walks back to the last separator, so BackColor alone is the name in `Me.BackColor =`.
        while (last > begin && IsNameChar(data_[last - 1]))
            --last;
        const char16_t next = NextOnLine(end);
        if (!member && !InComment() && next == '=' && last < end)
            pending_ = {true, last, end, LiteralHolder::Key};
        else
            pending_.set = false;
        ValueToken(false);
        return;
    }
    if (InComment())
        return;
    const char16_t next = NextOnLine(end);
    const bool colon = next == ':' && !(At(end) == ':' && At(end + 1) == ':');
    // Returns before the colour test below, so red in `red: '#f00'` is a key. The word still
    // counts as type-like for an outer holder, as Color does in `accent: Color = ...`.
    if (colon || next == '=') {
        pending_ = {true, begin, end, LiteralHolder::Key};
        ValueToken(true);
        return;
    }
    pending_ = {true, begin, end, LiteralHolder::Key};
    // A name inside a string is only a colour as the whole string.
    if (InValue() && (stringEnd_ < 0 || holder_.stringBegin == stringBegin_) &&
        chain.size() <= kMaxNameLookup &&
        (FindCssNamedColor(chain) || chain.compare(u"transparent", Qt::CaseInsensitive) == 0)) {
        Take(begin, end, false);
        return;
    }
    ValueToken(true);
}

void Finder::Colon()
{
    ++pos_;
    // Both colons go at once, so the second cannot make a holder of the name before `::`.
    if (At(pos_) == ':') {
        ++pos_;
        pending_.set = false;
        return;
    }
    if (InComment())
        return;
    // The nearest name wins: in `a: b: #fff` the literal belongs to b.
    if (pending_.set) {
        SetHolderFromPending(false);
        return;
    }
    ValueToken(false);
}

void Finder::Equals()
{
    const char16_t before = At(pos_ - 1);
    const char16_t after = At(pos_ + 1);
    ++pos_;
    if (InComment())
        return;
    // Comparisons, `=>` and `=~` assign nothing. Both characters are consumed; the third '=' of
    // `===` is caught by looking at the one before it.
    if (after == '=' || after == '>' || after == '~' || before == '=' || before == '!' || before == '<' ||
        before == '>') {
        if (after == '=' || after == '>' || after == '~')
            ++pos_;
        pending_.set = false;
        ValueToken(false);
        return;
    }
    // accent: Color = Color(...) keeps its name.
    if (holder_.active && holder_.typeOnly && holder_.kind != LiteralHolder::Assignment) {
        pending_.set = false;
        holder_.typeOnly = false;
        // The value starts now, so what came before was a type. The reset lets `theme: Theme = {`
        // name its block theme.
        holder_.valueSeen = false;
        return;
    }
    if (pending_.set) {
        SetHolderFromPending(true);
        return;
    }
    ValueToken(false);
}

void Finder::OpenBrace()
{
    ++pos_;
    Block block;
    // In `brand: {` the holder is still without a value and names the block. In `a:hover {` hover
    // was already seen, so the block has no name and the character before it makes it a rule.
    if (holder_.active && !holder_.valueSeen)
        block.name = holder_.name;
    else
        block.rule = !(lastSignificant_ == '=' || lastSignificant_ == ':' || lastSignificant_ == '(' ||
                       lastSignificant_ == '[' || lastSignificant_ == ',' || lastSignificant_ == '{');
    if (int(blocks_.size()) < kMaxGroupDepth) {
        blocks_.push_back(std::move(block));
        UpdateGroups();
    } else {
        // Blocks past the limit are counted but not stored, and their literals get the groups of
        // the stored ones.
        ++deeperBlocks_;
    }
    // The name now belongs to the block; it is not restored when the block closes.
    ClearHolder();
    pending_.set = false;
}

void Finder::CloseBrace()
{
    ++pos_;
    // The deepest blocks close first, so the counter must reach zero before a stored block is
    // removed. A '}' with nothing open changes no block.
    if (deeperBlocks_ > 0) {
        --deeperBlocks_;
    } else if (!blocks_.empty()) {
        blocks_.pop_back();
        UpdateGroups();
    }
    ClearHolder();
    pending_.set = false;
}

LiteralSearch Finder::Run()
{
    while (pos_ < n_) {
        // Checked before each step, so reaching the limit with text left reports an incomplete
        // search even if no further literal follows. A limit of 0 finds nothing.
        if (Full()) {
            result_.complete = false;
            break;
        }
        const int start = pos_;
        const char16_t c = data_[pos_];
        // Both flags are taken before the handler runs, since it moves pos_ and may open or close
        // a string; the update of lastSignificant_ needs the state at the start.
        const bool comment = InComment();
        const bool inString = stringEnd_ >= 0;
        if (IsBlank(c) || IsLineEnd(c)) {
            Blank();
            continue;
        }
        if (!comment && !inString && (c == '/' || c == '<') && Comment())
            continue;
        switch (c) {
        case '"':
        case '\'':
        case '`':
            // An apostrophe in a comment must not open a string that reaches past the comment.
            if (comment)
                ++pos_;
            else
                Quote();
            break;
        case '#':
            Hash();
            break;
        case '&':
            Ampersand();
            break;
        case '$':
        case '@':
            // A sign after a word character, as in name@host, starts no variable.
            if (IsNameStart(At(pos_ + 1)) && !IsWordChar(At(pos_ - 1)))
                Variable(c == '$' ? LiteralHolder::SassVariable : LiteralHolder::LessVariable, pos_ + 1);
            else
                ++pos_;
            break;
        case '-':
            if (At(pos_ + 1) == '-' && IsNameChar(At(pos_ + 2)) && !IsNameChar(At(pos_ - 1)))
                Variable(LiteralHolder::CustomProperty, pos_ + 2);
            else if (IsNameStart(At(pos_ + 1)) && !IsNameChar(At(pos_ - 1)))
                Word(); // -webkit-linear-gradient
            else
                ++pos_;
            break;
        case ':':
            Colon();
            break;
        case '=':
            Equals();
            break;
        case ';':
            ++pos_;
            // Strings are not exempt: in style="color: red; margin: 0" the ';' ends the first
            // declaration.
            if (!comment) {
                ClearHolder();
                pending_.set = false;
            }
            break;
        case '{':
            // Braces in strings, such as "{0}", open no block.
            if (comment || inString)
                ++pos_;
            else
                OpenBrace();
            break;
        case '}':
            if (comment || inString)
                ++pos_;
            else
                CloseBrace();
            break;
        case '(':
        case '[':
            ++pos_;
            if (!comment) {
                parenDepth_ = std::min(parenDepth_ + 1, std::numeric_limits<int>::max() - 1);
                pending_.set = false;
                ValueToken(false);
            }
            break;
        case ')':
        case ']':
            ++pos_;
            if (!comment) {
                // An unmatched ')' leaves the depth at 0, so later holders still compare
                // correctly.
                parenDepth_ = std::max(parenDepth_ - 1, 0);
                // In `f(fill = red)` the holder was set at depth 1, so the ')' ends it.
                if (holder_.active && parenDepth_ < holder_.parenDepth)
                    ClearHolder();
                pending_.set = false;
            }
            break;
        case ',':
            ++pos_;
            // With no block open the holder stays as well, which suits a single CSS line such as
            // `box-shadow: ..., ...`.
            if (!comment) {
                pending_.set = false;
                // In an object a comma ends the value; in a CSS value
                // (box-shadow: ..., ...) it does not.
                if (holder_.active && parenDepth_ == holder_.parenDepth && !blocks_.empty() &&
                    !blocks_.back().rule)
                    ClearHolder();
            }
            break;
        default:
            if (IsDigit(c))
                Number();
            else if (IsNameStart(c) && !IsNameChar(At(pos_ - 1)))
                Word();
            else if (IsNameChar(c)) {
                // The tail of a name already begun is skipped whole, so no colour name is found in
                // its middle.
                while (pos_ < n_ && IsNameChar(data_[pos_]))
                    ++pos_;
            } else {
                ++pos_;
                if (!comment) {
                    pending_.set = false;
                    // These signs occur in types, so `accent: List<Color>? = ...` still counts as
                    // a type alone.
                    ValueToken(c == '?' || c == '<' || c == '>' || c == '.');
                }
            }
            break;
        }
        if (!comment && !inString && pos_ > start)
            lastSignificant_ = c;
    }
    return std::move(result_);
}

} // namespace

LiteralSearch FindColorLiterals(QStringView text, int maxLiterals)
{
    // A negative limit counts as 0.
    return Finder(text, std::max(maxLiterals, 0)).Run();
}

// Needs the same text that was searched, since the refusal is stored as indices into it.
QString RefusalMessage(QStringView text, const LiteralSearch &search)
{
    if (search.refusedBegin < 0)
        return {};
    ParseResult r;
    r.error = search.refusal;
    r.errorPos = 0;
    return ParseErrorMessage(text.sliced(search.refusedBegin, search.refusedEnd - search.refusedBegin), r);
}

} // namespace tintora
