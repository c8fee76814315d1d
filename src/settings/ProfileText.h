#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

namespace tintora
{

// The text of an INI file as our private-profile functions see it, on bytes:
// lines end in LF, CR LF or a lone CR (old Mac editors); a line "[name]" starts a section; "key=value" lines
// belong to the section above them; a line whose first non-blank character is
// ";" is a comment. Section and key names are matched without regard to
// Latin-1 letter case and with blanks around them ignored. Only the first
// section of a name counts, and in it only the first line of a key.

// The value of key: the text after the first "=", trimmed, with one pair of
// enclosing double or single quotes removed, up to its first NUL byte.
// Nothing when the section or the key is missing.
std::optional<QByteArray> ProfileFindValue(const QByteArray &text, const QByteArray &section,
                                           const QByteArray &key);

// Whether key=value can be stored in section and read back as the same
// entry: no line breaks anywhere, no "]" in the section, no "=" in the key,
// and a key that cannot be taken for a comment or a section line.
bool ProfileCanStore(const QByteArray &section, const QByteArray &key, const QByteArray &value);

// The text with key set to value. An existing key keeps its line, only the
// value after "=" and the blanks behind it is replaced; a new key goes right
// after the last entry line of its section (before any blank or comment lines
// that close it); a new section goes at the end of the text. New lines use the
// line end of the text's first line (LF when it has none). Every other byte is kept.
// Call only when ProfileCanStore() holds.
QByteArray ProfileStoreValue(const QByteArray &text, const QByteArray &section, const QByteArray &key,
                             const QByteArray &value);

struct ProfileWrite {
    QByteArray section;
    QByteArray key;
    QByteArray value;
};

// The text with every write made, in order: the same as ProfileStoreValue
// once for each, but the text is gone through once, not once per write.
// Call only when ProfileCanStore() holds for each.
QByteArray ProfileStoreValues(const QByteArray &text, const QList<ProfileWrite> &writes);
// The same for the text of an index made already.
class ProfileIndex;
QByteArray ProfileStoreValues(const ProfileIndex &index, const QList<ProfileWrite> &writes);

} // namespace tintora
