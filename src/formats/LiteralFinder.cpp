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

constexpr int kMaxChainParts = 8;
constexpr int kMaxNameLookup = 24; // longer than any colour name
constexpr int kMaxX11Length = 48;  // rgb:ffff/ffff/ffff and a float form
constexpr int kMaxBlankLookahead = 64;

class Finder
{
  public:
    Finder(QStringView text, int maxLiterals)
        : m_text(text), m_data(text.utf16()),
          m_n(int(std::min<qsizetype>(text.size(), std::numeric_limits<int>::max()))), m_max(maxLiterals)
    {
    }

    LiteralSearch Run();

  private:
    struct Holder {
        bool active = false;
        QString name;
        LiteralHolder kind = LiteralHolder::None;
        int parenDepth = 0;
        bool valueSeen = false;
        bool typeOnly = false; // only a type (`: Color`) since the colon
        int stringBegin = -1;  // the string it was named in (style="color: red")
    };
    struct Pending {
        bool set = false;
        int begin = 0;
        int end = 0;
        LiteralHolder kind = LiteralHolder::Key;
        bool quoted = false;
    };
    struct Block {
        QString name;
        bool rule = false; // a CSS rule or a code block, not an object
    };

    char16_t At(int i) const { return i >= 0 && i < m_n ? m_data[i] : u'\0'; }
    bool InComment() const { return m_pos < m_commentEnd; }
    bool InValue() const { return m_holder.active && !InComment(); }
    bool Full() const { return int(m_result.literals.size()) >= m_max; }

    // The next character after blanks on the same line: its index, or -1.
    int NextOnLineAt(int from) const;
    char16_t NextOnLine(int from) const
    {
        const int i = NextOnLineAt(from);
        return i < 0 ? u'\0' : m_data[i];
    }
    void ClearHolder() { m_holder = Holder{}; }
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

    QStringView m_text;
    const char16_t *m_data;
    int m_n;
    int m_max;
    int m_pos = 0;
    int m_commentEnd = -1;
    int m_stringBegin = -1; // the string being read: its contents' first index
    int m_stringEnd = -1;   // and its closing quote
    int m_parenDepth = 0;
    char16_t m_lastSignificant = 0;
    Holder m_holder;
    Pending m_pending;
    std::vector<Block> m_blocks;
    int m_deeperBlocks = 0; // open beyond kMaxGroupDepth
    QStringList m_groups;
    LiteralSearch m_result;
};

int Finder::NextOnLineAt(int from) const
{
    for (int i = from; i < m_n && i < from + kMaxBlankLookahead; ++i) {
        const char16_t c = m_data[i];
        if (IsLineEnd(c))
            return -1;
        if (!IsBlank(c))
            return i;
    }
    return -1;
}

void Finder::UpdateGroups()
{
    m_groups.clear();
    for (const Block &b : m_blocks)
        if (!b.name.isEmpty())
            m_groups << b.name;
}

void Finder::Refuse(int begin, int end, const QString &error)
{
    if (m_result.refusedBegin >= 0)
        return;
    m_result.refusedBegin = begin;
    m_result.refusedEnd = end;
    m_result.refusal = error;
}

bool Finder::Take(int begin, int end, bool noteRefusal)
{
    const QStringView span = m_text.sliced(begin, end - begin);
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
    found.inComment = begin < m_commentEnd;
    if (InValue()) {
        found.name = m_holder.name;
        found.holder = m_holder.kind;
        m_holder.valueSeen = true;
        m_holder.typeOnly = false;
    }
    found.groups = m_groups;
    m_result.literals.append(std::move(found));
    m_pending.set = false;
    return true;
}

void Finder::SetHolderFromPending(bool assignment)
{
    const Pending p = m_pending;
    m_pending.set = false;
    Holder h;
    h.active = true;
    h.kind = p.kind;
    if (assignment && p.kind == LiteralHolder::Key)
        h.kind = LiteralHolder::Assignment;
    else if (p.kind == LiteralHolder::Key && !p.quoted && !m_blocks.empty() && m_blocks.back().rule)
        h.kind = LiteralHolder::Property;
    h.name = m_text.sliced(p.begin, p.end - p.begin).toString();
    h.parenDepth = m_parenDepth;
    h.typeOnly = !assignment;
    h.stringBegin = m_stringEnd >= 0 ? m_stringBegin : -1;
    m_holder = h;
}

