#pragma once

#include "recent/RecentColors.h"

#include <QString>

namespace tintora
{

// The recent colours' own section of a settings file: "Color1" (the newest)
// to "Color16", each "#RRGGBB"; a key with an empty value holds nothing.
// Nothing else of the file is read or written here.
extern const QString kRecentSection;
QString RecentColorKey(int position); // position 1..kRecentColorsMax

// Keys of the section as bits: bit 0 for "Color1" and so on.
using RecentKeySet = quint32;

// The list stored in the file. Entries that are not "#RRGGBB" and repeats
// of a colour listed before are skipped without a word. heldKeys, when
// given, receives the keys that hold anything at all, damaged ones included.
RecentColorList RecentColorsRead(const QString &fileName, RecentKeySet *heldKeys = nullptr);

// Stores the list in one write of the file and empties those of staleKeys
// that lie behind it. True when the file took every write.
bool RecentColorsWrite(const QString &fileName, const RecentColorList &list, RecentKeySet staleKeys);

// The list of one settings file, read when first needed and written back
// whenever it changes, so that a crash loses nothing already listed. Each
// change is made, under the file's lock, to the list the file holds then,
// so that two instances sharing the file keep each other's colours.
class RecentColorStore
{
  public:
    explicit RecentColorStore(QString fileName) : fileName_(std::move(fileName)) {}

    const QString &fileName() const { return fileName_; }
    const RecentColorList &list();

    // As RecentColorList's; a change is written at once. A file that refuses
    // the write keeps what it held, the list in memory changes all the same.
    bool Add(qint32 color);
    bool Clear();

  private:
    void Load();
    void Merge();
    void Save();

    QString fileName_;
    bool loaded_ = false;
    RecentColorList list_;
    RecentKeySet keysInFile_ = 0;
    QList<qint32> stored_; // the file's list when last read or written
};

} // namespace tintora
