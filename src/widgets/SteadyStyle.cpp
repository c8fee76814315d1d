#include "widgets/SteadyStyle.h"

#include <QApplication>
#include <QByteArray>
#include <QHash>
#include <QStyleFactory>
#include <QStyleOption>
#include <optional>

namespace tintora
{

namespace
{

// The colours of every group and role, or nothing when a brush is more than
// a colour.
std::optional<QByteArray> ColourKey(const QPalette &palette)
{
    QByteArray key;
    key.reserve(qsizetype(QPalette::NColorGroups) * qsizetype(QPalette::NColorRoles) * 5);
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const QBrush &brush = palette.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                return std::nullopt;
            const QRgb rgba = brush.color().rgba();
            key.append(char(brush.style()));
            key.append(reinterpret_cast<const char *>(&rgba), sizeof rgba);
        }
    }
    return key;
}

// Puts the steady palette into the option for one drawing call. Qt's drawing
// code passes options it owns on the stack; the palette is back as it was
// when the call returns.
class SteadyPalette
{
  public:
    explicit SteadyPalette(const QStyleOption *option) : option_(const_cast<QStyleOption *>(option))
    {
        if (!option_)
            return;
        saved_ = option_->palette;
        option_->palette = SteadyStyle::Steady(saved_);
    }
    ~SteadyPalette()
    {
        if (option_)
            option_->palette = saved_;
    }
    SteadyPalette(const SteadyPalette &) = delete;
    SteadyPalette &operator=(const SteadyPalette &) = delete;

  private:
    QStyleOption *option_;
    QPalette saved_;
};

} // namespace

SteadyStyle::SteadyStyle(QStyle *base) : QProxyStyle(base) {}

void SteadyStyle::Install()
{
    QStyle *chosen = QApplication::style();
    if (!chosen || qobject_cast<SteadyStyle *>(chosen))
        return;
    QStyle *base = QStyleFactory::create(chosen->name());
    QApplication::setStyle(new SteadyStyle(base));
}

QPalette SteadyStyle::Steady(const QPalette &palette)
{
    const std::optional<QByteArray> key = ColourKey(palette);
    if (!key)
        return palette;
    // A window shows a handful of palettes; more than this many means
    // something changes colours all the time, and then starting over keeps
    // it bounded.
    static QHash<QByteArray, QPalette> steady;
    if (const auto it = steady.constFind(*key); it != steady.constEnd()) {
        // The group drawn with is the caller's, not the first caller's: a
        // disabled menu item has the same colours as an enabled one.
        QPalette same = *it;
        same.setCurrentColorGroup(palette.currentColorGroup());
        return same;
    }
    if (steady.size() >= 256)
        steady.clear();
    steady.insert(*key, palette);
    return palette;
}

void SteadyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    SteadyPalette steady(option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SteadyStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    SteadyPalette steady(option);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SteadyStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     QPainter *painter, const QWidget *widget) const
{
    SteadyPalette steady(option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace tintora
