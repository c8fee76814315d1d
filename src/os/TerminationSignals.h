#pragma once

#include <functional>

namespace tintora
{

// Turns SIGTERM, SIGHUP and SIGINT into a call on the event loop, so that a
// session that ends by signal still closes the main window the usual way.
// Signals that arrive before the handler has run are answered by that one
// call. Once per process, with the application object in place; the handler
// is released with the application object.
void OnTerminationSignal(std::function<void()> handler);

} // namespace tintora
