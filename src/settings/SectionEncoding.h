#pragma once

#include <QByteArrayView>
#include <QString>

namespace tintora
{

// How a section's values are written in the file. The sections that the
// settings file has always had ([Options], [Settings]) and those of the
// system's SYSTEM.INI ([boot], [boot.description]) hold 8-bit Latin-1, kept
// byte for byte; every section Tintora added ([UserFormats], [Inspector],
// [Pick], [Recent], ...) holds UTF-8. Section names are matched as the file
// matches them: without regard to case, blanks around them ignored.
enum class ValueEncoding { Latin1, Utf8 };
ValueEncoding SectionValueEncoding(const QString &section);

// The bytes as UTF-8, except that each byte that is no part of a well-formed
// UTF-8 sequence (as a file saved by an 8-bit editor has them) is read as
// Latin-1 on its own.
QString Utf8OrLatin1ToString(QByteArrayView bytes);

} // namespace tintora
