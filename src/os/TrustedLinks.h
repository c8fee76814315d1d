#pragma once

#include <QByteArray>

namespace tintora
{

struct LinkTarget {
    QByteArray path;      // what the name stands for: not a link, perhaps missing
    bool viaLink = false; // reached through at least one link
    bool refused = false; // a link that must not be followed, or too many links
};

// Follows the links that `path` (the file system's own bytes) names, as the
// kernel's protected_symlinks does for sticky folders, but in every folder: a
// link is followed only when its owner is this process's user or the owner of
// the folder that holds it. Another user's link could make us write the file
// of their choosing.
LinkTarget FollowTrustedLinks(const QByteArray &path);

} // namespace tintora
