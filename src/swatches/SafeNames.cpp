/*
 * Turns free-form names into ones that stylesheets, Android resources and QML, Swift or Kotlin
 * code can use, one result for each input and in the same order. MakeSafeNames fills a set with
 * the words the target reserves, shapes each name with Base, then adds a number until the name's
 * CollisionKey is not in the set. Names given out join the same set, so one lookup guards against
 * reserved words and duplicates alike. Base has two routes: CssIdent keeps letters of any script,
 * while AsciiWords cuts the name into plain words to be joined by "_" or by Camel.
 */
#include "swatches/SafeNames.h"

#include <QSet>

#include <string_view>
#include <utility>

namespace tintora
{

namespace
{

bool IsAsciiAlnum(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// Letters and digits of any script, "-" and "_"; runs of anything else one "-".
QString CssIdent(const QString &name)
{
    QString out;
    out.reserve(name.size());
    // A dash is held back until a kept character follows, so none can stand at the start or the
    // end, and a run gives just one: " Sky -- Blue!" becomes "Sky-Blue". A name without any kept
    // character gives an empty string.
    bool pendingDash = false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // Characters beyond U+FFFF take two QChars. They are judged by their full code point and
        // then kept or skipped as a pair, as half a pair would be no valid text.
        const bool surrogatePair =
            c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        const char32_t code = surrogatePair ? QChar::surrogateToUcs4(c, name.at(i + 1)) : c.unicode();
        const bool keep =
            code == '-' || code == '_' || (code < 128 ? c.isLetterOrNumber() : QChar::isLetterOrNumber(code));
        // A "-" in the name goes the same way as a blank, so that it merges with its neighbors;
        // "_" is copied as it is.
        if (!keep || code == '-') {
            pendingDash = !out.isEmpty();
            if (surrogatePair)
                ++i;
            continue;
        }
        if (pendingDash)
            out += QLatin1Char('-');
        pendingDash = false;
        out += c;
        if (surrogatePair)
            out += name.at(++i);
    }
    return out;
}

// ASCII words: accents dropped, split at every other character and where a
// lower-case letter meets an upper-case one.
QStringList AsciiWords(const QString &name)
{
    // Compatibility decomposition splits "é" into "e" and a combining accent, which the loop then
    // drops, so "Café" gives "Cafe". A letter with no ASCII base, such as a Cyrillic one, acts as
    // a separator, so a name made only of those gives no words.
    const QString plain = name.normalized(QString::NormalizationForm_KD);
    QStringList words;
    QString word;
    QChar previous;
    for (const QChar c : plain) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (!IsAsciiAlnum(c)) {
            if (!word.isEmpty())
                words << std::exchange(word, QString());
            // Forgets the last letter, so that case is compared only between neighbors within one
            // word.
            previous = QChar();
            continue;
        }
        // "darkBlue" splits into "dark" and "Blue". "RGBColor" stays whole, because a capital
        // after a capital is no boundary, and so does "sky2Blue", where a digit stands before the
        // capital.
        if (!word.isEmpty() && previous.isLower() && c.isUpper())
            words << std::exchange(word, QString());
        word += c;
        previous = c;
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

// The first word is lowered as a whole unless upperFirst is set; the others only have their first
// letter raised. "RGB" and "RED" give "rgbRED", or "RGBRED" with upperFirst. Words must not be
// empty, since word[0] is written to; AsciiWords() never yields an empty one.
QString Camel(const QStringList &words, bool upperFirst)
{
    QString out;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words[i];
        if (i == 0 && !upperFirst)
            word = word.toLower();
        else
            word[0] = word[0].toUpper();
        out += word;
    }
    return out;
}

// The array is taken by reference so that its length N is deduced and the tables need no count of
// their own. Words go in with their case as listed, and lookups are case-sensitive.
template <std::size_t N> void Reserve(QSet<QString> &taken, const std::string_view (&words)[N])
{
    for (const std::string_view word : words)
        taken.insert(QString::fromLatin1(word.data(), qsizetype(word.size())));
}

// Less writes variables with "@", as it does at-rules, so a variable called "media" would read as
// "@media". "arguments" and "rest" are variables that Less sets itself inside mixins.
constexpr std::string_view kLessAtRules[] = {
    "arguments", "charset",   "container", "counter-style",  "document",  "font-face", "font-feature-values",
    "import",    "keyframes", "layer",     "media",          "namespace", "page",      "plugin",
    "property",  "rest",      "scope",     "starting-style", "supports",  "viewport"};

// Android resource names become fields of the generated Java class R, so Java's keywords and its
// literals true, false and null cannot be used.
constexpr std::string_view kJavaKeywords[] = {
    "abstract",   "assert",  "boolean",    "break",        "byte",      "case",   "catch",  "char",
    "class",      "const",   "continue",   "default",      "do",        "double", "else",   "enum",
    "extends",    "false",   "final",      "finally",      "float",     "for",    "goto",   "if",
    "implements", "import",  "instanceof", "int",          "interface", "long",   "native", "new",
    "null",       "package", "private",    "protected",    "public",    "return", "short",  "static",
    "strictfp",   "super",   "switch",     "synchronized", "this",      "throw",  "throws", "transient",
    "true",       "try",     "void",       "volatile",     "while"};

// JavaScript's reserved words, joined at the end by words of QML itself and by objectName, a
// property that every QtObject already has.
constexpr std::string_view kQmlReserved[] = {
    "break",   "case",       "catch",     "class",      "const",    "continue",   "debugger",
    "default", "delete",     "do",        "else",       "enum",     "export",     "extends",
    "false",   "finally",    "for",       "function",   "if",       "implements", "import",
    "in",      "instanceof", "interface", "let",        "new",      "null",       "package",
    "private", "protected",  "public",    "return",     "static",   "super",      "switch",
    "this",    "throw",      "true",      "try",        "typeof",   "var",        "void",
    "while",   "with",       "yield",     "objectName", "property", "signal",     "readonly"};

constexpr std::string_view kSwiftKeywords[] = {"associatedtype",
                                               "class",
                                               "deinit",
                                               "enum",
                                               "extension",
                                               "fileprivate",
                                               "func",
                                               "import",
                                               "init",
                                               "inout",
                                               "internal",
                                               "let",
                                               "open",
                                               "operator",
                                               "private",
                                               "precedencegroup",
                                               "protocol",
                                               "public",
                                               "rethrows",
                                               "static",
                                               "struct",
                                               "subscript",
                                               "typealias",
                                               "var",
                                               "break",
                                               "case",
                                               "catch",
                                               "continue",
                                               "default",
                                               "defer",
                                               "do",
                                               "else",
                                               "fallthrough",
                                               "for",
                                               "guard",
                                               "if",
                                               "in",
                                               "repeat",
                                               "return",
                                               "throw",
                                               "switch",
                                               "where",
                                               "while",
                                               "Any",
                                               "as",
                                               "await",
                                               "false",
                                               "is",
                                               "nil",
                                               "self",
                                               "Self",
                                               "super",
                                               "throws",
                                               "true",
                                               "try",
                                               "Type"};

// Gives the name in the target's style, not yet checked against other names; it is empty when
// nothing usable is left. Apart from the Css rule, a result that starts with a digit gets a
// prefix: "10 Percent" becomes "color-10-Percent" for Scss, "color_10_percent" for Android,
// "color10Percent" for Swift and "Color10Percent" for Kotlin.
QString Base(NameRule rule, const QString &name)
{
    switch (rule) {
    case NameRule::Css:
        return CssIdent(name);
    case NameRule::Scss:
    case NameRule::Less: {
        const QString ident = CssIdent(name);
        // The test for empty must come first, as at(0) needs a character to look at. The Android,
        // Qml, Swift and Kotlin cases do the same.
        return !ident.isEmpty() && ident.at(0).isDigit() ? QStringLiteral("color-") + ident : ident;
    }
    case NameRule::Android: {
        const QString snake = AsciiWords(name).join(QLatin1Char('_')).toLower();
        return !snake.isEmpty() && snake.at(0).isDigit() ? QStringLiteral("color_") + snake : snake;
    }
    case NameRule::Qml:
    case NameRule::Swift: {
        const QString camel = Camel(AsciiWords(name), false);
        return !camel.isEmpty() && camel.at(0).isDigit() ? QStringLiteral("color") + camel : camel;
    }
    case NameRule::Kotlin: {
        const QString camel = Camel(AsciiWords(name), true);
        return !camel.isEmpty() && camel.at(0).isDigit() ? QStringLiteral("Color") + camel : camel;
    }
    }
    return name;
}

// What a name is compared by: Sass's variables do not tell "-" from "_".
QString CollisionKey(NameRule rule, const QString &name)
{
    // The key serves for comparison only and the name given out keeps its spelling: after
    // "sky-blue", a "sky_blue" becomes "sky_blue-2".
    if (rule != NameRule::Scss)
        return name;
    QString key = name;
    key.replace(QLatin1Char('_'), QLatin1Char('-'));
    return key;
}

} // namespace

QStringList MakeSafeNames(NameRule rule, const QStringList &names)
{
    // Starts anew on each call, so names are kept apart only within one list.
    QSet<QString> taken;
    switch (rule) {
    case NameRule::Less:
        Reserve(taken, kLessAtRules);
        break;
    case NameRule::Android:
        Reserve(taken, kJavaKeywords);
        break;
    case NameRule::Qml:
        Reserve(taken, kQmlReserved);
        break;
    case NameRule::Swift:
        Reserve(taken, kSwiftKeywords);
        break;
    case NameRule::Kotlin:
        // A name that comes out as plain "Color" therefore gets a number, and so does the fallback
        // for empty names below: the first of them is "Color2".
        taken.insert(QStringLiteral("Color"));
        break;
    case NameRule::Css:
    case NameRule::Scss:
        break;
    }
    // The number is joined in the style of the rule: "red_2" for Android, "red2" for Qml and
    // Swift, "Red2" for Kotlin and "red-2" for the stylesheets.
    const QString separator = rule == NameRule::Android ? QStringLiteral("_")
                              : rule == NameRule::Qml || rule == NameRule::Swift || rule == NameRule::Kotlin
                                  ? QString()
                                  : QStringLiteral("-");
    QStringList made;
    made.reserve(names.size());
    for (const QString &name : names) {
        QString base = Base(rule, name);
        if (base.isEmpty())
            base = rule == NameRule::Kotlin ? QStringLiteral("Color") : QStringLiteral("color");
        QString candidate = base;
        // Counts from 2 for every name, and ends because the set is finite. For Css, "Red", "Red"
        // and "Red 2" become "Red", "Red-2" and "Red-2-2", the last because "Red-2" has been given
        // out by then. Earlier names win, so changing the order of the input can change the
        // results.
        for (int n = 2; taken.contains(CollisionKey(rule, candidate)); ++n)
            candidate = base + separator + QString::number(n);
        // Has to store the same key that the loop looks up, or Scss names differing only in "-"
        // and "_" would both be let through.
        taken.insert(CollisionKey(rule, candidate));
        made << candidate;
    }
    return made;
}

} // namespace tintora
