/*
 * Keeps swatch sets as palette files in one folder and makes each change under the folder's lock.
 * The changing methods take the StoreLock first, then read, pick names and files and, but for
 * Remove(), write through Write(), which relies on the caller holding the lock. Reading takes no
 * lock and goes through FromBytes(), which turns a missing, unreadable, cut or damaged file into a
 * StoredSet, with a note where there is one to give. No set is cached: the object holds just the
 * folder, and the answers come from the disk.
 */
#include "swatches/SwatchStore.h"

#include "os/NativePath.h"
#include "os/RegularFileRead.h"
#include "os/SafeFileWrite.h"
#include "os/UserFolders.h"
#include "swatches/GplFile.h"
#include "swatches/StoreLock.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace tintora
{

namespace
{

constexpr char kSuffix[] = ".gpl";
// File names stay well below what any file system takes.
constexpr int kMaxFileNameBytes = 120;

QString WithoutSuffix(const QString &file)
{
    // The 4 is the length of kSuffix; the two must change together.
    return file.endsWith(QLatin1String(kSuffix)) ? file.chopped(4) : file;
}

// A file name for a set's name: "/" and control characters become "_", no
// leading dot, cut to a length every file system takes.
QString FileStem(const QString &name)
{
    QString stem;
    for (const QChar c : name)
        stem += c == QLatin1Char('/') || c.category() == QChar::Other_Control ? QLatin1Char('_') : c;
    while (stem.startsWith(QLatin1Char('.')))
        stem.remove(0, 1);
    stem = stem.trimmed();
    // The limit counts UTF-8 bytes, not characters: 61 two-byte letters are 122 bytes, so one is
    // chopped and 120 remain. A surrogate pair goes as a whole, since half of one is no character.
    while (stem.toUtf8().size() > kMaxFileNameBytes)
        stem.chop(stem.size() > 1 && stem.at(stem.size() - 1).isLowSurrogate() ? 2 : 1);
    // A name of nothing but dots or blanks leaves no stem, and the file would be called just .gpl,
    // which List() passes over for its leading dot.
    return stem.isEmpty() ? QStringLiteral("swatches") : stem;
}

StoredSet FromBytes(const QString &file, const RegularFileContent &content)
{
    StoredSet stored;
    stored.file = file;
    if (content.state == FileReadState::Missing || content.state == FileReadState::Unusable) {
        if (content.state == FileReadState::Unusable)
            stored.problem = QStringLiteral("%1 cannot be read").arg(file);
        // A file that exists but cannot be read counts as found, so that List() still shows it,
        // with its problem; a missing one does not.
        stored.found = content.state == FileReadState::Unusable;
        stored.set.name = WithoutSuffix(file);
        return stored;
    }
    stored.found = true;
    stored.bytes = content.bytes;
    const GplRead read = ReadGpl(content.bytes);
    stored.set = read.set;
    if (stored.set.name.isEmpty())
        stored.set.name = WithoutSuffix(file);
    // The cut is told before any damage, as a cut file may also read as damaged. Shifting the
    // limit by 20 bits gives MiB: 16 * 1024 * 1024 becomes 16. With a problemCount of 3 the note
    // quotes one problem and speaks of 2 more.
    if (content.state == FileReadState::Cut)
        stored.problem = QStringLiteral("%1 is larger than %2 MiB: only its start is shown")
                             .arg(file)
                             .arg(kMaxSetFileBytes >> 20);
    else if (!read.problem.isEmpty())
        stored.problem =
            read.problemCount > 1
                ? QStringLiteral("%1 is damaged (%2, and %3 more): shown as far as it reads")
                      .arg(file, read.problem)
                      .arg(read.problemCount - 1)
                : QStringLiteral("%1 is damaged (%2): shown as far as it reads").arg(file, read.problem);
    return stored;
}

RegularFileContent ReadContent(const QString &path)
{
    return ReadRegularFile(NativePath(path), kMaxSetFileBytes);
}

QString WriteFailure(const QString &file)
{
    return QStringLiteral("%1 could not be saved (is the disk full, or the folder read-only?); "
                          "the file is as it was")
        .arg(file);
}

} // namespace

SwatchStore::SwatchStore(QString folder) : folder_(std::move(folder)) {}

QString SwatchStore::DefaultFolder()
{
    const QString data = DataHome();
    return data.isEmpty() ? QString() : data + QStringLiteral("/tintora/swatches");
}

QString SwatchStore::Path(const QString &file) const
{
    return folder_ + QLatin1Char('/') + file;
}

QList<StoredSet> SwatchStore::List() const
{
    QList<StoredSet> sets;
    if (folder_.isEmpty())
        return sets;
    const QStringList files = QDir(folder_).entryList({QStringLiteral("*.gpl")}, QDir::Files | QDir::Hidden);
    for (const QString &file : files) {
        if (file.startsWith(QLatin1Char('.')))
            continue;
        StoredSet stored = Read(file);
        // A file deleted between the listing and its reading is not found and is left out.
        if (stored.found)
            sets.append(std::move(stored));
    }
    std::sort(sets.begin(), sets.end(), [](const StoredSet &a, const StoredSet &b) {
        const int order = a.set.name.compare(b.set.name, Qt::CaseInsensitive);
        // Sets of the same name are ordered by file name, so that the order, and with it the set
        // Find() meets first, is the same from call to call.
        return order != 0 ? order < 0 : a.file < b.file;
    });
    return sets;
}

StoredSet SwatchStore::Read(const QString &file) const
{
    return FromBytes(file, ReadContent(Path(file)));
}

StoredSet SwatchStore::Find(const QString &name) const
{
    const QList<StoredSet> sets = List();
    // Exact set names are tried first, then exact file names, then both again without regard to
    // case. With sets Brand and brand, a search for brand gives the second, although the first
    // would match loosely.
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const StoredSet &stored : sets)
            if (stored.set.name.compare(name, cs) == 0)
                return stored;
        for (const StoredSet &stored : sets)
            if (stored.file.compare(name, cs) == 0 || WithoutSuffix(stored.file).compare(name, cs) == 0)
                return stored;
    }
    return StoredSet{};
}

