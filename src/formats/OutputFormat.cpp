/*
 * Resolves format names to values that can write a colour, with built-in formats and user
 * templates behind the same write call.
 */
#include "formats/OutputFormat.h"

namespace tintora
{

QString OutputFormat::write(qint32 color) const
{
    return builtIn ? builtIn->write(color) : ApplyColorTemplate(tmpl, color);
}

std::optional<OutputFormat> FindOutputFormat(QStringView name, const QList<UserColorFormat> &userFormats)
{
    if (const ColorFormat *f = FindColorFormat(name))
        return OutputFormat{QString::fromLatin1(f->name), f, QString()};
    for (const UserColorFormat &u : userFormats)
        if (u.name == name)
            return OutputFormat{u.name, nullptr, u.tmpl};
    return std::nullopt;
}

std::optional<QList<OutputFormat>>
FindOutputFormats(QStringView names, const QList<UserColorFormat> &userFormats, QString &unknown)
{
    if (std::optional<OutputFormat> one = FindOutputFormat(names, userFormats))
        return QList<OutputFormat>{*one};
    QList<OutputFormat> formats;
    for (QStringView name : names.split(u',')) {
        // Blanks around a comma are dropped, so "css-hex, css-oklch" works too.
        std::optional<OutputFormat> f = FindOutputFormat(name.trimmed(), userFormats);
        if (!f) {
            // The first name that fails ends the search and the formats found before it are
            // discarded; `unknown` is set only here.
            unknown = name.trimmed().toString();
            return std::nullopt;
        }
        formats << *f;
    }
    return formats;
}

} // namespace tintora
