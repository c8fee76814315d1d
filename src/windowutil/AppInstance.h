#pragma once

class QString;

namespace tintora
{

class SingleInstance;

// The single-instance guard of this process, created on first use under the
// key set last with SetAppInstanceKey ("tintora" when none was). It goes
// down with the application object, taking its socket along.
SingleInstance &AppInstance();

// Names the instance, e.g. after the display it shows on; before first use.
void SetAppInstanceKey(const QString &key);

} // namespace tintora
