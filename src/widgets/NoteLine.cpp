/*
 * Keeps the full note in note_ and derives from it what the label displays. Setting, clearing and
 * resizing all go through showNote, which rebuilds the shortened line, tool tip, accessible name
 * and visibility together.
 */
#include "widgets/NoteLine.h"

#include "widgets/AccessibleText.h"

#include <QFontMetrics>

namespace tintora
{

NoteLine::NoteLine(QWidget *parent) : QLabel(parent)
{
    // Markup characters in a note show literally on the line.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
    hide();
}

void NoteLine::setNote(const QString &text)
{
    note_ = text;
    showNote();
}

void NoteLine::clearNote()
{
    setNote(QString());
}

void NoteLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Elides again from note_, not from the already shortened text, so widening the line brings
    // back words that were cut.
    showNote();
}

void NoteLine::showNote()
{
    const QString line = QString(note_).replace(u'\n', u' ');
    setText(fontMetrics().elidedText(line, Qt::ElideRight, contentsRect().width()));
    setToolTip(note_);
    // Hidden, it still has a name in the accessibility tree.
    SetAccessibleName(this, note_.isEmpty() ? QStringLiteral("Note") : note_);
    setVisible(!note_.isEmpty());
}

} // namespace tintora
