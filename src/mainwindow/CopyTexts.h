#pragma once

#include <QString>

namespace tintora
{

// What the copy commands put on the clipboard for the two colours the
// window shows. Written only by the refresh; read by the copy commands, by a
// pick that copies, and by the command line's pick, which prints it.
struct CopyTexts {
    QString selectedColorHex;
    QString selectedColorRGB;
    QString nearestSolidColorHex;
    QString nearestSolidColorRGB;
};

} // namespace tintora
