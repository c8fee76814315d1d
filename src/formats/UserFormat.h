#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <utility>

// User formats: a name and a template, shown beside the built-in formats.
// A template is text with tokens in braces:
//   {r} {g} {b}          red, green, blue in decimal, 0..255
//   {r:x} {r:X}          two hex digits, lower or upper case (also g, b)
//   {r:f}                0..1 with as few decimals as read back exactly (0.2, 0.898)
//   {r:f1} .. {r:f6}     0..1 with exactly that many decimals (0.200)
//   {h} {s} {l}          HSL hue in degrees, saturation and lightness in
//                        percent, as css-hsl writes them (150, 78, 55)
//   {h:0} .. {h:6}       the colour's own value with exactly that many
//                        decimals (also s, l): {h:1} gives 149.8
//   {{ }}                a literal brace
// Example: "Color.FromArgb({r}, {g}, {b})" gives "Color.FromArgb(51, 230, 140)".
// The template is read in one pass; a token's letter is case-sensitive.
namespace tintora
{

struct UserColorFormat {
    QString name;
    QString tmpl;
};

struct TemplateCheck {
    bool ok = true;
    QString error;     // e.g. "{q} is no token: use r, g, b, h, s or l"
    int errorPos = -1; // index into the template
};

// Templates fit a settings value: at most this many characters.
constexpr int kMaxTemplateLength = 180;
constexpr int kMaxFormatNameLength = 40;

TemplateCheck ValidateColorTemplate(QStringView tmpl);
// A name is not empty, has no control characters and is no built-in format's.
TemplateCheck ValidateUserFormatName(QStringView name);

// The template with its tokens replaced; a token that is not valid stays as
// written.
QString ApplyColorTemplate(QStringView tmpl, qint32 color);

// The colour a text written by the template holds, where the template says
// it unambiguously: it has r, g and b tokens (no h, s or l, which are
// rounded), a token of varying width ({r}, {r:f}) is followed by text that
// cannot continue it, and a channel written twice is the same both times.
// Blanks around the text do not count; hex digits may be in either case.
// No value for any other text or template.
std::optional<qint32> ReadColorTemplate(QStringView tmpl, QStringView text);

// The settings section of the user formats, and its keys: Name1, Template1,
// Name2, Template2, ... Values are stored in double quotes, so that blanks at
// either end survive the settings file's trimming.
inline constexpr char kUserFormatsSection[] = "UserFormats";

QList<std::pair<QString, QString>> UserFormatsToKeyValues(const QList<UserColorFormat> &formats);
// From the section's key/value pairs in any order; numbering stops at the
// first missing or empty name; formats whose name or template is not valid
// are left out.
QList<UserColorFormat> UserFormatsFromKeyValues(const QList<std::pair<QString, QString>> &pairs);

} // namespace tintora
