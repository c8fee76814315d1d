#pragma once

#include <QString>

class QLabel;

namespace tintora
{

// A caption as the program writes it: "&" marks the next letter as an access
// key and "&&" stands for one visible "&". The label keeps the caption itself
// (copy texts are cut from it) and shows its display text.
QString CaptionDisplayText(const QString &caption);

// Writes a caption into a label; nothing happens when it already holds it.
void SetCaption(QLabel *label, const QString &caption);
QString Caption(const QLabel *label);

} // namespace tintora
