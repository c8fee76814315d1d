/*
 * Turns a swatch set into the bytes of one export target. ExportSwatches finds the target from the
 * format's place in kFormats; each text target then has its names made by MakeSafeNames, in a list
 * that runs parallel to set.swatches, and joins them with the written colours. Tailwind v3 and the
 * design tokens also pass the names through Grouped, which gathers shades under their base. Text
 * becomes UTF-8 in one place at the end, while the GIMP and Adobe writers hand back finished
 * bytes.
 */
#include "swatches/SwatchExport.h"

#include "formats/CssRounding.h"
#include "formats/DecimalText.h"
#include "formats/Formats.h"
#include "formats/UserFormat.h"
#include "swatches/AseFile.h"
#include "swatches/GplFile.h"
#include "swatches/SafeNames.h"
#include "swatches/Shades.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace tintora
{

namespace
{

// The order must match the rows of kFormats, because TargetOf casts a row's index to this type. A
// new target goes in at the same place in both.
enum class Target { Css, Scss, Less, Tailwind4, Tailwind3, Tokens, Android, Qml, Swift, Kotlin, Gpl, Ase };

// Access keys: C S L 4 3 D A Q W K G E.
constexpr SwatchExportFormat kFormats[] = {
    {"css", "&CSS Custom Properties", "css", true, false},
    {"scss", "&SCSS Variables", "scss", true, false},
    {"less", "&Less Variables", "less", true, false},
    {"tailwind4", "Tailwind v&4 @theme", "css", true, false},
    {"tailwind3", "Tailwind v&3 Config", "js", true, false},
    {"tokens", "&Design Tokens (JSON)", "tokens.json", false, false},
    {"android", "&Android colors.xml", "xml", false, false},
    {"qml", "&QML Constants", "qml", false, false},
    {"swift", "S&wift Constants", "swift", false, false},
    {"kotlin", "&Kotlin Constants", "kt", false, false},
    {"gpl", "&GIMP Palette", "gpl", false, false},
    {"ase", "Adob&e Swatch Exchange", "ase", false, true},
};

Target TargetOf(const SwatchExportFormat &format)
{
    // Subtracting the table's start gives the row: "tailwind3" is at index 4, which is
    // Target::Tailwind3. The reference must therefore be to an element of kFormats, as
    // SwatchExportFormats and FindSwatchExportFormat hand out, and not to a copy.
    return Target(&format - kFormats);
}

QStringList Names(const SwatchSet &set)
{
    // Order and duplicates are kept, so entry i belongs to swatch i before and after
    // MakeSafeNames.
    QStringList names;
    names.reserve(set.swatches.size());
    for (const Swatch &swatch : set.swatches)
        names << swatch.name;
    return names;
}

// The shortest 0..1 fraction of a byte that reads back as that byte.
QString Fraction(int byte)
{
    // Adds decimals until the rounded fraction gives the byte again: 51 is 0.2 at once, while 1
    // gives 0 with one or two decimals and needs 0.004 (0.004 * 255 = 1.02). Three decimals are
    // off by at most 0.13 of a step, so the limit of 6 only guarantees an end.
    for (int d = 1;; ++d)
        if (d >= 6 || CssRoundChannel(RoundToDecimals(byte / 255.0, d)) == byte)
            return DecimalText(byte / 255.0, d);
}

QString JsonString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

// A JavaScript object key: bare where it is an identifier or a number.
QString JsKey(const QString &key)
{
    // A number counts as bare only without leading zeros: a bare 050 would be read as octal 40 or
    // refused. Names with "-" or with letters outside ASCII are quoted as well.
    static const QRegularExpression bare(QStringLiteral("^(?:[A-Za-z_$][A-Za-z0-9_$]*|[1-9][0-9]*|0)$"));
    if (bare.match(key).hasMatch())
        return key;
    // Backslashes are doubled first; in the other order the backslash put before a quote would be
    // doubled too and the string would end early.
    QString quoted = key;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString XmlText(QString text)
{
    // "&" has to go first, or the "&" of the entities made by the later steps would be escaped
    // again.
    return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"))
        .replace(QLatin1Char('"'), QStringLiteral("&quot;"));
}

// Swatches in groups where their names are a base's shades: entries in the
// set's order, a group where its first shade stood.
struct Entry {
    QString key;                       // the name, or the group's base
    int swatch = -1;                   // for a plain entry
    QList<std::pair<int, int>> shades; // step, swatch index
};

// Works in two passes: the first collects the shades of every base, the second lays out the
// entries, since the first shade must already know whether others follow.
QList<Entry> Grouped(const QStringList &names)
{
    // The greedy base leaves only the last number as the step: "a-100-200" is step 200 of "a-100".
    // "brand-550" is no shade and stays a plain name.
    static const QRegularExpression shade(QStringLiteral("^(.+)-(50|[1-9]00|950)$"));
    QHash<QString, QList<std::pair<int, int>>> groups;
    // Holds all the names, so that a base that is itself a swatch can be recognised.
    const QSet<QString> plain(names.begin(), names.end());
    for (int i = 0; i < names.size(); ++i) {
        const QRegularExpressionMatch m = shade.match(names[i]);
        if (m.hasMatch())
            groups[m.captured(1)].append({m.captured(2).toInt(), i});
    }
    QList<Entry> entries;
    QSet<QString> placed;
    for (int i = 0; i < names.size(); ++i) {
        const QRegularExpressionMatch m = shade.match(names[i]);
        if (m.hasMatch()) {
            const QString base = m.captured(1);
            const auto &members = groups[base];
            // A lone shade stays plain. So do the shades of a base that is a swatch too: with
            // "brand", "brand-50" and "brand-100" a group would need the key "brand" a second
            // time.
            if (members.size() >= 2 && !plain.contains(base)) {
                // The first shade places the whole group and the later ones are skipped:
                // "brand-50", "ink", "brand-100" give the group "brand" with 50 and 100, then
                // "ink". Inside a group the set's order stays; steps are not sorted.
                if (!placed.contains(base)) {
                    placed.insert(base);
                    entries.append(Entry{base, -1, members});
                }
                continue;
            }
        }
        entries.append(Entry{names[i], i, {}});
    }
    return entries;
}

// Writes one line a swatch as before + name + middle + colour + after; `after` must bring the line
// end. `names` needs an entry for every swatch, as it is read by the same index.
QString Lines(const SwatchSet &set, const QStringList &names, const QString &before, const QString &middle,
              const QString &after, const ColorFormat &value)
{
    QString out;
    for (int i = 0; i < set.swatches.size(); ++i)
        out += before + names[i] + middle + value.write(set.swatches[i].color) + after;
    return out;
}

QString Tailwind3(const SwatchSet &set, const ColorFormat &value)
{
    // Grouping looks at the made names, so "Brand 500", which becomes "Brand-500", can join a
    // group too.
    const QStringList names = MakeSafeNames(NameRule::Css, Names(set));
    // The value is put between the quotes unescaped, so a CSS value format must not write a single
    // quote.
    auto quoted = [&](int i) {
        return QLatin1Char('\'') + value.write(set.swatches[i].color) + QLatin1Char('\'');
    };
    QString out = QStringLiteral("/** @type {import('tailwindcss').Config} */\n"
                                 "module.exports = {\n  theme: {\n    extend: {\n      colors: {\n");
    for (const Entry &entry : Grouped(names)) {
        if (entry.swatch >= 0) {
            // Both strings go in through one arg call, which does not search inserted text for
            // place markers; a "%" in a colour value is left alone.
            out += QStringLiteral("        %1: %2,\n").arg(JsKey(entry.key), quoted(entry.swatch));
            continue;
        }
        out += QStringLiteral("        %1: {\n").arg(JsKey(entry.key));
        for (const auto &[step, index] : entry.shades)
            out += QStringLiteral("          %1: %2,\n").arg(step).arg(quoted(index));
        out += QStringLiteral("        },\n");
    }
    out += QStringLiteral("      },\n    },\n  },\n};\n");
    return out;
}

// `indent` is that of the line the token starts on. The opening brace gets none, because it
// follows the key on the same line.
QString TokenValue(qint32 c, const QString &indent)
{
    // Red is the lowest byte, then green, then blue: 0x336699 has the components 0.6, 0.4, 0.2.
    // The hex text is in the default format whatever CSS format the user chose.
    return QStringLiteral("{\n%1  \"$type\": \"color\",\n%1  \"$value\": {\n"
                          "%1    \"colorSpace\": \"srgb\",\n%1    \"components\": [%2, %3, %4],\n"
                          "%1    \"hex\": \"%5\"\n%1  }\n%1}")
        .arg(indent, Fraction(c & 0xFF), Fraction(c >> 8 & 0xFF), Fraction(c >> 16 & 0xFF),
             DefaultCssValueFormat().write(c));
}

QString Tokens(const SwatchSet &set)
{
    const QStringList names = MakeSafeNames(NameRule::Css, Names(set));
    const QList<Entry> entries = Grouped(names);
    QString out = QStringLiteral("{\n");
    for (qsizetype e = 0; e < entries.size(); ++e) {
        const Entry &entry = entries[e];
        out += QStringLiteral("  ") + JsonString(entry.key) + QStringLiteral(": ");
        if (entry.swatch >= 0) {
            out += TokenValue(set.swatches[entry.swatch].color, QStringLiteral("  "));
        } else {
            out += QStringLiteral("{\n");
            for (qsizetype s = 0; s < entry.shades.size(); ++s) {
                const auto &[step, index] = entry.shades[s];
                out += QStringLiteral("    \"%1\": ").arg(step) +
                       TokenValue(set.swatches[index].color, QStringLiteral("    "));
                // JSON forbids a comma after the last member, so each one looks ahead; the
                // JavaScript of Tailwind3 can end every line with a comma.
                out += s + 1 < entry.shades.size() ? QStringLiteral(",\n") : QStringLiteral("\n");
            }
            out += QStringLiteral("  }");
        }
        out += e + 1 < entries.size() ? QStringLiteral(",\n") : QStringLiteral("\n");
    }
    return out + QStringLiteral("}\n");
}

QString Android(const SwatchSet &set)
{
    const QStringList names = MakeSafeNames(NameRule::Android, Names(set));
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n");
    for (int i = 0; i < set.swatches.size(); ++i)
        out += QStringLiteral("    <color name=\"%1\">%2</color>\n")
                   .arg(XmlText(names[i]), FindColorFormat("html")->write(set.swatches[i].color));
    return out + QStringLiteral("</resources>\n");
}

QString Qml(const SwatchSet &set)
{
    const QStringList names = MakeSafeNames(NameRule::Qml, Names(set));
    QString out = QStringLiteral("pragma Singleton\nimport QtQuick\n\nQtObject {\n");
    // QML reads a colour from a CSS hex string, so the default format is used here and the user's
    // choice is not passed in.
    for (int i = 0; i < set.swatches.size(); ++i)
        out += QStringLiteral("    readonly property color %1: \"%2\"\n")
                   .arg(names[i], DefaultCssValueFormat().write(set.swatches[i].color));
    return out + QStringLiteral("}\n");
}

QString Swift(const SwatchSet &set)
{
    const QStringList names = MakeSafeNames(NameRule::Swift, Names(set));
    QString out = QStringLiteral("import SwiftUI\n\nextension Color {\n");
    const ColorFormat &swiftui = *FindColorFormat("swiftui");
    // The constants become static members of SwiftUI's Color, used as Color.name.
    for (int i = 0; i < set.swatches.size(); ++i)
        out += QStringLiteral("    static let %1 = %2\n").arg(names[i], swiftui.write(set.swatches[i].color));
    return out + QStringLiteral("}\n");
}

QString Kotlin(const SwatchSet &set)
{
    const QStringList names = MakeSafeNames(NameRule::Kotlin, Names(set));
    // This import brings Color into the file's scope, which is why the Kotlin rule does not let a
    // swatch take that name.
    QString out = QStringLiteral("import androidx.compose.ui.graphics.Color\n\n");
    const ColorFormat &compose = *FindColorFormat("compose");
    for (int i = 0; i < set.swatches.size(); ++i)
        out += QStringLiteral("val %1 = %2\n").arg(names[i], compose.write(set.swatches[i].color));
    return out;
}

} // namespace

std::span<const SwatchExportFormat> SwatchExportFormats()
{
    return kFormats;
}

const SwatchExportFormat *FindSwatchExportFormat(QStringView key)
{
    for (const SwatchExportFormat &format : kFormats)
        if (key.compare(QLatin1String(format.key), Qt::CaseInsensitive) == 0)
            return &format;
    return nullptr;
}

bool IsCssValueFormat(const ColorFormat &format)
{
    // Goes by the name's prefix, so a format added to the formats table as "css-..." is accepted
    // without a change here.
    return qstrncmp(format.name, "css-", 4) == 0 || qstrcmp(format.name, "html") == 0;
}

QString SwatchExportFormatKeys()
{
    QStringList keys;
    for (const SwatchExportFormat &format : SwatchExportFormats())
        keys << QLatin1String(format.key);
    return keys.join(QStringLiteral(", "));
}

const ColorFormat &DefaultCssValueFormat()
{
    // Dereferenced without a test: "css-hex" must stay in the formats table. The same holds for
    // "html", "swiftui" and "compose" above.
    return *FindColorFormat("css-hex");
}

QByteArray ExportSwatches(const SwatchExportFormat &format, const SwatchSet &set, const ColorFormat *cssValue)
{
    // A format that is no CSS value format falls back to the default without a message, just as
    // nullptr does. Only the targets marked takesCssValue in kFormats use the value.
    const ColorFormat &value = cssValue && IsCssValueFormat(*cssValue) ? *cssValue : DefaultCssValueFormat();
    QString text;
    // There is no default label, so a compiler can warn when a new target has no case.
    switch (TargetOf(format)) {
    case Target::Css:
        text = QStringLiteral(":root {\n") +
               Lines(set, MakeSafeNames(NameRule::Css, Names(set)), QStringLiteral("  --"),
                     QStringLiteral(": "), QStringLiteral(";\n"), value) +
               QStringLiteral("}\n");
        break;
    case Target::Scss:
        text = Lines(set, MakeSafeNames(NameRule::Scss, Names(set)), QStringLiteral("$"),
                     QStringLiteral(": "), QStringLiteral(";\n"), value);
        break;
    case Target::Less:
        text = Lines(set, MakeSafeNames(NameRule::Less, Names(set)), QStringLiteral("@"),
                     QStringLiteral(": "), QStringLiteral(";\n"), value);
        break;
    case Target::Tailwind4:
        // Tailwind v4 makes its colour utilities from --color-* properties. ImportSwatchesFromText
        // takes the prefix off again inside @theme blocks.
        text = QStringLiteral("@theme {\n") +
               Lines(set, MakeSafeNames(NameRule::Css, Names(set)), QStringLiteral("  --color-"),
                     QStringLiteral(": "), QStringLiteral(";\n"), value) +
               QStringLiteral("}\n");
        break;
    case Target::Tailwind3:
        text = Tailwind3(set, value);
        break;
    case Target::Tokens:
        text = Tokens(set);
        break;
    case Target::Android:
        text = Android(set);
        break;
    case Target::Qml:
        text = Qml(set);
        break;
    case Target::Swift:
        text = Swift(set);
        break;
    case Target::Kotlin:
        text = Kotlin(set);
        break;
    case Target::Gpl:
        // The two palette writers return bytes, which must not go through toUtf8 below.
        return WriteGpl(set);
    case Target::Ase:
        return WriteAse(set);
    }
    return text.toUtf8();
}

QByteArray ExportSwatchesAs(const UserColorFormat &format, const SwatchSet &set)
{
    // Only colours are written, so names are neither used nor made unique here.
    QString text;
    for (const Swatch &swatch : set.swatches)
        text += ApplyColorTemplate(format.tmpl, swatch.color) + QLatin1Char('\n');
    return text.toUtf8();
}

} // namespace tintora
