#include "mainwindow/SwatchIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace tintora
{

namespace
{

class SwatchIconEngine : public QIconEngine
{
  public:
    explicit SwatchIconEngine(const QColor &color) : color_(color) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // Whole device pixels: one edge pixel per 16 of the side.
        const int edge = std::max(1, std::min(rect.width(), rect.height()) / 16);
        painter->save();
        painter->fillRect(rect, QColor(128, 128, 128));
        painter->fillRect(rect.adjusted(edge, edge, -edge, -edge), color_);
        painter->restore();
    }

    // Asked at the device size (the logical size times the scale): drawn
    // there, never scaled up from a smaller picture.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    QIconEngine *clone() const override { return new SwatchIconEngine(color_); }

  private:
    QColor color_;
};

} // namespace

QIcon SwatchIcon(const QColor &color)
{
    return QIcon(new SwatchIconEngine(color));
}

} // namespace tintora
