#pragma once

namespace tintora
{

// What Qt reads from the environment as the application object starts,
// chosen for this program before it exists: the program draws no OpenGL, so
// Qt's OpenGL integration for xcb is not looked for. A variable the user has
// set, even to nothing, stays as the user set it, and the programs this one
// starts get the environment as it was given.
void ChooseStartupEnvironment();

} // namespace tintora
