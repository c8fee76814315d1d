#include "mainwindow/NumberBox.h"

#include <QPainter>

namespace tintora
{

NumberBox::NumberBox(QWidget *parent) : QLineEdit(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, Qt::white);
    setPalette(pal);
}

void NumberBox::setBackColor(const QColor &color)
{
    if (color == back_)
        return;
    back_ = color;
    update();
}

void NumberBox::paintEvent(QPaintEvent *event)
{
    {
        // Inside the frame the style draws over it, where the base would go.
        QPainter painter(this);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), back_);
    }
    QLineEdit::paintEvent(event);
}

} // namespace tintora
