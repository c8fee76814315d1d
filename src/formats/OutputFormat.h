#pragma once

#include "formats/Formats.h"
#include "formats/UserFormat.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// A format the command line writes in: a built-in one, or one of the
// user's own by its name.
namespace tintora
{

struct OutputFormat {
    QString name;                         // "css-hex", "WinForms"
    const ColorFormat *builtIn = nullptr; // null for a user format
    QString tmpl;                         // a user format's template

    QString write(qint32 color) const;
};

// By name: a built-in format (ignoring case) first, then a user format
// (exactly as named).
std::optional<OutputFormat> FindOutputFormat(QStringView name, const QList<UserColorFormat> &userFormats);

// "css-hex,css-oklch": the formats named, in order; the whole text is first
// tried as one name, so a user format whose name holds a comma is found.
// On a name that is none, no value and that name in `unknown`.
std::optional<QList<OutputFormat>>
FindOutputFormats(QStringView names, const QList<UserColorFormat> &userFormats, QString &unknown);

} // namespace tintora
