#pragma once

#include <QString>

class QCheckBox;
class QLabel;
class QWidget;

namespace tintora
{

// A plain-text label placed in twips, its text at the top left like the
// program's other labels.
QLabel *AddLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                 int height);

// Makes a check box at least as large as its indicator and caption need, in
// case the style draws them larger than the box was laid out for; it grows
// to the right and evenly up and down.
void GrowToCaption(QCheckBox *box);

// Leaves a widget and its children looking enabled while a disabled parent
// keeps input away from them.
void KeepEnabledLook(QWidget *widget);

} // namespace tintora
