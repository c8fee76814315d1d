#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

class QLineEdit;

namespace tintora
{

// Writes a text box only when its text differs: setText would move the caret
// and drop the selection even for the same text, which breaks typing a
// number of several digits while the refresh rewrites the box.
void SetBoxText(QLineEdit *box, const QString &text);

QColor ToQColor(qint32 value);
qint32 FromQColor(const QColor &color);

// A number box's text as a component value for the refresh chain: what is
// not a decimal number counts as 0 (only pasting or a stored value could put
// such text there), a negative number as 0, anything above 255 as 256.
int BoxNumber(const QString &text);

// The box's text written back as plain decimal text, for saving: leading
// zeros vanish; what is not a decimal number is written as 0.
QString BoxDecimalText(const QString &text);

} // namespace tintora