void Finder::ValueToken(bool typeLike)
{
    if (!m_holder.active)
        return;
    m_holder.valueSeen = true;
    if (!typeLike)
        m_holder.typeOnly = false;
}

void Finder::Blank()
{
    if (IsLineEnd(m_data[m_pos]) && m_holder.active && m_holder.valueSeen &&
        m_parenDepth <= m_holder.parenDepth && !InComment())
        ClearHolder();
    if (IsLineEnd(m_data[m_pos]))
        m_pending.set = false;
    ++m_pos;
}

// Starts a comment at m_pos when one starts there.
bool Finder::Comment()
{
    const char16_t c = m_data[m_pos];
    const char16_t next = At(m_pos + 1);
    int end = -1;
    int skip = 2;
    if (c == '/' && next == '*') {
        const qsizetype close = m_text.first(m_n).indexOf(u"*/", m_pos + 2);
        end = close < 0 ? m_n : int(close) + 2;
    } else if (c == '/' && next == '/' && At(m_pos - 1) != ':') {
        end = m_pos + 2;
        while (end < m_n && !IsLineEnd(m_data[end]))
            ++end;
    } else if (c == '<' && next == '!' && At(m_pos + 2) == '-' && At(m_pos + 3) == '-') {
        const qsizetype close = m_text.first(m_n).indexOf(u"-->", m_pos + 4);
        end = close < 0 ? m_n : int(close) + 3;
        skip = 4;
    }
    if (end < 0)
        return false;
    m_commentEnd = end;
    m_pos += skip;
    return true;
}

void Finder::Quote()
{
    const char16_t q = m_data[m_pos];
    if (m_stringEnd == m_pos) {
        // The string's end: a string followed by ':' is a key ("primary": ...).
        const int begin = m_stringBegin;
        m_stringBegin = m_stringEnd = -1;
        ++m_pos;
        const int colon = NextOnLineAt(m_pos);
        if (colon >= 0 && m_data[colon] == ':' && At(colon + 1) != ':') {
            m_pending = {true, begin, m_pos - 1, LiteralHolder::Key, true};
        } else {
            m_pending.set = false;
            ValueToken(false);
        }
        return;
    }
    if (m_stringEnd >= 0) { // another quote inside a string
        ++m_pos;
        return;
    }
    int close = -1;
    for (int i = m_pos + 1; i < m_n && i <= m_pos + kMaxStringLength; ++i) {
        const char16_t c = m_data[i];
        if (IsLineEnd(c))
            break;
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
        ++m_pos;
        return;
    }
    // The whole string a literal: '#fff', "tomato", 'rgb(0 0 0)'. Bare digit
    // forms (123456, 9234995&, decade) are numbers and words here.
    int b = m_pos + 1;
    int e = close;
    while (b < e && IsBlank(m_data[b]))
        ++b;
    while (e > b && IsBlank(m_data[e - 1]))
        --e;
    bool bare = e - b == 6;
    for (int i = b; bare && i < e; ++i)
        bare = HexDigitValue(m_data[i]) >= 0;
    const bool digitForm = b < e && IsDigit(m_data[b]) && !(At(b + 1) == 'x' || At(b + 1) == 'X');
    const bool follows = NextOnLine(close + 1) == ':';
    if (b < e && !bare && !digitForm && !follows && Take(b, e, false)) {
        m_pos = close + 1;
        return;
    }
    m_stringBegin = m_pos + 1;
    m_stringEnd = close;
    ++m_pos;
}

