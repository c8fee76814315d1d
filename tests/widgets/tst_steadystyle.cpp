// The style the program draws with hands its base style palettes whose cache
// keys are the same for the same colours, so that the base style's pixmap
// cache finds what it drew before instead of adding it again.
#include "widgets/SteadyStyle.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <memory>

using namespace tintora;

namespace
{

// Records the palette cache keys it is asked to draw with.
class Recorder : public QProxyStyle
{
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        keys.append(option->palette.cacheKey());
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        keys.append(option->palette.cacheKey());
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QList<qint64> keys;
};

QPalette Changed(const QColor &text)
{
    QPalette p = QApplication::palette();
    p.setColor(QPalette::WindowText, text);
    return p;
}

} // namespace

class tst_SteadyStyle : public QObject
{
    Q_OBJECT
  private slots:
    void sameColoursSameKey();
    void otherColoursOtherKey();
    void gradientsStayAsTheyAre();
    void drawingPassesSteadyPalettes();
    void disabledItemsStayDisabled();
};

void tst_SteadyStyle::sameColoursSameKey()
{
    const QPalette a = Changed(Qt::red), b = Changed(Qt::red);
    QVERIFY(a.cacheKey() != b.cacheKey()); // what the base style would see
    QCOMPARE(SteadyStyle::Steady(a).cacheKey(), SteadyStyle::Steady(b).cacheKey());
    QCOMPARE(SteadyStyle::Steady(b), b);
}

void tst_SteadyStyle::otherColoursOtherKey()
{
    const QPalette red = SteadyStyle::Steady(Changed(Qt::red));
    const QPalette blue = SteadyStyle::Steady(Changed(Qt::blue));
    QVERIFY(red.cacheKey() != blue.cacheKey());
    QCOMPARE(blue.color(QPalette::WindowText), QColor(Qt::blue));
    QPalette disabled = Changed(Qt::red);
    disabled.setColor(QPalette::Disabled, QPalette::Button, Qt::green);
    QVERIFY(SteadyStyle::Steady(disabled).cacheKey() != red.cacheKey());
}

void tst_SteadyStyle::gradientsStayAsTheyAre()
{
    QPalette p = QApplication::palette();
    QLinearGradient gradient(0, 0, 10, 0);
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, Qt::white);
    p.setBrush(QPalette::Button, gradient);
    QCOMPARE(SteadyStyle::Steady(p).cacheKey(), p.cacheKey());
}

// A changed copy of a palette for each call, as menus make for their
// highlighted submenu arrows: the base style sees one key, and the option
// has its own palette back afterwards.
void tst_SteadyStyle::drawingPassesSteadyPalettes()
{
    auto *recorder = new Recorder;
    SteadyStyle style(recorder);
    QPixmap pixmap(40, 40);
    QPainter painter(&pixmap);
    for (int i = 0; i < 3; ++i) {
        QStyleOption option;
        option.rect = QRect(0, 0, 20, 20);
        option.palette = Changed(Qt::darkGreen);
        const qint64 own = option.palette.cacheKey();
        style.drawPrimitive(QStyle::PE_IndicatorArrowRight, &option, &painter);
        QCOMPARE(option.palette.cacheKey(), own);
        QStyleOptionMenuItem item;
        item.rect = QRect(0, 0, 40, 20);
        item.text = QStringLiteral("Palette");
        item.menuItemType = QStyleOptionMenuItem::SubMenu;
        item.state = QStyle::State_Selected | QStyle::State_Enabled;
        item.palette = Changed(Qt::darkGreen);
        style.drawControl(QStyle::CE_MenuItem, &item, &painter);
    }
    // Each round draws the same things with the same colours, in the same
    // order, with the same keys: the arrow, the menu item and, inside that,
    // the highlighted arrow in its own colour.
    const QList<qint64> &keys = recorder->keys;
    QVERIFY(keys.size() >= 6);
    QCOMPARE(keys.size() % 3, 0);
    const qsizetype round = keys.size() / 3;
    for (qsizetype i = round; i < keys.size(); ++i)
        QCOMPARE(keys[i], keys[i % round]);
}

// A disabled menu item after an enabled one with the same colours, as
// Clear Recent Colors under its list: drawn as the base style draws it, in
// the disabled text colour, not in the enabled one kept from before.
void tst_SteadyStyle::disabledItemsStayDisabled()
{
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QVERIFY(fusion);
    const std::unique_ptr<QStyle> base(fusion);
    SteadyStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto draw = [](const QStyle &with, bool enabled) {
        QImage image(120, 24, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionMenuItem item;
        item.rect = image.rect();
        item.text = QStringLiteral("Clear Recent Colors");
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.palette = QApplication::palette();
        item.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
        if (!enabled)
            item.palette.setCurrentColorGroup(QPalette::Disabled);
        with.drawControl(QStyle::CE_MenuItem, &item, &painter);
        return image;
    };
    QCOMPARE(draw(style, true), draw(*base, true));
    const QImage disabled = draw(style, false);
    QCOMPARE(disabled, draw(*base, false));
    QVERIFY(disabled != draw(*base, true));
    QCOMPARE(SteadyStyle::Steady(QApplication::palette()).currentColorGroup(), QPalette::Active);
}

QTEST_MAIN(tst_SteadyStyle)
#include "tst_steadystyle.moc"
