#pragma once

#include <QString>
#include <functional>

namespace tintora
{

class frmMain;

// The one way in: refuses a second instance, fixes the settings file's path,
// then has `createMainWindow` make the main window and shows it. A second
// instance never makes its main window, so it neither loads nor unloads
// settings. Returns the window shown, or null when the program is to end.
frmMain *Main(const std::function<frmMain *()> &createMainWindow);

// Where this program's settings file lies, as `Main` fixes it: beside the
// executable and named after it, or in the user's configuration folder.
QString ProgramSettingsFile();

// The one way out: closes every other loaded window, then ends the program.
void AppExit();

} // namespace tintora
