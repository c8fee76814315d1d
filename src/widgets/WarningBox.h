#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tintora
{

// Tells the user why something asked for could not be done: a warning box
// with one OK button over `parent`, titled with the program's name; `detail`
// (optional) is the finer reason under the main text.
void ShowWarning(QWidget *parent, const QString &text, const QString &detail = QString());

// Where ShowWarning goes; the box by default. Tests put a recorder here.
// Returns the previous one; an empty one restores the box.
using WarningPresenter = std::function<void(QWidget *parent, const QString &text, const QString &detail)>;
WarningPresenter SetWarningPresenter(WarningPresenter presenter);

} // namespace tintora
