#pragma once

#include <QtGlobal>

#include <unistd.h>

// Permission checks mean nothing to root, and tests run as root in CI: there
// the effective ids become "nobody" (or the user given) while a check runs.
class Unprivileged
{
  public:
    explicit Unprivileged(uid_t uid = 65534, gid_t gid = 65534)
    {
        if (::geteuid() != 0) {
            ok_ = true;
            return;
        }
        ok_ = active_ = ::setegid(gid) == 0 && ::seteuid(uid) == 0;
    }
    ~Unprivileged()
    {
        if (active_ && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot return to root");
    }
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
    bool active_ = false;
};
