/*
 * Resolves a path one link at a time, checking each link's owner before reading it. A name that
 * lstat cannot examine ends the walk like an ordinary file, without refusal.
 */
#include "os/TrustedLinks.h"

#include "os/NativePath.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora
{

namespace
{

// As many as the kernel follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

} // namespace

LinkTarget FollowTrustedLinks(const QByteArray &path)
{
    LinkTarget target{path, false, false};
    // The <= gives 41 rounds: after 40 links, the last round can still find that the name reached
    // is no link.
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat link = {};
        if (target.path.isEmpty() || ::lstat(target.path.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            return target;
        const QByteArray folder = FolderOfPath(target.path);
        struct stat holder = {};
        if (::stat(folder.constData(), &holder) != 0 ||
            (link.st_uid != ::geteuid() && link.st_uid != holder.st_uid)) {
            target.refused = true;
            return target;
        }
        QByteArray points(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = ::readlink(target.path.constData(), points.data(), size_t(points.size()));
        // readlink cuts a long target silently, so a full buffer may hold only part of it.
        if (size <= 0 || size >= points.size()) {
            target.refused = true;
            return target;
        }
        points.truncate(size);
        // A relative target counts from the link's folder, not the working directory.
        target.path = points.startsWith('/') ? points : folder + '/' + points;
        target.viaLink = true;
    }
    target.refused = true;
    return target;
}

} // namespace tintora
