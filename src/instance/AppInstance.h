#pragma once

// This process's single instance: its guard, and what a later start asks of
// the instance already running.
#include "instance/InstanceRequest.h"

#include <optional>

class QString;

namespace tintora
{

class SingleInstance;

// The single-instance guard of this process, created on first use under the
// key set last with SetAppInstanceKey ("tintora" when none was). It goes
// down with the application object, taking its socket along.
SingleInstance &AppInstance();

// Ends the guard now, for a start that asked the running instance before it
// made an application object (which otherwise takes the guard down).
void DropAppInstance();

// Names the instance, e.g. after the display it shows on; before first use.
void SetAppInstanceKey(const QString &key);

// Whether an instance under the key runs already, before this process has an
// application object: such a start will most likely hand its request over
// and end, and can spare itself the work that only a window needs.
bool AppInstanceRunsAlready();

// What this start asks of an instance already running, should there be one
// (to come to the front unless set), and what that instance answered.
struct AppInstanceExchange {
    InstanceRequest request;
    bool asked = false;                   // another instance ran and was asked
    std::optional<InstanceAnswer> answer; // nothing when it did not answer
};
AppInstanceExchange &AppInstanceExchanged();
void SetAppInstanceRequest(const InstanceRequest &request);

// Sends the instance already running this start's request and keeps its
// answer in AppInstanceExchanged(). An instance that does not answer in time
// is left alone (a pick is waited for as long as the user takes, or the
// instance lives); one that does not come to the front is named in a
// warning that starts with `caption`.
void AskRunningInstance(const QString &caption);

} // namespace tintora
