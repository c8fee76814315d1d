#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>

#include <memory>
#include <optional>
#include <vector>

namespace tintora
{

struct ProfileWrite;

// ProfileText.h's look-ups for a text read once and asked many times: at
// the first question one pass finds the first section of each name; the keys
// of a section are gathered when it is first asked for. Find() gives what
// ProfileFindValue() gives for the same text. Safe to ask from several
// threads.
class ProfileIndex
{
  public:
    explicit ProfileIndex(QByteArray text);
    ProfileIndex(const ProfileIndex &) = delete;
    ProfileIndex &operator=(const ProfileIndex &) = delete;

    const QByteArray &text() const { return text_; }

    std::optional<QByteArray> Find(const QByteArray &section, const QByteArray &key) const;

    // The first section of a name: from its header line to the next
    // section's header line or the end of the text.
    struct SectionSpan {
        qsizetype begin = 0;
        qsizetype end = 0;
    };
    std::optional<SectionSpan> sectionSpan(const QByteArray &section) const;

    // The text with the writes made (ProfileStoreValues()), and its index,
    // made from this one without a new pass over the text.
    std::shared_ptr<const ProfileIndex> WithWrites(const QList<ProfileWrite> &writes) const;

  private:
    struct Entry {
        qsizetype equals = 0;     // its "="
        qsizetype contentEnd = 0; // the end of its line, before the line end
    };
    struct Section {
        qsizetype nameBegin = 0;
        qsizetype nameEnd = 0;
        SectionSpan span;
        qsizetype body = 0;                           // where the line after the header starts
        int nextSameHash = -1;                        // the next section whose name hashes alike
        std::optional<QHash<QByteArray, Entry>> keys; // by folded, trimmed name
    };

    // Call with mutex_ held.
    void GatherSections() const;
    Section *SectionNamed(const QByteArray &section) const;

    QByteArray text_;
    mutable QMutex mutex_;
    mutable bool gathered_ = false;
    mutable std::vector<Section> sections_;   // first of each name, in text order
    mutable QHash<quint64, int> firstByHash_; // folded name's hash: 1 + first index
};

} // namespace tintora
