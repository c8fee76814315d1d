#pragma once

#include <QString>

namespace tintora
{

// Written only by the refresh, read only by the clipboard commands.
extern QString SelectedColorHexText;
extern QString SelectedColorRGBText;
extern QString NearestSolidColorHexText;
extern QString NearestSolidColorRGBText;

} // namespace tintora
