#pragma once

#include <QString>

namespace tintora
{

// The modal critical box with a single OK button that failure reports use.
void ShowCriticalBox(const QString &caption, const QString &prompt);

// Makes ErrHandler show its reports in that box, each one also written to
// stderr first: a run's log then holds every report the user saw.
void InstallMessageBoxPresenter();

} // namespace tintora
