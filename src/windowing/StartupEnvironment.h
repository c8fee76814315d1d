#pragma once

namespace tintora
{

// What Qt reads from the environment as the application object starts,
// chosen for this program before it exists: the program draws no OpenGL, so
// Qt's OpenGL integration for xcb is not looked for. A variable the user has
// set, even to nothing, stays as the user set it, and the programs this one
// starts get the environment as it was given.
void ChooseStartupEnvironment();

// Keeps Qt's plugins to the folder Qt is installed with, unless the user
// names folders of their own in QT_PLUGIN_PATH. Qt would otherwise also look
// in the program's own folder (platforms/, platforminputcontexts/ and the
// like beside it), which for a copy in a shared folder is anyone's to fill.
// Run before the application object exists.
void KeepPluginsToQtsOwnFolder();

} // namespace tintora
