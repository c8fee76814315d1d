#pragma once

#include <QString>

class QCheckBox;
class QDialog;
class QLabel;
class QWidget;

namespace tintora
{

// A fixed tool window of the given client size in twips: title and close
// box only, no task bar entry.
void MakeFixedToolWindow(QDialog *dialog, int width, int height);

// A plain-text label placed in twips, its text at the top left like the
// program's other labels.
QLabel *AddLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                 int height);

// Widens a label to its text when the face draws it wider than its box,
// keeping its left edge (or its right one for right-aligned text) in place.
void GrowToText(QLabel *label);

// Makes a check box at least as large as its indicator and caption need, in
// case the style draws them larger than the box was laid out for; it grows
// to the right and evenly up and down.
void GrowToCaption(QCheckBox *box);

// Leaves a widget and its children looking enabled while a disabled parent
// keeps input away from them.
void KeepEnabledLook(QWidget *widget);

} // namespace tintora
