#include "settings/PrivateProfile.h"

#include "settings/INI.h"
#include "settings/ProfileIndex.h"
#include "settings/ProfileText.h"

#include "os/FileAccess.h"
#include "os/FolderLock.h"
#include "os/NativePath.h"
#include "os/RegularFileRead.h"
#include "os/SafeFileWrite.h"
#include "os/TrustedLinks.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace tintora
{

namespace
{

// Longer than a tick of the clock that stamps files, far shorter than a
// read of a large file.
constexpr qint64 kLongestSettleWaitMs = 12;
// Files from this size on take longer to read again than such a wait.
constexpr qsizetype kSettleWaitFromBytes = 4 * 1024 * 1024;

// The writes of one save, waiting to reach their file together.
struct Staging {
    bool active = false;
    QString path;
    QList<ProfileWrite> writes;
};

Staging &TheStaging()
{
    static Staging staging;
    return staging;
}

bool Staged(const QString &path)
{
    const Staging &staging = TheStaging();
    return staging.active && staging.path == path;
}

// The file a profile name stands for, through the links we may follow, and
// what it holds now.
struct ProfileFile {
    LinkTarget target;
    RegularFileContent content;
    std::shared_ptr<const ProfileIndex> index; // of content.bytes, when read
};

// Files as they were last read or written, so that the many reads of one
// action, and the actions after it, need not read a file that has not
// changed. An entry counts only while the file's facts are still the ones it
// was read with; and facts can stay the same across a change made within
// one tick of the clock that stamps files, so an entry is trusted only once
// that clock had moved past the file's change time when it was read
// (settled), or when it was made while this process held the file's lock
// without a break since (its lock span).
struct KeptFile {
    QByteArray path;
    FileReadState state = FileReadState::Whole; // Whole or Cut
    FileFacts facts;
    std::shared_ptr<const ProfileIndex> index;
    bool settled = false;
    quint64 lockSpan = 0;
    quint64 lastUse = 0;
};

// A few files: the settings file, the command line's, a test's.
constexpr int kKeptFiles = 4;

// While the lock of a file is held, without a break: one span.
struct LockSpan {
    int depth = 0;
    quint64 id = 0;
};

struct Kept {
    QMutex mutex;
    QList<KeptFile> files;
    QHash<QByteArray, LockSpan> spans;
    quint64 uses = 0;
    quint64 lastSpan = 0;
};

Kept &TheKept()
{
    static Kept kept;
    return kept;
}

// Call with the mutex held.
quint64 CurrentSpan(const Kept &kept, const QByteArray &path)
{
    const auto it = kept.spans.constFind(path);
    return it == kept.spans.cend() || it->depth == 0 ? 0 : it->id;
}

void Forget(const QByteArray &path)
{
    Kept &kept = TheKept();
    QMutexLocker locker(&kept.mutex);
    kept.files.removeIf([&](const KeptFile &file) { return file.path == path; });
}

void Keep(const QByteArray &path, FileReadState state, const FileFacts &facts,
          std::shared_ptr<const ProfileIndex> index, bool settled)
{
    Kept &kept = TheKept();
    QMutexLocker locker(&kept.mutex);
    kept.files.removeIf([&](const KeptFile &file) { return file.path == path; });
    if (kept.files.size() >= kKeptFiles) {
        const auto oldest =
            std::min_element(kept.files.begin(), kept.files.end(),
                             [](const KeptFile &a, const KeptFile &b) { return a.lastUse < b.lastUse; });
        kept.files.erase(oldest);
    }
    kept.files.append({path, state, facts, std::move(index), settled, CurrentSpan(kept, path), ++kept.uses});
}

// How far a kept entry may stand in for a read.
enum class Use {
    Read,  // the bytes count: only a trusted entry
    Judge, // only whether a write may go ahead, judged again when it is made
};

std::optional<KeptFile> KeptFor(const QByteArray &path, const FileFacts &facts, Use use)
{
    Kept &kept = TheKept();
    QMutexLocker locker(&kept.mutex);
    for (KeptFile &file : kept.files) {
        if (file.path != path)
            continue;
        if (!SameFileUnchanged(file.facts, facts))
            return std::nullopt;
        const bool trusted = file.settled || (file.lockSpan != 0 && file.lockSpan == CurrentSpan(kept, path));
        if (!trusted && use != Use::Judge)
            return std::nullopt;
        file.lastUse = ++kept.uses;
        return file;
    }
    return std::nullopt;
}

ProfileFile OpenProfile(const QString &path, Use use = Use::Read)
{
    ProfileFile file{FollowTrustedLinks(NativePath(path)), {}, {}};
    if (file.target.refused) {
        file.content.state = FileReadState::Unusable;
        return file;
    }
    const RegularFileContent now = StatRegularFile(file.target.path);
    if (now.state != FileReadState::Whole) {
        Forget(file.target.path);
        file.content.state = now.state;
        return file;
    }
    if (const std::optional<KeptFile> kept = KeptFor(file.target.path, now.facts, use)) {
        file.content = {kept->state, kept->index->text(), kept->facts};
        file.index = kept->index;
        return file;
    }
    // Taken before the read: a change after it shows in the facts once the
    // clock has moved past the change time the read finds.
    const qint64 readAt = FileClockNowNs();
    file.content = ReadRegularFile(file.target.path, kProfileSizeLimit);
    if (file.content.state != FileReadState::Whole && file.content.state != FileReadState::Cut) {
        Forget(file.target.path);
        return file;
    }
    file.index = std::make_shared<const ProfileIndex>(file.content.bytes);
    Keep(file.target.path, file.content.state, file.content.facts, file.index,
         FileStampsSettled(file.content.facts, readAt));
    return file;
}

// The file's lock, and the span it opens for the entries kept meanwhile.
class SpanLock
{
  public:
    explicit SpanLock(const QString &path) : path_(FollowTrustedLinks(NativePath(path)).path), lock_(path_)
    {
        if (!lock_.held())
            return;
        Kept &kept = TheKept();
        QMutexLocker locker(&kept.mutex);
        LockSpan &span = kept.spans[path_];
        if (span.depth++ == 0)
            span.id = ++kept.lastSpan;
    }
    ~SpanLock()
    {
        if (!lock_.held())
            return;
        Kept &kept = TheKept();
        QMutexLocker locker(&kept.mutex);
        auto it = kept.spans.find(path_);
        if (it != kept.spans.end() && --it->depth == 0)
            kept.spans.erase(it);
    }
    SpanLock(const SpanLock &) = delete;
    SpanLock &operator=(const SpanLock &) = delete;

  private:
    QByteArray path_;
    FolderLock lock_;
};

// The reads of one action, from one read of the file (ProfileReadingBegin).
struct Reading {
    int depth = 0;
    QString path;
    std::optional<ProfileFile> file;
};

Reading &TheReading()
{
    thread_local Reading reading;
    return reading;
}

// Whether a write may go ahead. A file read only in part is never written, so
// that nothing of it is lost; a link is written through, never replaced by a
// file of its own.
bool MayWrite(const ProfileFile &file)
{
    switch (file.content.state) {
    case FileReadState::Missing:
        return !file.target.viaLink;
    case FileReadState::Whole:
        return FileWritable(file.target.path, file.content.facts.mode);
    case FileReadState::Cut:
    case FileReadState::Unusable:
        return false;
    }
    return false;
}

// The file's text with the writes made, and its index. A missing file has
// no index, and an empty text.
std::shared_ptr<const ProfileIndex> Updated(const ProfileFile &file, const QList<ProfileWrite> &writes)
{
    if (file.index)
        return file.index->WithWrites(writes);
    return ProfileIndex(file.content.bytes).WithWrites(writes);
}

// Call with the file's lock held. The bytes just written are kept as the
// file's, with its facts now; a failed write forgets what was kept.
bool Store(const QString &path, const ProfileFile &file, const std::shared_ptr<const ProfileIndex> &index)
{
    const QByteArray &updated = index->text();
    if (TheReading().path == path)
        TheReading().file.reset();
    RemoveStaleTemporaries(file.target.path);
    if (!WriteFileSafely(file.target.path, updated, file.content)) {
        Forget(file.target.path);
        return false;
    }
    const RegularFileContent now = StatRegularFile(file.target.path);
    if (now.state != FileReadState::Whole || now.facts.size != updated.size()) {
        Forget(file.target.path);
        return true;
    }
    // For a large file, wait, still holding the lock, for the clock to move
    // past the new file's change time, so that the next write of another
    // instance shows in the facts and this entry can be trusted: the next
    // read is spared. That takes at most a tick; a file system whose times
    // are coarser or set by another clock is not waited for.
    QElapsedTimer waited;
    waited.start();
    qint64 seenAt = FileClockNowNs();
    while (updated.size() >= kSettleWaitFromBytes && !FileStampsSettled(now.facts, seenAt) &&
           waited.elapsed() < kLongestSettleWaitMs) {
        QThread::usleep(200);
        seenAt = FileClockNowNs();
    }
    Keep(file.target.path, FileReadState::Whole, now.facts, index, FileStampsSettled(now.facts, seenAt));
    return true;
}

} // namespace

QString ProfileFilePath(const QString &fileName)
{
    if (fileName.contains(QLatin1Char('/')))
        return fileName;
    QString dir = IniSystemDirectory();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + fileName;
}

qint32 GetPrivateProfileStringA(const QByteArray &section, const QByteArray &key,
                                const QByteArray &defaultValue, char *buffer, qint32 bufferSize,
                                const QString &fileName)
{
    if (buffer == nullptr || bufferSize <= 0)
        return 0;
    const QString path = ProfileFilePath(fileName);
    std::optional<QByteArray> value;
    if (Staged(path)) {
        // Seen with the writes held back: a text of its own.
        const ProfileFile file = OpenProfile(path);
        if (file.content.state != FileReadState::Unusable)
            value = MayWrite(file) ? Updated(file, TheStaging().writes)->Find(section, key)
                                   : ProfileFindValue(file.content.bytes, section, key);
    } else {
        Reading &reading = TheReading();
        const bool held = reading.depth > 0 && reading.path == path;
        if (!held || !reading.file) {
            ProfileFile file = OpenProfile(path);
            if (held)
                reading.file = file;
            if (file.index)
                value = file.index->Find(section, key);
        } else if (reading.file->index) {
            value = reading.file->index->Find(section, key);
        }
    }
    QByteArray source = value ? *value : defaultValue;
    // The platform's read gives the default without its trailing blanks.
    if (!value) {
        while (source.endsWith(' '))
            source.chop(1);
    }
    const qint32 count = qint32(std::min<qsizetype>(source.size(), bufferSize - 1));
    std::memcpy(buffer, source.constData(), size_t(count));
    buffer[count] = '\0';
    return count;
}

qint32 WritePrivateProfileStringA(const QByteArray &section, const QByteArray &key, const QByteArray &value,
                                  const QString &fileName)
{
    if (!ProfileCanStore(section, key, value))
        return 0;
    const QString path = ProfileFilePath(fileName);
    if (Staged(path)) {
        if (!MayWrite(OpenProfile(path, Use::Judge)))
            return 0;
        TheStaging().writes.append({section, key, value});
        return 1;
    }
    // Read again under the lock, so that what another process wrote since
    // is kept: only this key changes.
    const SpanLock lock(path);
    const ProfileFile file = OpenProfile(path);
    if (!MayWrite(file))
        return 0;
    return Store(path, file, Updated(file, {{section, key, value}})) ? 1 : 0;
}

bool ProfileStagingBegin(const QString &fileName)
{
    Staging &staging = TheStaging();
    if (staging.active)
        return false;
    staging = {true, ProfileFilePath(fileName), {}};
    return true;
}

bool ProfileStagingEnd()
{
    Staging &staging = TheStaging();
    if (!staging.active)
        return false;
    bool written = true;
    if (!staging.writes.isEmpty()) {
        // Judged and read again under the lock: the file may have changed
        // since the writes were made, and only their keys change.
        const SpanLock lock(staging.path);
        const ProfileFile file = OpenProfile(staging.path);
        written = MayWrite(file) && Store(staging.path, file, Updated(file, staging.writes));
    }
    staging = {};
    return written;
}

struct ProfileLock::Held {
    explicit Held(const QString &path) : lock(path) {}
    SpanLock lock;
};

ProfileLock::ProfileLock(const QString &fileName) : held_(std::make_unique<Held>(ProfileFilePath(fileName)))
{
}

ProfileLock::~ProfileLock() = default;

bool ProfileReadingBegin(const QString &fileName)
{
    Reading &reading = TheReading();
    const QString path = ProfileFilePath(fileName);
    if (reading.depth > 0 && reading.path != path)
        return false;
    if (reading.depth++ == 0)
        reading = {1, path, std::nullopt};
    return true;
}

void ProfileReadingEnd()
{
    Reading &reading = TheReading();
    if (reading.depth > 0 && --reading.depth == 0)
        reading = {};
}

void ProfileRemoveStaleTemporaries(const QString &fileName)
{
    const LinkTarget target = FollowTrustedLinks(NativePath(ProfileFilePath(fileName)));
    if (!target.refused)
        RemoveStaleTemporaries(target.path);
}

} // namespace tintora