QString SwatchStore::UniqueSetName(const QString &base, const QString &exceptFile) const
{
    // Names are compared case-folded, as Find() also matches that way: with brand taken, Brand
    // becomes "Brand 2". The set in exceptFile is passed over, so that a rename may change just
    // the case of its own name.
    QSet<QString> taken;
    for (const StoredSet &stored : List())
        if (stored.file != exceptFile)
            taken.insert(stored.set.name.toCaseFolded());
    const QString clean =
        CleanSwatchName(base).isEmpty() ? QStringLiteral("Swatches") : CleanSwatchName(base);
    if (!taken.contains(clean.toCaseFolded()))
        return clean;
    for (int n = 2;; ++n) {
        const QString candidate = clean + QLatin1Char(' ') + QString::number(n);
        if (!taken.contains(candidate.toCaseFolded()))
            return candidate;
    }
}

// exceptFile counts as free, being the set's own file. If the set in Brand-2.gpl is to be called
// Brand while Brand.gpl exists, the loop tries Brand.gpl and stops at Brand-2.gpl, so the file
// keeps its place.
QString SwatchStore::FreeFileName(const QString &setName, const QString &exceptFile) const
{
    const QString stem = FileStem(setName);
    QString file = stem + QLatin1String(kSuffix);
    for (int n = 2; file != exceptFile && QFile::exists(Path(file)); ++n)
        file = stem + QLatin1Char('-') + QString::number(n) + QLatin1String(kSuffix);
    return file;
}

