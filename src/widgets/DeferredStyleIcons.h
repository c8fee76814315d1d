#pragma once

namespace tintora
{

// Wraps the application's style so that the menu bar's extension button
// (shown only when the menus do not fit) gets the style's icon when it is
// first drawn, not when the menu bar is made: that icon is an image file,
// and reading the first image file loads every image format plugin. Once,
// with the application object in place and before any widget exists.
void InstallDeferredStyleIcons();

} // namespace tintora
