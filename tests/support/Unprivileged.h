#pragma once

#include <QtGlobal>

#include <unistd.h>

// Permission checks mean nothing to root, and tests run as root in CI: there
// the effective ids become "nobody" while a check runs.
class Unprivileged
{
  public:
    Unprivileged()
    {
        if (::geteuid() != 0) {
            ok_ = true;
            return;
        }
        ok_ = active_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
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
