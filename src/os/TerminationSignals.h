#pragma once

#include <functional>

namespace tintora
{

// Turns SIGTERM, SIGHUP and SIGINT into a call on the event loop, so that a
// session that ends by signal still closes the main window the usual way.
void OnTerminationSignal(std::function<void()> handler);

} // namespace tintora
