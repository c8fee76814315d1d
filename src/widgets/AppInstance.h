#pragma once

#include "os/InstanceRequest.h"

#include <optional>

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

// What this start asks of an instance already running, should there be one
// (to come to the front unless set), and what that instance answered.
struct AppInstanceExchange {
    InstanceRequest request;
    bool asked = false;                   // another instance ran and was asked
    std::optional<InstanceAnswer> answer; // nothing when it did not answer
};
AppInstanceExchange &AppInstanceExchanged();
void SetAppInstanceRequest(const InstanceRequest &request);

} // namespace tintora
