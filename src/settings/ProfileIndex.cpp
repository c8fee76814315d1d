/*
 * Answers questions about sections and keys from positions remembered in one profile text, and
 * derives the index of a changed text from the old one. The first question makes GatherSections()
 * note where each distinct section name first occurs; Find() gathers a section's keys when that
 * section is first asked for. Both fill mutable members under mutex_, while text_ keeps its bytes,
 * so stored positions stay valid. WithWrites() leaves this text alone and returns a new object: it
 * cuts out the sections to change, rewrites each, joins the pieces and shifts the recorded
 * positions.
 */
#include "settings/ProfileIndex.h"

#include "settings/ProfileLines.h"
#include "settings/ProfileText.h"

#include <QList>

#include <algorithm>
#include <cstring>
#include <utility>

namespace tintora
{

using namespace profile;

namespace
{

// FNV-1a of the folded bytes.
quint64 NameHash(const char *bytes, qsizetype size)
{
    // Folding before hashing gives "Main" and "MAIN" the same hash. Different names may share one
    // too, so a match is confirmed byte by byte afterwards.
    quint64 hash = 14695981039346656037ULL;
    for (qsizetype i = 0; i < size; ++i) {
        hash ^= FoldCase(static_cast<unsigned char>(bytes[i]));
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Reads size bytes from both names, so the caller compares their lengths first.
bool SameNames(const char *a, const char *b, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Where each line starts, for a text gone through once: the next LF and the
// next CR are looked for only once passed, so that a file of one kind of
// line end costs no more than one look at each byte.
class LineEnds
{
  public:
    explicit LineEnds(const QByteArray &text) : data_(text.constData()), size_(text.size()) {}

    // The end of the line's content that starts at pos.
    qsizetype EndOf(qsizetype pos)
    {
        // Positions must not go backwards from call to call. For a, CR, LF, b the first call finds
        // LF at 2 and CR at 1 and returns 1. A kind that does not occur again is set to size_,
        // which no later pos exceeds, so it is not searched for twice.
        if (lf_ < pos)
            lf_ = Next('\n', pos);
        if (cr_ < pos)
            cr_ = Next('\r', pos);
        return std::min(lf_, cr_);
    }
    // Where the line after one that ends at end starts.
    qsizetype NextAfter(qsizetype end) const
    {
        if (end >= size_)
            return size_;
        return end + (data_[end] == '\r' && end + 1 < size_ && data_[end + 1] == '\n' ? 2 : 1);
    }

  private:
    qsizetype Next(char c, qsizetype from) const
    {
        const void *found = std::memchr(data_ + from, c, size_t(size_ - from));
        return found ? static_cast<const char *>(found) - data_ : size_;
    }

    const char *data_;
    qsizetype size_;
    qsizetype lf_ = -1;
    qsizetype cr_ = -1;
};

} // namespace

ProfileIndex::ProfileIndex(QByteArray text) : text_(std::move(text)) {}

void ProfileIndex::GatherSections() const
{
    // Runs under the caller's lock, so no other thread sees the flag set while the pass is still
    // going on.
    if (std::exchange(gathered_, true))
        return;
    const char *data = text_.constData();
    const qsizetype size = text_.size();
    LineEnds ends(text_);
    int open = -1;
    for (qsizetype pos = FirstLineStart(text_); pos < size;) {
        qsizetype first = pos;
        // CR counts as a blank but also ends a line; stopping at it keeps first from running on
        // into the next line.
        while (first < size && IsBlank(data[first]) && data[first] != '\r')
            ++first;
        const qsizetype end = ends.EndOf(pos);
        const qsizetype next = ends.NextAfter(end);
        if (first < end && data[first] == '[') {
            // A repeated name closes the open section too. With the headers [a], [b], [a] in turn,
            // the second [a] opens nothing, so its entries belong to no recorded section.
            if (open >= 0)
                sections_[size_t(open)].span.end = pos;
            open = -1;
            const Span name = SectionName(text_, Trimmed(text_, {pos, end}));
            const quint64 hash = NameHash(data + name.begin, name.size());
            // The pointer into the hash stays good until it is written through below, as nothing
            // is inserted in between.
            int *chain = &firstByHash_[hash];
            const int head = *chain - 1; // 0 for a hash not seen before
            bool seen = false;
            for (int i = head; i >= 0 && !seen; i = sections_[size_t(i)].nextSameHash) {
                const Section &other = sections_[size_t(i)];
                seen = other.nameEnd - other.nameBegin == name.size() &&
                       SameNames(data + other.nameBegin, data + name.begin, name.size());
            }
            if (!seen) {
                open = int(sections_.size());
                Section section;
                section.nameBegin = name.begin;
                section.nameEnd = name.end;
                // The end is provisional: the next header moves it back, and a section without one
                // after it keeps the text's size.
                section.span = {pos, size};
                section.body = next;
                // The new section goes to the front of its chain: if section 4 hashes like section
                // 1, it links to 1 and the table then holds 5.
                section.nextSameHash = head;
                sections_.push_back(std::move(section));
                *chain = open + 1;
            }
        }
        pos = next;
    }
}

// The pointer stays usable because sections_ no longer grows once gathered. Use it only under
// mutex_, as Find() fills keys through it.
ProfileIndex::Section *ProfileIndex::SectionNamed(const QByteArray &section) const
{
    GatherSections();
    const QByteArray name = TrimmedBytes(section);
    const auto it = firstByHash_.constFind(NameHash(name.constData(), name.size()));
    if (it == firstByHash_.cend())
        return nullptr;
    for (int i = *it - 1; i >= 0; i = sections_[size_t(i)].nextSameHash) {
        Section &found = sections_[size_t(i)];
        if (SameName(text_, {found.nameBegin, found.nameEnd}, name))
            return &found;
    }
    return nullptr;
}

std::optional<ProfileIndex::SectionSpan> ProfileIndex::sectionSpan(const QByteArray &section) const
{
    QMutexLocker locker(&mutex_);
    if (const Section *found = SectionNamed(section))
        return found->span;
    return std::nullopt;
}

std::optional<QByteArray> ProfileIndex::Find(const QByteArray &section, const QByteArray &key) const
{
    const QByteArray name = TrimmedBytes(key);
    const QByteArray folded = Folded(name.constData(), name.size());
    Entry entry;
    {
        QMutexLocker locker(&mutex_);
        Section *found = SectionNamed(section);
        if (!found)
            return std::nullopt;
        // An unset optional means not gathered yet; an empty hash means gathered with no key
        // found, so such a section is not gone through again.
        std::optional<QHash<QByteArray, Entry>> &keys = found->keys;
        if (!keys) {
            keys.emplace();
            for (qsizetype pos = found->body; pos < found->span.end;) {
                const Line line = LineAt(text_, pos);
                pos = line.next;
                const Span trimmed = Trimmed(text_, line.content);
                if (KindOf(text_, trimmed) != LineKind::Entry)
                    continue;
                const qsizetype eq = EqualsSign(text_, line.content);
                if (eq < 0)
                    continue;
                // For " Size = 5" this leaves "Size", folded to "size" below, the same form the
                // key asked for was given above.
                const Span keyName = Trimmed(text_, {trimmed.begin, eq});
                QByteArray foldedKey = Folded(text_.constData() + keyName.begin, keyName.size());
                // Only the first line of a key counts.
                if (!keys->contains(foldedKey))
                    keys->insert(std::move(foldedKey), {eq, line.content.end});
            }
        }
        const auto it = keys->constFind(folded);
        if (it == keys->cend())
            return std::nullopt;
        entry = *it;
    }
    // The entry is a copy and text_ does not change, so the value can be cut out after the lock is
    // released.
    return ValueAfter(text_, entry.equals, entry.contentEnd);
}

std::shared_ptr<const ProfileIndex> ProfileIndex::WithWrites(const QList<ProfileWrite> &writes) const
{
    QMutexLocker locker(&mutex_);
    // Needed even when there are no writes, since the section table is copied below.
    GatherSections();
    // Each write changes only its own section, or adds one at the end: the
    // first section of each name is cut out, changed alone and put back.
    struct Part {
        int section = -1; // in sections_; -1 for one the writes add at the end
        QByteArray text;
        qsizetype newBegin = 0;
    };
    // Taken from the whole text: a piece cut from the middle may start with a different line end,
    // and a new section's piece starts out empty.
    const QByteArray eol = LineEnd(text_);
    std::vector<Part> parts;
    QHash<QByteArray, size_t> partOf;
    for (const ProfileWrite &write : writes) {
        const QByteArray name = TrimmedBytes(write.section);
        const QByteArray folded = Folded(name.constData(), name.size());
        auto it = partOf.find(folded);
        if (it == partOf.end()) {
            Part part;
            if (const Section *found = SectionNamed(name)) {
                part.section = int(found - sections_.data());
                // The piece starts with its own header, so StoreValue() finds the section in it,
                // and later writes to the same name build on the piece already changed.
                part.text = text_.mid(found->span.begin, found->span.end - found->span.begin);
            }
            parts.push_back(std::move(part));
            it = partOf.insert(folded, parts.size() - 1);
        }
        Part &part = parts[*it];
        part.text = StoreValue(part.text, name, TrimmedBytes(write.key), write.value, eol);
    }
    // Pointers are taken only now that parts has stopped growing, since push_back may move its
    // elements. Sorting by index gives text order, which the copying below and moved() both rely
    // on.
    std::vector<Part *> present;
    for (Part &part : parts) {
        if (part.section >= 0)
            present.push_back(&part);
    }
    std::sort(present.begin(), present.end(),
              [](const Part *a, const Part *b) { return a->section < b->section; });

    QByteArray out;
    out.reserve(text_.size() + 64 * writes.size());
    qsizetype done = 0;
    for (Part *part : present) {
        const SectionSpan &span = sections_[size_t(part->section)].span;
        out.append(QByteArrayView(text_).sliced(done, span.begin - done));
        part->newBegin = out.size();
        out.append(part->text);
        done = span.end;
    }
    out.append(QByteArrayView(text_).sliced(done));
    for (Part &part : parts) {
        if (part.section >= 0)
            continue;
        // Without this the new header would run on from an unterminated last line and not be seen
        // as a header.
        if (!out.isEmpty() && !IsLineEnd(out.back()))
            out += eol;
        part.newBegin = out.size();
        out += part.text;
    }
    // Where the sections the writes add begin: the end of the one before.
    qsizetype tail = out.size();
    for (const Part &part : parts) {
        if (part.section < 0) {
            tail = part.newBegin;
            break;
        }
    }

    auto next = std::make_shared<ProfileIndex>(out);
    next->gathered_ = true;
    // The old sections are copied below in the same order, so their indices, and with them the
    // table and the nextSameHash links, still hold.
    next->firstByHash_ = firstByHash_;
    next->sections_.reserve(sections_.size() + parts.size());
    // Positions outside the parts move by what the parts before them grew.
    size_t passed = 0;
    qsizetype shift = 0;
    // Call with positions that do not decrease, as each part is added to shift once and stays
    // counted. If [a] with x=1 takes 8 bytes and x becomes 10, it takes 9, and a [b] that began at
    // 8 moves to 9.
    auto moved = [&](qsizetype pos) {
        while (passed < present.size() && sections_[size_t(present[passed]->section)].span.end <= pos) {
            const Part &part = *present[passed];
            const SectionSpan &span = sections_[size_t(part.section)].span;
            shift += part.text.size() - (span.end - span.begin);
            ++passed;
        }
        return pos + shift;
    };
    for (const Section &old : sections_) {
        // The keys are left unset, because their positions may have moved; the new index gathers
        // them when first asked.
        Section section;
        section.nextSameHash = old.nextSameHash;
        section.span.begin = moved(old.span.begin);
        section.nameBegin = section.span.begin + (old.nameBegin - old.span.begin);
        section.nameEnd = section.span.begin + (old.nameEnd - old.span.begin);
        // Header lines stay as they were, but for the line end that the
        // text's last line may have gained.
        section.body = old.body == text_.size() ? LineAt(out, section.span.begin).next
                                                : section.span.begin + (old.body - old.span.begin);
        section.span.end = old.span.end == text_.size() ? tail : moved(old.span.end);
        next->sections_.push_back(std::move(section));
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part &part = parts[i];
        if (part.section >= 0)
            continue;
        // The name's position in out is needed, so the header just written is read back.
        const Line header = LineAt(out, part.newBegin);
        const Span name = SectionName(out, Trimmed(out, header.content));
        Section section;
        section.nameBegin = name.begin;
        section.nameEnd = name.end;
        section.span = {part.newBegin, part.newBegin + part.text.size()};
        section.body = header.next;
        // A hash not yet in the table gives 0 here, which makes the link -1, the end of the chain.
        int &chain = next->firstByHash_[NameHash(out.constData() + name.begin, name.size())];
        section.nextSameHash = chain - 1;
        chain = int(next->sections_.size()) + 1;
        next->sections_.push_back(std::move(section));
    }
    return next;
}

} // namespace tintora
