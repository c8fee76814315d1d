#pragma once

#include <functional>
#include <thread>

namespace tintora
{

// Reads the desktop's font configuration on a thread of its own while the
// application object connects to the display.
//
// Reading it is the largest single cost of a start: fontconfig parses its
// whole XML configuration and loads its font caches, all before the first
// text can be measured. Qt's font database asks for the same configuration
// when the window's first font is resolved; read ahead, it is there by then.
// The reader runs at the lowest priority, so that it takes only time the
// start leaves idle (the main thread waits on the display server's answers
// meanwhile) and never competes with the display server or the window
// manager. Nothing waits for it: were it not done in time, Qt reads the
// configuration itself, as it always did.
class FontConfigurationAhead
{
  public:
    // Starts reading the configuration.
    FontConfigurationAhead();
    // Runs `read` in place of the real reading (for tests).
    explicit FontConfigurationAhead(std::function<void()> read);
    // Waits for the reader: a program does not end with it still running.
    ~FontConfigurationAhead();

    FontConfigurationAhead(const FontConfigurationAhead &) = delete;
    FontConfigurationAhead &operator=(const FontConfigurationAhead &) = delete;

  private:
    std::thread reader_;
};

} // namespace tintora