// The caller must hold the folder's lock. `before` is what it read under that lock, and comes back
// as the stored set when the write fails.
StoreOutcome SwatchStore::Write(const QString &file, const SwatchSet &set, const StoredSet &before)
{
    StoreOutcome outcome;
    const QByteArray path = NativePath(Path(file));
    // What a damaged file held stays beside it: it is overwritten only now,
    // as the user changed the set.
    if (!before.problem.isEmpty() && !before.bytes.isEmpty()) {
        // Brand.gpl.damaged no longer ends in .gpl, so List() does not take the backup for a set.
        const QByteArray backup = path + ".damaged";
        WriteFileSafely(backup, before.bytes, ReadRegularFile(backup, kMaxSetFileBytes));
    }
    const QByteArray bytes = WriteGpl(set);
    const RegularFileContent now = ReadRegularFile(path, kMaxSetFileBytes);
    if (!WriteFileSafely(path, bytes, now)) {
        outcome.error = WriteFailure(file);
        outcome.stored = before;
        return outcome;
    }
    outcome.ok = true;
    // Read back, not copied from `set`, so that the caller gets what the file now holds.
    outcome.stored = FromBytes(file, ReadContent(Path(file)));
    return outcome;
}

StoreOutcome SwatchStore::Change(const QString &file, const std::function<bool(SwatchSet &)> &edit)
{
    StoreLock lock(folder_);
    if (!lock.Held())
        return StoreOutcome{false, lock.Error(), Read(file)};
    const StoredSet before = Read(file);
    SwatchSet set = before.set;
    // An edit that declines is no failure: the outcome is ok, with the set as read and nothing
    // written.
    if (!edit(set))
        return StoreOutcome{true, QString(), before};
    return Write(file, set, before);
}

StoreOutcome SwatchStore::Create(SwatchSet set)
{
    StoreLock lock(folder_);
    if (!lock.Held())
        return StoreOutcome{false, lock.Error(), StoredSet{}};
    // Name and file are chosen under the lock, so no program that keeps to it can take them before
    // the write.
    set.name = UniqueSetName(set.name);
    const QString file = FreeFileName(set.name, QString());
    // With no problem and no bytes there is nothing for Write() to back up.
    StoredSet none;
    none.file = file;
    return Write(file, set, none);
}

StoreOutcome SwatchStore::Rename(const QString &file, const QString &name)
{
    StoreLock lock(folder_);
    if (!lock.Held())
        return StoreOutcome{false, lock.Error(), Read(file)};
    const StoredSet before = Read(file);
    if (!before.found)
        return StoreOutcome{false, QStringLiteral("%1 is no longer there").arg(file), before};
    SwatchSet set = before.set;
    set.name = UniqueSetName(name, file);
    const QString renamed = FreeFileName(set.name, file);
    // The new name leads to the same file: it is rewritten in place, and there is no old one to
    // remove.
    if (renamed == file)
        return Write(file, set, before);
    StoredSet none;
    none.file = renamed;
    StoreOutcome outcome = Write(renamed, set, none);
    if (!outcome.ok)
        return StoreOutcome{false, outcome.error, before};
    // The new file is whole before the old one goes.
    QFile::remove(Path(file));
    return outcome;
}

StoreOutcome SwatchStore::Duplicate(const QString &file, const QString &name)
{
    StoreLock lock(folder_);
    if (!lock.Held())
        return StoreOutcome{false, lock.Error(), Read(file)};
    const StoredSet before = Read(file);
    SwatchSet set = before.set;
    // No file is excepted here: the original keeps its name, so the copy needs another.
    set.name = UniqueSetName(name);
    const QString copy = FreeFileName(set.name, QString());
    StoredSet none;
    none.file = copy;
    return Write(copy, set, none);
}

StoreOutcome SwatchStore::Remove(const QString &file)
{
    StoreLock lock(folder_);
    if (!lock.Held())
        return StoreOutcome{false, lock.Error(), Read(file)};
    StoreOutcome outcome;
    QFile gone(Path(file));
    // A file that is already gone counts as deleted.
    outcome.ok = !gone.exists() || gone.remove();
    if (!outcome.ok)
        outcome.error = QStringLiteral("%1 could not be deleted (%2)").arg(file, gone.errorString());
    return outcome;
}

} // namespace tintora
