/*
 * Reads and stores values in a profile text and judges whether names and a value fit its format. A
 * single value takes a direct scan, while a list of writes goes through a ProfileIndex.
 */
#include "settings/ProfileText.h"

#include "settings/ProfileIndex.h"
#include "settings/ProfileLines.h"

namespace tintora
{

using namespace profile;

std::optional<QByteArray> ProfileFindValue(const QByteArray &text, const QByteArray &section,
                                           const QByteArray &key)
{
    const SectionScan scan = ScanSection(text, TrimmedBytes(section), TrimmedBytes(key));
    // A missing section and a missing key both end here; a key with nothing after its "=" gives an
    // empty value instead.
    if (scan.keyEquals < 0)
        return std::nullopt;
    return ValueAfter(text, scan.keyEquals, scan.keyContent.end);
}

bool ProfileCanStore(const QByteArray &section, const QByteArray &key, const QByteArray &value)
{
    auto breaksLine = [](const QByteArray &b) { return b.contains('\n') || b.contains('\r'); };
    if (breaksLine(section) || breaksLine(key) || breaksLine(value))
        return false;
    // Section "a]b" would read back as "a", and key "a=b" as key "a". The value may hold either
    // sign.
    if (section.contains(']') || key.contains('='))
        return false;
    // Names are stored trimmed, so they are judged trimmed: " ;x" would turn into a comment line.
    const QByteArray k = TrimmedBytes(key);
    return !k.startsWith(';') && !k.startsWith('[');
}

QByteArray ProfileStoreValue(const QByteArray &text, const QByteArray &section, const QByteArray &key,
                             const QByteArray &value)
{
    return StoreValue(text, TrimmedBytes(section), TrimmedBytes(key), value, LineEnd(text));
}

QByteArray ProfileStoreValues(const QByteArray &text, const QList<ProfileWrite> &writes)
{
    return ProfileStoreValues(ProfileIndex(text), writes);
}

QByteArray ProfileStoreValues(const ProfileIndex &index, const QList<ProfileWrite> &writes)
{
    // The temporary pointer keeps the new index alive until its text has been copied into the
    // result.
    return index.WithWrites(writes)->text();
}

} // namespace tintora