void Finder::Hash()
{
    const int begin = m_pos;
    const char16_t before = At(begin - 1);
    int end = begin + 1;
    while (end < m_n && end - begin <= 9 && HexDigitValue(m_data[end]) >= 0)
        ++end;
    const int digits = end - begin - 1;
    // page.html#top, /#abc, &#123; are no colours.
    if (IsWordChar(before) || before == '&' || before == '#' || before == '/' || IsNameChar(At(end)) ||
        digits == 0) {
        m_pos = end;
        while (m_pos < m_n && IsNameChar(m_data[m_pos]))
            ++m_pos;
        ValueToken(false);
        return;
    }
    m_pos = end;
    if (!InValue()) {
        // #fade { }, #bad.x, #add:hover, #dad[href] are CSS selectors.
        const char16_t after = At(end);
        if (NextOnLine(end) == '{' || after == '[' ||
            ((after == '.' || after == ':') && IsNameStart(At(end + 1))))
            return;
    }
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
    const int begin = m_pos;
    const bool boundary = !IsWordChar(At(begin - 1)) && At(begin - 1) != '.';
    if (boundary && m_data[begin] == '0' && (At(begin + 1) == 'x' || At(begin + 1) == 'X')) {
        int end = begin + 2;
        while (end < m_n && end - begin <= 18 && HexDigitValue(m_data[end]) >= 0)
            ++end;
        const int digits = end - begin - 2;
        int suffixEnd = end;
        while (suffixEnd < m_n && suffixEnd - end < 3 &&
               (m_data[suffixEnd] == 'u' || m_data[suffixEnd] == 'U' || m_data[suffixEnd] == 'l' ||
                m_data[suffixEnd] == 'L'))
            ++suffixEnd;
        if ((digits == 6 || digits == 8) && !IsNameChar(At(suffixEnd)) && At(suffixEnd) != '.') {
            m_pos = suffixEnd;
            Take(begin, suffixEnd, false);
            ValueToken(false);
            return;
        }
    }
    int end = begin;
    bool allDigits = true;
    while (end < m_n && (IsWordChar(m_data[end]) || m_data[end] == '.')) {
        allDigits = allDigits && IsDigit(m_data[end]);
        ++end;
    }
    m_pos = end;
    // 500: '#...' in a Tailwind palette.
    if (boundary && allDigits && !InComment() && NextOnLine(end) == ':' && At(end + 1) != ':') {
        m_pending = {true, begin, end, LiteralHolder::Key};
        return;
    }
    m_pending.set = false;
    ValueToken(false);
}

void Finder::Ampersand()
{
    const int begin = m_pos;
    ++m_pos;
    if (!(At(begin + 1) == 'H' || At(begin + 1) == 'h') || IsWordChar(At(begin - 1)) || At(begin - 1) == '&')
        return;
    int end = begin + 2;
    while (end < m_n && end - begin <= 11 && HexDigitValue(m_data[end]) >= 0)
        ++end;
    const int digits = end - begin - 2;
    if (At(end) == '&')
        ++end;
    if (digits < 1 || digits > 8 || IsNameChar(At(end)))
        return;
    m_pos = end;
    if (digits == 6 || InValue())
        Take(begin, end, InValue());
    ValueToken(false);
}

void Finder::Variable(LiteralHolder kind, int nameBegin)
{
    int end = nameBegin;
    while (end < m_n && IsNameChar(m_data[end]))
        ++end;
    m_pos = end;
    if (InComment())
        return;
    if (NextOnLine(end) == ':' && At(end + 1) != ':') {
        m_pending = {true, nameBegin, end, kind};
        return;
    }
    m_pending.set = false;
    ValueToken(false);
}

// A colour call from `begin` whose '(' is at parenPos: its arguments end at
// the matching ')' within kMaxLiteralLength characters.
bool Finder::Call(int begin, int parenPos)
{
    int depth = 0;
    const int limit = std::min(m_n, begin + kMaxLiteralLength);
    int i = parenPos;
    for (; i < limit; ++i) {
        const char16_t c = m_data[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth == 0) {
                if (Take(begin, i + 1, true)) {
                    m_pos = i + 1;
                    return true;
                }
                return false;
            }
        } else if (c == ';' || c == '{' || c == '}') {
            break;
        }
    }
    while (i > parenPos + 1 && IsBlank(m_data[i - 1]))
        --i;
    Refuse(begin, std::max(i, parenPos + 1), QStringLiteral("')' is missing"));
    return false;
}

