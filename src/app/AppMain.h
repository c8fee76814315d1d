#pragma once

namespace tintora
{

class frmMain;

// The one way in: refuses a second instance, fixes the settings file's path
// and shows the main window. Returns false when the program is to end at once.
bool Main(frmMain &window);

// The one way out: closes every other loaded window, then ends the program.
void AppExit();

} // namespace tintora
