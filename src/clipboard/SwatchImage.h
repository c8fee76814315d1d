#pragma once

#include <QImage>
#include <QtGlobal>

class QWidget;

namespace tintora
{

// A swatch's drawing area, 1875 x 555 twips, as a picture in `color`
// (0x00BBGGRR). Its logical size follows the twips conversion; its physical
// size is that times `devicePixelRatio`, which the image carries.
QImage SwatchImage(qint32 color, qreal devicePixelRatio);

// Replaces the whole clipboard with the picture of a swatch in `color`,
// rendered for the screen `swatch` is on.
void ClipboardCopySwatch(qint32 color, const QWidget *swatch);

} // namespace tintora
