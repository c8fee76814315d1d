#pragma once

#include <QAccessible>
#include <QString>

class QLabel;
class QWidget;

namespace tintora
{

// A caption as a name: "&Contrast ratio:" is "Contrast ratio".
QString CaptionName(const QString &caption);

// Sets the name or the description that assistive technology reads, only
// when it changes: every change is an event a screen reader may speak.
void SetAccessibleName(QWidget *control, const QString &name);
void SetAccessibleDescription(QWidget *control, const QString &description);

// "Contrast ratio: 4.47:1": a control named by the caption beside it and
// what it shows now.
void NameAfterCaption(QWidget *control, const QLabel *caption, const QString &value);

// The role assistive technology is told for every widget of a class (its
// class name with the namespace, "tintora::PictureBox"), where Qt's own for
// a plain widget would say nothing. Installed once per class.
void SetAccessibleRole(const char *className, QAccessible::Role role);

} // namespace tintora
