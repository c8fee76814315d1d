#pragma once

#include <QString>

class QLineEdit;

namespace tintora
{

// Writes a text box only when its text differs: setText would move the caret
// and drop the selection even for the same text, which breaks typing a
// number of several digits while the refresh rewrites the box.
void SetBoxText(QLineEdit *box, const QString &text);

} // namespace tintora
