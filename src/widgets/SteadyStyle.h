#pragma once

#include <QProxyStyle>

namespace tintora
{

// The platform style, drawing with palettes whose cache keys stay the same
// for the same colours.
//
// Fusion keeps what it draws (arrows, buttons, frames) in the pixmap cache
// under a key that holds the palette's cache key, and that key is new for
// every palette copy that is changed: the highlighted submenu arrow of each
// menu opening, each dialog's own palettes. Every opening then added cache
// entries, up to the cache's 10 MB, although the pictures were the same.
class SteadyStyle : public QProxyStyle
{
    Q_OBJECT
  public:
    // Over the given style, or the platform's when none is given; takes it.
    explicit SteadyStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    // Puts a steady style over the one the application chose (the
    // platform's, -style or QT_STYLE_OVERRIDE).
    static void Install();

    // One palette per set of colours: equal colours give the same cache key.
    // A palette with a gradient or a texture comes back as it is.
    static QPalette Steady(const QPalette &palette);
};

} // namespace tintora
