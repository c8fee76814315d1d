#include "widgets/GrowToText.h"

#include <QLabel>
#include <algorithm>

namespace tintora
{

void GrowToText(QLabel *label)
{
    const QRect box = label->geometry();
    // The label's own size hint counts what QLabel needs to draw the text
    // uncut, which can be a pixel more than the text's advance.
    const int width =
        std::max(label->fontMetrics().horizontalAdvance(label->text()), label->sizeHint().width());
    if (width <= box.width())
        return;
    if (label->alignment() & Qt::AlignRight)
        label->setGeometry(box.right() + 1 - width, box.top(), width, box.height());
    else
        label->setGeometry(box.left(), box.top(), width, box.height());
}

} // namespace tintora
