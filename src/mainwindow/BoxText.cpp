/*
 * Compares the text first and leaves a box that already holds it untouched.
 */
#include "mainwindow/BoxText.h"

#include <QLineEdit>

namespace tintora
{

void SetBoxText(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

} // namespace tintora