void Finder::Word()
{
    const int begin = m_pos;
    const char16_t before = At(begin - 1);
    // The name and what it is qualified with: Color.FromArgb, Qt::red,
    // System.Drawing.Color.FromArgb.
    int end = begin;
    while (end < m_n && IsNameChar(m_data[end]))
        ++end;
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
        while (end < m_n && IsNameChar(m_data[end]))
            ++end;
    }
    const QStringView chain = m_text.sliced(begin, end - begin);
    const bool member = before == '.';

    // new Color(...), new java.awt.Color(...).
    if (chain == u"new" && IsBlank(At(end))) {
        int k = end;
        while (k < m_n && k - end < kMaxBlankLookahead && IsBlank(m_data[k]) && !IsLineEnd(m_data[k]))
            ++k;
        int callEnd = k;
        while (callEnd < m_n && (IsNameChar(m_data[callEnd]) || m_data[callEnd] == '.') &&
               callEnd - k < kMaxLiteralLength)
            ++callEnd;
        if (At(callEnd) == '(' && IsNameStart(At(k)) &&
            IsColorCallName(m_text.sliced(begin, callEnd - begin))) {
            m_pos = end;
            if (Call(begin, callEnd)) {
                ValueToken(false);
                return;
            }
        }
    }
    if (At(end) == '(') {
        m_pos = end;
        if (!member && IsColorCallName(chain) && Call(begin, end)) {
            ValueToken(false);
            return;
        }
        m_pending.set = false;
        ValueToken(false);
        return;
    }
    m_pos = end;
    // rgb:33/e6/8c of X11; rgb: 12 in a YAML file is a key.
    if (end == firstEnd && At(end) == ':' && (EqualsFolded(chain, "rgb") || EqualsFolded(chain, "rgbi")) &&
        (HexDigitValue(At(end + 1)) >= 0 || At(end + 1) == '.')) {
        int x = end + 1;
        while (x < m_n && x - begin < kMaxX11Length &&
               (HexDigitValue(m_data[x]) >= 0 || m_data[x] == '/' || m_data[x] == '.'))
            ++x;
        if (!IsNameChar(At(x)) && Take(begin, x, false)) {
            m_pos = x;
            ValueToken(false);
            return;
        }
    }
    if (scoped) {
        if (!member && chain.startsWith(u"Qt::"))
            Take(begin, end, false);
        m_pending.set = false;
        ValueToken(false);
        return;
    }
    if (end != firstEnd || member) {
        // Me.BackColor = &H8CE633, this.color = '#fff': the member holds it.
        int last = end;
        while (last > begin && IsNameChar(m_data[last - 1]))
            --last;
        const char16_t next = NextOnLine(end);
        if (!member && !InComment() && next == '=' && last < end)
            m_pending = {true, last, end, LiteralHolder::Key};
        else
            m_pending.set = false;
        ValueToken(false);
        return;
    }
    if (InComment())
        return;
    const char16_t next = NextOnLine(end);
    const bool colon = next == ':' && !(At(end) == ':' && At(end + 1) == ':');
    if (colon || next == '=') {
        m_pending = {true, begin, end, LiteralHolder::Key};
        ValueToken(true);
        return;
    }
    m_pending = {true, begin, end, LiteralHolder::Key};
    // A name inside a string is only a colour as the whole string.
    if (InValue() && (m_stringEnd < 0 || m_holder.stringBegin == m_stringBegin) &&
        chain.size() <= kMaxNameLookup &&
        (FindCssNamedColor(chain) || chain.compare(u"transparent", Qt::CaseInsensitive) == 0)) {
        Take(begin, end, false);
        return;
    }
    ValueToken(true);
}

void Finder::Colon()
{
    ++m_pos;
    if (At(m_pos) == ':') {
        ++m_pos;
        m_pending.set = false;
        return;
    }
    if (InComment())
        return;
    if (m_pending.set) {
        SetHolderFromPending(false);
        return;
    }
    ValueToken(false);
}

void Finder::Equals()
{
    const char16_t before = At(m_pos - 1);
    const char16_t after = At(m_pos + 1);
    ++m_pos;
    if (InComment())
        return;
    if (after == '=' || after == '>' || after == '~' || before == '=' || before == '!' || before == '<' ||
        before == '>') {
        if (after == '=' || after == '>' || after == '~')
            ++m_pos;
        m_pending.set = false;
        ValueToken(false);
        return;
    }
    // accent: Color = Color(...) keeps its name.
    if (m_holder.active && m_holder.typeOnly && m_holder.kind != LiteralHolder::Assignment) {
        m_pending.set = false;
        m_holder.typeOnly = false;
        m_holder.valueSeen = false;
        return;
    }
    if (m_pending.set) {
        SetHolderFromPending(true);
        return;
    }
    ValueToken(false);
}

