#pragma once

#include <QString>

class QWidget;

namespace tintora
{

// A short note under a control, looking like a tool tip, for what the user
// should know about a result that needs no answer ("the alpha was dropped").
// It goes away by itself after a few seconds or with a click on it; a new
// note replaces the one shown. Unlike a tool tip it outlives the key release
// or the closing menu that led to it.
void ShowNote(QWidget *anchor, const QString &text);

// The text of the note on screen, empty when none is shown.
QString ShownNoteText();

} // namespace tintora
