#include "windowing/FontConfigurationAhead.h"

#include "os/StartupTrace.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#include <utility>

namespace tintora
{

FontConfigurationAhead::FontConfigurationAhead()
    : FontConfigurationAhead([] {
          FcInit();
          StartupMark("fonts");
      })
{
}

FontConfigurationAhead::FontConfigurationAhead(std::function<void()> read)
    : reader_([read = std::move(read)] {
          // Idle priority: the thread runs only where no other work wants the
          // processor. A thread may always lower its own priority.
          sched_param param{};
          pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
          // Two threads may set the configuration up at once: fontconfig
          // keeps the first and drops the other, so Qt's own reading, should
          // it come first, is never in the way.
          read();
      })
{
}

FontConfigurationAhead::~FontConfigurationAhead()
{
    if (reader_.joinable())
        reader_.join();
}

} // namespace tintora
