#pragma once
// A window's background picture, BACKGRND.BMP from the program's folder.

#include <QPixmap>

class QWidget;

namespace tintora
{

// Gives the window the picture BACKGRND.BMP from the program's folder as its
// background, when there is one; anything that fails is skipped silently.
void FormBackground(QWidget *window);

// The picture FormBackground gave the window, for its paint handling; a null
// picture when it has none.
QPixmap FormBackgroundPicture(const QWidget *window);

} // namespace tintora
