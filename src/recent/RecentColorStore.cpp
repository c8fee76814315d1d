#include "recent/RecentColorStore.h"

#include "settings/INI.h"
#include "settings/PrivateProfile.h"

#include <algorithm>

namespace tintora
{

namespace
{

// QList's == hands two empty lists' null data to memcmp.
bool SameColors(const QList<qint32> &a, const QList<qint32> &b)
{
    return a.size() == b.size() && std::equal(a.cbegin(), a.cend(), b.cbegin());
}

// Positions count from 1: position 1 is bit value 1, position 3 is 4.
RecentKeySet KeyBit(int position)
{
    return RecentKeySet(1) << (position - 1);
}

} // namespace

const QString kRecentSection = QStringLiteral("Recent");

QString RecentColorKey(int position)
{
    return QStringLiteral("Color%1").arg(position);
}

RecentColorList RecentColorsRead(const QString &fileName, RecentKeySet *heldKeys)
{
    // Read from the oldest end, so that each Add puts its colour first; all
    // from one read of the file.
    const IniReadSnapshot snapshot(fileName);
    QList<qint32> stored;
    RecentKeySet held = 0;
    for (int i = 1; i <= kRecentColorsMax; ++i) {
        const QString text = IniPrivateReadStr(fileName, kRecentSection, RecentColorKey(i), QString());
        if (text.isEmpty())
            continue;
        held |= KeyBit(i);
        const std::optional<qint32> color = RecentColorFromStored(text);
        if (color && !stored.contains(*color))
            stored.append(*color);
    }
    RecentColorList list;
    for (auto it = stored.crbegin(); it != stored.crend(); ++it)
        list.Add(*it);
    if (heldKeys)
        *heldKeys = held;
    return list;
}

bool RecentColorsWrite(const QString &fileName, const RecentColorList &list, RecentKeySet staleKeys)
{
    // One replacement of the file for the whole list.
    IniSaveBatch batch(fileName);
    bool written = true;
    const QList<qint32> &colors = list.colors();
    const int count = int(colors.size());
    // The call stands before `written`, so one failed key does not keep the others from being
    // tried.
    for (int i = 1; i <= count; ++i)
        written = IniPrivateWrite(fileName, kRecentSection, RecentColorKey(i),
                                  RecentColorStoredText(colors[i - 1])) &&
                  written;
    for (int i = count + 1; i <= kRecentColorsMax; ++i) {
        if (staleKeys & KeyBit(i))
            written = IniPrivateWrite(fileName, kRecentSection, RecentColorKey(i), QString()) && written;
    }
    // Land() comes first for the same reason: it runs even after a failed key.
    return batch.Land() && written;
}

const RecentColorList &RecentColorStore::list()
{
    Load();
    return list_;
}

bool RecentColorStore::Add(qint32 color)
{
    // Another instance may have written the list since: its colours stay.
    const ProfileLock lock(fileName_);
    Merge();
    if (!list_.Add(color))
        return false;
    Save();
    return true;
}

bool RecentColorStore::Clear()
{
    const ProfileLock lock(fileName_);
    Merge();
    if (!list_.Clear())
        return false;
    Save();
    return true;
}

void RecentColorStore::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    list_ = RecentColorsRead(fileName_, &keysInFile_);
    stored_ = list_.colors();
}

void RecentColorStore::Merge()
{
    Load();
    RecentKeySet held = 0;
    const RecentColorList fresh = RecentColorsRead(fileName_, &held);
    keysInFile_ = held;
    // Nobody else wrote it since: the list here is the one to change, even
    // where the file refused what was done to it.
    if (SameColors(fresh.colors(), stored_))
        return;
    // The file's list as it is now, newest first, then those of ours that
    // never reached it (a refused write); ours that the file no longer holds
    // were dropped there by another instance.
    QList<qint32> merged = fresh.colors();
    for (const qint32 color : list_.colors()) {
        if (!merged.contains(color) && !stored_.contains(color))
            merged.append(color);
    }
    RecentColorList list;
    for (auto it = merged.crbegin(); it != merged.crend(); ++it)
        list.Add(*it);
    list_ = list;
    stored_ = fresh.colors();
}

void RecentColorStore::Save()
{
    // A refused write leaves the file as it was: it still holds those keys.
    if (RecentColorsWrite(fileName_, list_, keysInFile_)) {
        keysInFile_ = KeyBit(int(list_.colors().size()) + 1) - 1;
        stored_ = list_.colors();
    }
}

} // namespace tintora