void Finder::OpenBrace()
{
    ++m_pos;
    Block block;
    if (m_holder.active && !m_holder.valueSeen)
        block.name = m_holder.name;
    else
        block.rule = !(m_lastSignificant == '=' || m_lastSignificant == ':' || m_lastSignificant == '(' ||
                       m_lastSignificant == '[' || m_lastSignificant == ',' || m_lastSignificant == '{');
    if (int(m_blocks.size()) < kMaxGroupDepth) {
        m_blocks.push_back(std::move(block));
        UpdateGroups();
    } else {
        ++m_deeperBlocks;
    }
    ClearHolder();
    m_pending.set = false;
}

void Finder::CloseBrace()
{
    ++m_pos;
    if (m_deeperBlocks > 0) {
        --m_deeperBlocks;
    } else if (!m_blocks.empty()) {
        m_blocks.pop_back();
        UpdateGroups();
    }
    ClearHolder();
    m_pending.set = false;
}

LiteralSearch Finder::Run()
{
    while (m_pos < m_n) {
        if (Full()) {
            m_result.complete = false;
            break;
        }
        const int start = m_pos;
        const char16_t c = m_data[m_pos];
        const bool comment = InComment();
        const bool inString = m_stringEnd >= 0;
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
            if (comment)
                ++m_pos;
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
            if (IsNameStart(At(m_pos + 1)) && !IsWordChar(At(m_pos - 1)))
                Variable(c == '$' ? LiteralHolder::SassVariable : LiteralHolder::LessVariable, m_pos + 1);
            else
                ++m_pos;
            break;
        case '-':
            if (At(m_pos + 1) == '-' && IsNameChar(At(m_pos + 2)) && !IsNameChar(At(m_pos - 1)))
                Variable(LiteralHolder::CustomProperty, m_pos + 2);
            else if (IsNameStart(At(m_pos + 1)) && !IsNameChar(At(m_pos - 1)))
                Word(); // -webkit-linear-gradient
            else
                ++m_pos;
            break;
        case ':':
            Colon();
            break;
        case '=':
            Equals();
            break;
        case ';':
            ++m_pos;
            if (!comment) {
                ClearHolder();
                m_pending.set = false;
            }
            break;
        case '{':
            if (comment || inString)
                ++m_pos;
            else
                OpenBrace();
            break;
        case '}':
            if (comment || inString)
                ++m_pos;
            else
                CloseBrace();
            break;
        case '(':
        case '[':
            ++m_pos;
            if (!comment) {
                m_parenDepth = std::min(m_parenDepth + 1, std::numeric_limits<int>::max() - 1);
                m_pending.set = false;
                ValueToken(false);
            }
            break;
        case ')':
        case ']':
            ++m_pos;
            if (!comment) {
                m_parenDepth = std::max(m_parenDepth - 1, 0);
                if (m_holder.active && m_parenDepth < m_holder.parenDepth)
                    ClearHolder();
                m_pending.set = false;
            }
            break;
        case ',':
            ++m_pos;
            if (!comment) {
                m_pending.set = false;
                // In an object a comma ends the value; in a CSS value
                // (box-shadow: ..., ...) it does not.
                if (m_holder.active && m_parenDepth == m_holder.parenDepth && !m_blocks.empty() &&
                    !m_blocks.back().rule)
                    ClearHolder();
            }
            break;
        default:
            if (IsDigit(c))
                Number();
            else if (IsNameStart(c) && !IsNameChar(At(m_pos - 1)))
                Word();
            else if (IsNameChar(c)) {
                while (m_pos < m_n && IsNameChar(m_data[m_pos]))
                    ++m_pos;
            } else {
                ++m_pos;
                if (!comment) {
                    m_pending.set = false;
                    ValueToken(c == '?' || c == '<' || c == '>' || c == '.');
                }
            }
            break;
        }
        if (!comment && !inString && m_pos > start)
            m_lastSignificant = c;
    }
    return std::move(m_result);
}

} // namespace

LiteralSearch FindColorLiterals(QStringView text, int maxLiterals)
{
    return Finder(text, std::max(maxLiterals, 0)).Run();
}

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
