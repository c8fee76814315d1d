#pragma once

#include "swatches/SwatchSet.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The user's swatch sets: one GIMP palette a set in one folder, by default
// $XDG_DATA_HOME/tintora/swatches (~/.local/share/tintora/swatches), where
// GIMP, Inkscape, Krita and gpick read them as they are.
//
// Reading never writes: a damaged file is shown as far as it reads and stays
// as it is until the set is changed. Every change is made to the file as it
// is on disk at that moment: under the folder's lock the file is read again,
// the change is applied to what was read and the result written through the
// safe file replacement, so that two programs editing one set keep each
// other's changes. A write that fails (a full disk, a read-only folder)
// leaves the old file whole and says so.
namespace tintora
{

// Set files larger than this are read only this far, with a note.
inline constexpr qint64 kMaxSetFileBytes = 16 * 1024 * 1024;

struct StoredSet {
    QString file;     // the file's name in the folder, "Brand.gpl"
    SwatchSet set;    // its name is the file's Name:, or the file name without .gpl
    QByteArray bytes; // the file as read
    QString problem;  // one note on a damaged file; empty when it read whole
    bool found = false;
};

struct StoreOutcome {
    bool ok = false;
    QString error; // for the user: what failed and that the old file is whole
    StoredSet stored;
};

class SwatchStore
{
  public:
    explicit SwatchStore(QString folder);
    // $XDG_DATA_HOME/tintora/swatches, or under ~/.local/share; empty when
    // there is no home.
    static QString DefaultFolder();

    const QString &Folder() const { return folder_; }

    // Every set, sorted by name (case-insensitive).
    QList<StoredSet> List() const;
    StoredSet Read(const QString &file) const;
    // The set whose name or file name (with or without .gpl) is `name`;
    // exact before case-insensitive. `found` false when none.
    StoredSet Find(const QString &name) const;

    // Changes the set in `file` by `edit`, which gets it as the file holds it
    // now and returns false to leave it as it is.
    StoreOutcome Change(const QString &file, const std::function<bool(SwatchSet &)> &edit);
    // A new set in a file of its own; its name made unique among the sets.
    StoreOutcome Create(SwatchSet set);
    // The set under a new name (unique among the sets), in a file named after it.
    StoreOutcome Rename(const QString &file, const QString &name);
    StoreOutcome Duplicate(const QString &file, const QString &name);
    StoreOutcome Remove(const QString &file);

    // "Brand", else "Brand 2", "Brand 3", ...: a name no other set has.
    QString UniqueSetName(const QString &base, const QString &exceptFile = QString()) const;

  private:
    QString Path(const QString &file) const;
    QString FreeFileName(const QString &setName, const QString &exceptFile) const;
    StoreOutcome Write(const QString &file, const SwatchSet &set, const StoredSet &before);

    QString folder_;
};

} // namespace tintora
