#pragma once
// The application title, which reports carry as their caption.

#include <QString>

namespace tintora
{

// The application title: "Tintora", or "...duplicate" in a second instance.
QString AppTitle();
void SetAppTitle(const QString &title);

} // namespace tintora
